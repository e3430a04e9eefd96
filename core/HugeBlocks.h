#ifndef VEXEL_HUGEBLOCKS_H
#define VEXEL_HUGEBLOCKS_H

// Storage blocks of hugeBlockBytes and more: mapped aligned to
// hugePageBytes and advised as huge pages, so that filling a large result
// faults a few pages instead of thousands. A released block is kept for
// the next request of the same size (a few blocks, a bounded total), so
// that a result made again and again, as in a loop of array operations, is
// neither mapped nor cleared by the system each time.

#include <cstddef>

namespace Vexel {

constexpr size_t hugePageBytes = size_t(2) << 20;
constexpr size_t hugeBlockBytes = size_t(4) << 20;

// A block of at least bytes (>= hugeBlockBytes), aligned to hugePageBytes;
// throws std::bad_alloc when the system has none.
void* acquireHugeBlock(size_t bytes);

// Gives back a block acquireHugeBlock returned for the same byte count.
void releaseHugeBlock(void* block, size_t bytes) noexcept;

} // namespace Vexel

#endif
