// Judges an answer to the tag problem:
//   sigilcensus_output_validator input_file answer_file feedback_dir/ < output
// exit 42 accepted, 43 wrong answer (the reason in feedback_dir/judgemessage.txt),
// 1 when the judge's own files cannot be used.
//
// The tag lines may come in any order: the answer is the multiset of
// "<tag> <count>" lines, so the output must hold exactly the answer's lines,
// each once, after the same first line.
//
// White space is treated as the default comparison treats it: any run of
// spaces, tabs, CRs and line feeds separates two tokens, and its amount and
// kind do not matter. A tag never holds white space (the word is one
// white-space-free token), so the tokens alone fix every line, and a
// contestant gets the same tolerance as on the problems judged by default.
// Tokens themselves are compared byte for byte, unlike the default, which
// ignores case: '#A' and '#a' are different tags, and a count is compared as
// the text the answer has ("02" is not "2").
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int accepted = 42;
constexpr int wrong_answer = 43;
constexpr int judge_error = 1;

struct token {
    std::string_view text;
    size_t line; // 1-based line of the file it is on
};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::vector<token> split_tokens(std::string_view text) {
    std::vector<token> tokens;
    size_t line = 1;
    size_t i = 0;
    while (i < text.size()) {
        if (is_space(text[i])) {
            if (text[i] == '\n') ++line;
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < text.size() && !is_space(text[i])) ++i;
        tokens.push_back({text.substr(start, i - start), line});
    }
    return tokens;
}

// A token as it goes into a message: bytes outside printable ASCII as \xNN,
// long tokens cut short.
std::string shown(std::string_view text) {
    constexpr size_t longest = 40;
    std::string out;
    for (size_t i = 0; i < text.size() && i < longest; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        }
    }
    if (text.size() > longest) out += "... (" + std::to_string(text.size()) + " bytes)";
    return "'" + out + "'";
}

std::string feedback_dir;

[[noreturn]] void verdict(int status, const std::string& message) {
    std::ofstream(feedback_dir + "judgemessage.txt") << message << '\n';
    std::exit(status);
}

[[noreturn]] void judge_fault(const std::string& message) {
    std::cerr << "sigilcensus_output_validator: " << message << '\n';
    std::exit(judge_error);
}

std::string line_of(const token& t) { return "line " + std::to_string(t.line); }

struct expected_line {
    std::string_view count;
    bool seen = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) judge_fault("usage: sigilcensus_output_validator input_file answer_file feedback_dir/ < output");
    feedback_dir = argv[3];
    if (!feedback_dir.empty() && feedback_dir.back() != '/') feedback_dir += '/';

    std::ifstream answer_file(argv[2], std::ios::binary);
    if (!answer_file) judge_fault(std::string("cannot read the answer file ") + argv[2]);
    const std::string answer_text((std::istreambuf_iterator<char>(answer_file)), std::istreambuf_iterator<char>());
    std::ios::sync_with_stdio(false);
    const std::string output_text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());

    // The answer: the number of tags, then that many (tag, count) pairs.
    const std::vector<token> want = split_tokens(answer_text);
    if (want.empty() || want.size() % 2 != 1 || want[0].text != std::to_string((want.size() - 1) / 2)) {
        judge_fault("the answer file is not a tag count followed by that many tag lines");
    }
    std::unordered_map<std::string_view, expected_line> expected;
    expected.reserve(want.size() / 2);
    for (size_t i = 1; i < want.size(); i += 2) {
        if (!expected.emplace(want[i].text, expected_line{want[i + 1].text}).second) {
            judge_fault("the answer file lists the tag " + shown(want[i].text) + " twice");
        }
    }

    const std::vector<token> got = split_tokens(output_text);
    if (got.empty()) verdict(wrong_answer, "the output is empty");

    // Every tag line first, so that a missing or extra line is named even
    // though the first line then disagrees too.
    size_t matched = 0;
    for (size_t i = 1; i < got.size(); i += 2) {
        const token& tag = got[i];
        if (i + 1 == got.size()) {
            verdict(wrong_answer, line_of(tag) + ": the output ends after the tag " + shown(tag.text) +
                                      " without its count");
        }
        const token& count = got[i + 1];
        const auto found = expected.find(tag.text);
        if (found == expected.end()) {
            verdict(wrong_answer, line_of(tag) + ": extra line " + shown(tag.text) + " " + shown(count.text) +
                                      ": the word holds no such tag");
        }
        if (found->second.seen) {
            verdict(wrong_answer, line_of(tag) + ": the tag " + shown(tag.text) + " is listed again (duplicated line)");
        }
        if (count.text != found->second.count) {
            verdict(wrong_answer, line_of(tag) + ": the tag " + shown(tag.text) + " has count " + shown(count.text) +
                                      ", expected " + shown(found->second.count));
        }
        found->second.seen = true;
        ++matched;
    }
    if (matched < expected.size()) {
        for (size_t i = 1; i < want.size(); i += 2) {
            if (!expected.at(want[i].text).seen) {
                verdict(wrong_answer, "missing line: the tag " + shown(want[i].text) + " with count " +
                                          shown(want[i + 1].text) + " (" + std::to_string(matched) + " of " +
                                          std::to_string(expected.size()) + " tag lines given)");
            }
        }
    }
    if (got[0].text != want[0].text) {
        verdict(wrong_answer, line_of(got[0]) + ": the number of distinct tags is " + shown(got[0].text) +
                                  ", expected " + shown(want[0].text));
    }
    verdict(accepted, "all " + std::to_string(expected.size()) + " tag lines match");
}
