#include "os/large_blocks.h"

#include <malloc.h>

namespace os {

namespace {

// Decoded pictures, sound buffers and texture pages are far larger. The
// software GL driver takes and frees blocks of 64 KiB every frame: mapped
// afresh each time, their pages would fault in anew on every frame.
constexpr int kLargeBlockBytes = 128 * 1024;
// A fixed bound on mapping also fixes glibc's bound on trimming the heap at
// its low default, and the heap would shrink and grow again every frame.
constexpr int kHeapTrimBytes = 16 * 1024 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kHeapTrimBytes);
}

}  // namespace os
