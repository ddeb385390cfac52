// Running every submission on every test case and judging the runs, in the
// two phases of the time-limit inference.
#include "check/check_steps.h"
#include "check/judging.h"
#include "check/time_limit.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace problemset {

namespace {

// The wall-clock guard only ends runs that stop using the CPU (a submission
// that sleeps or waits forever). It is generous: on a loaded machine a
// spinning submission gets a fraction of a core, and it must still reach its
// CPU-time limit, and so the verdict it deserves, before the guard.
double wall_guard(double cpu_cap) { return 5 * cpu_cap + 5; }

// The CPU bound of the first phase, before any limit is known: generous, so
// that only a submission far too slow for any sensible limit hits it.
constexpr double first_phase_cpu_seconds = 10.0;

bool over_time(const process_end& end, double cap) {
    return end.wall_killed || end.idle_killed || end.cpu_seconds > cap || (!end.exited && end.signal == SIGXCPU);
}

// A run stopped for time counts as having used at least the cap, whatever
// the clock read at the kill: the CPU-time signal comes from the kernel's own
// accounting, which can stop a program a little before rusage reaches it.
double charged_time(const process_end& end, double cap) { return std::max(end.cpu_seconds, cap); }

std::string time_reason(const process_end& end, double cap) {
    if (end.wall_killed) return "killed by the wall-clock guard after " + seconds_text(end.wall_seconds);
    if (end.idle_killed) return "idle: neither it nor the output validator ran for " + seconds_text(cap);
    return "CPU time " + seconds_text(end.cpu_seconds) + " over " + seconds_text(cap);
}

// Under an address-space limit a program that wants more memory sees an
// allocation fail and usually aborts; its peak says whether that is likely.
std::string crash_reason(const process_end& end, const run_limits& limits) {
    if (!end.exited && end.signal == SIGXFSZ) return "output over the cap (" + describe_end(end) + ")";
    if (!limits.memory_bytes) return describe_end(end);
    char memory[96];
    std::snprintf(memory, sizeof memory, ", peak memory %.1f MiB of the %.0f MiB limit",
                  static_cast<double>(end.peak_memory_bytes) / (1 << 20),
                  static_cast<double>(*limits.memory_bytes) / (1 << 20));
    return describe_end(end) + memory;
}

// The validator rejected only because the submission's output ended, and the
// submission was killed by a signal (an abort on a failed allocation under
// the memory limit, a segmentation fault): the crash came first and is the
// verdict. SIGPIPE is left out: it means the validator had gone first.
bool crashed_before_validator(const process_end& sub, const message_summary& summary) {
    return !sub.exited && sub.signal != 0 && sub.signal != SIGPIPE &&
           summary.first_rejected.find(": solver ended,") != std::string::npos;
}

std::string first_line_of(const std::string& text) {
    size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void fresh_dir(const std::string& dir) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
}

run_outcome run_batch(check_context& context, const problem_spec& spec, const std::string& program,
                      const std::string& test_case, double cap, int worker) {
    run_outcome o;
    o.record.test_case = test_case;
    std::string base = case_base(context, spec, test_case);
    std::string in = base + ".in", ans = base + ".ans";
    std::string dir = problem_work(context, spec) + "/runs/" + program + "/" + test_case;
    fresh_dir(dir);
    run_limits limits;
    limits.memory_bytes = spec.memory_mib << 20;
    limits.cpu_seconds = cap;
    limits.wall_seconds = wall_guard(cap);
    limits.core = core_of(context, worker);
    process_end end = run_process({program_path(context, program)}, {in, dir + "/out", dir + "/err"}, limits);
    o.record.cpu_seconds = end.cpu_seconds;
    o.record.wall_seconds = end.wall_seconds;
    if (!end.start_error.empty()) {
        o.record.result = verdict::RTE;
        o.record.reason = end.start_error;
        return o;
    }
    if (over_time(end, cap)) {
        o.record.result = verdict::TLE;
        o.record.reason = time_reason(end, cap);
        o.record.cpu_seconds = charged_time(end, cap);
        return o;
    }
    if (!end.exited || end.exit_status != 0) {
        o.record.result = verdict::RTE;
        o.record.reason = crash_reason(end, limits);
        return o;
    }
    if (!spec.has_output_validator) {
        auto expected = read_whole(ans);
        auto output = read_whole(dir + "/out");
        comparison c = compare_tokens(expected.value_or(""), output.value_or(""));
        o.record.result = c.equal ? verdict::AC : verdict::WA;
        o.record.reason = c.message;
        o.judge_message = c.message;
        return o;
    }
    std::string feedback = dir + "/feedback/";
    fs::create_directories(feedback);
    run_limits judge_limits;
    judge_limits.cpu_seconds = 60;
    judge_limits.wall_seconds = 120;
    judge_limits.core = limits.core;
    std::vector<std::string> judge = {program_path(context, spec.slug + "_output_validator"), in, ans, feedback};
    for (const auto& arg : validator_args_of(spec, test_case)) judge.push_back(arg);
    process_end judged = run_process(judge, {dir + "/out", "", dir + "/judge.err"}, judge_limits);
    o.judge_message = read_whole(feedback + "judgemessage.txt").value_or("");
    if (judged.exited && judged.exit_status == 42) {
        o.record.result = verdict::AC;
    } else if (judged.exited && judged.exit_status == 43) {
        o.record.result = verdict::WA;
        o.record.reason = first_line_of(o.judge_message);
        if (o.record.reason.empty()) o.record.reason = "wrong answer";
    } else {
        o.record.result = verdict::WA;
        o.record.reason = "judge error: output validator " + describe_end(judged);
        o.judge_error = spec.slug + "_output_validator on " + program + ", " + test_case + ": " + describe_end(judged) +
                        " (42 or 43 expected)";
    }
    return o;
}

run_outcome run_interactive(check_context& context, const problem_spec& spec, const std::string& program,
                            const std::string& test_case, double cap, int worker) {
    run_outcome o;
    o.record.test_case = test_case;
    std::string base = case_base(context, spec, test_case);
    std::string dir = problem_work(context, spec) + "/runs/" + program + "/" + test_case;
    fresh_dir(dir);
    std::string feedback = dir + "/feedback/";
    fs::create_directories(feedback);
    // Both sides of the pair run on the worker's core: every message is a
    // pipe round trip, and one that stays on one core is several times
    // faster than one that crosses to another.
    run_limits limits;
    limits.memory_bytes = spec.memory_mib << 20;
    limits.cpu_seconds = cap;
    limits.wall_seconds = wall_guard(cap) + cap;
    // A pair where neither side runs for as long as the CPU cap is stuck,
    // each side waiting to read what the other never writes (a query left
    // unsent, an unflushed answer): it is over time now, not at the guard.
    limits.idle_seconds = cap;
    limits.core = core_of(context, worker);
    run_limits judge_limits;
    judge_limits.cpu_seconds = 4 * cap + 60;
    judge_limits.core = limits.core;
    std::vector<std::string> judge = {program_path(context, spec.slug + "_output_validator"), base + ".in",
                                      base + ".ans", feedback};
    for (const auto& arg : validator_args_of(spec, test_case)) judge.push_back(arg);
    pair_end pair = run_pair({program_path(context, program)}, limits, dir + "/err", judge, judge_limits, dir + "/judge.err");
    const process_end& sub = pair.submission;
    const process_end& val = pair.validator;
    o.record.cpu_seconds = sub.cpu_seconds;
    o.record.wall_seconds = sub.wall_seconds;
    o.judge_message = read_whole(feedback + "judgemessage.txt").value_or("");
    message_summary summary = summarize_judge_message(o.judge_message);
    o.record.messages_used = summary.used;
    o.record.message_limit = summary.limit;
    // Over time first: the validator's verdict on a submission killed for
    // time only says that it stopped answering.
    if (!sub.start_error.empty()) {
        o.record.result = verdict::RTE;
        o.record.reason = sub.start_error;
    } else if (over_time(sub, cap)) {
        o.record.result = verdict::TLE;
        o.record.reason = time_reason(sub, cap);
        o.record.cpu_seconds = charged_time(sub, cap);
    } else if (val.exited && val.exit_status == 43 && crashed_before_validator(sub, summary)) {
        o.record.result = verdict::RTE;
        o.record.reason = crash_reason(sub, limits);
    } else if (val.exited && val.exit_status == 43) {
        o.record.result = verdict::WA;
        o.record.reason = summary.first_rejected.empty() ? "wrong answer" : summary.first_rejected;
    } else if (val.exited && val.exit_status == 42) {
        bool clean = sub.exited && sub.exit_status == 0;
        o.record.result = clean ? verdict::AC : verdict::RTE;
        if (!clean) o.record.reason = crash_reason(sub, limits);
    } else {
        o.record.result = sub.exited && sub.exit_status == 0 ? verdict::WA : verdict::RTE;
        o.record.reason = "judge error: output validator " + describe_end(val);
        o.judge_error = spec.slug + "_output_validator with " + program + " on " + test_case + ": " + describe_end(val) +
                        " (42 or 43 expected)";
    }
    return o;
}

std::string slowest_case(const submission_record& sub, double& seconds) {
    seconds = 0;
    std::string where;
    for (const auto& run : sub.runs) {
        if (run.cpu_seconds >= seconds) {
            seconds = run.cpu_seconds;
            where = run.test_case;
        }
    }
    return where;
}

} // namespace

