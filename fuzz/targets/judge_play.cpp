// The judge's player (play_connection) driven by fuzzed solver output
// against a fuzzed small test file, over two pipes: the solver's whole output
// is written into one before the run and its end closed, the replies go into
// the other. The run must end (its input ends, so a run that needs the wall
// time is a finding), and every reply and every case's verdict and message
// count must be what a plain model of the protocol, written here from the
// rules alone, gives: a wrong verdict for any exchange, well-formed or not,
// is a finding.
#include "judge.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using judge::case_verdict;

// A plain decimal number: no sign, no leading zero, fits in 64 bits.
bool plain_number(std::string_view text, uint64_t& value) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

struct model_message {
    char kind = 0; // '?', '-', '!', or 0 when malformed
    uint64_t a = 0, b = 0;
};

model_message read_message(std::string_view line) {
    model_message m;
    if (line.size() < 3 || line[1] != ' ') return m;
    std::string_view rest = line.substr(2);
    if (line[0] == '-') {
        const size_t space = rest.find(' ');
        if (space == std::string_view::npos) return m;
        if (plain_number(rest.substr(0, space), m.a) && plain_number(rest.substr(space + 1), m.b)) m.kind = '-';
    } else if ((line[0] == '?' || line[0] == '!') && plain_number(rest, m.a)) {
        m.kind = line[0];
    }
    return m;
}

struct model_run {
    std::vector<std::string> replies;
    std::vector<case_verdict> verdicts;
    std::vector<uint64_t> messages;
};

// The protocol's rules with the judge's default words: "OK" / "NO" for cuts,
// "OK" for a right answer, "-1" (which ends the run) for a wrong one and for
// every fault; at most L counted messages a case; lines after the end are
// not judged.
model_run model(const judge::test_file& f, const std::string& output) {
    model_run run;
    run.verdicts.assign(f.T, case_verdict::not_played);
    run.messages.assign(f.T, 0);
    run.replies.push_back(std::to_string(f.T) + " " + std::to_string(f.n) + " " + std::to_string(f.h) + " " +
                          std::to_string(f.param_a));
    if (f.T == 0) return run;
    const uint64_t limit = f.param_a < 0 ? 0 : static_cast<uint64_t>(f.param_a);
    uint32_t current = 0;
    std::vector<uint64_t> heights(f.cases[0].begin(), f.cases[0].end());
    auto stop = [&](case_verdict v) {
        run.verdicts[current] = v;
        run.replies.push_back("-1");
    };
    size_t at = 0;
    while (true) {
        const size_t lf = output.find('\n', at);
        if (lf == std::string::npos) {
            // The output ends: mid-line is a fault, between lines the solver left.
            if (at < output.size()) stop(case_verdict::protocol_error);
            else run.verdicts[current] = case_verdict::solver_ended;
            return run;
        }
        const model_message m = read_message(std::string_view(output).substr(at, lf - at));
        at = lf + 1;
        if (m.kind == '?' || m.kind == '-') ++run.messages[current];
        if (m.kind == 0) return stop(case_verdict::protocol_error), run;
        if (m.kind == '!') {
            uint64_t sum = 0;
            for (uint32_t v : f.cases[current]) sum += v;
            if (m.a != sum) return stop(case_verdict::wrong_answer), run;
            run.verdicts[current] = case_verdict::accepted;
            run.replies.push_back("OK");
            if (++current == f.T) return run;
            heights.assign(f.cases[current].begin(), f.cases[current].end());
            continue;
        }
        if (run.messages[current] > limit) return stop(case_verdict::limit_exceeded), run;
        if (m.a < 1 || m.a > f.n) return stop(case_verdict::protocol_error), run;
        const uint64_t item = heights[m.a - 1];
        if (m.kind == '?') {
            uint64_t count = 0;
            for (uint64_t v : heights) count += v >= item;
            run.replies.push_back(std::to_string(count));
            continue;
        }
        if (m.b == 0) return stop(case_verdict::protocol_error), run;
        const bool granted = item >= m.b;
        if (granted) heights[m.a - 1] -= m.b;
        run.replies.push_back(granted ? "OK" : "NO");
    }
}

