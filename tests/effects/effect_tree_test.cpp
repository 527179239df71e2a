/*
 * Tests loading effect trees from XML files and elements. The tests check that each tag maps to
 * its kind, that parents are set, and that broken or foreign files give empty trees. They also
 * cover positioning, starting and stopping with skipped sounds, removal of dead children, and
 * cloning. Shape prints a tree as "Kind@x,y[child child]", so one string comparison checks kinds,
 * positions and structure together. EffectErrors keeps only the lines that begin with "Error", so
 * the loader's other log lines do not disturb the counts.
 */
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "effects/affine_effect.h"
#include "effects/effect.h"
#include "effects/effect_factory.h"
#include "effects/image_effect.h"
#include "effects/particle_emitter.h"
#include "effects/particle_system.h"
#include "effects/sound_effect.h"
#include "effects_fixture.h"
#include "support/log_capture.h"

namespace {

using effects::Effect;
using effectstest::EffectsTest;
using effectstest::Probe;

// The tree as text: each node's kind and position, children in brackets.
std::string Shape(const Effect& node) {
    // The name's form depends on the compiler. With the mangled form named below,
    // "N7effects11ImageEffectE" becomes "11ImageEffectE", then "ImageEffectE", then "ImageEffect".
    std::string name = typeid(node).name();
    // Drop the mangled namespace prefix "N7effects" and the suffix "E".
    name = name.substr(name.find("effects") + 7);
    name = name.substr(name.find_first_not_of("0123456789"));
    name.pop_back();
    // Positions are cut to int, so 3.7 prints as 3.
    std::string text = name + "@" + std::to_string(static_cast<int>(node.GetX())) + "," +
                       std::to_string(static_cast<int>(node.GetY()));
    // A leaf has no brackets, so "Effect@0,0" and "Effect@0,0[...]" stay distinct.
    if (!node.GetChildren().empty()) {
        text += "[";
        for (size_t i = 0; i < node.GetChildren().size(); ++i) {
            text += (i == 0 ? "" : " ") + Shape(*node.GetChildren()[i]);
        }
        text += "]";
    }
    return text;
}

// The cases show what the loader keeps. A sound drops its effect child and its x and y. The
// position and speed elements inside an emitter are not effects and vanish. An unknown tag drops
// its whole subtree, even a valid effect inside it.
TEST_F(EffectsTest, EveryTagOfAFileLoadsIntoItsKind) {
    struct Case {
        const char* body;
        const char* shape;
    };
    const Case cases[] = {
        {"<effect/>", "Effect@0,0"},
        {"<effect><effect x='3' y='4'><effect/></effect></effect>",
         "Effect@0,0[Effect@3,4[Effect@0,0]]"},
        {"<effect><sound x='5' y='6'><effect/></sound></effect>", "Effect@0,0[SoundEffect@0,0]"},
        {"<effect><particle_system x='1' y='2'><emitter/><particle_emitter/></particle_system>"
         "</effect>",
         "Effect@0,0[ParticleSystem@1,2[ParticleEmitter@0,0 ParticleEmitter@0,0]]"},
        {"<effect><affine x='7'><key tm='10'/><image y='8'/></affine></effect>",
         "Effect@0,0[AffineEffect@7,0[ImageEffect@0,8]]"},
        {"<effect><emitter><position x='1'/><speed/><effect/></emitter></effect>",
         "Effect@0,0[ParticleEmitter@0,0[Effect@0,0]]"},
        // Unknown tags, tags in the wrong case and text are skipped.
        {"<effect><Sound/><unknown><effect/></unknown>text<effect/></effect>",
         "Effect@0,0[Effect@0,0]"},
    };
    for (const Case& c : cases) {
        core::ptr<Effect> root = LoadEffect(c.body);
        EXPECT_EQ(c.shape, Shape(*root)) << c.body;
        // Every direct child must point back to the root as its parent.
        for (const core::ptr<Effect>& child : root->GetChildren()) {
            EXPECT_EQ(root.get(), child->GetParent());
        }
    }
}

// The log lines of the effects, without the loader's own.
std::vector<std::string> EffectErrors(const testsupport::LogCapture& log) {
    std::vector<std::string> errors;
    for (const std::string& line : log.Lines()) {
        // Only lines starting with "Error" count, so a line that merely contains the word is
        // ignored.
        if (line.find("Error") == 0) {
            errors.push_back(line);
        }
    }
    return errors;
}

TEST_F(EffectsTest, BrokenFilesGiveEmptyTreesAndOnlyAParseErrorIsLogged) {
    testsupport::LogCapture log;
    // A missing file and a file whose root is not an effect both give an empty tree without an
    // "Error" line.
    EXPECT_TRUE(Effect::FromFile("effects/missing.xml")->GetChildren().empty());
    EXPECT_TRUE(LoadEffect("<other><effect/></other>")->GetChildren().empty());
    EXPECT_TRUE(EffectErrors(log).empty());

    // An unclosed element makes the document fail to parse, which gives an empty tree that is
    // already dead and one error line naming the file.
    core::ptr<Effect> broken = LoadEffect("<effect><effect></effect>");
    EXPECT_TRUE(broken->GetChildren().empty());
    EXPECT_FALSE(broken->IsAlive());
    const std::vector<std::string> errors = EffectErrors(log);
    ASSERT_EQ(1u, errors.size());
    EXPECT_EQ(0u, errors[0].find("Error loading effect: effects/test1.xml : ")) << errors[0];
}

TEST_F(EffectsTest, BeforeRegistrationEveryFileIsEmpty) {
    effects::EffectFactory::Destroy();
    // With no creators registered, every child tag is skipped, yet the root still loads as an
    // empty Effect.
    EXPECT_TRUE(LoadEffect("<effect><effect/><sound/></effect>")->GetChildren().empty());
}

TEST_F(EffectsTest, FromElementReadsPositionAndChildrenOfAnyTag) {
    // FromElement accepts any root tag, reads its x and y, keeps only children with a registered
    // tag, and does not start the tree.
    core::ptr<Effect> effect = Effect::FromElement(
        Element("<under_effect x='12' y='-3'><effect x='1'/><frame/></under_effect>"));
    EXPECT_EQ("Effect@12,-3[Effect@1,0]", Shape(*effect));
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(EffectsTest, SetPositionGivesTheWholeTreeOnePoint) {
    core::ptr<Effect> root = LoadEffect(
        "<effect><effect x='3' y='4'><image x='9' y='9'/></effect><emitter x='1'/>"
        "</effect>");
    // Every node takes the one point in place of its own, so 3,4 and 9,9 both become 100,50 rather
    // than being offset.
    root->SetPosition(math::Vector2(100, 50));
    EXPECT_EQ("Effect@100,50[Effect@100,50[ImageEffect@100,50] ParticleEmitter@100,50]",
              Shape(*root));
}

TEST_F(EffectsTest, StartStopsAtSkippedSoundsAndStopReachesEveryNode) {
    core::ptr<Effect> root =
        LoadEffect("<effect><image/><sound sample='a.wav'/><effect><image/></effect></effect>");
    // Start(true) leaves the sound inactive while every other node, down to the grandchild image,
    // is started.
    root->Start(true);
    const auto& children = root->GetChildren();
    EXPECT_TRUE(root->IsActive());
    EXPECT_TRUE(children[0]->IsActive());
    EXPECT_FALSE(children[1]->IsActive());
    EXPECT_TRUE(children[2]->GetChildren()[0]->IsActive());

    // The skipped sound is dropped at the next update; the rest runs on.
    root->UpdateAt(1000);
    EXPECT_EQ("Effect@0,0[ImageEffect@0,0 Effect@0,0[ImageEffect@0,0]]", Shape(*root));

    // Stop reaches the grandchild image too. After the sound was removed, that grandchild sits
    // under index 1.
    root->Stop();
    EXPECT_FALSE(root->IsActive());
    EXPECT_FALSE(root->GetChildren()[1]->GetChildren()[0]->IsActive());
    // Stopped images die, and the containers collapse with them in one pass.
    root->UpdateAt(1000);
    EXPECT_FALSE(root->IsAlive());
}

// The root lives on the stack. AddChild takes raw pointers, and the root's references are released
// as children are removed.
TEST_F(EffectsTest, DeadChildrenLeaveAfterThePassInTheOrderFound) {
    std::vector<std::string> log;
    Effect root;
    Probe* a = new Probe("a", log);
    Probe* b = new Probe("b", log);
    Probe* c = new Probe("c", log);
    Probe* d = new Probe("d", log);
    for (Probe* p : {a, b, c, d}) {
        root.AddChild(p);
    }
    root.Start(false);
    EXPECT_EQ((std::vector<std::string>{"a start", "b start", "c start", "d start"}), log);
    log.clear();

    // c and a die; a child held elsewhere outlives its removal.
    core::ptr<Effect> kept(a);
    c->alive = false;
    a->alive = false;
    // All four children update before any dead one is removed, and the survivors b and d keep
    // their order.
    root.UpdateAt(42);
    EXPECT_EQ(
        (std::vector<std::string>{"a update 42", "b update 42", "c update 42", "d update 42"}),
        log);
    ASSERT_EQ(2u, root.GetChildren().size());
    EXPECT_EQ(b, root.GetChildren()[0].get());
    EXPECT_EQ(d, root.GetChildren()[1].get());
    EXPECT_EQ(1, kept.UseCount());
    EXPECT_EQ(nullptr, kept->GetParent());
    EXPECT_EQ(&root, b->GetRoot());
    EXPECT_EQ(&root, root.GetRoot());

    log.clear();
    root.Draw();
    EXPECT_EQ((std::vector<std::string>{"b draw", "d draw"}), log);
}

TEST_F(EffectsTest, CloneCopiesTheTreeAndPositionButNotTheStart) {
    core::ptr<Effect> root = LoadEffect(
        "<effect><effect x='3' y='4'><affine><key tm='100'/></affine></effect></effect>");
    root->SetPosition(math::Vector2(20, 30));
    root->Start(false);
    // The copy keeps shape and position but is not started, has no parent, and its children are
    // new objects whose parent is the copy.
    core::ptr<Effect> copy(root->Clone());
    EXPECT_EQ(Shape(*root), Shape(*copy));
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(nullptr, copy->GetParent());
    EXPECT_NE(root->GetChildren()[0].get(), copy->GetChildren()[0].get());
    EXPECT_EQ(copy.get(), copy->GetChildren()[0]->GetParent());

    // With the tree shown, which has no text node, CloneWithText gives the same shape as Clone.
    core::ptr<Effect> text_copy(root->CloneWithText("1200"));
    EXPECT_EQ(Shape(*root), Shape(*text_copy));
}

}  // namespace
