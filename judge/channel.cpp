#include "channel.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace judge {

namespace {

// Waits until fd is ready for `events`; false at the deadline.
bool wait_ready(int fd, short events, clock::time_point deadline) {
    while (true) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        if (left <= 0) {
            // One last look without waiting: data that is already there counts.
            pollfd p{fd, events, 0};
            return ::poll(&p, 1, 0) > 0;
        }
        pollfd p{fd, events, 0};
        int r = ::poll(&p, 1, static_cast<int>(left > 1000 ? 1000 : left) + 1);
        if (r > 0) return true;
        if (r < 0 && errno != EINTR) return true; // let the read or write report it
    }
}

} // namespace

read_status read_line(line_reader& reader, clock::time_point deadline, std::string& line) {
    size_t scanned = reader.start;
    while (true) {
        size_t lf = reader.buffer.find('\n', scanned);
        if (lf != std::string::npos) {
            line.assign(reader.buffer, reader.start, lf - reader.start);
            reader.start = lf + 1;
            if (reader.start == reader.buffer.size()) {
                reader.buffer.clear();
                reader.start = 0;
            }
            return read_status::line;
        }
        scanned = reader.buffer.size();
        if (reader.buffer.size() - reader.start > max_line_length) return read_status::too_long;
        if (reader.at_end) {
            if (reader.start == reader.buffer.size()) return read_status::ended;
            line.assign(reader.buffer, reader.start, std::string::npos);
            reader.buffer.clear();
            reader.start = 0;
            return read_status::partial;
        }
        if (reader.start > 0) {
            reader.buffer.erase(0, reader.start);
            scanned -= reader.start;
            reader.start = 0;
        }
        // Past the deadline the poll takes its one last look, as it does without the alarm.
        if (!reader.blocking || clock::now() >= deadline) {
            if (!wait_ready(reader.fd, POLLIN, deadline)) return read_status::timed_out;
        }
        char chunk[1 << 16];
        ssize_t got = ::read(reader.fd, chunk, sizeof chunk);
        if (got > 0) {
            reader.buffer.append(chunk, static_cast<size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            reader.at_end = true;
        } else if (errno == EAGAIN) {
            reader.blocking = false; // a non-blocking descriptor: wait with poll from now on
        }
    }
}

write_status write_line(int fd, const std::string& line, clock::time_point deadline) {
    std::string data = line + '\n';
    size_t done = 0;
    while (done < data.size()) {
        ssize_t w = ::write(fd, data.data() + done, data.size() - done);
        if (w > 0) {
            done += static_cast<size_t>(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w < 0 && errno != EAGAIN) return write_status::closed;
        if (!wait_ready(fd, POLLOUT, deadline)) return write_status::timed_out;
    }
    return write_status::written;
}

} // namespace judge
