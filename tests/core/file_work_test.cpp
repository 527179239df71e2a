#include "core/file_work.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kWait = std::chrono::milliseconds(30);

int64_t Ns(Clock::duration duration) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
}

class FileWorkTest : public testing::Test {
protected:
    void SetUp() override { core::FileWork::CountOnThisThread(); }
};

// Marks within marks are one stretch of file work, counted once.
TEST_F(FileWorkTest, NestedMarksCountTheirTimeOnce) {
    const core::FileWork::Reading before = core::FileWork::Read();
    EXPECT_FALSE(before.running);
    const Clock::time_point start = Clock::now();
    {
        const core::FileWork outer;
        std::this_thread::sleep_for(kWait);
        {
            const core::FileWork inner;
            std::this_thread::sleep_for(kWait);
            EXPECT_TRUE(core::FileWork::Read().running);
        }
        EXPECT_TRUE(core::FileWork::Read().running);
        std::this_thread::sleep_for(kWait);
    }
    const int64_t elapsed = Ns(Clock::now() - start);
    const core::FileWork::Reading after = core::FileWork::Read();
    EXPECT_FALSE(after.running);
    const int64_t done = after.done_ns - before.done_ns;
    EXPECT_GE(done, Ns(3 * kWait));
    EXPECT_LE(done, elapsed) << "the inner mark counted twice";
}

// A mark still running counts up to the reading, as a watching thread sees it.
TEST_F(FileWorkTest, ARunningMarkCountsUpToTheReading) {
    const int64_t before = core::FileWork::Read().done_ns;
    const core::FileWork waiting;
    std::this_thread::sleep_for(kWait);
    std::thread([&] {
        const core::FileWork::Reading seen = core::FileWork::Read();
        EXPECT_TRUE(seen.running);
        EXPECT_GE(seen.done_ns - before, Ns(kWait));
    }).join();
}

// Only the counted thread's marks count: another thread's wait is not the
// script's, whichever thread it is.
TEST_F(FileWorkTest, MarksOnAnotherThreadCountNothing) {
    const int64_t before = core::FileWork::Read().done_ns;
    std::thread([] {
        const core::FileWork elsewhere;
        EXPECT_FALSE(core::FileWork::Read().running);
        std::this_thread::sleep_for(kWait);
    }).join();
    EXPECT_EQ(core::FileWork::Read().done_ns, before);
}

}  // namespace
