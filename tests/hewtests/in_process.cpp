/*
 * Builds a command line to seed testlib and swaps std::cout's buffer to collect output.
 */
#include "in_process.h"

#include "testlib.h"

#include <iostream>
#include <sstream>

void seed_rnd(const std::vector<std::string>& args) {
    std::vector<std::string> words{"generator"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    // The null terminator follows the argv convention; argc comes from words, so it is not
    // counted.
    argv.push_back(nullptr);
    registerGen(static_cast<int>(words.size()), argv.data(), 1);
}

std::string capture_stdout(const std::function<void()>& body) {
    std::ostringstream text;
    std::streambuf* old = std::cout.rdbuf(text.rdbuf());
    body();
    std::cout.rdbuf(old);
    return text.str();
}
