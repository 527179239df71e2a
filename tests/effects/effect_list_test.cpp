/*
 * Tests EffectList and the EffectLayer's mouse effect. Probes append "name start", "name update t"
 * and "name draw" lines to one shared log, and the tests check the order of those lines. They
 * cover update order and the removal of dead effects, empty trees, skipped sounds, and replacing
 * through a shared handle. They also check effects added during a pass. The mouse tests swap in a
 * FakeMouse and capture the layer's log lines for starting and stopping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/effect_layer.h"
#include "effects/effect_list.h"
#include "effects_fixture.h"
#include "input/mouse.h"
#include "support/log_capture.h"

namespace {

using effects::Effect;
using effects::EffectLayer;
using effects::EffectList;
using effectstest::EffectsTest;
using effectstest::Probe;

class EffectListTest : public EffectsTest {
protected:
    // Every probe writes into this test's log_, so one vector records calls across all probes in
    // the order they happened.
    core::ptr<Probe> MakeProbe(const std::string& name) {
        return core::ptr<Probe>(new Probe(name, log_));
    }
    std::vector<std::string> log_;
};

TEST_F(EffectListTest, AddedEffectsStartRunAndLeaveInTheOrderTheyDied) {
    EffectList list;
    core::ptr<Probe> a = MakeProbe("a");
    core::ptr<Probe> b = MakeProbe("b");
    core::ptr<Probe> c = MakeProbe("c");
    list.Add(a);
    list.Add(b);
    // AddTracked hands back the same object as an Effect handle, which the caller can keep asking
    // about after the list drops it.
    core::ptr<Effect> tracked = list.AddTracked(c);
    EXPECT_EQ(c.get(), tracked.get());
    EXPECT_EQ(3u, list.Count());

    // The update lines carry 1500, so Update reads its time from the clock that SetTime moves.
    SetTime(1500);
    c->alive = false;
    a->alive = false;
    log_.clear();
    // Dead probes a and c still receive this update, in list order, and only after it does the
    // count fall to the one survivor.
    list.Update();
    EXPECT_EQ((std::vector<std::string>{"a update 1500", "b update 1500", "c update 1500"}), log_);
    EXPECT_EQ(1u, list.Count());
    log_.clear();
    list.Draw();
    EXPECT_EQ((std::vector<std::string>{"b draw"}), log_);
    // The caller's handle still answers after the list dropped the effect.
    EXPECT_FALSE(effects::IsEffectAlive(tracked));
    EXPECT_FALSE(effects::IsEffectAlive(core::ptr<Effect>()));
}

TEST_F(EffectListTest, AnEmptyTreeIsDrawnUntilItsFirstUpdate) {
    EffectList list;
    // A childless tree is kept through Draw, and only the first Update drops it.
    list.Add(LoadEffect("<effect/>"));
    list.Draw();
    EXPECT_EQ(1u, list.Count());
    list.Update();
    EXPECT_EQ(0u, list.Count());
}

TEST_F(EffectListTest, SkipSoundsLeavesSoundRootsUnstarted) {
    EffectList list;
    list.SetSkipSounds(true);
    core::ptr<Probe> sound = MakeProbe("sound");
    sound->sound = true;
    sound->follows_active = true;
    list.Add(sound);
    // The log stays empty because Add did not start the sound probe. In the test of effects added
    // during a pass, Add does log a start.
    EXPECT_TRUE(log_.empty());
    list.Update();
    EXPECT_EQ(0u, list.Count());
}

TEST_F(EffectListTest, AddToHandleStopsWhatTheHandleHeld) {
    EffectList list;
    core::ptr<Probe> old_effect = MakeProbe("old");
    old_effect->follows_active = true;
    // The handle is a heap pointer to a pointer, so the list and the caller share one slot that
    // AddToHandle overwrites.
    core::ptr<core::ptr<Effect>> handle(new core::ptr<Effect>());
    list.AddToHandle(old_effect, handle);
    EXPECT_EQ(1u, list.Count());
    EXPECT_TRUE(old_effect->IsActive());
    EXPECT_EQ(old_effect.get(), handle->get());

    core::ptr<Probe> new_effect = MakeProbe("new");
    // Adding through the same handle stops the effect it held and stores the new one in the slot.
    list.AddToHandle(new_effect, handle);
    EXPECT_FALSE(old_effect->IsActive());
    EXPECT_EQ(new_effect.get(), handle->get());
    list.Update();
    // The stopped old probe, which has follows_active set, is gone after this update, leaving only
    // the new one.
    EXPECT_EQ(1u, list.Count());
}

TEST_F(EffectListTest, EffectsAddedDuringAPassRunInThatPass) {
    EffectList list;
    core::ptr<Probe> late = MakeProbe("late");
    // Adds the late effect from inside its own update, as a flight adds its
    // finish effect.
    class Adder : public Effect {
    public:
        Adder(EffectList& into, core::ptr<Effect> effect) : into_(into), effect_(effect) {}
        void UpdateAt(uint32_t) override {
            if (effect_) {
                into_.Add(effect_);
                // Resetting makes the effect be added only once, even if Adder were updated again.
                effect_.reset();
            }
        }
        // Always dead, so Adder leaves after the first pass and the count of 1 is the late probe
        // alone.
        bool IsAlive() const override { return false; }

    private:
        EffectList& into_;
        core::ptr<Effect> effect_;
    };
    list.Add(core::ptr<Effect>(new Adder(list, late)));
    log_.clear();
    list.Update();
    // The late effect is started and updated at 1000 within the same Update that added it.
    EXPECT_EQ((std::vector<std::string>{"late start", "late update 1000"}), log_);
    EXPECT_EQ(1u, list.Count());
}

TEST_F(EffectListTest, TheMouseEffectFollowsThePointerUntilReplacedOrStopped) {
    effectstest::FakeMouse* mouse = new effectstest::FakeMouse();
    // FakeMouse lets the test set the pointer position that the layer reads.
    input::Mouse::Instance()->SetImplementation(mouse);
    testsupport::LogCapture capture;
    EffectLayer* layer = EffectLayer::Instance();

    mouse->position = math::Vector2(10, 20);
    core::ptr<Probe> first = MakeProbe("first");
    first->follows_active = true;
    // Starting a mouse effect places it at the pointer at once, here 10,20.
    layer->StartMouseEffect(first);
    EXPECT_EQ(10.0f, first->GetX());
    EXPECT_EQ(20.0f, first->GetY());

    core::ptr<Probe> second = MakeProbe("second");
    second->follows_active = true;
    // A second start stops the first mouse effect. The first then stays at 10 while only the
    // second follows the pointer.
    layer->StartMouseEffect(second);
    EXPECT_FALSE(first->IsActive());
    mouse->position = math::Vector2(30, 40);
    layer->Update();
    EXPECT_EQ(1u, layer->Count());
    EXPECT_EQ(30.0f, second->GetX());
    EXPECT_EQ(10.0f, first->GetX());

    // A stopped mouse effect is still moved once, then dropped.
    layer->StopMouseEffect();
    mouse->position = math::Vector2(50, 60);
    layer->Update();
    EXPECT_EQ(50.0f, second->GetX());
    EXPECT_EQ(0u, layer->Count());
    // Each start and the stop write one line to the log.
    EXPECT_EQ((std::vector<std::string>{"STTARTING MOUSE EFFECT", "STTARTING MOUSE EFFECT",
                                        "STOPPING MOUSE EFFECT"}),
              capture.Lines());
}

TEST_F(EffectListTest, StoppingWithoutAMouseEffectOnlyLogs) {
    testsupport::LogCapture capture;
    // With no mouse effect held, stopping only writes its log line.
    EffectLayer::Instance()->StopMouseEffect();
    EXPECT_EQ((std::vector<std::string>{"STOPPING MOUSE EFFECT"}), capture.Lines());
}

}  // namespace
