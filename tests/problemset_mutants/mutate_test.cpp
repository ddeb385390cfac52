// The mutation operators on small sources: which edits each makes, that none
// lands inside a comment, a literal or a preprocessor line, and that the
// list and its sample are the same every time.
#include "mutants/mutants.h"
#include "mutants/mutate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using problemset::make_mutants;

// "op: new line" of every mutant, in order.
std::vector<std::string> edits_of(const std::string& source) {
    std::vector<std::string> out;
    for (const auto& m : make_mutants(source)) out.push_back(m.op + ": " + m.new_text);
    return out;
}

struct operator_case {
    const char* what;
    std::string source;
    std::vector<std::string> expected;
};

class Operators : public testing::TestWithParam<operator_case> {};

TEST_P(Operators, MakeExactlyTheseMutants) {
    EXPECT_EQ(edits_of(GetParam().source), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Operators,
    testing::Values(
        operator_case{"nothing inside comments, strings, characters or preprocessor lines",
                      "#include <vector>\n#define LIMIT (a < b + 1)\n// a < b + 1 && c\n/* x - 1 */\n"
                      "const char* text = \"a < b + 1\";\nconst char* raw = R\"(x == 2)\";\nchar plus = '+';\n",
                      {}},
        operator_case{"relational, beside template brackets, -> and <<",
                      "bool f(std::vector<int>& v, S* p) { return p->x > v.size() << 1; }\n",
                      {"relational: bool f(std::vector<int>& v, S* p) { return p->x >= v.size() << 1; }",
                       "constant: bool f(std::vector<int>& v, S* p) { return p->x > v.size() << 2; }",
                       "constant: bool f(std::vector<int>& v, S* p) { return p->x > v.size() << 0; }"}},
        operator_case{"equality both ways, && and ||",
                      "bool g(int a, int b) { return a == b && a != 0 || b; }\n",
                      {"relational: bool g(int a, int b) { return a != b && a != 0 || b; }",
                       "logical: bool g(int a, int b) { return a == b || a != 0 || b; }",
                       "relational: bool g(int a, int b) { return a == b && a == 0 || b; }",
                       "constant: bool g(int a, int b) { return a == b && a != 1 || b; }",
                       "logical: bool g(int a, int b) { return a == b && a != 0 && b; }"}},
        operator_case{"binary + and -, += and ++, not unary minus nor a large constant",
                      "void h(int& s, int t) {\n    s += t - -1000;\n    ++s;\n}\n",
                      {"statement: ;",
                       "arithmetic: s -= t - -1000;",
                       "arithmetic: s += t + -1000;",
                       "arithmetic: --s;",
                       "statement: ;"}},
        operator_case{"64-bit types narrowed, unsigned kept",
                      "long long a; int64_t b; uint64_t c; unsigned long long d; long long int e;\n",
                      {"narrow: int a; int64_t b; uint64_t c; unsigned long long d; long long int e;",
                       "narrow: long long a; int32_t b; uint64_t c; unsigned long long d; long long int e;",
                       "narrow: long long a; int64_t b; uint32_t c; unsigned long long d; long long int e;",
                       "narrow: long long a; int64_t b; uint64_t c; unsigned int d; long long int e;",
                       "narrow: long long a; int64_t b; uint64_t c; unsigned long long d; int e;"}},
        operator_case{"statements, an early return and a loop bound; declarations kept",
                      "void k(int n, int& s) {\n    int z = 0;\n    for (int i = z; i < n; i++) s += i;\n"
                      "    if (s) return;\n    s = z;\n}\n",
                      {"constant: int z = 1;",
                       "relational: for (int i = z; i <= n; i++) s += i;",
                       "loop_bound: for (int i = z; i < (n) + 1; i++) s += i;",
                       "loop_bound: for (int i = z; i < (n) - 1; i++) s += i;",
                       "arithmetic: for (int i = z; i < n; i--) s += i;",
                       "statement: for (int i = z; i < n; i++) ;",
                       "arithmetic: for (int i = z; i < n; i++) s -= i;",
                       "return: if (s) ;",
                       "statement: ;"}},
        operator_case{"nothing in a // comment a backslash carries on, nor in a directive's comment over two lines",
                      "// note \\\nint a = b + 1;\n#define C 1 /* over\n   c < d */\n",
                      {}}),
    [](const testing::TestParamInfo<operator_case>& param) { return "case" + std::to_string(param.index); });

// A source with many mutants: every operator has some.
const std::string busy_source =
    "#include <cstdint>\n"
    "int64_t f(int n) {\n"
    "    int64_t total = 0;\n"
    "    for (int i = 0; i < n; ++i) {\n"
    "        if (i % 3 == 0 && i > 2) continue;\n"
    "        total += i * 2 - 1;\n"
    "    }\n"
    "    if (total >= 10 || n <= 1) return total;\n"
    "    total = total + 7;\n"
    "    return total;\n"
    "}\n";

// Where a narrowed type acts decides whether an input that never runs its
// line can spare the mutant: only inside function bodies does it act from
// its own line on. Each line of the source holds one 64-bit type.
TEST(MutantList, NarrowingKnowsWhetherItLiesInAFunctionBody) {
    const std::string source =
        "struct item { uint64_t weight; };\n"                              // member: no
        "uint64_t total(const item* v, int64_t n) {\n"                     // return type, parameter: no
        "    uint64_t sum = 0;\n"                                           // local: yes
        "    for (int64_t i = 0; i < n; ++i) sum += v[i].weight;\n"        // loop variable: yes
        "    auto add = [&](uint64_t x) { sum += x; };\n"                   // lambda parameter: yes
        "    if (n > 1) { add(static_cast<uint64_t>(n)); }\n"              // cast in a nested block: yes
        "    struct local { uint64_t w; };\n"                                // member of a local struct: no
        "    std::array<uint64_t, 2> pair{uint64_t{1}, 2};\n"             // declaration: yes; inside the initialiser: no
        "    return sum;\n"
        "}\n"
        "namespace { uint64_t table[4] = {1, 2}; }\n"                       // namespace scope: no
        "struct S { uint64_t f() const { uint64_t y = 1; return y; } };\n"; // member function: no, its local: yes
    std::vector<std::string> narrowed;
    for (const auto& m : make_mutants(source)) {
        if (m.op != "narrow") continue;
        narrowed.push_back(std::to_string(m.line) + (m.in_code_block ? " in code" : " outside"));
    }
    const std::vector<std::string> expected = {
        "1 outside", "2 outside", "2 outside", "3 in code", "4 in code", "5 in code", "6 in code",
        "7 outside", "8 in code", "8 outside", "11 outside", "12 outside", "12 in code"};
    EXPECT_EQ(narrowed, expected);
}

// An input spares a mutant only where its solver never runs the edited
// line; a narrowed type outside function bodies is never spared (it acts
// where other lines run).
TEST(MutantList, AnUnreachedLineSparesANarrowingOnlyInsideAFunctionBody) {
    const std::string source = "struct item { uint64_t weight; };\n"
                               "uint64_t twice(uint64_t x) {\n"
                               "    uint64_t y = x + x;\n"
                               "    return y;\n"
                               "}\n";
    using problemset::line_reach;
    problemset::export_coverage coverage;
    // By line number (0 unused): line 1 holds no code; on the first input
    // line 3 never runs.
    coverage.lines_of["never-line-3"] = {line_reach::no_code, line_reach::no_code, line_reach::reached,
                                         line_reach::not_reached, line_reach::reached, line_reach::reached};
    coverage.lines_of["all-lines"] = {line_reach::no_code, line_reach::no_code, line_reach::reached,
                                      line_reach::reached, line_reach::reached, line_reach::reached};
    std::vector<std::string> spared;
    for (const auto& m : make_mutants(source))
        for (const char* input : {"never-line-3", "all-lines", "not-measured"})
            if (problemset::unreached(coverage, source, m, input))
                spared.push_back(m.op + " on line " + std::to_string(m.line) + " by " + input);
    const std::vector<std::string> expected = {"narrow on line 3 by never-line-3", "arithmetic on line 3 by never-line-3"};
    EXPECT_EQ(spared, expected);
}

TEST(MutantList, SameSourceGivesSameMutantsInSameOrder) {
    auto first = make_mutants(busy_source);
    auto second = make_mutants(busy_source);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].index, i);
        EXPECT_EQ(first[i].offset, second[i].offset);
        EXPECT_EQ(first[i].replacement, second[i].replacement);
        if (i > 0) {
            EXPECT_LE(first[i - 1].offset, first[i].offset) << "listed in order of place";
        }
    }
    for (const auto& op : problemset::mutation_operators)
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const auto& m) { return m.op == op; })) << op;
}

