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
// there after it was freed.
TEST(LargeBlocksTest, BlocksAfterAFreedPageStillGoBackToTheSystem) {
    if (!kGlibcAllocator) {
        GTEST_SKIP() << "not glibc's allocator";
    }
    os::ReturnLargeBlocksWhenFreed();
    void* page = std::malloc(4 << 20);
    ASSERT_NE(page, nullptr);
    std::memset(page, 1, 4 << 20);
    std::free(page);

    for (const size_t size : {size_t{64} << 10, size_t{1} << 20}) {
        SCOPED_TRACE(size);
        const size_t before = MappedBytes();
        void* picture = std::malloc(size);
        ASSERT_NE(picture, nullptr);
        std::memset(picture, 1, size);
        EXPECT_GE(MappedBytes(), before + size);
        std::free(picture);
        EXPECT_EQ(MappedBytes(), before);
    }
}

}  // namespace
