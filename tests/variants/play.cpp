/*
 * Runs a solver on in-memory heights through a judge test file, then reads the report's
 * transcript; the zero-cut check builds on the filtered lines.
 */
#include "play.h"

#include "judge_scenario.h"

namespace variants_test {

judge::run_report play(const std::string& solver, uint32_t n, uint32_t h,
                       const std::vector<std::vector<uint32_t>>& cases,
                       const judge::judge_options& options) {
    return test_support::play(solver, judge::make_test_file(n, h, wide_limit, cases), options);
}

std::vector<std::string> sent_lines(const judge::run_report& report) {
    std::vector<std::string> lines;
    for (const std::string& line : report.transcript) {
        // Searching backwards from position 0 can match only at the start, making this a prefix
        // test.
        if (line.rfind("> ", 0) == 0) lines.push_back(line.substr(2));
    }
    return lines;
}

bool has_zero_cut(const judge::run_report& report) {
    for (const std::string& line : sent_lines(report)) {
        // The space stays in the comparison: "- 3 10" yields " 10", not " 0".
        if (line.rfind("- ", 0) == 0 && line.size() > 2 && line.substr(line.rfind(' ')) == " 0") return true;
    }
    return false;
}

std::vector<uint32_t> random_heights(std::mt19937& rng, uint32_t n, uint32_t lo, uint32_t hi) {
    // Needs lo <= hi; draws advance the caller's generator, so call order affects seeded rows.
    std::uniform_int_distribution<uint32_t> pick(lo, hi);
    std::vector<uint32_t> heights(n);
    for (uint32_t& x : heights) x = pick(rng);
    return heights;
}

} // namespace variants_test