TEST(MutantList, AppliedMutantDiffersOnlyAtItsEdit) {
    for (const auto& m : make_mutants(busy_source)) {
        std::string mutated = problemset::apply_mutant(busy_source, m);
        EXPECT_EQ(mutated.substr(0, m.offset), busy_source.substr(0, m.offset));
        EXPECT_EQ(mutated.substr(m.offset, m.replacement.size()), m.replacement);
        EXPECT_EQ(mutated.substr(m.offset + m.replacement.size()), busy_source.substr(m.offset + m.length));
    }
}

TEST(MutantList, SampleIsStableOrderedAndOfTheSizeAsked) {
    auto all = make_mutants(busy_source);
    ASSERT_GT(all.size(), 12u);
    auto a = problemset::sample_mutants(all, 12);
    auto b = problemset::sample_mutants(all, 12);
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(b.size(), 12u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].index, b[i].index);
        if (i > 0) {
            EXPECT_LT(a[i - 1].index, a[i].index);
        }
    }
    // Not simply the first twelve, and all of them when the cap is no cap.
    EXPECT_GT(a.back().index, 11u);
    EXPECT_EQ(problemset::sample_mutants(all, 0).size(), all.size());
    EXPECT_EQ(problemset::sample_mutants(all, all.size() + 5).size(), all.size());
    EXPECT_EQ(problemset::mutant_name(all[7]), "m0007");
}

} // namespace
