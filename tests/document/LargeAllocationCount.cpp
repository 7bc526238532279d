#include "LargeAllocationCount.h"

#include <atomic>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> largeBytes{0};

void Note(std::size_t size)
{
    if (size >= LargeAllocationCount::LargeBlock && counting.load(std::memory_order_relaxed))
        largeBytes.fetch_add(size, std::memory_order_relaxed);
}

} // namespace

// The C library's free releases what its own functions gave, so it needs no stand-in.
extern "C" void *malloc(std::size_t size)
{
    Note(size);
    return __libc_malloc(size);
}

extern "C" void *calloc(std::size_t count, std::size_t size)
{
    Note(count * size);
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *block, std::size_t size)
{
    Note(size);
    return __libc_realloc(block, size);
}

LargeAllocationCount::LargeAllocationCount()
{
    largeBytes.store(0);
    counting.store(true);
}

LargeAllocationCount::~LargeAllocationCount()
{
    counting.store(false);
}

std::size_t LargeAllocationCount::Bytes() const
{
    return largeBytes.load();
}
