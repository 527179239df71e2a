/*
 * Tests the process-wide keyed value store: Get and Set, observers subscribed per key, and Links,
 * which are observers that attach to one key and read or write its value through the store. A
 * write calls each observer of its key in subscription order before Set returns. The cases pin
 * down what happens when observers change the list, destroy a link or write again during a pass.
 * The fixture destroys the store after every test and expects the next Instance call to give an
 * empty store.
 */
#include "core/context.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using core::Context;
using core::Value;

// Each test starts with an empty store.
class ContextTest : public ::testing::Test {
protected:
    // Destroy is also called inside a loop below, after which store() must still find a fresh
    // store.
    void TearDown() override { Context::Destroy(); }
    Context& store() { return *Context::Instance(); }
};

// Counts its notifications and runs an optional action in each.
class Watcher : public core::Observer {
public:
    // The count goes up before the action runs, so an action that reads calls sees its own
    // notification already counted.
    void OnValueChanged() override {
        ++calls;
        if (action) {
            action();
        }
    }
    int calls = 0;
    std::function<void()> action;
};

// A widget-like link that records the values it saw when told.
class RecordingLink : public Context::Link {
public:
    using Context::Link::Link;
    // Refresh comes before reading, so each recorded string is what GetValue gives after the
    // refresh; an UNSET value records as an empty string, as the two-link test expects.
    void OnValueChanged() override {
        Refresh();
        seen.push_back(GetValue().ToString());
    }
    std::vector<std::string> seen;
};

TEST_F(ContextTest, GetOfAnUnsetKeyIsUnset) {
    EXPECT_EQ(store().Get("game_score").type, Value::UNSET);
    store().Set("game_score", 120);
    EXPECT_EQ(store().Get("game_score").AsInt32(), 120);
    EXPECT_EQ(store().Get("Game_score").type, Value::UNSET);
}

TEST_F(ContextTest, EveryWriteNotifiesAndObserversSeeTheNewValue) {
    Watcher watcher;
    std::vector<int> seen;
    watcher.action = [&] { seen.push_back(store().Get("fs").AsInt32()); };
    store().Subscribe("fs", &watcher);
    store().Set("fs", 1);
    // Setting the same value again still notifies, so seen gets 1 twice; the write to another key
    // reaches nobody here.
    store().Set("fs", 1);
    store().Set("other", 5);
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
}

TEST_F(ContextTest, ObserverSubscribedTwiceIsCalledTwiceUntilOneUnsubscribe) {
    Watcher watcher;
    store().Subscribe("k", &watcher);
    store().Subscribe("k", &watcher);
    store().Set("k", 1);
    EXPECT_EQ(watcher.calls, 2);
    store().Unsubscribe("k", &watcher);
    store().Set("k", 2);
    // Each Subscribe adds an entry and each Unsubscribe removes one: 2 calls for the first write,
    // then 1 more once one entry is gone.
    EXPECT_EQ(watcher.calls, 3);
    store().Unsubscribe("k", &watcher);
    store().Unsubscribe("k", &watcher);
    store().Unsubscribe("never_subscribed", &watcher);
    store().Set("k", 3);
    // Unsubscribing with no entry left, or from a key never used, does nothing.
    EXPECT_EQ(watcher.calls, 3);
}

TEST_F(ContextTest, AttachingCreatesTheKeyAndTellsOnlyTheOthers) {
    Watcher watcher;
    store().Subscribe("version", &watcher);
    RecordingLink link("version");
    // The link's attaching is one notification to the watcher already on the key, but the link is
    // not told of itself and the key stays UNSET.
    EXPECT_EQ(watcher.calls, 1);
    EXPECT_TRUE(link.seen.empty());
    EXPECT_EQ(link.GetValue().type, Value::UNSET);
    EXPECT_EQ(store().Get("version").type, Value::UNSET);

    store().Set("version", "v 1.0.13");
    EXPECT_EQ(link.seen, std::vector<std::string>{"v 1.0.13"});
}

TEST_F(ContextTest, AttachingPicksUpAnExistingValueAndAttachingAgainMovesTheLink) {
    store().Set("sfx_volume", 0.5f);
    store().Set("music_volume", 0.25f);
    RecordingLink link("sfx_volume");
    EXPECT_FLOAT_EQ(link.GetValue().AsFloat(), 0.5f);

    // Attaching again leaves sfx_volume, so the write to it below adds nothing to seen.
    link.Attach("music_volume");
    EXPECT_FLOAT_EQ(link.GetValue().AsFloat(), 0.25f);
    store().Set("sfx_volume", 1.0f);
    EXPECT_TRUE(link.seen.empty());
    store().Set("music_volume", 1.0f);
    EXPECT_EQ(link.seen.size(), 1u);
}

TEST_F(ContextTest, TwoLinksOnOneKeyFollowEachOther) {
    RecordingLink first("board_progress");
    RecordingLink second("board_progress");
    // The second link's attaching already told the first one.
    first.SetValue(Value("0.5"));
    EXPECT_EQ(second.GetValue().ToString(), "0.5");
    // The empty string comes from the second link's attaching, while the value was UNSET; "0.5"
    // shows that a link's own SetValue notifies that link too, unlike attaching.
    EXPECT_EQ(first.seen, (std::vector<std::string>{"", "0.5"}));
    second.SetValue(Value("0.75"));
    EXPECT_EQ(first.GetValue().ToString(), "0.75");
    EXPECT_EQ(store().Get("board_progress").ToString(), "0.75");
}

