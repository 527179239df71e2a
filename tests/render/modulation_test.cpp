/*
 * Tests Modulation, which overrides the colour of draws: with colour on, Apply returns the stored
 * colour instead of the given one, and with alpha on, the stored alpha replaces the given alpha.
 * Repeated ModulateColor and ModulateAlpha calls multiply into the stored value, Clear calls
 * switch one part off, and Push and Pop save and restore the whole state.
 */
#include "render/modulation.h"

#include <gtest/gtest.h>

namespace {

using render::Modulation;

void ExpectColor(const math::Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

const math::Color kOpaqueRed(1, 0, 0, 1);
const math::Color kOpaqueWhite(1, 1, 1, 1);

TEST(ModulationTest, ReplacesTheColourOfADraw) {
    Modulation m;
    ExpectColor(m.Apply(kOpaqueRed), 1, 0, 0, 1);  // both off: as given
    m.ModulateColor(kOpaqueRed);
    ExpectColor(m.Apply(kOpaqueWhite), 1, 0, 0, 1);
    m.ModulateAlpha(0.5f);
    ExpectColor(m.Apply(kOpaqueWhite), 1, 0, 0, 0.5f);
    // Clearing the colour leaves alpha modulation on, so a blue draw keeps its colour but takes
    // alpha 0.5.
    m.ClearColor();  // the alpha keeps applying
    ExpectColor(m.Apply(math::Color(0, 0, 1, 1)), 0, 0, 1, 0.5f);
    m.ClearAlpha();
    ExpectColor(m.Apply(kOpaqueWhite), 1, 1, 1, 1);
}

// Worked products: 0.5 x 0.5 gives alpha 0.25; alpha 0.5 then a colour with alpha 0.8 gives 0.4;
// channelwise 0.5 x 0.5, 1 x 0.5 and 1 x 0.5 give red 0.25, green 0.5 and alpha 0.5.
TEST(ModulationTest, ProductsBuildUpBetweenCalls) {
    Modulation alpha_twice;
    alpha_twice.ModulateAlpha(0.5f);
    alpha_twice.ModulateAlpha(0.5f);
    ExpectColor(alpha_twice.Apply(kOpaqueRed), 1, 0, 0, 0.25f);

    Modulation alpha_then_colour;
    alpha_then_colour.ModulateAlpha(0.5f);
    alpha_then_colour.ModulateColor(math::Color(0, 1, 0, 0.8f));
    ExpectColor(alpha_then_colour.GetColor(), 0, 1, 0, 0.4f);

    Modulation colour_twice;
    colour_twice.ModulateColor(math::Color(0.5f, 1, 1, 1));
    colour_twice.ModulateColor(math::Color(0.5f, 0.5f, 1, 0.5f));
    ExpectColor(colour_twice.GetColor(), 0.25f, 0.5f, 1, 0.5f);
}

TEST(ModulationTest, NestsWithPushAndPopAndIgnoresAnUnmatchedPop) {
    Modulation m;
    // A Pop with nothing pushed must leave the default state untouched.
    m.Pop();
    m.Push();
    m.ModulateColor(kOpaqueRed);
    m.Push();
    m.ModulateAlpha(0.5f);
    ExpectColor(m.Apply(kOpaqueWhite), 1, 0, 0, 0.5f);
    m.Pop();
    ExpectColor(m.Apply(kOpaqueWhite), 1, 0, 0, 1);
    // Popping the outer level restores the state from before the first Push, with both colour and
    // alpha off.
    m.Pop();
    EXPECT_FALSE(m.IsColorOn());
    EXPECT_FALSE(m.IsAlphaOn());
    ExpectColor(m.Apply(kOpaqueWhite), 1, 1, 1, 1);
}

}  // namespace
