#include "problem_spec.h"

namespace problemset {

// verdict_word is the report's; the words are the same both ways.
std::optional<verdict> parse_verdict(const std::string& word) {
    for (verdict v : {verdict::AC, verdict::WA, verdict::TLE, verdict::RTE})
        if (word == verdict_word(v)) return v;
    return std::nullopt;
}

bool valid_case_name(const std::string& name) {
    if (name.empty()) return false;
    auto plain = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    if (!plain(name[0])) return false;
    for (char c : name)
        if (!plain(c) && c != '_' && c != '.' && c != '-') return false;
    return true;
}

} // namespace problemset
