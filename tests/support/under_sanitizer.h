#pragma once
// ROZ_UNDER_SANITIZER is defined when the tests are built with
// AddressSanitizer (GCC or clang). Tests that limit the address space or
// measure the memory a read takes are left out there: the sanitizer reserves
// its shadow memory at start and changes every figure of memory.

#if defined(__SANITIZE_ADDRESS__)
#define ROZ_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROZ_UNDER_SANITIZER 1
#endif
#endif
