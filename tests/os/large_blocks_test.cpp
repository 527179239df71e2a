#include "os/large_blocks.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>

namespace {

// The sanitizers bring their own allocator, which glibc's settings do not
// reach.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kGlibcAllocator = false;
#else
constexpr bool kGlibcAllocator = true;
#endif

size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

// A freed texture page used to lift glibc's bound to its own size, so the
// next picture of a megabyte was carved from the heap, and stayed resident
// there after it was freed. The blocks a frame takes and gives back stay in
// the heap.
TEST(LargeBlocksTest, LargeBlocksGoBackToTheSystemAndAFramesBlocksStayInTheHeap) {
    if (!kGlibcAllocator) {
        GTEST_SKIP() << "not glibc's allocator";
    }
    os::ReturnLargeBlocksWhenFreed();
    // Free room at the top of the heap serves a block of any size before a
    // mapping does; what earlier tests left there goes back first.
    malloc_trim(0);
    void* page = std::malloc(4 << 20);
    ASSERT_NE(page, nullptr);
    std::memset(page, 1, 4 << 20);
    std::free(page);

    struct Case {
        size_t size;
        bool mapped;
    };
    for (const Case& c : {Case{size_t{64} << 10, false}, Case{size_t{256} << 10, true},
                          Case{size_t{1} << 20, true}}) {
        SCOPED_TRACE(c.size);
        const size_t before = MappedBytes();
        void* block = std::malloc(c.size);
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, c.size);
        EXPECT_EQ(MappedBytes() >= before + c.size, c.mapped);
        std::free(block);
        EXPECT_EQ(MappedBytes(), before);
    }
}

// Sixteen of a frame's blocks freed together leave a megabyte free at the
// top of the heap; trimming it would fault its pages in again next frame.
TEST(LargeBlocksTest, AFramesFreedBlocksDoNotShrinkTheHeap) {
    if (!kGlibcAllocator) {
        GTEST_SKIP() << "not glibc's allocator";
    }
    os::ReturnLargeBlocksWhenFreed();
    void* blocks[16];
    for (void*& block : blocks) {
        block = std::malloc(size_t{64} << 10);
        ASSERT_NE(block, nullptr);
        std::memset(block, 1, size_t{64} << 10);
    }
    const size_t heap = mallinfo2().arena;
    for (int i = 15; i >= 0; --i) {
        std::free(blocks[i]);
    }
    EXPECT_EQ(mallinfo2().arena, heap);
}

}  // namespace
