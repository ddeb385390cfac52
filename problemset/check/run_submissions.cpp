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

// A program whose memory limit is not its address space (a JVM's heap is
// held by its flags, some runtimes reserve far more than they use) is held
// to the limit by its peak resident memory once it has ended.
bool over_memory(const process_end& end, const run_limits& limits, uint64_t memory_mib) {
    return !limits.memory_bytes && end.peak_memory_bytes > (memory_mib << 20);
}

std::string memory_reason(const process_end& end, uint64_t memory_mib) {
    char text[96];
    std::snprintf(text, sizeof text, "peak memory %.1f MiB over the %llu MiB limit",
                  static_cast<double>(end.peak_memory_bytes) / (1 << 20), static_cast<unsigned long long>(memory_mib));
    return text;
}

// The command of a run: the program's launch, then the case's arguments.
std::vector<std::string> command_of(const launch& program, const std::vector<std::string>& args) {
    std::vector<std::string> command = program.command;
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

// The submission's limits on one run: memory (unless its own flags hold it),
// the CPU cap, the output cap and the worker's core; its working folder is
// set per pass (working_folder).
run_limits submission_limits(check_context& context, const problem_spec& spec, const launch& program, double cap,
                             int worker) {
    run_limits limits;
    if (program.address_space_limit) limits.memory_bytes = spec.memory_mib << 20;
    limits.cpu_seconds = cap;
    limits.wall_seconds = wall_guard(cap);
    limits.output_bytes = spec.output_mib << 20;
    limits.core = core_of(context, worker);
    return limits;
}

// What the validator wrote to judgemessage.txt in this pass, of ALL the
// file holds: every pass's, and a pass's verdict is explained by its own.
std::string message_since(const std::string& all, size_t before) {
    return before <= all.size() ? all.substr(before) : all;
}

size_t size_of(const std::string& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : static_cast<size_t>(size);
}

// The output validator's command and limits on one pass: it runs in the
// submission's folder, as contest systems run it.
struct validator_call {
    std::vector<std::string> command;
    run_limits limits;
};
validator_call output_validator_call(check_context& context, const problem_spec& spec, const std::string& test_case,
                                     const std::string& in, const std::string& feedback, const run_limits& submission) {
    validator_call call;
    call.command = launch_of(context, spec, output_validator_name(spec)).command;
    call.command.insert(call.command.end(), {in, case_base(context, spec, test_case) + ".ans", feedback});
    for (const auto& arg : output_args_of(spec, test_case)) call.command.push_back(arg);
    call.limits.cpu_seconds = spec.validation_seconds;
    call.limits.wall_seconds = 2 * spec.validation_seconds;
    call.limits.core = submission.core;
    const std::string own = launch_of(context, spec, output_validator_name(spec)).directory;
    call.limits.directory = submission.directory.empty() ? own : submission.directory;
    return call;
}

// A validator that ended with neither 42 nor 43 failed: the run has no
// verdict, and the check says whose fault it is.
void judge_error(run_outcome& o, const problem_spec& spec, const std::string& program, const std::string& test_case,
                 const process_end& validator, const std::string& extra = "") {
    o.record.judge_error = true;
    o.record.reason = "judge error: output validator " + describe_end(validator) + extra;
    o.judge_error = output_validator_name(spec) + " on " + program + ", " + test_case + ": " + describe_end(validator) +
                    " (42 or 43 expected)" + extra;
}

// A multi-pass validator that asks for one pass more than the problem
// allows has failed, whatever it exited with.
void too_many_passes(run_outcome& o, const problem_spec& spec, const std::string& program, const std::string& test_case,
                     int pass) {
    const std::string what = "the output validator asked for pass " + std::to_string(pass + 1) + " of at most " +
                             std::to_string(spec.validation_passes) + " (limits.validation_passes)";
    o.record.judge_error = true;
    o.record.reason = "judge error: " + what;
    o.judge_error = output_validator_name(spec) + " on " + program + ", " + test_case + ": " + what;
}

// The passes of a multi-pass problem: the validator asks for another pass by
// writing nextpass.in, the submission's input of that pass. A plain problem
// has one pass. The run's time is its slowest pass.
struct pass_plan {
    std::string input;       // the submission's input of this pass
    int number = 1;
};
// After a pass whose validator exited 42: the next pass's input, moved out of
// the feedback folder so that the next pass starts without it; "" when the
// validator asked for none.
std::string next_pass_input(const std::string& feedback, const std::string& dir, int pass) {
    const std::string asked = feedback + "nextpass.in";
    std::error_code ec;
    if (!fs::exists(asked, ec)) return "";
    const std::string kept = dir + "/pass" + std::to_string(pass + 1) + ".in";
    fs::rename(asked, kept, ec);
    return ec ? "" : kept;
}

run_outcome run_batch(check_context& context, const problem_spec& spec, const std::string& program,
                      const std::string& test_case, double cap, int worker) {
    run_outcome o;
    o.record.test_case = test_case;
    std::string base = case_base(context, spec, test_case);
    std::string ans = base + ".ans";
    std::string dir = problem_work(context, spec) + "/runs/" + program + "/" + test_case;
    fresh_dir(dir);
    const launch submission = launch_of(context, spec, program);
    run_limits limits = submission_limits(context, spec, submission, cap, worker);
    const std::vector<std::string> command = command_of(submission, case_args_of(spec, test_case).args);
    std::string feedback = dir + "/feedback/";
    fs::create_directories(feedback);
    pass_plan pass{base + ".in", 1};
    for (;; ++pass.number) {
        limits.directory = working_folder(submission, case_args_of(spec, test_case), dir, pass.number);
        const std::string out = spec.multi_pass ? dir + "/out" + std::to_string(pass.number) : dir + "/out";
        process_end end = run_process(command, {pass.input, out, dir + "/err"}, limits);
        o.record.cpu_seconds = std::max(o.record.cpu_seconds, end.cpu_seconds);
        o.record.wall_seconds += end.wall_seconds;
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
        if (!end.exited || end.exit_status != 0 || over_memory(end, limits, spec.memory_mib)) {
            o.record.result = verdict::RTE;
            o.record.reason = over_memory(end, limits, spec.memory_mib) ? memory_reason(end, spec.memory_mib)
                                                                        : crash_reason(end, limits);
            return o;
        }
        if (!spec.has_output_validator) {
            output_judgement j = judge_output("", pass.input, ans, out, dir + "/default", -1, output_args_of(spec, test_case));
            o.record.result = j.accepted ? verdict::AC : verdict::WA;
            o.record.reason = j.detail;
            o.judge_message = j.detail;
            if (j.judge_fault) {
                o.judge_error = "the default output validator on " + program + ", " + test_case + ": " + j.detail;
                o.record.reason = "judge error: " + j.detail;
            }
            return o;
        }
        validator_call judge = output_validator_call(context, spec, test_case, pass.input, feedback, limits);
        const size_t said_before = size_of(feedback + "judgemessage.txt");
        process_end judged = run_process(judge.command, {out, "", dir + "/judge.err"}, judge.limits);
        o.judge_message = read_whole(feedback + "judgemessage.txt").value_or("");
        const std::string said_now = message_since(o.judge_message, said_before);
        const std::string pass_text = spec.multi_pass ? " in pass " + std::to_string(pass.number) : "";
        if (judged.exited && judged.exit_status == 42) {
            std::string next = spec.multi_pass ? next_pass_input(feedback, dir, pass.number) : "";
            if (next.empty()) {
                o.record.result = verdict::AC;
                return o;
            }
            if (pass.number >= spec.validation_passes) {
                o.record.result = verdict::WA;
                too_many_passes(o, spec, program, test_case, pass.number);
                return o;
            }
            pass.input = next;
            continue;
        }
        if (judged.exited && judged.exit_status == 43) {
            o.record.result = verdict::WA;
            o.record.reason = first_line_of(said_now);
            if (o.record.reason.empty()) o.record.reason = "wrong answer";
            o.record.reason += pass_text;
            std::error_code ec;
            if (spec.multi_pass && fs::exists(feedback + "nextpass.in", ec))
                judge_error(o, spec, program, test_case, judged, ", with a nextpass.in");
            return o;
        }
        o.record.result = verdict::WA;
        judge_error(o, spec, program, test_case, judged, pass_text);
        return o;
    }
}

// The verdict of one interactive pass from how both sides ended, in the
// order they ended: a validator that ends first decides (43: WA whatever
// the submission does later; 42: the submission's own end then decides); a
// submission that ends first over time or with a failure has that verdict
// whatever the validator says then.
struct pass_verdict {
    verdict result = verdict::AC;
    std::string reason;
    bool judge_failed = false;
};
// Our own problems' pairs talk directly, and which process ended first is
// not known for sure: a submission over time has that verdict (the
// validator's then only says it stopped answering); one killed by a signal
// (a crash, not a write to a validator that had gone) whose validator
// rejected only because its output ended crashed first.
pass_verdict direct_verdict(const pair_end& pair, double cap, const run_limits& limits, const message_summary& summary) {
    const process_end& sub = pair.submission;
    const process_end& val = pair.validator;
    pass_verdict v;
    const bool crashed_first = !sub.exited && sub.signal != 0 && sub.signal != SIGPIPE &&
                               summary.first_rejected.find(": solver ended,") != std::string::npos;
    if (!sub.start_error.empty()) {
        v.result = verdict::RTE;
        v.reason = sub.start_error;
    } else if (over_time(sub, cap)) {
        v.result = verdict::TLE;
        v.reason = time_reason(sub, cap);
    } else if (val.exited && val.exit_status == 43 && crashed_first) {
        v.result = verdict::RTE;
        v.reason = crash_reason(sub, limits);
    } else if (val.exited && val.exit_status == 43) {
        v.result = verdict::WA;
        v.reason = summary.first_rejected.empty() ? "wrong answer" : summary.first_rejected;
    } else if (val.exited && val.exit_status == 42) {
        const bool clean = sub.exited && sub.exit_status == 0;
        v.result = clean ? verdict::AC : verdict::RTE;
        if (!clean) v.reason = crash_reason(sub, limits);
    } else {
        v.judge_failed = true;
        v.result = sub.exited && sub.exit_status == 0 ? verdict::WA : verdict::RTE;
    }
    return v;
}

pass_verdict interactive_verdict(const pair_end& pair, double cap, const run_limits& limits, const std::string& message) {
    const process_end& sub = pair.submission;
    const process_end& val = pair.validator;
    pass_verdict v;
    // Which side gave up first: the one whose output ended first.
    const double sub_end = pair.relay.submission_output_ended;
    const double val_end = pair.relay.validator_output_ended;
    const bool validator_first = val_end > 0 && (sub_end == 0 || val_end < sub_end);
    const bool accepted = val.exited && val.exit_status == 42;
    const bool rejected = val.exited && val.exit_status == 43;
    const bool sub_clean = sub.exited && sub.exit_status == 0;
    auto submission_verdict = [&]() {
        if (over_time(sub, cap)) {
            v.result = verdict::TLE;
            v.reason = time_reason(sub, cap);
        } else if (!sub_clean) {
            v.result = verdict::RTE;
            v.reason = crash_reason(sub, limits);
        }
    };
    if (!sub.start_error.empty()) {
        v.result = verdict::RTE;
        v.reason = sub.start_error;
    } else if (!accepted && !rejected && !over_time(sub, cap)) {
        v.judge_failed = true;
        v.result = sub_clean ? verdict::WA : verdict::RTE;
    } else if (validator_first && rejected) {
        v.result = verdict::WA;
        v.reason = message.empty() ? "wrong answer" : message;
    } else if (validator_first) {
        submission_verdict();
    } else {
        submission_verdict();
        if (v.result == verdict::AC && rejected) {
            v.result = verdict::WA;
            v.reason = message.empty() ? "wrong answer" : message;
        } else if (v.result == verdict::AC && !accepted) {
            v.judge_failed = true;
        }
    }
    return v;
}

// The validator of an interactive problem writes to a submission that may
// have gone: it must see a write error, not die of SIGPIPE, to give its
// verdict. Ignoring the signal here, before exec, does that for any language.
std::vector<std::string> ignoring_broken_pipes(const std::vector<std::string>& command) {
    std::vector<std::string> wrapped = {"/bin/sh", "-c", "trap '' PIPE; exec \"$0\" \"$@\""};
    wrapped.insert(wrapped.end(), command.begin(), command.end());
    return wrapped;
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
    const launch submission = launch_of(context, spec, program);
    // Both sides of the pair run on the worker's core: every message is a
    // pipe round trip, and one that stays on one core is several times
    // faster than one that crosses to another.
    run_limits limits = submission_limits(context, spec, submission, cap, worker);
    limits.wall_seconds = wall_guard(cap) + cap;
    // A pair where neither side runs for as long as the CPU cap is stuck,
    // each side waiting to read what the other never writes (a query left
    // unsent, an unflushed answer): it is over time now, not at the guard.
    limits.idle_seconds = cap;
    // A package's validator, in any language, gets the relay: which side
    // gave up first is then known whatever the sides' interpreters do as
    // they shut down. Our own problems' pairs talk directly, for speed (a
    // check of the cutting problem passes over a million messages).
    const bool ours = spec.launches.empty();
    limits.relay = !ours;
    const std::vector<std::string> command = command_of(submission, case_args_of(spec, test_case).args);
    std::string input = base + ".in";
    for (int pass = 1;; ++pass) {
        limits.directory = working_folder(submission, case_args_of(spec, test_case), dir, pass);
        validator_call judge = output_validator_call(context, spec, test_case, input, feedback, limits);
        const size_t said_before = size_of(feedback + "judgemessage.txt");
        judge.limits.cpu_seconds = std::max(spec.validation_seconds, 4 * cap + 60);
        pair_end pair = run_pair(command, limits, dir + "/err", ours ? judge.command : ignoring_broken_pipes(judge.command),
                                 judge.limits, dir + "/judge.err");
        const process_end& sub = pair.submission;
        const process_end& val = pair.validator;
        o.record.cpu_seconds = std::max(o.record.cpu_seconds, over_time(sub, cap) ? charged_time(sub, cap) : sub.cpu_seconds);
        o.record.wall_seconds += sub.wall_seconds;
        o.judge_message = read_whole(feedback + "judgemessage.txt").value_or("");
        message_summary summary = summarize_judge_message(message_since(o.judge_message, said_before));
        if (summary.used) {
            o.record.messages_used = summary.used;
            o.record.message_limit = summary.limit;
        }
        pass_verdict v = limits.relay ? interactive_verdict(pair, cap, limits, summary.first_rejected)
                                      : direct_verdict(pair, cap, limits, summary);
        if (!v.judge_failed && v.result != verdict::TLE && over_memory(sub, limits, spec.memory_mib)) {
            v.result = verdict::RTE;
            v.reason = memory_reason(sub, spec.memory_mib);
        }
        const std::string pass_text = spec.multi_pass ? " in pass " + std::to_string(pass) : "";
        o.record.result = v.result;
        o.record.reason = v.reason.empty() ? "" : v.reason + pass_text;
        if (v.judge_failed) {
            judge_error(o, spec, program, test_case, val, pass_text);
            return o;
        }
        if (!spec.multi_pass) return o;
        std::error_code ec;
        if (v.result != verdict::AC) {
            // Another pass asked for with any verdict but 42 is the
            // validator's fault.
            if (val.exited && val.exit_status != 42 && fs::exists(feedback + "nextpass.in", ec))
                judge_error(o, spec, program, test_case, val, pass_text + ", with a nextpass.in");
            return o;
        }
        std::string next = next_pass_input(feedback, dir, pass);
        if (next.empty()) return o;
        if (pass >= spec.validation_passes) {
            o.record.result = verdict::WA;
            too_many_passes(o, spec, program, test_case, pass);
            return o;
        }
        input = next;
    }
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

void run_submissions(check_context& context, const problem_spec& spec, problem_record& record,
                     std::vector<std::vector<std::string>>* judge_messages) {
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
    if (judge_messages) *judge_messages = std::move(messages);
    const std::optional<double> legacy_band =
        spec.legacy ? std::optional<double>(spec.time_limit_to_tle) : std::nullopt;
    for (auto& message : time_sensitive_submissions(record.submissions, record.time_limit, legacy_band))
        record.errors.push_back("sensitive to the time limit: " + message);
}

} // namespace problemset
