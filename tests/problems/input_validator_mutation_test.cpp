// Every input validator of the set must be exact about the layout, not only
// about the values: a contest system's verifier feeds it copies of valid
// inputs with one small fault each (a leading zero, a '+', one space too many
// or too few, a trailing space, a CR, no final line feed, a blank line at the
// end, a non-ASCII byte) and expects each to be rejected. This test does the
// same with every hand-written sample and secret input of every problem.
#include "run_program.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::run_program;

namespace {

constexpr int valid_status = 42;
// Hand-written inputs are small; a large one would make this test slow
// without finding more.
constexpr uintmax_t largest_input = 256 * 1024;

// Position of the first digit of the first integer token, if any: a token is
// a run of non-blank bytes made of an optional '-' and digits.
std::optional<size_t> first_number_digit(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n')) ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
        std::string token = text.substr(start, i - start);
        size_t digits = token.size() > 1 && token[0] == '-' ? 1 : 0;
        bool number = !token.empty() && digits < token.size() &&
                      std::all_of(token.begin() + static_cast<long>(digits), token.end(),
                                  [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
        if (number) return start + digits;
    }
    return std::nullopt;
}

struct mutation {
    const char* name;
    // The mutated text, or nothing when the fault cannot be planted in this input.
    std::function<std::optional<std::string>(std::string)> apply;
};

const std::vector<mutation>& mutations() {
    static const std::vector<mutation> all = {
        {"leading zero", [](std::string t) -> std::optional<std::string> {
             auto at = first_number_digit(t);
             if (!at) return std::nullopt;
             return t.insert(*at, "0");
         }},
        {"plus sign", [](std::string t) -> std::optional<std::string> {
             auto at = first_number_digit(t);
             if (!at || (*at > 0 && t[*at - 1] == '-')) return std::nullopt;
             return t.insert(*at, "+");
         }},
        {"extra space", [](std::string t) -> std::optional<std::string> {
             size_t at = t.find(' ');
             if (at == std::string::npos) return std::nullopt;
             return t.insert(at, " ");
         }},
        {"missing space", [](std::string t) -> std::optional<std::string> {
             size_t at = t.find(' ');
             if (at == std::string::npos) return std::nullopt;
             return t.erase(at, 1);
         }},
        {"trailing space", [](std::string t) -> std::optional<std::string> {
             size_t at = t.find('\n');
             if (at == std::string::npos) return std::nullopt;
             return t.insert(at, " ");
         }},
        {"carriage return", [](std::string t) -> std::optional<std::string> {
             size_t at = t.find('\n');
             if (at == std::string::npos) return std::nullopt;
             return t.insert(at, "\r");
         }},
        {"no final line feed", [](std::string t) -> std::optional<std::string> {
             if (t.empty() || t.back() != '\n') return std::nullopt;
             t.pop_back();
             return t;
         }},
        {"blank line at the end", [](std::string t) -> std::optional<std::string> { return t + "\n"; }},
        {"non-ASCII byte", [](std::string t) -> std::optional<std::string> { return t.insert(0, "\xc3\xa9"); }},
    };
    return all;
}

struct problem_inputs {
    std::string slug;
    std::vector<fs::path> inputs;
};

std::vector<problem_inputs> problems_with_validators() {
    std::vector<problem_inputs> found;
    for (const auto& entry : fs::directory_iterator(HEW_PROBLEMS_DIR)) {
        if (!fs::exists(entry.path() / "problem.yaml")) continue;
        problem_inputs p{entry.path().filename().string(), {}};
        for (const char* kind : {"sample", "secret"}) {
            fs::path dir = entry.path() / "data" / kind;
            if (!fs::is_directory(dir)) continue;
            for (const auto& file : fs::directory_iterator(dir)) {
                if (file.path().extension() == ".in" && fs::file_size(file.path()) <= largest_input) {
                    p.inputs.push_back(file.path());
                }
            }
        }
        std::sort(p.inputs.begin(), p.inputs.end());
        found.push_back(p);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.slug < b.slug; });
    return found;
}

int validate(const std::string& slug, const std::string& input) {
    auto run = run_program({slug + "_input_validator"}, input);
    EXPECT_TRUE(run.start_error.empty()) << slug << ": " << run.start_error;
    return run.status;
}

TEST(InputValidatorMutation, EveryProblemHasInputsToMutate) {
    auto problems = problems_with_validators();
    ASSERT_FALSE(problems.empty()) << "no problem folder under " << HEW_PROBLEMS_DIR;
    for (const auto& p : problems) EXPECT_FALSE(p.inputs.empty()) << p.slug << " has no hand-written input";
}

TEST(InputValidatorMutation, EachFaultOfAValidInputIsRejected) {
    for (const auto& p : problems_with_validators()) {
        for (const auto& path : p.inputs) {
            std::string text = read_file(path.string());
            std::string where = p.slug + " " + path.parent_path().filename().string() + "/" +
                                path.filename().string();
            ASSERT_EQ(validate(p.slug, text), valid_status) << where << " is not valid to begin with";
            for (const auto& m : mutations()) {
                auto mutated = m.apply(text);
                if (!mutated) continue;
                EXPECT_NE(validate(p.slug, *mutated), valid_status) << where << " with a " << m.name
                                                                     << " was accepted";
            }
        }
    }
}

} // namespace
