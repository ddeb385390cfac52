#include "stdio_swap.h"

#include <iostream>
#include <sstream>
#include <streambuf>

namespace fuzz {

namespace {

// A read-only buffer over the input bytes, without copying them.
struct view_buffer : std::streambuf {
    explicit view_buffer(std::string_view input) {
        char* begin = const_cast<char*>(input.data());
        setg(begin, begin, begin + input.size());
    }
};

// Swallows everything.
struct null_buffer : std::streambuf {
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Puts the standard streams back however the run ends (a validator's
// verdict may leave it as an exception).
struct stream_swap {
    std::streambuf* old_in;
    std::streambuf* old_out;
    std::streambuf* old_err;
    stream_swap(std::streambuf* in, std::streambuf* out, std::streambuf* err)
        : old_in(std::cin.rdbuf(in)), old_out(std::cout.rdbuf(out)), old_err(std::cerr.rdbuf(err)) {
        clear_states();
    }
    ~stream_swap() {
        std::cout.flush();
        std::cin.rdbuf(old_in);
        std::cout.rdbuf(old_out);
        std::cerr.rdbuf(old_err);
        clear_states();
    }
    static void clear_states() {
        std::cin.clear();
        std::cout.clear();
        std::cerr.clear();
    }
};

} // namespace

void prepare_streams() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

std::string run_program(int (*entry)(), std::string_view input, int& status) {
    view_buffer in(input);
    std::stringbuf out;
    null_buffer err;
    {
        stream_swap swap(&in, &out, &err);
        status = entry();
    }
    return out.str();
}

} // namespace fuzz
