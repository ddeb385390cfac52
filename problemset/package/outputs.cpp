// valid_output and invalid_output cases of a batch problem: outputs whose
// verdict is known in advance, so that a package proves its output validator
// (or the default comparison) accepts what it must and rejects what it must.
#include "check/judging.h"
#include "model/files.h"
#include "model/text_lines.h"
#include "package/package.h"
#include "run/process.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace problemset {

namespace {

std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool is_integer(const std::string& token) {
    size_t start = token[0] == '-' ? 1 : 0;
    if (start == token.size() || token.size() > 18) return false;
    for (size_t i = start; i < token.size(); ++i)
        if (token[i] < '0' || token[i] > '9') return false;
    return true;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Every line's tokens two spaces apart with a space after the last, and a
// blank line at the end: the same tokens, only the white space changed.
std::string respaced(const std::string& answer) {
    std::string out;
    for (const auto& line : split_lines(answer)) {
        for (const auto& word : split_words(line)) out += word + "  ";
        out += "\n";
    }
    return out + "\n";
}

// The first token made wrong: a number one larger, Yes for No and back.
// Empty when the first token is neither.
std::string first_token_changed(const std::string& answer) {
    size_t start = answer.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    size_t end = answer.find_first_of(" \t\r\n", start);
    if (end == std::string::npos) end = answer.size();
    std::string token = answer.substr(start, end - start);
    std::string changed;
    if (is_integer(token)) {
        changed = std::to_string(std::strtoll(token.c_str(), nullptr, 10) + 1);
    } else if (lower(token) == "yes") {
        changed = "No";
    } else if (lower(token) == "no") {
        changed = "Yes";
    } else {
        return "";
    }
    return answer.substr(0, start) + changed + answer.substr(end);
}

// The tag problem: a count line, then one "<tag> <count>" line per tag in any
// order. Its validator takes the tag lines in any order but the tags byte for
// byte, where the default comparison would ignore case.
void tag_cases(const std::string& sample, const std::string& in, const std::string& ans,
               std::vector<output_case>& cases, bool& reordered, bool& recased) {
    std::vector<std::string> lines = split_lines(ans);
    if (!reordered && lines.size() >= 3 && lines[1] != lines.back()) {
        std::string out = lines[0] + "\n";
        for (size_t i = lines.size(); i-- > 1;) out += lines[i] + "\n";
        cases.push_back({sample + "-reordered", true, in, ans, out});
        reordered = true;
    }
    if (!recased && lines.size() >= 2) {
        std::string tag = lines[1].substr(0, lines[1].find(' '));
        std::string flipped = tag;
        for (char& c : flipped) {
            unsigned char u = static_cast<unsigned char>(c);
            c = static_cast<char>(std::isupper(u) ? std::tolower(u) : std::toupper(u));
        }
        if (flipped != tag) {
            std::string out = ans;
            out.replace(out.find(tag), tag.size(), flipped);
            cases.push_back({sample + "-tag-case", false, in, ans, out});
            recased = true;
        }
    }
}

} // namespace

std::vector<output_case> make_output_cases(const problem_spec& spec) {
    std::vector<output_case> cases;
    if (spec.interactive) return cases;
    bool spaced = false, changed = false, reordered = false, recased = false;
    for (const auto& sample : spec.sample_cases) {
        std::string base = spec.folder + "/data/sample/" + sample;
        auto in = read_whole(base + ".in");
        auto ans = read_whole(base + ".ans");
        if (!in || !ans || ans->find_first_not_of(" \t\r\n") == std::string::npos) continue;
        if (!spaced) {
            cases.push_back({sample + "-spacing", true, *in, *ans, respaced(*ans)});
            spaced = true;
        }
        if (!changed) {
            std::string wrong = first_token_changed(*ans);
            if (!wrong.empty()) {
                cases.push_back({sample + "-changed-first", false, *in, *ans, wrong});
                changed = true;
            }
        }
        if (spec.slug == "sigilcensus") tag_cases(sample, *in, *ans, cases, reordered, recased);
    }
    return cases;
}

} // namespace problemset
