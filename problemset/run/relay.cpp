#include "run/relay.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <unistd.h>

namespace problemset {

namespace {

double now_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One direction of the traffic.
struct stream {
    int from = -1;          // what the writing side writes into
    int to = -1;            // what the reading side reads from
    double* ended = nullptr;
    std::string pending;    // read and not yet written on
    bool reading = true;

    void close_from() {
        if (from >= 0) ::close(from);
        from = -1;
        reading = false;
    }
    void close_to() {
        if (to >= 0) ::close(to);
        to = -1;
    }
};

void read_some(stream& s) {
    char buffer[1 << 16];
    ssize_t got = ::read(s.from, buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (got <= 0) {
        *s.ended = now_seconds();
        s.close_from();
        if (s.pending.empty()) s.close_to();
        return;
    }
    s.pending.append(buffer, static_cast<size_t>(got));
}

// The reader of a stream has gone (it closed its input, or ended): what it
// did not read is lost, and the writer is told at once, by the stream
// closing towards it, as a direct pipe would tell it on its next write.
void reader_gone(stream& s) {
    s.pending.clear();
    s.close_to();
    s.close_from();
}

void write_some(stream& s) {
    ssize_t put = ::write(s.to, s.pending.data(), s.pending.size());
    if (put < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (put < 0) {
        reader_gone(s);
        return;
    }
    s.pending.erase(0, static_cast<size_t>(put));
    if (s.pending.empty() && !s.reading) s.close_to();
}

void carry(stream* streams) {
    for (;;) {
        pollfd fds[4];
        stream* owner[4];
        bool is_to[4];
        int n = 0;
        for (int i = 0; i < 2; ++i) {
            stream& s = streams[i];
            if (s.reading && s.pending.size() < (1 << 20)) {
                fds[n] = {s.from, POLLIN, 0};
                is_to[n] = false;
                owner[n++] = &s;
            }
            // Always watched: a pipe's write end reports POLLERR once its
            // reader has closed it.
            if (s.to >= 0) {
                fds[n] = {s.to, static_cast<short>(s.pending.empty() ? 0 : POLLOUT), 0};
                is_to[n] = true;
                owner[n++] = &s;
            }
        }
        if (n == 0) return;
        if (::poll(fds, static_cast<nfds_t>(n), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // A reader that has gone first: bytes that came in the same round
        // from its partner were written after it had gone.
        for (int i = 0; i < n; ++i)
            if (is_to[i] && (fds[i].revents & (POLLERR | POLLHUP)) && owner[i]->to == fds[i].fd) reader_gone(*owner[i]);
        for (int i = 0; i < n; ++i) {
            if (fds[i].revents == 0) continue;
            stream& s = *owner[i];
            if (!is_to[i] && s.from == fds[i].fd) read_some(s);
            else if (is_to[i] && (fds[i].revents & POLLOUT) && s.to == fds[i].fd) write_some(s);
        }
    }
}

} // namespace

pair_relay::pair_relay(int from_submission, int to_validator, int from_validator, int to_submission)
    : fds_{from_submission, to_validator, from_validator, to_submission} {
    // A write to a side that has gone must be an error here, not the end of
    // the whole check.
    static std::once_flag ignored;
    std::call_once(ignored, [] { std::signal(SIGPIPE, SIG_IGN); });
    for (int fd : fds_) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    thread_ = std::thread([this] {
        stream streams[2];
        streams[0] = {fds_[0], fds_[1], &ends_.submission_output_ended, {}, true};
        streams[1] = {fds_[2], fds_[3], &ends_.validator_output_ended, {}, true};
        carry(streams);
        for (stream& s : streams) {
            s.close_from();
            s.close_to();
        }
    });
}

pair_relay::~pair_relay() {
    if (thread_.joinable()) thread_.join();
}

relay_ends pair_relay::finish() {
    if (thread_.joinable()) thread_.join();
    return ends_;
}

} // namespace problemset
