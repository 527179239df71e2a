/*
 * Checks that core::Mutex lets its holding thread lock again, and that any other thread waits
 * until the holder's last ScopedLock closes.
 */
#include "core/mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(MutexTest, TheHoldingThreadMayLockAgain) {
    core::Mutex mutex;
    core::ScopedLock outer(mutex);
    core::ScopedLock inner(mutex);
    SUCCEED();
}

TEST(MutexTest, AnotherThreadWaitsUntilTheLockEnds) {
    core::Mutex mutex;
    std::atomic<bool> entered{false};
    std::thread other;
    {
        core::ScopedLock lock(mutex);
        other = std::thread([&] {
            core::ScopedLock waiting(mutex);
            entered = true;
        });
        // Gives the second thread time to reach the lock; entered staying false shows that it
        // blocked.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(entered);
    }
    other.join();
    EXPECT_TRUE(entered);
}

}  // namespace
