/*
 * Checks that the script call stop_mouse_effect returns nil, deactivates the effect started to
 * follow the pointer, and logs that it stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_script_test.h"
#include "core/ptr.h"
#include "effects/effect.h"
#include "effects/effect_layer.h"

namespace {

using EffectsGlobalsTest = apptest::AppScriptTest;

TEST_F(EffectsGlobalsTest, StopMouseEffectStopsTheEffectThatFollowsThePointer) {
    core::ptr<effects::Effect> effect(new effects::Effect());
    effects::EffectLayer::Instance()->StartMouseEffect(effect);
    ASSERT_TRUE(effect->IsActive());

    EXPECT_EQ(Inspect("stop_mouse_effect"), "nil");
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(log_.Lines().back(), "STOPPING MOUSE EFFECT");
    // Tears down the layer singleton that this test reached through Instance().
    effects::EffectLayer::Destroy();
}

}  // namespace
