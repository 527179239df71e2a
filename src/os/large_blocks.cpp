#include "os/large_blocks.h"

#include <malloc.h>

namespace os {

namespace {

// Decoded pictures, sound buffers and texture pages are all far larger; the
// many small blocks of a frame stay well below.
constexpr int kLargeBlockBytes = 64 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() {
    // A fixed bound also keeps glibc from moving it, or the trim bound, later.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

}  // namespace os