TEST_F(ContextTest, UnattachedLinkKeepsItsValueToItself) {
    RecordingLink link;
    link.SetValue(Value(3));
    EXPECT_EQ(link.GetValue().AsInt32(), 3);
    // SetValue on a link with no key keeps the value in the link only, so the store gains no
    // entry.
    EXPECT_EQ(store().Get("").type, Value::UNSET);
}

TEST_F(ContextTest, DestroyedLinkIsNoLongerToldAndItsEntryStays) {
    Watcher watcher;
    store().Subscribe("game_score", &watcher);
    {
        RecordingLink link("game_score");
        link.SetValue(Value(10));
    }
    store().Set("game_score", 20);
    EXPECT_EQ(store().Get("game_score").AsInt32(), 20);
    // Three calls: the link attaching, its SetValue(10), and Set(20); the link, destroyed by then,
    // is not called.
    EXPECT_EQ(watcher.calls, 3);
}

TEST_F(ContextTest, LinkFromXmlAttachesToItsValueKey) {
    store().Set("game_score", 7);
    TiXmlElement bound("number");
    bound.SetAttribute("value_key", "game_score");
    TiXmlElement unbound("number");
    RecordingLink from_bound(&bound);
    RecordingLink from_unbound(&unbound);
    EXPECT_EQ(from_bound.GetValue().AsInt32(), 7);
    EXPECT_EQ(from_unbound.GetValue().type, Value::UNSET);
    store().Set("game_score", 8);
    EXPECT_EQ(from_bound.seen, std::vector<std::string>{"8"});
    EXPECT_TRUE(from_unbound.seen.empty());
}

TEST_F(ContextTest, ObserversMayChangeTheListWhileItIsNotified) {
    // Watchers 0 to 2 are subscribed to "k" in that order; watcher 3 only
    // when a case subscribes it. Each case then sees two writes of "k".
    using Watchers = Watcher[4];
    struct ChangeCase {
        const char* label;
        std::function<void(Watchers&, Context&)> arrange;
        int expected_calls[4];
    };
    // In the last case the first write calls w[0], which removes w[1] and writes 0; that inner
    // pass calls w[0] and w[2], then the outer pass skips w[1] and calls w[2] again, so w[0] and
    // w[2] reach 3 after the second write.
    const ChangeCase cases[] = {
        {"first removes itself",
         [](Watchers& w, Context& c) { w[0].action = [&w, &c] { c.Unsubscribe("k", &w[0]); }; },
         {1, 2, 2, 0}},
        {"first removes a later one",
         [](Watchers& w, Context& c) { w[0].action = [&w, &c] { c.Unsubscribe("k", &w[2]); }; },
         {2, 2, 0, 0}},
        {"last removes an earlier one",
         [](Watchers& w, Context& c) { w[2].action = [&w, &c] { c.Unsubscribe("k", &w[0]); }; },
         {1, 2, 2, 0}},
        {"middle removes everyone",
         [](Watchers& w, Context& c) {
             w[1].action = [&w, &c] {
                 for (Watcher& each : w) {
                     c.Unsubscribe("k", &each);
                 }
             };
         },
         {1, 1, 0, 0}},
        {"first adds one, reached in the same pass",
         [](Watchers& w, Context& c) {
             w[0].action = [&w, &c] {
                 w[0].action = nullptr;
                 // A watcher subscribed during a pass is reached in that same pass, so w[3] is
                 // called by both writes.
                 c.Subscribe("k", &w[3]);
             };
         },
         {2, 2, 2, 2}},
        {"removal during a nested write of the same key",
         [](Watchers& w, Context& c) {
             w[0].action = [&w, &c] {
                 w[0].action = nullptr;
                 c.Unsubscribe("k", &w[1]);
                 c.Set("k", 0);
             };
         },
         {3, 0, 3, 0}},
    };
    for (const ChangeCase& change : cases) {
        SCOPED_TRACE(change.label);
        Watchers watchers;
        for (int i = 0; i < 3; ++i) {
            store().Subscribe("k", &watchers[i]);
        }
        change.arrange(watchers, store());
        store().Set("k", 1);
        store().Set("k", 2);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(watchers[i].calls, change.expected_calls[i]) << "watcher " << i;
        }
        // The watchers die at the end of this iteration while still subscribed, so the store is
        // destroyed before the next case subscribes a new set.
        Context::Destroy();
    }
}

TEST_F(ContextTest, AnObserverMayDestroyALinkThatIsStillToBeTold) {
    Watcher closer;
    store().Subscribe("on_win", &closer);
    auto doomed = std::make_unique<RecordingLink>("on_win");
    // The action is set after construction, so the link's attaching counts 1 for closer and resets
    // nothing; the first Set counts 2 and destroys the link before its turn in that pass.
    closer.action = [&doomed] { doomed.reset(); };
    store().Set("on_win", true);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(closer.calls, 2);
    store().Set("on_win", false);
    EXPECT_EQ(closer.calls, 3);
}

TEST_F(ContextTest, WritesInsideNotificationsAreToldBeforeTheOuterPassGoesOn) {
    std::vector<std::string> order;
    Watcher outer_first;
    Watcher outer_second;
    Watcher inner;
    outer_first.action = [&] {
        order.push_back("outer 1");
        store().Set("inner", 1);
    };
    outer_second.action = [&] { order.push_back("outer 2"); };
    inner.action = [&] { order.push_back("inner"); };
    store().Subscribe("outer", &outer_first);
    store().Subscribe("outer", &outer_second);
    store().Subscribe("inner", &inner);
    store().Set("outer", 1);
    // A nested write runs its whole pass before the outer pass goes on to its next observer.
    EXPECT_EQ(order, (std::vector<std::string>{"outer 1", "inner", "outer 2"}));
}

}  // namespace
