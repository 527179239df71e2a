/*
 * Tests core::ptr, a counted handle whose count belongs to the object rather than to one chain of
 * copies. Handles made separately from the same raw pointer, and handles of a base and a derived
 * type, share one count and delete the object once. Empty handles, self-assignment, moves and a
 * reused address are covered as well.
 */
#include "core/ptr.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Counts constructions and destructions, so double deletes and leaks show.
struct Tracked {
    // Reset before every test; TearDown fails the test if any Tracked is still alive.
    static inline int alive = 0;
    static inline int destroyed = 0;
    Tracked() { ++alive; }
    virtual ~Tracked() {
        --alive;
        ++destroyed;
    }
};

struct Left {
    virtual ~Left() = default;
    int left = 1;
};

// The Tracked part lies at a different address than the whole object.
struct Both : Left, Tracked {};

class PtrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tracked::alive = 0;
        Tracked::destroyed = 0;
    }
    void TearDown() override { EXPECT_EQ(Tracked::alive, 0) << "an object leaked"; }
};

TEST_F(PtrTest, HandlesMadeSeparatelyFromOneObjectShareOneCount) {
    auto* object = new Tracked;
    core::ptr<Tracked> first(object);
    {
        core::ptr<Tracked> second(object);
        EXPECT_EQ(first.UseCount(), 2);
        EXPECT_EQ(second.get(), object);
    }
    EXPECT_EQ(first.UseCount(), 1);
    EXPECT_EQ(Tracked::destroyed, 0);
    first.reset();
    EXPECT_EQ(Tracked::destroyed, 1);
}

TEST_F(PtrTest, BaseAndDerivedHandlesOfOneObjectShareOneCount) {
    auto* whole = new Both;
    Tracked* part = whole;
    // Guards the premise that the base pointer differs from the whole object's pointer, without
    // which the test would not cover an adjusted address.
    ASSERT_NE(static_cast<void*>(part), static_cast<void*>(whole));

    core::ptr<Both> derived(whole);
    core::ptr<Tracked> wrapped_part(part);
    core::ptr<Tracked> converted = derived;
    core::ptr<Left> other_base = derived;
    // derived, wrapped_part, converted and other_base are four handles to one object.
    EXPECT_EQ(derived.UseCount(), 4);
    EXPECT_EQ(wrapped_part.get(), part);
    EXPECT_EQ(converted.get(), part);

    derived.reset();
    wrapped_part.reset();
    converted.reset();
    EXPECT_EQ(Tracked::destroyed, 0);
    // Only other_base is left, and it still reaches a live object.
    EXPECT_EQ(other_base->left, 1);
    other_base.reset();
    EXPECT_EQ(Tracked::destroyed, 1);
}

TEST_F(PtrTest, ObjectFirstWrappedThroughABaseIsDeletedWhole) {
    core::ptr<Tracked> part(new Both);
    // Wraps the same object again through its derived type; the count is shared, not started anew.
    core::ptr<Both> whole(static_cast<Both*>(part.get()));
    EXPECT_EQ(whole.UseCount(), 2);
    part.reset();
    whole.reset();
    EXPECT_EQ(Tracked::destroyed, 1);
}

TEST_F(PtrTest, AssigningAHandleOfTheSameObjectChangesNothing) {
    core::ptr<Tracked> handle(new Tracked);
    core::ptr<Tracked> twin = handle;
    core::ptr<Tracked>& alias = handle;

    handle = alias;
    EXPECT_EQ(handle.UseCount(), 2);
    handle = twin;
    EXPECT_EQ(handle.UseCount(), 2);
    // A raw pointer to the object already held leaves the count at 2.
    handle = handle.get();
    EXPECT_EQ(handle.UseCount(), 2);
    // Moving a handle into itself through an alias keeps it holding the object.
    handle = std::move(alias);
    EXPECT_EQ(twin.UseCount(), 2);
    EXPECT_EQ(Tracked::destroyed, 0);
}

TEST_F(PtrTest, AssignmentReleasesThePreviousObject) {
    core::ptr<Tracked> handle(new Tracked);
    handle = new Tracked;
    EXPECT_EQ(Tracked::destroyed, 1);
    core::ptr<Tracked> other(new Tracked);
    handle = other;
    EXPECT_EQ(Tracked::destroyed, 2);
    EXPECT_EQ(other.UseCount(), 2);
}

TEST_F(PtrTest, MovingLeavesTheSourceEmptyAndTheCountAlone) {
    core::ptr<Tracked> source(new Tracked);
    core::ptr<Tracked> target(std::move(source));
    EXPECT_FALSE(source);
    EXPECT_EQ(target.UseCount(), 1);
    core::ptr<Tracked> assigned;
    assigned = std::move(target);
    EXPECT_FALSE(target);
    EXPECT_EQ(assigned.UseCount(), 1);
}

TEST_F(PtrTest, EmptyHandlesHoldNothing) {
    core::ptr<Tracked> made_empty;
    // Wrapping null gives an empty handle with count 0, not a counted null.
    core::ptr<Tracked> from_null(static_cast<Tracked*>(nullptr));
    core::ptr<Tracked> copied = made_empty;
    for (const core::ptr<Tracked>* handle : {&made_empty, &from_null, &copied}) {
        EXPECT_FALSE(*handle);
        EXPECT_EQ(handle->get(), nullptr);
        EXPECT_EQ(handle->UseCount(), 0);
    }
    made_empty = copied;
    made_empty.reset();
    EXPECT_EQ(Tracked::destroyed, 0);
}

// Always allocated at the same address, to show what happens when an address
// comes back after its object died.
struct Recycled {
    // Each allocation returns the same static storage and delete frees nothing, so a new Recycled
    // takes over the dead one's address.
    static void* operator new(size_t) { return &storage; }
    static void operator delete(void*) {}
    alignas(int) static inline unsigned char storage[sizeof(int)];
    int value = 0;
};

TEST_F(PtrTest, AReusedAddressGetsAFreshCount) {
    core::ptr<Recycled> first(new Recycled);
    core::ptr<Recycled> again(first.get());
    ASSERT_EQ(first.UseCount(), 2);
    first.reset();
    again.reset();

    core::ptr<Recycled> next(new Recycled);
    EXPECT_EQ(static_cast<void*>(next.get()), static_cast<void*>(Recycled::storage));
    // The old object's count was dropped when its last handle went, so the new object starts at 1.
    EXPECT_EQ(next.UseCount(), 1);
}

}  // namespace
