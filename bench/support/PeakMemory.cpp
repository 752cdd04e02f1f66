/*
 * Replaces the global operator new and delete so that each block's usable size is added to a live
 * count when allocated and taken off when freed, raising the peak on the way; the counts are
 * atomic because any thread may allocate.
 */
#include "PeakMemory.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};

void noteAllocation(void* pointer) {
    if (pointer == nullptr) {
        return;
    }
    const auto size = static_cast<std::int64_t>(malloc_usable_size(pointer));
    const auto now = liveBytes.fetch_add(size) + size;
    auto peak = peakBytes.load();
    // A failed exchange reloads peak, so the loop ends once this total is stored or another
    // thread's is at least as high.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

void* operator new(std::size_t size) {
    // malloc(0) may return null, which would read as a failure here.
    void* pointer = std::malloc(size == 0 ? 1 : size);
    if (pointer == nullptr) {
        throw std::bad_alloc();
    }
    noteAllocation(pointer);
    return pointer;
}

void operator delete(void* pointer) noexcept {
    if (pointer != nullptr) {
        // The size has to be read before the block is freed.
        liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(pointer)));
        std::free(pointer);
    }
}

void operator delete(void* pointer, std::size_t) noexcept {
    operator delete(pointer);
}

namespace BenchSupport {

std::int64_t liveHeapBytes() {
    return liveBytes.load();
}

std::int64_t peakHeapBytes() {
    return peakBytes.load();
}

std::int64_t restartHeapPeak() {
    const auto now = liveBytes.load();
    peakBytes.store(now);
    return now;
}

} // namespace BenchSupport
