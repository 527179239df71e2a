/*
 * Checks that an image effect draws one tile centred on its position and tinted by the transform
 * stack's colour. It also checks that the image lives until stopped and that its clones share its
 * children.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/effect_list.h"
#include "effects/image_effect.h"
#include "effects/transform_stack.h"
#include "effects_fixture.h"

namespace {

using effects::Effect;
using effects::ImageEffect;
using effectstest::EffectsTest;

TEST_F(EffectsTest, AnImageIsCentredOnItsPositionInTheStackColour) {
    core::ptr<Effect> image(
        ImageEffect::Create(Element("<image x='100' y='50' w='20' h='10' color='FF0000'/>")));
    // A 20 by 10 tile centred on (100, 50) gives 90..110 by 45..55.
    image->Draw();
    image->SetPosition(math::Vector2(0, 0));
    image->Draw();
    effects::TransformStack::Instance()->SetColor(math::Color(0, 1, 0, 1));
    image->Draw();
    // The stack is reached through Instance() rather than owned by the image, so the green is
    // taken back once the third draw is recorded.
    effects::TransformStack::Instance()->SetColor(math::Color(1, 1, 1, 1));

    ASSERT_EQ(3u, renderer_.calls.size());
    EXPECT_EQ(0u, renderer_.calls[0].find("DrawTile 90 45 110 55 ")) << renderer_.calls[0];
    EXPECT_EQ(0u, renderer_.calls[1].find("DrawTile -10 -5 10 5 ")) << renderer_.calls[1];
    // The tile's own red never shows: white outside an animation.
    EXPECT_EQ("ffffffff", renderer_.tile_colours[0].ToHex());
    EXPECT_EQ("00ff00ff", renderer_.tile_colours[2].ToHex());
}

TEST_F(EffectsTest, AnImageLivesUntilStoppedAndItsClonesShareItsChildren) {
    core::ptr<Effect> image(ImageEffect::Create(Element("<image w='4' h='4'><effect/></image>")));
    effects::EffectList list;
    list.Add(image);
    // Three updates without a stop leave the image in the list.
    for (int frame = 0; frame < 3; ++frame) {
        list.Update();
    }
    EXPECT_EQ(1u, list.Count());

    core::ptr<Effect> copy(image->Clone());
    EXPECT_TRUE(copy->IsActive());
    // Unlike a fly's clone, this clone holds the very same child object.
    EXPECT_EQ(image->GetChildren()[0].get(), copy->GetChildren()[0].get());

    image->Stop();
    list.Update();
    // One update after Stop is enough for the list to drop the image.
    EXPECT_EQ(0u, list.Count());
}

}  // namespace
