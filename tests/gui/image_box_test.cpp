/*
 * Checks that an ImageBox shows the image child whose key matches the context value named by its
 * value_key, whether that value is an integer, text or a boolean. Images() gives every box the
 * same children, and each step sets the value and then reads back Pictures(), which names each
 * texture drawn.
 */
#include "gui/image_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::ImageBox;
using Strings = std::vector<std::string>;

class ImageBoxTest : public WidgetTest {
protected:
    ImageBoxTest() {
        ImageBox::Register();
        // Every texture the images name gets a Picture, so the chosen image shows up by its path.
        for (const char* name : {"none", "one", "two", "two_again", "three", "yes"}) {
            Picture(std::string("gfx/") + name + ".png");
        }
    }

    // Key '' stands for an unset value, key '2' appears twice, and the last image has no key at
    // all.
    static std::string Images() {
        return "<image key='' texture='gfx/none.png'/><image key='1' texture='gfx/one.png'/>"
               "<image key='2' texture='gfx/two.png'/><image key='3' texture='gfx/three.png'/>"
               "<image key='2' texture='gfx/two_again.png'/>"
               "<image key='true' texture='gfx/yes.png'/><image texture='gfx/one.png'/>";
    }
};

TEST_F(ImageBoxTest, TheBoundValueChoosesThePicture) {
    Show("<gui><imagebox id='medal' x='10' y='20' w='64' h='64' value_key='medal'>" + Images() +
         "</imagebox></gui>");
    // The keyless image is reported once for this box.
    EXPECT_EQ(LinesStartingWith("ImageBox #medal: an image without a key").size(), 1u);
    struct Step {
        const char* what;
        core::Value value;
        const char* shown;
    };
    const Step steps[] = {
        // Nothing stored yet: the picture keyed "".
        {"unset", core::Value(), "gfx/none.png 1"},
        {"integer 3", core::Value(3), "gfx/three.png 1"},
        // The later of two pictures of a key.
        {"integer 2", core::Value(2), "gfx/two_again.png 1"},
        // No picture of that key: the last one stays.
        {"integer 7", core::Value(7), "gfx/two_again.png 1"},
        {"text 1", core::Value("1"), "gfx/one.png 1"},
        {"true", core::Value(true), "gfx/yes.png 1"},
        {"the same again", core::Value(true), "gfx/yes.png 1"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        core::Context::Instance()->Set("medal", step.value);
        EXPECT_EQ(Pictures(), Strings({step.shown}));
    }
    EXPECT_EQ(device_.tiles.at(0).rect.left, 10.0f);
    // The tile covers the box: bottom 84 is y 20 plus h 64.
    EXPECT_EQ(device_.tiles.at(0).rect.bottom, 84.0f);
}

// The bound box starts on the picture for 1, and 'unmatched' has no '' image, so its unset value
// shows nothing.
TEST_F(ImageBoxTest, APictureShowsFromTheStartAndOnlyOnAMatch) {
    core::Context::Instance()->Set("medal", core::Value(1));
    Show("<gui><imagebox id='bound' value_key='medal'>" + Images() +
         "</imagebox><imagebox id='free'>" + Images() +
         "</imagebox><imagebox id='unmatched' value_key='nothing'>"
         "<image key='1' texture='gfx/one.png'/></imagebox></gui>");
    // A box without a key shows the picture keyed ""; one whose value names
    // no picture shows none.
    EXPECT_EQ(Pictures(), Strings({"gfx/one.png 1", "gfx/none.png 1"}));
    // Setting the empty key in the context leaves the free box on its '' picture rather than
    // switching it to three.
    core::Context::Instance()->Set("", core::Value(3));
    EXPECT_EQ(Pictures(), Strings({"gfx/one.png 1", "gfx/none.png 1"}));
}

}  // namespace
}  // namespace guitest
