// Runs a program's entry point inside a fuzz target as if it were started
// with the fuzz input on standard input: std::cin reads the bytes through a
// stream buffer, std::cout (and std::cerr) write into a string or nowhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Call once before the first run (LLVMFuzzerInitialize): the programs switch
// the standard streams off stdio, which in libstdc++ replaces std::cin's and
// std::cout's buffers the first time only; done here, it never undoes a swap.
void prepare_streams();

// Runs entry() with `input` on std::cin; what it writes to std::cout is
// returned, std::cerr is dropped. The streams are restored afterwards, their
// error states cleared, so runs do not leak into one another.
std::string run_program(int (*entry)(), std::string_view input, int& status);

} // namespace fuzz
