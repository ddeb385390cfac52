/*
 * Writes progress to stderr, as a line redrawn in place or as plain lines when stderr is no
 * terminal. progress_init picks the way and takes no lock, so it must run before threads share the
 * object. The later calls change the counts under the lock, and draw relies on its caller holding
 * it.
 */
#include "run/progress.h"

#include <cstdio>
#include <unistd.h>

namespace problemset {

namespace {

void draw(progress& p, const std::string& text) {
    std::string line = text;
    if (line.size() > 150) line = line.substr(0, 147) + "...";
    size_t width = line.size();
    // Spaces cover what is left of a longer old line: after 40 characters, a text of 30 gets 10.
    if (width < p.shown_width) line.append(p.shown_width - width, ' ');
    std::fprintf(stderr, "\r%s", line.c_str());
    std::fflush(stderr);
    p.shown_width = width;
}

} // namespace

void progress_init(progress& p, bool quiet) {
    p.quiet = quiet;
    p.terminal = ::isatty(2) == 1;
}

void progress_phase(progress& p, const std::string& slug, const std::string& phase, size_t total) {
    if (p.quiet || total == 0) return;
    std::lock_guard<std::mutex> hold(p.lock);
    p.slug = slug;
    p.phase = phase;
    p.total = total;
    p.done = 0;
    std::string text = slug + ": " + phase + " (" + std::to_string(total) + ")";
    if (p.terminal) {
        draw(p, text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

void progress_step(progress& p, const std::string& what) {
    if (p.quiet) return;
    std::lock_guard<std::mutex> hold(p.lock);
    ++p.done;
    if (!p.terminal) return;
    auto now = std::chrono::steady_clock::now();
    // Steps within 50 ms of the last drawn one only count; the final step is drawn regardless.
    if (p.done != p.total && now - p.last_draw < std::chrono::milliseconds(50)) return;
    p.last_draw = now;
    draw(p, p.slug + ": " + p.phase + " " + what + " (" + std::to_string(p.done) + " of " + std::to_string(p.total) + ")");
}

void progress_clear(progress& p) {
    if (p.quiet || !p.terminal) return;
    std::lock_guard<std::mutex> hold(p.lock);
    draw(p, "");
    std::fprintf(stderr, "\r");
    std::fflush(stderr);
    p.shown_width = 0;
}

} // namespace problemset
