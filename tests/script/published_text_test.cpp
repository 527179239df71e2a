/*
 * Tests PublishedText, a fixed-capacity text slot one thread Stores into while another Loads into
 * a kCapacity buffer. Load may report false; readers then skip that attempt, so the concurrent
 * test counts only successful reads and needs at least one.
 */
#include "script/published_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using script::PublishedText;

TEST(PublishedTextTest, GivesBackWhatWasStoredCutToItsCapacity) {
    PublishedText published;
    char text[PublishedText::kCapacity];
    ASSERT_TRUE(published.Load(text));
    EXPECT_STREQ(text, "");

    published.Store("code \"loop { }\"");
    ASSERT_TRUE(published.Load(text));
    EXPECT_STREQ(text, "code \"loop { }\"");

    // A 1000-byte text is cut to kCapacity - 1 bytes, leaving room for the terminating NUL.
    published.Store(std::string(1000, 'x'));
    ASSERT_TRUE(published.Load(text));
    EXPECT_EQ(std::string(text), std::string(PublishedText::kCapacity - 1, 'x'));

    // A short text after a long one keeps none of the old tail.
    published.Store("short");
    ASSERT_TRUE(published.Load(text));
    EXPECT_STREQ(text, "short");
}

// A reader on another thread never sees half of one text and half of the
// next, however often the writer replaces it.
TEST(PublishedTextTest, AReaderNeverSeesAMixOfTwoTexts) {
    PublishedText published;
    // The texts differ in letter and length, so a torn read shows as a mix.
    const std::string texts[] = {std::string(150, 'a'), std::string(40, 'b')};
    published.Store(texts[0]);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int round = 0; round < 200000; ++round) {
            published.Store(texts[round % 2]);
        }
        done = true;
    });
    int read = 0;
    while (!done) {
        char text[PublishedText::kCapacity];
        if (published.Load(text)) {
            ++read;
            const std::string seen(text);
            ASSERT_TRUE(seen == texts[0] || seen == texts[1]) << seen;
        }
    }
    writer.join();
    EXPECT_GT(read, 0);
}

}  // namespace