// A small test file written as text (then read by the judge's own reader).
std::string make_file(FuzzedDataProvider& in) {
    const uint32_t T = in.ConsumeIntegralInRange<uint32_t>(0, 3);
    const uint32_t n = in.ConsumeIntegralInRange<uint32_t>(0, 5);
    const uint32_t h = in.ConsumeIntegralInRange<uint32_t>(0, 12);
    const int64_t L = in.ConsumeIntegralInRange<int64_t>(-1, 12);
    std::string text = std::to_string(T) + "\n" + std::to_string(n) + " " + std::to_string(h) + " " +
                       std::to_string(L) + "\n0\n";
    for (uint32_t t = 0; t < T; ++t) {
        for (uint32_t k = 0; k < n; ++k) text += (k ? " " : "") + std::to_string(in.ConsumeIntegralInRange<uint32_t>(0, h));
        text += "\n";
    }
    return text;
}

// The solver's output: the rest of the bytes as they are, or (first bit set)
// read as messages, so that long well-formed exchanges are common.
std::string make_output(FuzzedDataProvider& in, const judge::test_file& f) {
    if (!in.ConsumeBool()) return in.ConsumeRemainingBytesAsString();
    std::string out;
    uint32_t current = 0;
    while (in.remaining_bytes() > 0) {
        const int kind = in.ConsumeIntegralInRange<int>(0, 3);
        const uint64_t item = in.ConsumeIntegralInRange<uint64_t>(0, f.n + 1ull);
        const uint64_t amount = in.ConsumeIntegralInRange<uint64_t>(0, f.h + 1ull);
        if (kind == 0) out += "? " + std::to_string(item) + "\n";
        if (kind == 1) out += "- " + std::to_string(item) + " " + std::to_string(amount) + "\n";
        if (kind >= 2) {
            uint64_t sum = 0;
            if (current < f.cases.size())
                for (uint32_t v : f.cases[current]) sum += v;
            // Mostly the right sum, sometimes one off.
            out += "! " + std::to_string(kind == 2 ? sum : sum + (amount & 1)) + "\n";
            ++current;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 60000) return -1; // the solver's output must fit in the pipe before the run
    FuzzedDataProvider in(data, size);
    const std::string text = make_file(in);
    std::string error;
    const auto file = judge::parse_test_file(text, error);
    if (!file) {
        std::fprintf(stderr, "the judge refused a well-formed file: %s\n%s", error.c_str(), text.c_str());
        std::abort();
    }
    const std::string output = make_output(in, *file);

    int from_solver[2], to_solver[2];
    if (::pipe(from_solver) != 0 || ::pipe(to_solver) != 0) std::abort();
    ::fcntl(from_solver[1], F_SETPIPE_SZ, 1 << 20);
    ::fcntl(to_solver[1], F_SETPIPE_SZ, 1 << 20);
    if (::write(from_solver[1], output.data(), output.size()) != static_cast<ssize_t>(output.size())) std::abort();
    ::close(from_solver[1]);

    judge::judge_options options;
    options.wall_seconds = 20;
    const judge::run_report report = judge::play_connection(*file, {from_solver[0], to_solver[1]}, options);
    ::close(from_solver[0]);
    ::close(to_solver[1]);
    std::string replies;
    char chunk[4096];
    for (ssize_t got; (got = ::read(to_solver[0], chunk, sizeof chunk)) > 0;) replies.append(chunk, static_cast<size_t>(got));
    ::close(to_solver[0]);

    const model_run expected = model(*file, output);
    std::string expected_replies;
    for (const std::string& r : expected.replies) expected_replies += r + "\n";
    bool right = !report.timed_out && replies == expected_replies && report.cases.size() == file->T;
    for (uint32_t t = 0; right && t < file->T; ++t) {
        right = report.cases[t].verdict == expected.verdicts[t] && report.cases[t].messages == expected.messages[t];
    }
    if (!right) {
        std::fprintf(stderr, "file:\n%s\nsolver output:\n%s\nreplies:\n%s\nexpected replies:\n%s\n%s", text.c_str(),
                     output.c_str(), replies.c_str(), expected_replies.c_str(), judge::format_report(report).c_str());
        for (uint32_t t = 0; t < file->T; ++t)
            std::fprintf(stderr, "model case %u: %s, %llu messages\n", t + 1,
                         judge::verdict_name(expected.verdicts[t]).c_str(),
                         static_cast<unsigned long long>(expected.messages[t]));
        std::abort();
    }
    return 0;
}
