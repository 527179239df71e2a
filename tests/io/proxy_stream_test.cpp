/*
 * Tests io::ProxyStream, which shows a window of a base stream, given by start and length, as a
 * stream of its own with positions counted from 0. Reads and seeks stop at the window's end, and
 * the proxy shares ownership of its base. Proxies over one file keep separate positions, and a
 * window running past its base, or a missing base, ends reading.
 */
#include "io/proxy_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "io/file.h"
#include "io/memory_stream.h"
#include "support/temp_dir.h"

namespace {

// Reads up to count bytes and shrinks the string to the number actually delivered, so a short read
// shows as a shorter string.
std::string Read(io::IStream& stream, uint32_t count) {
    std::string text(count, '\0');
    text.resize(static_cast<size_t>(stream.Read(text.data(), count)));
    return text;
}

// 300 bytes whose byte at position i is i % 251, so any window's content is known.
std::string CountingBytes() {
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        bytes.push_back(static_cast<char>(i % 251));
    }
    return bytes;
}

// A memory stream over those bytes.
class ProxyStreamTest : public ::testing::Test {
protected:
    const std::string bytes_ = CountingBytes();
    core::ptr<io::IStream> base_{new io::MemoryStream(bytes_.data(), 300)};
};

TEST_F(ProxyStreamTest, StaysInsideItsWindow) {
    // A window over bytes 100 to 149 of the base.
    io::ProxyStream proxy(base_, 100, 50, "entry");
    EXPECT_EQ(proxy.GetSize(), 50);
    EXPECT_EQ(proxy.GetName(), "entry");
    EXPECT_FALSE(proxy.CanWrite());
    EXPECT_EQ(proxy.Seek(0), 0);
    // Asking for 80 bytes gives back only the 50 in the window.
    EXPECT_EQ(Read(proxy, 80), bytes_.substr(100, 50));
    EXPECT_TRUE(proxy.IsEof());
    EXPECT_EQ(Read(proxy, 1), "");
    // A seek past the window stops at its length, 50.
    EXPECT_EQ(proxy.Seek(70), 50);
    EXPECT_EQ(proxy.Seek(10), 10);
    EXPECT_EQ(Read(proxy, 5), bytes_.substr(110, 5));
}

TEST_F(ProxyStreamTest, KeepsItsBaseAlive) {
    core::ptr<io::IStream> proxy(new io::ProxyStream(base_, 0, 10, "entry"));
    // One count is base_'s and one is the proxy's own reference, so the proxy still reads after
    // base_ lets go.
    EXPECT_EQ(base_.UseCount(), 2);
    base_.reset();
    EXPECT_EQ(Read(*proxy, 3), bytes_.substr(0, 3));
}

TEST_F(ProxyStreamTest, ProxiesOverOneFileDoNotDisturbEachOther) {
    testsupport::TempDir dir;
    dir.Write("archive", bytes_);
    core::ptr<io::IStream> file(new io::File(dir.File("archive"), io::File::kRead));
    io::ProxyStream first(file, 10, 100, "first");
    io::ProxyStream second(file, 200, 100, "second");

    EXPECT_EQ(Read(first, 4), bytes_.substr(10, 4));
    second.Seek(50);
    EXPECT_EQ(Read(second, 4), bytes_.substr(250, 4));
    // Moving the shared file does not move the proxies: first goes on at 14 and second at 254.
    file->Seek(0);
    EXPECT_EQ(first.Tell(), 4);
    EXPECT_EQ(Read(first, 4), bytes_.substr(14, 4));
    EXPECT_EQ(Read(second, 4), bytes_.substr(254, 4));
}

TEST_F(ProxyStreamTest, AWindowLongerThanItsBaseEndsWhereTheBaseEnds) {
    io::ProxyStream proxy(base_, 280, 50, "truncated");
    // The window asks for bytes 280 to 329, but the base ends at 300, so 20 come back.
    EXPECT_EQ(Read(proxy, 50), bytes_.substr(280, 20));
    EXPECT_TRUE(proxy.IsEof()) << "a reader looping until the end must stop";
    EXPECT_EQ(proxy.Seek(0), 0);
    EXPECT_FALSE(proxy.IsEof());
}

TEST(ProxyStreamWithoutBaseTest, IsClosedAndAtItsEnd) {
    io::ProxyStream proxy(core::ptr<io::IStream>(), 0, 10, "nothing");
    EXPECT_FALSE(proxy.IsOpen());
    EXPECT_FALSE(proxy.CanRead());
    EXPECT_TRUE(proxy.IsEof());
    EXPECT_EQ(Read(proxy, 4), "");
}

}  // namespace
