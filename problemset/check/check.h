// `problemset check`: the problems named on the command line loaded and verified, and the whole check of them.
#pragma once

#include "model/problem_spec.h"
#include "model/results.h"
#include "options.h"

#include <string>
#include <vector>

namespace problemset {

// Loads and verifies every problem named (or every one in the folder); throws
// input_error on the first problem found, before anything runs.
std::vector<problem_spec> load_problems(const check_options& options);

// Generates, validates, runs and judges; fills the records.
check_record run_check(const std::vector<problem_spec>& problems, const check_options& options);

} // namespace problemset
