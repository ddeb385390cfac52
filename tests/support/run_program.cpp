/*
 * Runs a child program by moving data through three pipes in one poll loop: input is written while
 * both outputs are drained, so a full pipe on one side cannot stall the others. The loop ends once
 * both outputs have closed or the deadline has passed. Only then is the child waited for or
 * killed, and its exit copied into the result. The path helpers join names to folders fixed at
 * build time.
 */
#include "run_program.h"

#include "child_process.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <unistd.h>

namespace test_support {

namespace {

// Built by appending: GCC 12 at -O2 misreads `std::string(LITERAL) + "/" + x`
// as copying past the end of the temporary (a false -Warray-bounds that comes
// and goes with the literal's length, so with where the tree was cloned).
std::string joined(const char* folder, const std::string& name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

} // namespace

std::string bin_path(const std::string& name) { return joined(HEW_BIN_DIR, name); }

std::string fixture_path(const std::string& relative) { return joined(HEW_FIXTURES_DIR, relative); }

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

program_run run_program(std::vector<std::string> argv, const std::string& input, double seconds) {
    program_run result;
    // A name containing a slash is run as given; a bare one such as "sigilcensus" becomes
    // HEW_BIN_DIR/sigilcensus.
    if (!argv.empty() && argv[0].find('/') == std::string::npos) argv[0] = bin_path(argv[0]);

    judge::child_process child;
    if (!judge::start_child(argv, true, child, result.start_error)) return result;

    auto deadline = judge::clock::now() + std::chrono::duration_cast<judge::clock::duration>(
                                              std::chrono::duration<double>(seconds));
    ::fcntl(child.to_child, F_SETFL, O_NONBLOCK);
    size_t written = 0;
    // With nothing to send, closing the write end at once lets the child read end of file. From
    // here on, -1 marks a pipe as closed.
    if (input.empty()) {
        ::close(child.to_child);
        child.to_child = -1;
    }

    char buffer[1 << 16];
    while (child.from_child >= 0 || child.errors_from_child >= 0) {
        pollfd fds[3];
        int count = 0;
        // Positions shift as pipes close: with only errors and input open, err_at is 0, in_at is 1
        // and out_at stays -1.
        int out_at = -1, err_at = -1, in_at = -1;
        if (child.from_child >= 0) { out_at = count; fds[count++] = {child.from_child, POLLIN, 0}; }
        if (child.errors_from_child >= 0) { err_at = count; fds[count++] = {child.errors_from_child, POLLIN, 0}; }
        if (child.to_child >= 0) { in_at = count; fds[count++] = {child.to_child, POLLOUT, 0}; }

        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - judge::clock::now());
        // Less than a whole millisecond counts as expired. The check also keeps a negative
        // timeout, which means wait forever, away from poll.
        if (left.count() <= 0) {
            result.timed_out = true;
            break;
        }
        int ready = ::poll(fds, static_cast<nfds_t>(count), static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;

        // Hang-up counts as readable, because the last bytes and then the end of file still have
        // to be read before the pipe is closed.
        auto drain = [&](int at, int& fd, std::string& into) {
            if (at < 0 || !(fds[at].revents & (POLLIN | POLLHUP | POLLERR))) return;
            ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                into.append(buffer, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fd);
                fd = -1;
            }
        };
        drain(out_at, child.from_child, result.out);
        drain(err_at, child.errors_from_child, result.err);

        if (in_at >= 0 && (fds[in_at].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t w = ::write(child.to_child, input.data() + written, input.size() - written);
            if (w > 0) written += static_cast<size_t>(w);
            // A partial write keeps the pipe open and resumes at written; EAGAIN and EINTR are
            // retried on a later round.
            if ((w < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                ::close(child.to_child);
                child.to_child = -1;
            }
        }
    }
    judge::close_pipes(child);

    // The same deadline covers this wait, since a child may close both outputs and keep running.
    judge::child_exit end = result.timed_out ? judge::kill_child(child) : judge::wait_child(child, deadline);
    result.timed_out = result.timed_out || end.killed_for_time;
    result.status = end.exited ? end.status : -1;
    result.signal = end.signal;
    if (result.status == sanitizer_exit_status)
        ADD_FAILURE() << argv[0] << " stopped on a sanitizer report:\n" << result.err;
    return result;
}

} // namespace test_support
