// Plays a cutting solver against the local judge, for the tests of this
// folder: by deliverable name, or one strategy of the adaptive solver run
// alone through the test driver.
#pragma once

#include "judge.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hew_tests {

using heights_list = std::vector<std::vector<uint32_t>>;

// A deliverable in build/bin.
std::vector<std::string> deliverable(const std::string& name);

// One strategy ("root_bands", ...) of the adaptive solver, whatever n and h.
std::vector<std::string> strategy_alone(const std::string& name);

judge::run_report play(const std::vector<std::string>& solver, uint32_t n, uint32_t h, int64_t L,
                       const heights_list& cases, const judge::judge_options& options = {});

// The transcript without its header line.
std::vector<std::string> after_header(const judge::run_report& report);

// Why a run did not pass: the judge's report and how the solver ended.
std::string describe(const judge::run_report& report);

} // namespace hew_tests
