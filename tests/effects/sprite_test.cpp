/*
 * Tests for game::Sprite, loaded from sprite files that the fixture writes under new names and
 * drawn through the recording renderer. The fixture's Draw clears the recorded calls and tile
 * colours, draws, and then turns each DrawTile call into its rectangle and a colour name, pairing
 * calls with colours in order. The tests cover states and their defaults, frame timing against the
 * fixture clock, child sprites, key-frame transforms and per-copy time shifts. They also cover
 * broken and self-naming files, and the under and over effects a state runs. Time moves with
 * SetTime, usually followed by Update before a draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/clock.h"
#include "effects/sprite.h"
#include "effects/sprite_state.h"
#include "effects_fixture.h"
#include "math/random.h"
#include "support/log_capture.h"

// Sprites read from small files, drawn through the recording device.
namespace {

using effectstest::EffectsTest;
using game::Sprite;

// Frames are told apart by their colour: red, green, blue.
const math::Color kRed(1, 0, 0, 1);
const math::Color kGreen(0, 1, 0, 1);
const math::Color kBlue(0, 0, 1, 1);

class SpriteTest : public EffectsTest {
protected:
    // A sprite loaded from its own file holding the given "sprite" body.
    core::ptr<Sprite> Load(const std::string& attributes, const std::string& body) {
        // count_ gives each file a new name (s0.xml, s1.xml, and so on), so no sprite ever reads
        // another one's file.
        const std::string name = "sprites/s" + std::to_string(count_++) + ".xml";
        dir_.Write(name, "<sprite " + attributes + ">" + body + "</sprite>");
        return core::ptr<Sprite>(new Sprite(name));
    }
    // The rectangles and colours of the tiles of one draw.
    std::vector<std::string> Draw(Sprite& sprite) {
        renderer_.calls.clear();
        renderer_.tile_colours.clear();
        sprite.Draw();
        return Tiles();
    }
    std::vector<std::string> Tiles() const {
        std::vector<std::string> tiles;
        size_t colour = 0;
        for (const std::string& call : renderer_.calls) {
            if (call.rfind("DrawTile ", 0) == 0) {
                // tile_colours has one entry per DrawTile, in call order, so the running index
                // pairs each tile with its colour.
                const math::Color& c = renderer_.tile_colours[colour++];
                // Keeps the text between "DrawTile " (9 characters) and the last space, which
                // drops the call's final field and leaves the rectangle.
                tiles.push_back(call.substr(9, call.rfind(' ') - 9) + " " + Name(c));
            }
        }
        return tiles;
    }
    // Only pure red, green and blue get a name, whatever the alpha. Every other colour, white
    // included, reads "white".
    static std::string Name(const math::Color& c) {
        if (c.r == 1 && c.g == 0 && c.b == 0)
            return "red";
        if (c.r == 0 && c.g == 1 && c.b == 0)
            return "green";
        if (c.r == 0 && c.g == 0 && c.b == 1)
            return "blue";
        return "white";
    }

    int count_ = 0;
};

// An idle loop of red then green and a one-shot blue pop of 500 ms.
const char kStates[] =
    "<animation name='idle' default='true' loop='true'>"
    "  <frame color='ff0000' length='100'/><frame color='00ff00' length='100'/></animation>"
    "<animation name='pop'><frame color='0000ff' length='500'/></animation>";

// The idle loop is 100 ms red then 100 ms green, so at 1150 it shows the green frame. The pop set
// at 1150 lasts 500 ms and so runs until 1650.
TEST_F(SpriteTest, StatesSwitchDrawTheirFramesAndAFinishedStateReturnsToTheDefault) {
    core::ptr<Sprite> sprite = Load("x='10' y='20' w='40' h='20'", kStates);
    EXPECT_EQ(Draw(*sprite), std::vector<std::string>{"10 20 50 40 red"});
    SetTime(1150);
    EXPECT_EQ(Draw(*sprite), std::vector<std::string>{"10 20 50 40 green"});

    sprite->SetState("pop");
    EXPECT_EQ(Draw(*sprite), std::vector<std::string>{"10 20 50 40 blue"});
    SetTime(1650);  // exactly its length: not finished yet
    sprite->Update();
    EXPECT_EQ(Draw(*sprite), std::vector<std::string>{"10 20 50 40 blue"});
    SetTime(1651);
    sprite->Update();
    // One millisecond past the pop's length, Update ends the pop and returns to the default, idle,
    // which restarts from its red frame.
    EXPECT_EQ(sprite->GetCurrent()->GetName(), "idle");
    EXPECT_EQ(Draw(*sprite), std::vector<std::string>{"10 20 50 40 red"});  // restarted

    SetTime(1751);
    sprite->SetState("idle");  // the state already shown starts again
    EXPECT_EQ(Draw(*sprite), std::vector<std::string>{"10 20 50 40 red"});
    sprite->SetState("gone");  // unknown names change nothing
    EXPECT_EQ(sprite->GetCurrent()->GetName(), "idle");
}

TEST_F(SpriteTest, DefaultsAndNamesDecideWhatIsShown) {
    struct Case {
        const char* what;
        const char* body;
        const char* set_state;
        std::vector<std::string> drawn;
    };
    // With no default nothing is drawn until a state is set. The empty name acts as an unknown
    // name and changes nothing. Of two defaults, or of two states with one name, the later wins.
    // Frames outside an animation are ignored.
    const Case cases[] = {
        {"no default draws nothing",
         "<animation name='a'><frame color='ff0000'/></animation>",
         "",
         {}},
        {"set state shows it from its first frame",
         "<animation name='a'><frame color='ff0000'/></animation>",
         "a",
         {"0 0 4 4 red"}},
        {"the later default wins",
         "<animation name='a' default='1'><frame color='ff0000'/></animation>"
         "<animation name='b' default='1'><frame color='00ff00'/></animation>",
         "",
         {"0 0 4 4 green"}},
        {"the later of one name replaces the earlier",
         "<animation name='a'><frame color='ff0000'/></animation>"
         "<animation name='a'><frame color='0000ff'/></animation>",
         "a",
         {"0 0 4 4 blue"}},
        {"a state without frames draws no tile", "<animation name='a' default='1'/>", "", {}},
        {"other tags are ignored", "<frame color='ff0000'/><junk/>", "", {}},
    };
    for (const Case& c : cases) {
        core::ptr<Sprite> sprite = Load("w='4' h='4'", c.body);
        sprite->SetState(c.set_state);
        EXPECT_EQ(Draw(*sprite), c.drawn) << c.what;
    }
}

TEST_F(SpriteTest, ChildrenDrawOverTheParentFollowItsStatesAndItsCorner) {
    core::ptr<Sprite> sprite =
        Load("w='10' h='10'",
             "<animation name='idle' default='1'><frame color='ff0000'/></animation>"
             "<animation name='hit'><frame color='0000ff'/></animation>"
             "<sprite w='4' h='2'>"
             "  <animation name='idle' default='1'><frame color='00ff00'/></animation>"
             "  <animation name='hit'><frame color='ffffff'/></animation>"
             "  <animation name='solo'><frame color='0000ff'/></animation></sprite>");
    // MoveTo places the parent's corner, and the child draws at that same corner with its own 4 by
    // 2 size.
    sprite->MoveTo(100, 50);
    EXPECT_EQ(Draw(*sprite),
              (std::vector<std::string>{"100 50 110 60 red", "100 50 104 52 green"}));

    sprite->SetState("solo");  // the parent lacks it: the child keeps its own
    EXPECT_EQ(Draw(*sprite),
              (std::vector<std::string>{"100 50 110 60 red", "100 50 104 52 green"}));
    // Both parent and child have "hit", so the child follows it to its white frame.
    sprite->SetState("hit");
    EXPECT_EQ(Draw(*sprite),
              (std::vector<std::string>{"100 50 110 60 blue", "100 50 104 52 white"}));
    // SetSize changes only the parent's rectangle (100 to 120). The child keeps its 4 by 2.
    sprite->SetSize(math::Vector2(20, 20));
    EXPECT_EQ(Draw(*sprite),
              (std::vector<std::string>{"100 50 120 70 blue", "100 50 104 52 white"}));
}

TEST_F(SpriteTest, AKeyFrameAnimationTurnsAndTintsTheFrameAboutTheCentreAndDecidesLooping) {
    core::ptr<Sprite> sprite = Load(
        "x='10' y='10' w='20' h='40'",
        "<animation name='spin' default='1'><frame color='ff0000' length='10'/>"
        "<affine loop='true'>"
        "<key tm='0'><scale x='1' y='1'/><color value='ffffff80'/></key>"
        "<key tm='100'><scale x='1' y='1'/><color value='ffffff80'/></key></affine></animation>");
    Draw(*sprite);
    // Nine calls. The three world moves translate to the frame's centre (10 + 20 / 2 = 20, 10 + 40
    // / 2 = 30), apply the key's transform, and translate back. The key colour ffffff80 gives a
    // modulation with alpha 0.5. The tile is drawn, then the world and the modulation are popped
    // in that order.
    ASSERT_EQ(renderer_.calls.size(), 9u);
    EXPECT_EQ(renderer_.calls[0], "PushWorld");
    EXPECT_EQ(renderer_.calls[1], "MultiplyWorld 1 0 0 20 0 1 0 30 0 0 1 0 0 0 0 1");
    EXPECT_EQ(renderer_.calls[2].substr(0, 13), "MultiplyWorld");
    EXPECT_EQ(renderer_.calls[3], "MultiplyWorld 1 0 0 -20 0 1 0 -30 0 0 1 0 0 0 0 1");
    EXPECT_EQ(renderer_.calls[4], "PushModulation");
    EXPECT_EQ(renderer_.calls[5].substr(0, 23), "ModulateColor 1 1 1 0.5");
    EXPECT_EQ(renderer_.calls[6].substr(0, 20), "DrawTile 10 10 30 50");
    EXPECT_EQ(renderer_.calls[7], "PopWorld");
    EXPECT_EQ(renderer_.calls[8], "PopModulation");

    // The frames alone would end after 10 ms; the looping keys keep the state.
    sprite->SetState("spin");
    SetTime(5000);
    sprite->Update();
    EXPECT_TRUE(sprite->GetCurrent()->IsLooping());
    // The state's length, 100, comes from the looping keys rather than from the frames' 10 ms.
    EXPECT_EQ(sprite->GetCurrent()->GetLength(), 100u);
}

TEST_F(SpriteTest, CopiesDrawAShiftOfTheirOwnWithinTheLargestShift) {
    // A fixed seed makes the drawn shifts the same on every run.
    math::Random::Instance()->Seed(7);
    core::ptr<Sprite> shifted = Load("max_shift='300'", kStates);
    core::ptr<Sprite> plain = Load("", kStates);
    std::vector<int32_t> shifts;
    for (int i = 0; i < 50; ++i) {
        // Each clone of a sprite with max_shift draws its own shift within 0 to 300. Without
        // max_shift the shift is 0. The min differing from the max shows that the draws vary.
        core::ptr<Sprite> copy(shifted->Clone());
        shifts.push_back(copy->GetTimeShift());
        EXPECT_EQ(core::ptr<Sprite>(plain->Clone())->GetTimeShift(), 0);
    }
    EXPECT_GE(*std::min_element(shifts.begin(), shifts.end()), 0);
    EXPECT_LE(*std::max_element(shifts.begin(), shifts.end()), 300);
    EXPECT_NE(*std::min_element(shifts.begin(), shifts.end()),
              *std::max_element(shifts.begin(), shifts.end()));

    // A copy has states of its own and starts in the template's state.
    core::ptr<Sprite> copy(plain->Clone());
    // The copy's current state is a separate object, so moving the template to "pop" leaves the
    // copy in idle.
    EXPECT_NE(copy->GetCurrent().get(), plain->GetCurrent().get());
    EXPECT_EQ(copy->GetCurrent()->GetName(), "idle");
    plain->SetState("pop");
    EXPECT_EQ(copy->GetCurrent()->GetName(), "idle");
}

TEST_F(SpriteTest, BrokenFilesGiveEmptySprites) {
    testsupport::LogCapture log;
    dir_.Write("sprites/broken.xml", "<sprite><animation></sprite>");
    dir_.Write("sprites/other.xml", "<picture/>");
    // Malformed XML, a root other than "sprite", and a missing file each give a sprite with no
    // states. Such a sprite ignores SetState and Update and draws nothing.
    for (const char* name : {"sprites/broken.xml", "sprites/other.xml", "sprites/missing.xml"}) {
        Sprite sprite{std::string(name)};
        sprite.SetState("idle");
        sprite.Update();
        EXPECT_TRUE(Draw(sprite).empty()) << name;
        EXPECT_TRUE(sprite.GetStates().empty()) << name;
    }
    // Only the malformed file is counted here: its error line appears exactly once.
    const auto broken = std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) {
        return l.rfind("Error loading sprite: sprites/broken.xml : ", 0) == 0;
    });
    EXPECT_EQ(broken, 1);
}

// A file that names itself through a state's sprite effect, directly or round
// a cycle, is read once more at most: the copy inside stays empty.
TEST_F(SpriteTest, FilesNamingThemselvesAreReadOnceWithALogLine) {
    // Builds a sprite whose default state's under effect loads the sprite file it is given.
    const auto naming = [](const std::string& file) {
        return "<sprite><animation name='a' default='1'><under_effect><sprite filename='" + file +
               "'/></under_effect></animation></sprite>";
    };
    dir_.Write("sprites/self.xml", naming("sprites/self.xml"));
    dir_.Write("sprites/ping.xml", naming("sprites/pong.xml"));
    dir_.Write("sprites/pong.xml", naming("sprites/ping.xml"));
    for (const char* name : {"sprites/self.xml", "sprites/ping.xml"}) {
        testsupport::LogCapture log;
        Sprite sprite{std::string(name)};
        // The outer sprite keeps its one state. The nested load of the same file, whether direct
        // or by way of ping, pong and ping again, gives an empty sprite instead of loading on.
        EXPECT_EQ(sprite.GetStates().size(), 1u) << name;
        const std::string line =
            "Sprite " + std::string(name) + " names itself; that copy of it stays empty";
        // Each cycle is logged once, with the outer file's name.
        EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), line), 1) << name;
        // Drawing still has to work with the empty inner copy.
        Draw(sprite);
    }
}

// A state's effects: an image under the frame and a click over it.
class SpriteEffectsTest : public SpriteTest {
protected:
    SpriteEffectsTest() {
        UseRecordingAudio();
        dir_.Write("sfx/click.wav", "CLICK");
    }
    core::ptr<Sprite> LoadWithEffects() {
        // A 20 by 10 sprite at the origin whose idle state has a 4 by 4 image under its frame and
        // a click sound over it.
        return Load("x='0' y='0' w='20' h='10'",
                    "<animation name='idle' default='1' loop='1'><frame color='ff0000'/>"
                    "<under_effect><image w='4' h='4'/></under_effect>"
                    "<over_effect><sound sample='click.wav'/></over_effect></animation>");
    }
};

TEST_F(SpriteEffectsTest, ATemplateStaysSilentAndEveryCopyRunsItsEffectsOnceDrawn) {
    core::ptr<Sprite> sprite = LoadWithEffects();
    EXPECT_TRUE(audio_calls_.empty());  // loading plays nothing
    // Neither loading nor cloning starts the state's effects; only drawing does.
    core::ptr<Sprite> copy(sprite->Clone());
    EXPECT_TRUE(audio_calls_.empty());

    // Image centred on the sprite, under the frame; the click starts once.
    const std::vector<std::string> drawn{"8 3 12 7 white", "0 0 20 10 red"};
    // Centring the 4 by 4 image on 20 by 10 gives (20 - 4) / 2 = 8 and (10 - 4) / 2 = 3, so it
    // spans 8 3 to 12 7. It is drawn before the red tile because it sits under the frame.
    EXPECT_EQ(Draw(*copy), drawn);
    EXPECT_EQ(audio_calls_, std::vector<std::string>{"play CLICK -1.000000 on 0"});
    SetTime(1100);
    EXPECT_EQ(Draw(*copy), drawn);  // the image lives on
    EXPECT_EQ(audio_calls_.size(), 1u);

    EXPECT_EQ(Draw(*sprite), drawn);  // the template starts its own when drawn
    // The template's own click gets channel 1, apart from the copy's channel 0.
    EXPECT_EQ(audio_calls_.back(), "play CLICK -1.000000 on 1");
    EXPECT_EQ(audio_calls_.size(), 2u);
}

TEST_F(SpriteEffectsTest, HiddenEffectsAreNeitherStartedNorDrawnAndChildrenKeepTheirs) {
    core::ptr<Sprite> sprite = LoadWithEffects();
    // While hidden only the frame is drawn and the sound is not started. After unhiding, the next
    // draw starts the effects.
    sprite->HideEffects(true);
    EXPECT_EQ(Draw(*sprite), std::vector<std::string>{"0 0 20 10 red"});
    EXPECT_TRUE(audio_calls_.empty());
    sprite->HideEffects(false);
    EXPECT_EQ(Draw(*sprite), (std::vector<std::string>{"8 3 12 7 white", "0 0 20 10 red"}));
    EXPECT_EQ(audio_calls_.size(), 1u);

    core::ptr<Sprite> parent =
        Load("w='20' h='10'",
             "<animation name='idle' default='1'><frame color='ff0000'/>"
             "<under_effect><image w='4' h='4'/></under_effect></animation>"
             "<sprite w='4' h='4'><animation name='idle' default='1'><frame color='00ff00'/>"
             "<under_effect><image w='2' h='2'/></under_effect></animation></sprite>");
    // Hiding the parent's effects leaves the child's alone. The child's 2 by 2 image, centred in 4
    // by 4 at 1 1 to 3 3, is still drawn under the child's green frame, after the parent's red
    // tile.
    parent->HideEffects(true);
    EXPECT_EQ(Draw(*parent),
              (std::vector<std::string>{"0 0 20 10 red", "1 1 3 3 white", "0 0 4 4 green"}));
}

}  // namespace
