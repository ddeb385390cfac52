// The time limit as a contest system infers it. Pure functions.
#pragma once

#include "model/results.h"

#include <optional>
#include <string>
#include <vector>

namespace problemset {

// "0.250 s": a time as every message of the check writes it.
std::string seconds_text(double s);

struct time_inputs {
    double slowest_accepted = 0;           // T_ac
    std::string slowest_accepted_by;
    std::optional<double> fastest_required_tle; // T_tle; unset before the second phase or when none must TLE
    std::string fastest_required_tle_by;
    double ac_to_time_limit = 2.0;
    double time_limit_to_tle = 1.5;
    double resolution = 1.0;
    std::optional<double> given;           // limits.time_limit of problem.yaml
};

// The smallest positive multiple of the resolution with T_ac x ac_to_time_limit
// <= limit (or the given one), then checked against T_tle: limit x
// time_limit_to_tle must not exceed it. When it does, limit is unset and
// error names both submissions and their times.
time_limit_record infer_time_limit(const time_inputs& in);

// One message per submission whose slowest case lies strictly between
// limit / ac_to_time_limit and limit x time_limit_to_tle: there its verdict
// depends on how fast the judging machine is. Empty without a limit.
// The lower end is limit / low_divisor instead when that is given: the legacy
// version judges a time-out again at limit x time_limit_to_tle, and a run
// within that factor of the limit on either side is the one whose verdict
// another machine may change.
std::vector<std::string> time_sensitive_submissions(const std::vector<submission_record>& submissions,
                                                    const time_limit_record& limit,
                                                    std::optional<double> low_divisor = std::nullopt);

} // namespace problemset
