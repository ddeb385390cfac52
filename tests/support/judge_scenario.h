// Transcript tests of cutting solvers through the local judge.
//
// play() runs a built solver (a bare name is looked up in build/bin) against
// a test file under the judge and returns the judge's report. Its transcript
// holds every line in order: "< " for what the judge sent, "> " for what the
// solver sent, the header first.
//
// exchange() writes an expected transcript compactly. Pieces are separated by
// ';' or line breaks, and surrounding blanks are ignored:
//   "< LINE"            the judge sends LINE
//   "> LINE"            the solver sends LINE
//   "MESSAGE -> REPLY"  the solver sends MESSAGE and the judge replies REPLY
// as_text() joins lines with line feeds, so that a failed comparison shows a
// readable line diff. A typical test:
//
//   auto file = judge::make_test_file(2, 1, 100, {{1, 0}});
//   auto report = test_support::play("hew_bitwise", file);
//   EXPECT_EQ(test_support::as_text(report.transcript),
//             test_support::as_text(test_support::exchange(
//                 "< 1 2 1 100; - 1 1 -> OK; - 2 1 -> NO; ! 1 -> OK")));
//   EXPECT_TRUE(report.passed());   // every case accepted, exit status 0
//
// judge_options (judge.h) sets the refused word, the verdict words, a stop
// signal at the k-th message, a raw header, the message limit and the wall time.
#pragma once

#include "judge.h"
#include "run_program.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

inline judge::run_report play(std::vector<std::string> solver_argv, const judge::test_file& file,
                              const judge::judge_options& options = {}) {
    if (!solver_argv.empty() && solver_argv[0].find('/') == std::string::npos) {
        solver_argv[0] = bin_path(solver_argv[0]);
    }
    return judge::run_judge(file, solver_argv, options);
}

inline judge::run_report play(const std::string& solver, const judge::test_file& file,
                              const judge::judge_options& options = {}) {
    return play(std::vector<std::string>{solver}, file, options);
}

inline std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Expands a compact exchange into transcript lines. A piece that follows none
// of the three forms is kept as it is, so that the comparison shows it.
inline std::vector<std::string> exchange(std::string_view compact) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at <= compact.size()) {
        size_t end = compact.find_first_of(";\n", at);
        if (end == std::string_view::npos) end = compact.size();
        std::string_view piece = trimmed(compact.substr(at, end - at));
        at = end + 1;
        if (piece.empty()) continue;
        size_t arrow = piece.find(" -> ");
        if (piece.rfind("< ", 0) == 0 || piece.rfind("> ", 0) == 0) {
            lines.emplace_back(piece);
        } else if (arrow != std::string_view::npos) {
            lines.push_back("> " + std::string(trimmed(piece.substr(0, arrow))));
            lines.push_back("< " + std::string(trimmed(piece.substr(arrow + 4))));
        } else {
            lines.emplace_back(piece);
        }
    }
    return lines;
}

inline std::string as_text(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return text;
}

} // namespace test_support
