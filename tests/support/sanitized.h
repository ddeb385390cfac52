// Whether this test program (and so every program of its tree) is built with
// AddressSanitizer. GCC says so with __SANITIZE_ADDRESS__, clang through
// __has_feature; the sanitizer tree is a clang tree, the plain one GCC.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define HEW_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEW_UNDER_ASAN 1
#endif
#endif
