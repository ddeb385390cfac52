// Helpers for testing the random layer and the shapes inside the test process.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Seeds the global rnd as a generator started with these arguments would be
// (the program name is added in front).
void seed_rnd(const std::vector<std::string>& args);

// Everything body writes to std::cout.
std::string capture_stdout(const std::function<void()>& body);
