#pragma once

#include <cstddef>

// Adds up the sizes of the large heap blocks (1 MiB and more) asked for while a counter lives,
// so that a test can tell how many picture-sized buffers an operation makes. The test program
// puts its own malloc, calloc and realloc in front of the C library's, which do the work; under
// AddressSanitizer its allocator's hooks count instead.
class LargeAllocationCount {
public:
    static constexpr std::size_t LargeBlock = std::size_t(1) << 20;

    LargeAllocationCount();
    ~LargeAllocationCount();
    LargeAllocationCount(const LargeAllocationCount &) = delete;
    LargeAllocationCount &operator=(const LargeAllocationCount &) = delete;

    // Bytes of large blocks asked for since the counter was made.
    std::size_t Bytes() const;
};
