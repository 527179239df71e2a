/*
 * Tests for the sprite and text kinds of effect, read from small files that the fixture writes and
 * drawn through a recording renderer that keeps its calls as strings. The sprite tests check that
 * clones of a sprite effect share one Sprite while each draws its tile at its own position. They
 * also check that the sprite outlives the template for as long as a copy holds it. The text tests
 * set up a bitmap font and a localization file. They then check the mesh width, the alignment as
 * the translation in the world matrix, and whether CloneWithText replaces or shares the template's
 * mesh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/sprite_effect.h"
#include "effects/text_effect.h"
#include "effects_fixture.h"
#include "i18n/localization.h"
#include "render/font_manager.h"
#include "render/texture_manager.h"

// The sprite and text kinds, read from small effect files.
namespace {

using effects::Effect;
using effectstest::EffectsTest;

// Keeps the calls that begin with prefix. rfind starting at position 0 can only match at the
// start, so a call that merely contains the prefix further on is not counted.
std::vector<std::string> CallsStartingWith(const std::vector<std::string>& calls,
                                           const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        if (call.rfind(prefix, 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

TEST_F(EffectsTest, SpriteEffectCopiesShareOneSpriteEachDrawnAtItsOwnCorner) {
    dir_.Write("sprites/ball.xml",
               "<sprite w='10' h='8'><animation name='idle' default='1' loop='1'>"
               "<frame length='50'/><frame length='50'/></animation></sprite>");
    // The root holds one sprite child, and that child is the template for the copies below.
    core::ptr<Effect> root = LoadEffect("<effect><sprite filename='sprites/ball.xml'/></effect>");
    ASSERT_EQ(root->GetChildren().size(), 1u);
    const core::ptr<Effect>& templ = root->GetChildren()[0];
    auto* sprite_effect = dynamic_cast<effects::SpriteEffect*>(templ.get());
    ASSERT_NE(sprite_effect, nullptr);
    ASSERT_TRUE(sprite_effect->GetSprite());

    core::ptr<Effect> left(templ->Clone());
    // On a sprite effect, CloneWithText makes a copy just as Clone does: the text plays no part in
    // what it draws.
    core::ptr<Effect> right(templ->CloneWithText("ignored"));
    left->Start(false);
    right->Start(false);
    left->SetPosition(math::Vector2(0, 0));
    right->SetPosition(math::Vector2(100, 0));
    left->Update();
    EXPECT_TRUE(left->IsAlive());
    renderer_.calls.clear();
    left->Draw();
    right->Draw();
    // The tile takes the sprite's w and h, 10 by 8. At x 0 it spans 0 to 10, and at x 100 it spans
    // 100 to 110.
    EXPECT_EQ(CallsStartingWith(renderer_.calls, "DrawTile 0 0 10 8").size(), 1u);
    EXPECT_EQ(CallsStartingWith(renderer_.calls, "DrawTile 100 0 110 8").size(), 1u);

    const core::ptr<game::Sprite> shared = sprite_effect->GetSprite();
    // Both copies hold the same Sprite object, so the sprite lives while either of them is held.
    EXPECT_EQ(dynamic_cast<effects::SpriteEffect&>(*right).GetSprite().get(), shared.get());
    left.reset();
    root.reset();
    renderer_.calls.clear();
    right->Draw();  // the last copy still holds the sprite
    EXPECT_EQ(CallsStartingWith(renderer_.calls, "DrawTile").size(), 1u);
    right->Stop();
    // After Stop the copy is no longer alive, without needing an update.
    EXPECT_FALSE(right->IsAlive());
}

TEST_F(EffectsTest, ASpriteEffectWithoutASpriteDrawsNothingButLives) {
    // Neither a sprite with no filename nor one naming a missing file breaks the load. Both
    // children are kept and draw no tile.
    core::ptr<Effect> root =
        LoadEffect("<effect><sprite/><sprite filename='sprites/missing.xml'/></effect>");
    root->Start(false);
    renderer_.calls.clear();
    root->Update();
    root->Draw();
    EXPECT_TRUE(CallsStartingWith(renderer_.calls, "DrawTile").empty());
    EXPECT_EQ(root->GetChildren().size(), 2u);
}

// A font whose "A" advances 5 pixels and whose "1", "2" and "0" advance 4,
// and a language in which the key "greeting" reads "AA".
class TextEffectTest : public EffectsTest {
protected:
    TextEffectTest() {
        // A text's width is the sum of its characters' xadvance values: "AA" gives 5 + 5 = 10, and
        // "1200" gives 4 × 4 = 16.
        dir_.Write("fonts/small.xml",
                   "<font filename='small.png'><char id='65' w='4' h='6' xadvance='5'/><char "
                   "id='48' w='3' h='6' "
                   "xadvance='4'/><char id='49' w='3' h='6' xadvance='4'/>"
                   "<char id='50' w='3' h='6' xadvance='4'/></font>");
        // The message has spaces around "AA", yet the width checked below is 10, so the spaces add
        // no width.
        dir_.Write("i18n/en.xml",
                   "<localization><messages><m key='greeting' msg=' AA '/></messages>"
                   "</localization>");
        // A text's font attribute, such as "small.xml", is looked up in this folder.
        render::FontManager::Instance()->SetFolder("fonts/");
        core::Localization::Instance()->Load("i18n/en.xml");
    }
    // Destroying these singletons keeps this folder, the loaded fonts and the messages from
    // reaching later tests.
    ~TextEffectTest() override {
        render::FontManager::Destroy();
        render::TextureManager::Destroy();
        core::Localization::Destroy();
    }
    effects::TextEffect& Text(const core::ptr<Effect>& root) {
        // at(0) throws when the root has no child, instead of reading past the end.
        return dynamic_cast<effects::TextEffect&>(*root->GetChildren().at(0));
    }
    // Where the mesh is drawn from: the translation of the world move.
    std::vector<std::string> Moves() const {
        return CallsStartingWith(renderer_.calls, "MultiplyWorld");
    }
};

TEST_F(TextEffectTest, LocalizedTextIsAlignedOnThePosition) {
    struct Case {
        const char* element;
        float width;
        const char* move;
    };
    // With align left the text starts at x. With right it starts at x minus the width (100 - 10 =
    // 90), and with middle at x minus half the width (95). With no align it lands where middle
    // puts it. The text attribute wins over a body "A". A body is used as a key when there is no
    // attribute. An unknown text such as "A" shows as it is, 5 wide.
    const Case cases[] = {
        {"<text font='small.xml' text='greeting' align='left' x='100' y='7'/>", 10,
         "MultiplyWorld 1 0 0 100 0 1 0 7 0 0 1 0 0 0 0 1"},
        {"<text font='small.xml' text='greeting' align='right' x='100' y='7'/>", 10,
         "MultiplyWorld 1 0 0 90 0 1 0 7 0 0 1 0 0 0 0 1"},
        {"<text font='small.xml' text='greeting' align='middle' x='100' y='7'/>", 10,
         "MultiplyWorld 1 0 0 95 0 1 0 7 0 0 1 0 0 0 0 1"},
        {"<text font='small.xml' text='greeting' x='100' y='7'>A</text>", 10,
         "MultiplyWorld 1 0 0 95 0 1 0 7 0 0 1 0 0 0 0 1"},
        {"<text font='small.xml' align='left' x='100'>greeting</text>", 10,
         "MultiplyWorld 1 0 0 100 0 1 0 0 0 0 1 0 0 0 0 1"},
        {"<text font='small.xml' align='left' text='A'/>", 5,
         "MultiplyWorld 1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1"},
    };
    for (const Case& c : cases) {
        core::ptr<Effect> root = LoadEffect(std::string("<effect>") + c.element + "</effect>");
        root->Start(false);
        ASSERT_TRUE(Text(root).GetMesh()) << c.element;
        EXPECT_EQ(Text(root).GetMesh()->width, c.width) << c.element;
        renderer_.calls.clear();
        root->Draw();
        // Each draw is exactly four calls: push, move by the translation (the 4th and 8th numbers
        // of the matrix), draw the vertex buffer, pop.
        ASSERT_EQ(renderer_.calls.size(), 4u) << c.element;
        EXPECT_EQ(renderer_.calls[0], "PushWorld");
        EXPECT_EQ(renderer_.calls[1], c.move) << c.element;
        EXPECT_EQ(renderer_.calls[2].rfind("DrawVertexBuffer ", 0), 0u);
        EXPECT_EQ(renderer_.calls[3], "PopWorld");
    }
}

TEST_F(TextEffectTest, NothingToShowWithoutAFontOrAText) {
    // A missing font or a missing text both leave no mesh and no draw calls, yet the effect stays
    // alive.
    for (const char* element : {"<text text='greeting'/>", "<text font='small.xml'/>"}) {
        core::ptr<Effect> root = LoadEffect(std::string("<effect>") + element + "</effect>");
        root->Start(false);
        EXPECT_FALSE(Text(root).GetMesh()) << element;
        renderer_.calls.clear();
        root->Draw();
        EXPECT_TRUE(renderer_.calls.empty()) << element;
        EXPECT_TRUE(root->GetChildren()[0]->IsAlive()) << element;
    }
}

TEST_F(TextEffectTest, CopiesWithATextShowItAsGivenAndOthersShareTheMesh) {
    core::ptr<Effect> root = LoadEffect(
        "<effect><effect><text font='small.xml' text='greeting' align='left'/></effect></effect>");
    const effects::TextEffect& source =
        dynamic_cast<effects::TextEffect&>(*root->GetChildren()[0]->GetChildren()[0]);

    // The given text is shown as it is, with no lookup: four digits at 4 pixels each make 16.
    core::ptr<Effect> score(root->CloneWithText("1200"));
    const auto& score_text =
        dynamic_cast<effects::TextEffect&>(*score->GetChildren()[0]->GetChildren()[0]);
    EXPECT_EQ(score_text.GetMesh()->width, 16.0f);  // not looked up: four digits
    EXPECT_EQ(source.GetMesh()->width, 10.0f);      // the template keeps its message

    // An empty text acts like no text: the copy shares the template's mesh, as Clone does, and
    // keeps its alignment.
    core::ptr<Effect> same(root->CloneWithText(""));
    core::ptr<Effect> plain(root->Clone());
    for (const core::ptr<Effect>& copy : {same, plain}) {
        const auto& text =
            dynamic_cast<effects::TextEffect&>(*copy->GetChildren()[0]->GetChildren()[0]);
        EXPECT_EQ(text.GetMesh().get(), source.GetMesh().get());
        EXPECT_EQ(text.GetAlign(), effects::TextEffect::kLeft);
    }
}

}  // namespace