std::vector<uintmax_t> input_sizes(check_context& context, const problem_spec& spec,
                                   const std::vector<std::string>& cases) {
    std::vector<uintmax_t> sizes(cases.size());
    for (size_t c = 0; c < cases.size(); ++c) {
        std::error_code ec;
        sizes[c] = fs::file_size(case_base(context, spec, cases[c]) + ".in", ec);
    }
    return sizes;
}

double run_cap(const problem_spec& spec, const expectation& expected, double limit) {
    return may_time_out(expected) ? limit * spec.time_limit_to_tle : std::max(first_phase_cpu_seconds, limit);
}

run_outcome run_on_case(check_context& context, const problem_spec& spec, const std::string& program,
                        const std::string& test_case, double cap, int worker) {
    return spec.interactive ? run_interactive(context, spec, program, test_case, cap, worker)
                            : run_batch(context, spec, program, test_case, cap, worker);
}

void run_submissions(check_context& context, const problem_spec& spec, problem_record& record) {
    const auto& cases = record.test_cases;
    record.submissions.clear();
    for (const auto& sub : spec.submissions) {
        submission_record s;
        s.program = sub.program;
        s.expected = sub.expected;
        s.runs.resize(cases.size());
        record.submissions.push_back(std::move(s));
    }
    std::vector<std::vector<std::string>> messages(spec.submissions.size(), std::vector<std::string>(cases.size()));

    // Larger inputs first: they tend to be the slow runs, and starting them
    // early keeps every worker busy until the end of a phase.
    const std::vector<uintmax_t> case_size = input_sizes(context, spec, cases);

    auto run_phase = [&](bool second, double cap) {
        std::vector<std::pair<size_t, size_t>> tasks; // (submission, case)
        for (size_t s = 0; s < spec.submissions.size(); ++s)
            if (may_time_out(spec.submissions[s].expected) == second)
                for (size_t c = 0; c < cases.size(); ++c) tasks.emplace_back(s, c);
        std::stable_sort(tasks.begin(), tasks.end(),
                         [&](const auto& a, const auto& b) { return case_size[a.second] > case_size[b.second]; });
        std::vector<std::string> errors(tasks.size());
        progress_phase(context.line, spec.slug, second ? "running (may TLE)" : "running", tasks.size());
        parallel_for(tasks.size(), context.options.jobs, [&](size_t t, int worker) {
            auto [s, c] = tasks[t];
            const std::string& program = spec.submissions[s].program;
            run_outcome o = run_on_case(context, spec, program, cases[c], cap, worker);
            record.submissions[s].runs[c] = std::move(o.record);
            messages[s][c] = std::move(o.judge_message);
            errors[t] = std::move(o.judge_error);
            progress_step(context.line, program + " on " + cases[c]);
        });
        for (auto& e : errors)
            if (!e.empty()) record.errors.push_back(std::move(e));
    };

    time_inputs times;
    times.ac_to_time_limit = spec.ac_to_time_limit;
    times.time_limit_to_tle = spec.time_limit_to_tle;
    times.resolution = spec.time_resolution;
    times.given = spec.time_limit;

    run_phase(false, spec.time_limit ? std::max(first_phase_cpu_seconds, *spec.time_limit) : first_phase_cpu_seconds);
    for (size_t s = 0; s < spec.submissions.size(); ++s) {
        if (may_time_out(spec.submissions[s].expected)) continue;
        double seconds;
        std::string where = slowest_case(record.submissions[s], seconds);
        if (seconds >= times.slowest_accepted && !where.empty()) {
            times.slowest_accepted = seconds;
            times.slowest_accepted_by = spec.submissions[s].program + " on " + where;
        }
    }
    time_limit_record first = infer_time_limit(times);
    double limit = first.limit ? *first.limit : spec.time_limit.value_or(first_phase_cpu_seconds);

    run_phase(true, limit * spec.time_limit_to_tle);
    for (size_t s = 0; s < spec.submissions.size(); ++s) {
        if (!must_time_out(spec.submissions[s].expected)) continue;
        double seconds;
        std::string where = slowest_case(record.submissions[s], seconds);
        if (!times.fastest_required_tle || seconds < *times.fastest_required_tle) {
            times.fastest_required_tle = seconds;
            times.fastest_required_tle_by = spec.submissions[s].program + " on " + where;
        }
    }
    record.time_limit = infer_time_limit(times);

    // With the limit known, a run over it is TLE whatever else it did.
    if (record.time_limit.limit) {
        double final_limit = *record.time_limit.limit;
        for (auto& sub : record.submissions)
            for (auto& run : sub.runs)
                if (run.cpu_seconds > final_limit && run.result != verdict::TLE) {
                    run.result = verdict::TLE;
                    run.reason = "CPU time " + seconds_text(run.cpu_seconds) + " over the limit " + seconds_text(final_limit);
                }
    }
    for (size_t s = 0; s < record.submissions.size(); ++s) apply_expectation(record.submissions[s], messages[s]);
    const std::optional<double> legacy_band =
        spec.legacy ? std::optional<double>(spec.time_limit_to_tle) : std::nullopt;
    for (auto& message : time_sensitive_submissions(record.submissions, record.time_limit, legacy_band))
        record.errors.push_back("sensitive to the time limit: " + message);
}

} // namespace problemset
