// Carrying an interactive pair's traffic between its two sides, instead of
// joining them by pipes directly, and noting when each side's output ended.
// Which side gave up first decides the verdict of a pair, and the ends of
// the two processes do not tell it: an interpreter closes its output when it
// starts to shut down and ends a while later, by which time the other side
// may have seen the end of its input and ended itself.
#pragma once

#include <string>
#include <thread>

namespace problemset {

// Seconds of the steady clock; 0 when that side's output never ended of
// itself (its reader went first, or the run ended without it).
struct relay_ends {
    double submission_output_ended = 0;
    double validator_output_ended = 0;
};

class pair_relay {
public:
    // Takes the four descriptors (the read ends of the sides' outputs, the
    // write ends of their inputs) and carries bytes between them on a
    // thread of its own until both outputs have ended. A write to a side
    // whose input is closed drops the bytes and closes that stream back
    // towards the writer, which then sees a broken pipe as it would have.
    pair_relay(int from_submission, int to_validator, int from_validator, int to_submission);
    ~pair_relay();
    pair_relay(const pair_relay&) = delete;
    pair_relay& operator=(const pair_relay&) = delete;

    // Waits for the thread (both sides' processes must have ended, so that
    // their outputs end) and gives the times.
    relay_ends finish();

private:
    int fds_[4];
    relay_ends ends_;
    std::thread thread_;
};

} // namespace problemset
