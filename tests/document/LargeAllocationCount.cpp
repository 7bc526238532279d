#include "LargeAllocationCount.h"

#include <atomic>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELTIS_ALLOCATOR_HOOKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define VELTIS_ALLOCATOR_HOOKS 1
#endif

#ifdef VELTIS_ALLOCATOR_HOOKS
#include <sanitizer/allocator_interface.h>
#else
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
}
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<std::size_t> largeBytes{0};

void Note(std::size_t size)
{
    if (size >= LargeAllocationCount::LargeBlock && counting.load(std::memory_order_relaxed))
        largeBytes.fetch_add(size, std::memory_order_relaxed);
}

} // namespace

#ifdef VELTIS_ALLOCATOR_HOOKS
// The sanitizer's allocator stands in front of the C library already; it tells its hooks of
// every block it gives.
namespace {

void NoteBlock(const volatile void *, std::size_t size)
{
    Note(size);
}

void NoteFree(const volatile void *) {}

[[maybe_unused]] const bool hooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(NoteBlock, NoteFree) != 0;

} // namespace
#else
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
#endif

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
