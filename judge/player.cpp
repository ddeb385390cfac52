// Plays a test file against one solver over a connection: sends the header,
// answers every message from the hidden heights, judges the answers. The
// solver is either our child (hew_judge, the tests), which we then make sure
// ends within the wall time whatever it does, or someone else's process joined
// to our standard input and output (the output validator), whose output we
// read to its end after the last verdict but whose end we leave to its owner.
#include "channel.h"
#include "child_process.h"
#include "deadline_alarm.h"
#include "height_store.h"
#include "judge.h"
#include "message.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <numeric>
#include <unistd.h>

namespace judge {

namespace {

// Lines written after the end of the run are read up to this many. Past
// them the solver is plainly stuck in a writing loop: its output is closed
// (it then gets a write error or SIGPIPE) rather than read until the deadline.
constexpr uint64_t max_lines_after_end = 1000;

const std::string stop_line = "-1";

struct play_state {
    const test_file& file;
    const judge_options& options;
    run_report& report;
    connection conn;
    child_process* child; // null when the solver is not ours
    line_reader reader;
    clock::time_point deadline;
    height_store store;
    uint64_t expected_sum = 0;
    uint32_t current = 0;      // index of the case being played
    uint64_t run_messages = 0; // every line received, answers included
    bool over = false;
    // The last case got its verdict and no "-1" was sent: whatever the solver
    // writes from here on is trailing output, which must be white space.
    bool after_last_verdict = false;
    bool keep_transcript = true;
};

// Adds a line to the transcript, when one is kept: "< " for a line sent,
// "> " for a line received.
void add_to_transcript(play_state& s, const char* prefix, const std::string& line) {
    if (!s.keep_transcript) return;
    s.report.transcript.push_back(prefix + line);
}

case_report& current_case(play_state& s) { return s.report.cases[s.current]; }

// Ends the run; the case being played gets this verdict unless it has one.
void end_run(play_state& s, case_verdict verdict, const std::string& reason) {
    s.over = true;
    if (s.current >= s.report.cases.size()) return;
    case_report& c = current_case(s);
    if (c.verdict != case_verdict::not_played) return;
    c.verdict = verdict;
    c.reason = reason;
}

std::string seconds_text(double seconds) {
    std::string text = std::to_string(seconds);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + " s";
}

std::string shortened(const std::string& line) {
    return line.size() <= 60 ? line : line.substr(0, 60) + "...";
}

void on_timeout(play_state& s) {
    s.report.timed_out = true;
    std::string reason = "the wall-time limit of " + seconds_text(s.options.wall_seconds) + " ran out";
    // A message written without its line feed is a common way to hang: say so.
    if (s.reader.buffer.size() > s.reader.start)
        reason += ", waiting for the line feed after \"" + shortened(s.reader.buffer.substr(s.reader.start)) + "\"";
    end_run(s, case_verdict::time_limit, reason);
}

// Sends one line; a solver that has gone away or stopped reading ends the run.
void send(play_state& s, const std::string& line) {
    add_to_transcript(s, "< ", line);
    write_status w = write_line(s.conn.to_solver, line, s.deadline);
    if (w == write_status::closed) end_run(s, case_verdict::solver_ended, "the solver closed its input");
    if (w == write_status::timed_out) on_timeout(s);
}

// The judge's "-1": the case gets its verdict and the run is over.
void stop_with(play_state& s, case_verdict verdict, const std::string& reason) {
    end_run(s, verdict, reason);
    send(s, stop_line);
}

void start_case(play_state& s) {
    const auto& heights = s.file.cases[s.current];
    store_reset(s.store, heights);
    s.expected_sum = std::accumulate(heights.begin(), heights.end(), uint64_t{0});
}

void judge_answer(play_state& s, uint64_t sum) {
    case_report& c = current_case(s);
    c.answer = sum;
    c.expected = s.expected_sum;
    bool right = sum == s.expected_sum;
    c.verdict = right ? case_verdict::accepted : case_verdict::wrong_answer;
    c.reason.clear();
    if (!right) c.reason = "answered " + std::to_string(sum) + ", expected " + std::to_string(s.expected_sum);
    const std::string& word = right ? s.options.accepted_word : s.options.rejected_word;
    bool last = s.current + 1 == s.report.cases.size();
    // Set before sending: a solver that exits right after its last answer,
    // without reading the verdict, has still finished the run normally.
    if (last && word != stop_line) s.after_last_verdict = true;
    send(s, word);
    if (s.over) return;
    if (word == stop_line || last) {
        s.over = true;
        return;
    }
    ++s.current;
    start_case(s);
}

void handle_message(play_state& s, const std::string& line) {
    add_to_transcript(s, "> ", line);
    ++s.run_messages;
    message m = parse_message(line);
    case_report& c = current_case(s);
    bool counted = m.kind == message_kind::count || m.kind == message_kind::cut;
    if (counted) ++c.messages;

    if (s.options.stop_at_message && s.run_messages == *s.options.stop_at_message) {
        return stop_with(s, case_verdict::stopped,
                         "stop signal sent in reply to message " + std::to_string(s.run_messages) + " of the run");
    }
    if (m.kind == message_kind::malformed) {
        return stop_with(s, case_verdict::protocol_error, "malformed message \"" + line + "\"");
    }
    if (m.kind == message_kind::answer) return judge_answer(s, m.sum);
    if (c.messages > c.limit) {
        return stop_with(s, case_verdict::limit_exceeded,
                         "message " + std::to_string(c.messages) + " of the case is past the limit of " +
                             std::to_string(c.limit));
    }
    if (m.item < 1 || m.item > s.file.n) {
        return stop_with(s, case_verdict::protocol_error,
                         "item " + std::to_string(m.item) + " outside 1.." + std::to_string(s.file.n));
    }
    uint32_t item = static_cast<uint32_t>(m.item);
    if (m.kind == message_kind::count) return send(s, std::to_string(count_at_least(s.store, item)));
    if (m.amount < 1) return stop_with(s, case_verdict::protocol_error, "cut by 0; a cut must be at least 1");
    bool granted = try_cut(s.store, item, m.amount);
    send(s, granted ? s.options.granted_word.value_or(s.options.accepted_word) : s.options.refused_word);
}

void play(play_state& s) {
    const test_file& f = s.file;
    send(s, s.options.raw_header.value_or(std::to_string(f.T) + " " + std::to_string(f.n) + " " +
                                          std::to_string(f.h) + " " + std::to_string(f.param_a)));
    // With no case at all the run is over at the header, and anything the
    // solver writes is trailing output.
    if (s.report.cases.empty()) s.over = s.after_last_verdict = true;
    if (!s.over) start_case(s);
    while (!s.over) {
        std::string line;
        switch (read_line(s.reader, s.deadline, line)) {
        case read_status::line:
            handle_message(s, line);
            break;
        case read_status::timed_out:
            on_timeout(s);
            break;
        case read_status::ended:
            end_run(s, case_verdict::solver_ended, "the solver closed its output before answering");
            break;
        case read_status::partial:
            add_to_transcript(s, "> ", line);
            stop_with(s, case_verdict::protocol_error, "message not ended by a line feed: \"" + line + "\"");
            break;
        case read_status::too_long:
            add_to_transcript(s, "> ", shortened(s.reader.buffer.substr(s.reader.start)));
            s.reader.buffer.clear();
            s.reader.start = 0;
            stop_with(s, case_verdict::protocol_error,
                      "a line longer than " + std::to_string(max_line_length) + " bytes");
            break;
        }
    }
}

bool is_white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// What is left in the reader's buffer when it holds a line too long to keep:
// taken whole, so that none of it goes unjudged, and the reader starts afresh.
std::string take_long_line(play_state& s) {
    std::string piece = s.reader.buffer.substr(s.reader.start);
    s.reader.buffer.clear();
    s.reader.start = 0;
    return piece;
}

// A line (or the unended rest) the solver wrote after the run was over: it is
// counted and kept in the transcript, and after the last verdict of a run that
// ended normally anything but white space in it makes the run a wrong answer.
// After a "-1" the solver may still be finishing a line it began: not judged.
void note_line_after_end(play_state& s, const std::string& line) {
    ++s.report.lines_after_end;
    if (s.report.lines_after_end <= max_lines_after_end)
        add_to_transcript(s, "> ", line.size() > max_line_length ? shortened(line) : line);
    if (!s.after_last_verdict || !s.report.trailing_output.empty()) return;
    size_t first = 0;
    while (first < line.size() && is_white(line[first])) ++first;
    if (first < line.size())
        s.report.trailing_output = "trailing output after the last verdict: \"" + shortened(line.substr(first)) + "\"";
}

// Child's lines after the end. Past max_lines_after_end the solver is stuck in
// a writing loop: its output is closed rather than read until the deadline.
void keep_line_after_end(play_state& s, const std::string& line) {
    note_line_after_end(s, line);
    if (s.report.lines_after_end > max_lines_after_end) {
        ::close(s.child->from_child);
        s.child->from_child = -1;
        s.reader.at_end = true;
    }
}

// Without a child: the solver is someone else's process, but its output is
// ours to judge to the end. After the last verdict of a run that ended
// normally it is read until the solver closes it, so that trailing output is
// judged and our caller (the output validator) does not accept while the
// solver can still write. The first byte other than white space decides the run,
// and nothing after it can change that: reading stops there. After a "-1"
// the run is already decided and nothing is waited for. False when the
// deadline came first: the run is not finished while the output may still
// bring something, so a caller with a wall time gets no acceptance.
bool await_end_of_output(play_state& s) {
    if (!s.after_last_verdict || s.report.timed_out) return true;
    std::string line;
    while (s.report.trailing_output.empty()) {
        read_status r = read_line(s.reader, s.deadline, line);
        if (r == read_status::ended) return true;
        if (r == read_status::timed_out) {
            s.report.timed_out = true;
            s.report.solver_end = "output still open at the wall-time limit";
            return false;
        }
        if (r == read_status::too_long) line = take_long_line(s);
        note_line_after_end(s, line);
    }
    return true;
}

// After the run: the solver gets end of input, its further output is read
// (so that it never blocks on a full pipe), and it has until the deadline to end.
child_exit finish_solver(play_state& s) {
    ::close(s.child->to_child);
    s.child->to_child = -1;
    child_exit end;
    if (s.report.timed_out) {
        end = kill_child(*s.child);
        end.killed_for_time = true;
        return end;
    }
    while (true) {
        bool exited = try_wait_child(*s.child, end);
        auto now = clock::now();
        if (!exited && now >= s.deadline) {
            end = kill_child(*s.child);
            end.killed_for_time = true;
            s.report.timed_out = true;
            return end;
        }
        // Reading goes on in short slices, so that a solver that keeps
        // writing is still killed at the deadline. Once it has exited, its
        // keeper has reaped everything it started, so no one writes to its
        // output any more: what is left there is read to the end, to be judged.
        auto until = exited ? s.deadline : std::min(s.deadline, now + std::chrono::milliseconds(10));
        std::string line;
        read_status r = read_status::line;
        while (!s.reader.at_end && r != read_status::timed_out && (exited || clock::now() < until)) {
            r = read_line(s.reader, until, line);
            if (r == read_status::line || r == read_status::partial) keep_line_after_end(s, line);
            if (r == read_status::too_long) keep_line_after_end(s, take_long_line(s));
        }
        if (exited) return end;
        if (s.reader.at_end) {
            end = wait_child(*s.child, s.deadline);
            if (end.killed_for_time) s.report.timed_out = true;
            return end;
        }
    }
}

void write_transcript(const run_report& report, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& line : report.transcript) out << line << '\n';
}

// A run report with every case not played yet, and why a file built in code
// cannot be played (left empty when it can).
run_report blank_report(const test_file& file, const judge_options& options) {
    run_report report;
    uint64_t limit = options.message_limit.value_or(file.param_a < 0 ? 0 : static_cast<uint64_t>(file.param_a));
    for (uint32_t t = 0; t < file.cases.size(); ++t) {
        case_report c;
        c.number = t + 1;
        c.limit = limit;
        c.reason = "the run ended before this case began";
        report.cases.push_back(c);
    }

    // A file built in code may disagree with itself; playing it would read
    // past the heights of a case.
    for (uint32_t t = 0; t < file.cases.size() && report.start_error.empty(); ++t) {
        if (file.cases[t].size() != file.n) {
            report.start_error = "test case " + std::to_string(t + 1) + " holds " +
                                 std::to_string(file.cases[t].size()) + " heights, not n = " + std::to_string(file.n);
        }
    }
    return report;
}

clock::time_point deadline_after(double seconds) {
    if (!(seconds < std::numeric_limits<double>::infinity())) return clock::time_point::max();
    return clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
}

// The one player. With a child, the run is followed by the solver's end
// (finish_solver) and the report says how it ended; without, it returns as
// soon as the run is over.
void play_over(const test_file& file, const connection& conn, child_process* child,
               const judge_options& options, run_report& report) {
    // A solver that went away must be a write error, hence a verdict, not
    // the end of the judge.
    std::signal(SIGPIPE, SIG_IGN);
    play_state s{file, options, report, conn, child, {}, {}, {}, 0, 0, 0, false, false, true};
    s.keep_transcript = options.keep_transcript || !options.transcript_path.empty();
    ::fcntl(conn.to_solver, F_SETFL, ::fcntl(conn.to_solver, F_GETFL) | O_NONBLOCK);
    s.reader.fd = conn.from_solver;
    s.deadline = deadline_after(options.wall_seconds);

    deadline_alarm alarm;
    s.reader.blocking = arm_deadline_alarm(alarm, s.deadline);
    play(s);
    bool output_judged = true;
    if (!child) {
        if (options.close_to_solver_at_end) ::close(conn.to_solver);
        output_judged = await_end_of_output(s); // still under the alarm: its reads block
    }
    disarm_deadline_alarm(alarm);
    s.reader.blocking = false; // what follows reads in short slices of its own
    child_exit end;
    if (child) end = finish_solver(s);
    report.all_accepted = output_judged && report.trailing_output.empty();
    for (const auto& c : report.cases) report.all_accepted = report.all_accepted && c.verdict == case_verdict::accepted;
    if (!child) {
        if (report.solver_end.empty()) report.solver_end = "not waited for";
        return;
    }
    report.solver_exited = end.exited;
    report.exit_status = end.exited ? end.status : -1;
    report.signal = end.signal;
    report.solver_end = describe_exit(end);
    bool stopped_for_cpu = false;
    if (options.cpu_seconds && !end.killed_for_time) {
        double limit = *options.cpu_seconds;
        // The kernel stops it with SIGXCPU at the limit rounded up to whole
        // seconds, and with SIGKILL a second later if it ignores that.
        stopped_for_cpu = !end.exited && (end.signal == SIGXCPU || (end.signal == SIGKILL && end.cpu_seconds >= limit));
        report.cpu_exceeded = stopped_for_cpu || end.cpu_seconds > limit;
    }
    if (report.cpu_exceeded) {
        if (stopped_for_cpu) {
            report.solver_end += " at the CPU-time limit of " + seconds_text(*options.cpu_seconds);
        } else {
            char used[32];
            std::snprintf(used, sizeof used, "%.2f s", end.cpu_seconds);
            report.solver_end += ", over the CPU-time limit of " + seconds_text(*options.cpu_seconds) + " (" + used + ")";
        }
        // Its output ended because it was stopped: the case ran out of time.
        if (s.current < report.cases.size() && current_case(s).verdict == case_verdict::solver_ended) {
            current_case(s).verdict = case_verdict::time_limit;
            current_case(s).reason = "the CPU-time limit of " + seconds_text(*options.cpu_seconds) + " ran out";
        }
    }
    if (options.memory_bytes && !(end.exited && end.status == 0)) {
        char memory[64];
        std::snprintf(memory, sizeof memory, ", peak memory %.1f of %.0f MiB",
                      static_cast<double>(end.peak_memory_bytes) / (1 << 20),
                      static_cast<double>(*options.memory_bytes) / (1 << 20));
        report.solver_end += memory;
    }
}

} // namespace

bool run_report::passed() const { return all_accepted && solver_exited && exit_status == 0 && !cpu_exceeded; }

run_report run_judge(const test_file& file, const std::vector<std::string>& solver_argv,
                     const judge_options& options) {
    run_report report = blank_report(file, options);
    child_process child;
    child_limits limits;
    limits.cpu_seconds = options.cpu_seconds;
    limits.memory_bytes = options.memory_bytes;
    if (!report.start_error.empty() || !start_child(solver_argv, false, child, report.start_error, limits)) {
        report.solver_end = "not started";
    } else {
        play_over(file, connection{child.from_child, child.to_child}, &child, options, report);
        close_pipes(child);
    }
    if (!options.transcript_path.empty()) write_transcript(report, options.transcript_path);
    return report;
}

run_report play_connection(const test_file& file, const connection& conn, const judge_options& options) {
    run_report report = blank_report(file, options);
    if (report.start_error.empty()) {
        play_over(file, conn, nullptr, options, report);
    } else {
        report.solver_end = "not played";
    }
    if (!options.transcript_path.empty()) write_transcript(report, options.transcript_path);
    return report;
}

} // namespace judge
