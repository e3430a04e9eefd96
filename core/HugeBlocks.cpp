#include "HugeBlocks.h"

#include <cstdint>
#include <mutex>
#include <new>

#include <pthread.h>
#include <sys/mman.h>

namespace Vexel {

namespace {

// What the cache may hold: blocks of at most keptBlockBytes each, at most
// keptBlockCount of them, keptTotalBytes in all.
constexpr size_t keptBlockCount = 4;
constexpr size_t keptBlockBytes = size_t(128) << 20;
constexpr size_t keptTotalBytes = size_t(256) << 20;

struct KeptBlock
{
    void* block;
    size_t mappedBytes;
};

struct BlockCache
{
    std::mutex mutex;
    KeptBlock kept[keptBlockCount] = {};
    size_t total = 0;
};

BlockCache* makeBlockCache();

BlockCache& blockCache()
{
    // Never destroyed: blocks may be released while the process exits.
    static BlockCache* cache = makeBlockCache();
    return *cache;
}

// fork() holds the cache's lock, so that a child never starts with it held
// by a thread it does not have.
void lockBeforeFork() { blockCache().mutex.lock(); }
void unlockAfterFork() { blockCache().mutex.unlock(); }

BlockCache* makeBlockCache()
{
    BlockCache* cache = new BlockCache;
    pthread_atfork(lockBeforeFork, unlockAfterFork, unlockAfterFork);
    return cache;
}

// Made when the library loads, before any thread of it runs: a fork() while
// another thread made the cache would leave the child waiting for it.
[[maybe_unused]] const bool s_cacheMadeAtLoad = (blockCache(), true);

// The next multiple of hugePageBytes; value must leave room for it.
uintptr_t hugePageMultiple(uintptr_t value) { return (value + hugePageBytes - 1) / hugePageBytes * hugePageBytes; }

size_t mappedSize(size_t bytes)
{
    if (bytes > SIZE_MAX - hugePageBytes)
        throw std::bad_alloc();
    return hugePageMultiple(bytes);
}

void* mapAligned(size_t mapped)
{
    // Over-map by one huge page, then cut the ends to the aligned block.
    if (mapped > SIZE_MAX - hugePageBytes)
        throw std::bad_alloc();
    const size_t span = mapped + hugePageBytes;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
    const uintptr_t aligned = hugePageMultiple(start);
    if (aligned > start)
        munmap(raw, aligned - start);
    const size_t tail = (start + span) - (aligned + mapped);
    if (tail > 0)
        munmap(reinterpret_cast<void*>(aligned + mapped), tail);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    madvise(block, mapped, MADV_HUGEPAGE);
#endif
    return block;
}

} // namespace

void* acquireHugeBlock(size_t bytes)
{
    const size_t mapped = mappedSize(bytes);
    BlockCache& cache = blockCache();
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        for (KeptBlock& kept : cache.kept)
            if (kept.block && kept.mappedBytes == mapped)
            {
                void* block = kept.block;
                kept = KeptBlock{};
                cache.total -= mapped;
                return block;
            }
    }
    return mapAligned(mapped);
}

void releaseHugeBlock(void* block, size_t bytes) noexcept
{
    // Acquired with this byte count, which mappedSize accepted.
    const size_t mapped = hugePageMultiple(bytes);
    if (mapped <= keptBlockBytes)
    {
        BlockCache& cache = blockCache();
        std::lock_guard<std::mutex> lock(cache.mutex);
        KeptBlock* slot = nullptr;
        for (KeptBlock& kept : cache.kept)
            if (!kept.block)
                slot = &kept;
        // A full cache gives up its first block for the newest one.
        if (!slot)
        {
            slot = &cache.kept[0];
            munmap(slot->block, slot->mappedBytes);
            cache.total -= slot->mappedBytes;
            *slot = KeptBlock{};
        }
        if (cache.total + mapped <= keptTotalBytes)
        {
            *slot = KeptBlock{block, mapped};
            cache.total += mapped;
            return;
        }
    }
    munmap(block, mapped);
}

} // namespace Vexel
