#include "gui/effect_holder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/effect_factory.h"
#include "render/render.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::EffectHolder;
using Strings = std::vector<std::string>;

class EffectHolderTest : public WidgetTest {
protected:
    EffectHolderTest() {
        effects::RegisterEffects();
        EffectHolder::Register();
    }

    // The tiles the screen draws, by their rectangles.
    Strings Tiles() {
        device_.tiles.clear();
        Drawn();
        return device_.TileRects();
    }
};

// A half-second animation holding a 10 x 10 picture, in a holder at
// (100, 50), 200 x 100, inside a container at (300, 200).
const char kScreen[] =
    "<gui><container id='panel' x='300' y='200' w='400' h='300'>"
    "<effect id='sparkle' x='100' y='50' w='200' h='100' lod='3' max_lod='8'>"
    "<affine><key tm='0'/><key tm='500'/><image x='7' y='9' w='10' h='10'/></affine>"
    "</effect></container></gui>";

TEST_F(EffectHolderTest, TheEffectStartsOnceAtTheCentreAndRunsWithTheTree) {
    render::Render::Instance()->SetLod(5);
    SetTime(1000);
    Show(kScreen);
    // At the window's centre in its parent's coordinates, whatever the
    // effect's own x and y say: the container's translation applies.
    const Strings at_centre = {"195 95 205 105"};
    EXPECT_EQ(Tiles(), at_centre);
    SetTime(1400);
    Frame();
    EXPECT_EQ(Tiles(), at_centre);
    // Over: it is dropped and never starts again.
    SetTime(1600);
    Frame();
    EXPECT_TRUE(Tiles().empty());
    SetTime(3000);
    Frame();
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(EffectHolderTest, OutsideItsLevelOfDetailItsTimeRunsOnUnseen) {
    SetTime(1000);
    Show(kScreen);
    render::Render::Instance()->SetLod(2);
    EXPECT_TRUE(Tiles().empty());
    SetTime(1400);
    Frame();
    render::Render::Instance()->SetLod(8);
    EXPECT_EQ(Tiles(), Strings({"195 95 205 105"}));
    render::Render::Instance()->SetLod(2);
    SetTime(1600);
    Frame();
    render::Render::Instance()->SetLod(5);
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(EffectHolderTest, AHolderWithoutEffectsDrawsNothingAndTakesNoInput) {
    Show("<gui><effect id='empty' x='0' y='0' w='100' h='100'/></gui>");
    Click(50, 50);
    EXPECT_TRUE(CallsStartingWith(Drawn(), "DrawTile").empty());
    EXPECT_FALSE(Find<EffectHolder>("empty").effect->IsAlive());
}

}  // namespace
}  // namespace guitest
