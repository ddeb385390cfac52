// Keeping the judge and its solver on one core. Every message is a pipe round
// trip; when both processes share a core the hand-over is a plain context
// switch, across two cores it also waits for the other core to wake, which
// costs several times more per message.
#pragma once

#include <string>

namespace judge {

// Restricts this process to the core it is running on; children started
// afterwards inherit the restriction. Returns the core, or -1 with a reason
// when it cannot (the run then goes on unpinned).
int pin_to_current_core(std::string& error);

// How many cores this process may run on.
int allowed_core_count();

} // namespace judge
