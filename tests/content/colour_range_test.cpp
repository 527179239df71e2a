#include <gmock/gmock.h>
#include <tinyxml.h>

#include <set>
#include <string>
#include <vector>

#include "content/screen_fixture.h"
#include "core/ptr.h"
#include "effects/effect.h"
#include "effects/sprite.h"
#include "gui/window.h"
#include "gui/window_factory.h"

// The device packs a channel outside 0..1 to a wrapped byte (1.2 to 50), so
// the game's own pictures must never hand it one: the shipped effects,
// sprites and screens, run as the game runs them, send colours whose
// channels lie within (-1/255, 256/255), where wrapping changes nothing.
namespace contenttest {

namespace {

using testing::IsEmpty;

// Long enough for every shipped effect, sprite animation and screen
// animation to have run through its keys; looping ones are cut off there.
constexpr uint32_t kLongest = 12000;
constexpr uint32_t kFrame = 40;

TEST_F(ContentTest, EveryEffectSendsColoursThatPackAsMeant) {
    for (const std::string& file : FilesIn("data/effects")) {
        const core::ptr<effects::Effect> effect = effects::Effect::FromFile(file);
        ASSERT_TRUE(effect) << file;
        core::ptr<effects::Effect> copy(effect->CloneWithText("120"));
        copy->SetPosition(math::Vector2(300, 200));
        copy->Start(false);
        for (uint32_t ms = 0; ms < kLongest && copy->IsAlive(); ms += kFrame) {
            Advance(kFrame);
            copy->Update();
            copy->Draw();
            device_.calls.clear();
        }
        EXPECT_THAT(device_.TakeStrayColours(), IsEmpty()) << file;
    }
}

TEST_F(ContentTest, EverySpriteStateSendsColoursThatPackAsMeant) {
    for (const std::string& file : FilesIn("data/sprites")) {
        const game::Sprite sprite(file);
        for (const std::string& state : AttributesIn(file, "animation", "name")) {
            const core::ptr<game::Sprite> copy(sprite.Clone());
            copy->SetState(state);
            for (uint32_t ms = 0; ms < kLongest / 4; ms += kFrame) {
                Advance(kFrame);
                copy->Update();
                copy->Draw();
                device_.calls.clear();
            }
            EXPECT_THAT(device_.TakeStrayColours(), IsEmpty()) << file << " " << state;
        }
    }
}

class ColourRangeScreensTest : public ScreenTest {};

TEST_F(ColourRangeScreensTest, EveryScreenSendsColoursThatPackAsMeant) {
    AddPlayer("Mara", {});
    for (const std::string& file : ScreenFiles()) {
        Show(file, 0);
        for (uint32_t ms = 0; ms < kLongest / 4; ms += kFrame) {
            Frame(kFrame);
            device_.calls.clear();
        }
        EXPECT_THAT(device_.TakeStrayColours(), IsEmpty()) << file;
    }
}

// The check itself sees a colour through the text mesh that carries it: a
// text whose window colour is over-bright in one channel.
TEST_F(ColourRangeScreensTest, AnOverBrightTextColourIsCaught) {
    TiXmlDocument document;
    document.Parse(R"(<text x="10" y="10" font="sans_20.xml" text="Mara" color_g="1.2"/>)");
    const core::ptr<gui::Window> text =
        gui::WindowFactory::Instance()->Create(document.RootElement());
    ASSERT_TRUE(text);
    text->Draw();
    const std::vector<std::string> strays = device_.TakeStrayColours();
    ASSERT_FALSE(strays.empty());
    EXPECT_EQ(strays.front(), "DrawVertexBuffer 1 1.2 1 1");
}

}  // namespace

}  // namespace contenttest
