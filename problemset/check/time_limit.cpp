/*
 * Settles a problem's time limit, then names the submissions whose slowest run falls too near it.
 * infer_time_limit takes the given limit or rounds one up from the slowest accepted time, and on a
 * conflict returns a record with an error and no limit. time_sensitive_submissions works from that
 * record, taking the limit and its factors from it, so the inference has to run first.
 */
#include "check/time_limit.h"

#include "model/text_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace problemset {

// Rounding to milliseconds is for display only: comparisons use the full doubles, so two unequal
// times can print alike.
std::string seconds_text(double s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f s", s);
    return buffer;
}


time_limit_record infer_time_limit(const time_inputs& in) {
    time_limit_record record;
    // The inputs are copied before any check, so a record returned with an error still carries
    // them.
    record.slowest_accepted = in.slowest_accepted;
    record.slowest_accepted_by = in.slowest_accepted_by;
    record.fastest_required_tle = in.fastest_required_tle;
    record.fastest_required_tle_by = in.fastest_required_tle_by;
    record.ac_to_time_limit = in.ac_to_time_limit;
    record.time_limit_to_tle = in.time_limit_to_tle;
    record.resolution = in.resolution;

    double lower = in.slowest_accepted * in.ac_to_time_limit;
    double limit;
    record.stated = in.given.has_value();
    if (in.given) {
        limit = *in.given;
        // The slack is relative, so rounding noise in the product cannot reject a given limit that
        // equals the bound.
        if (lower > limit * (1 + 1e-9)) {
            record.error = "the given time limit " + seconds_text(limit) + " is below T_ac x ac_to_time_limit = " +
                           seconds_text(in.slowest_accepted) + " (" + in.slowest_accepted_by + ") x " +
                           std::to_string(in.ac_to_time_limit) + " = " + seconds_text(lower);
            return record;
        }
    } else {
        // A small tolerance, so that a product such as 0.3 x 2.0 that lands a
        // hair above a multiple does not round up to the next one.
        double steps = std::ceil(lower / in.resolution - 1e-9);
        // With T_ac 1.2, factor 2 and resolution 1, lower is 2.4 and the limit 3 s. At least one
        // step is taken, so a T_ac of 0 still yields a positive limit.
        limit = std::max(1.0, steps) * in.resolution;
    }
    // This tests a given limit as well as an inferred one: 3 s x 1.5 = 4.5 s fails against a T_tle
    // of 4 s.
    if (in.fastest_required_tle && limit * in.time_limit_to_tle > *in.fastest_required_tle * (1 + 1e-9)) {
        record.error = "no time limit satisfies both bounds: T_ac = " + seconds_text(in.slowest_accepted) + " (" +
                       (in.slowest_accepted_by.empty() ? "no submission" : in.slowest_accepted_by) + ") needs limit >= " +
                       seconds_text(limit) + ", but T_tle = " + seconds_text(*in.fastest_required_tle) + " (" +
                       in.fastest_required_tle_by + ") needs limit x " + std::to_string(in.time_limit_to_tle) +
                       " <= " + seconds_text(*in.fastest_required_tle);
        return record;
    }
    record.limit = limit;
    return record;
}

std::vector<std::string> time_sensitive_submissions(const std::vector<submission_record>& submissions,
                                                    const time_limit_record& limit, std::optional<double> low_divisor) {
    std::vector<std::string> messages;
    if (!limit.limit) return messages;
    const double divisor = low_divisor.value_or(limit.ac_to_time_limit);
    double low = *limit.limit / divisor;
    double high = *limit.limit * limit.time_limit_to_tle;
    for (const auto& submission : submissions) {
        // Stays null when the submission has no runs, which skips it below; on a tie the earlier
        // run is kept.
        const run_record* slowest = nullptr;
        for (const auto& run : submission.runs)
            if (!slowest || run.cpu_seconds > slowest->cpu_seconds) slowest = &run;
        // Both ends are excluded: limit 2 s, divisor 2 and factor 1.5 give 1 s to 3 s, so 2.9 s is
        // reported but exactly 3 s is not.
        if (!slowest || slowest->cpu_seconds <= low || slowest->cpu_seconds >= high) continue;
        messages.push_back(submission.program + ": its slowest case, " + slowest->test_case + ", took " +
                           seconds_text(slowest->cpu_seconds) + ", strictly between limit / " +
                           short_number(divisor) + " = " + seconds_text(low) +
                           " and limit x " + short_number(limit.time_limit_to_tle) + " = " +
                           seconds_text(high) +
                           ": its verdict would depend on the machine (speed it up, change its expectation or "
                           "the data, or raise the limit)");
    }
    return messages;
}

} // namespace problemset
