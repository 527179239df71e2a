/*
 * Tests core::Singleton: Instance builds the object on first call, Destroy removes it so the next
 * Instance builds anew, a throwing constructor leaves nothing behind, and singletons still alive
 * at exit are destroyed in reverse order of creation.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

#include "core/ptr.h"

namespace {

struct Counted : core::Singleton<Counted> {
    static inline int built = 0;
    Counted() { ++built; }
};

TEST(SingletonTest, IsBuiltOnFirstUseAndAgainAfterDestroy) {
    EXPECT_FALSE(Counted::Exists());
    Counted* first = Counted::Instance();
    EXPECT_TRUE(Counted::Exists());
    EXPECT_EQ(Counted::Instance(), first);
    EXPECT_EQ(Counted::built, 1);

    Counted::Destroy();
    EXPECT_FALSE(Counted::Exists());
    Counted::Instance();
    EXPECT_EQ(Counted::built, 2);
    Counted::Destroy();
}

struct FailsOnce : core::Singleton<FailsOnce> {
    static inline bool fail = true;
    FailsOnce() {
        // Throws only on the first construction, so the second Instance call succeeds.
        if (std::exchange(fail, false)) {
            throw std::runtime_error("not yet");
        }
    }
};

TEST(SingletonTest, AThrowingConstructorLeavesItUncreated) {
    EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
    EXPECT_FALSE(FailsOnce::Exists());
    EXPECT_NE(FailsOnce::Instance(), nullptr);
    FailsOnce::Destroy();
}

// Each announces its destruction on stderr, where the death test reads it.
struct Note {
    ~Note() { std::fputs("[note]", stderr); }
};
struct First : core::Singleton<First> {
    ~First() { std::fputs("[first]", stderr); }
};
struct Second : core::Singleton<Second> {
    // Released at exit: the handle registry must still be alive then.
    core::ptr<Note> note{new Note};
    ~Second() { std::fputs("[second]", stderr); }
};
struct Recreated : core::Singleton<Recreated> {
    ~Recreated() { std::fputs("[recreated]", stderr); }
};

void CreateSingletonsAndExit() {
    First::Instance();
    Recreated::Instance();
    // Prints the first "[recreated]" now. At exit the order is the rebuilt Recreated, as the
    // newest, then Second, whose note member goes after its destructor body, then First.
    Recreated::Destroy();
    Second::Instance();
    Recreated::Instance();
    std::exit(0);
}

TEST(SingletonDeathTest, ExitDestroysInReverseOrderOfCreation) {
    EXPECT_EXIT(CreateSingletonsAndExit(), ::testing::ExitedWithCode(0),
                "\\[recreated\\]\\[recreated\\]\\[second\\]\\[note\\]\\[first\\]");
}

}  // namespace
