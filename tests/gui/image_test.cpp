/*
 * Checks how an Image draws: one tile stretched over its rect, tinted by the element's colour, and
 * plain when its picture is missing. Scripts can only write its texture, and an atlas view draws
 * one piece per cell it spans. A style replaces both the tile and the size, and the image's filter
 * mode is set around its tile and put back afterwards. Each case shows a fresh screen and inspects
 * the recorded device calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/image.h"
#include "render/render.h"
#include "render/tile.h"
#include "script/engine.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::Image;

class ImageTest : public WidgetTest {
protected:
    ImageTest() {
        Picture("gfx/sky.png");
        Picture("gfx/cells/left.png");
        Picture("gfx/cells/right.png");
    }
    // Each line reads left, top, right, bottom, then the four parts of the colour, then whether a
    // texture was bound. For example, x 100, y 50, w 200, h 100 gives 100 50 300 150.
    std::vector<std::string> Tiles() { return CallsStartingWith(Drawn(), "DrawTile"); }
};

TEST_F(ImageTest, ATileIsStretchedOverTheWindowAndAMissingPictureIsAPlainRectangle) {
    struct Case {
        const char* attributes;
        std::string drawn;
    };
    // An alpha of hex 80 is 128/255, printed as 0.501961. gfx/none.png has no Picture, so that
    // tile is plain.
    const Case cases[] = {
        {"color='ff0000'", "DrawTile 100 50 300 150 colour 1 0 0 1 plain"},
        {"texture='gfx/sky.png'", "DrawTile 100 50 300 150 colour 1 1 1 1 textured"},
        {"texture='gfx/sky.png' color='00ff0080'",
         "DrawTile 100 50 300 150 colour 0 1 0 0.501961 textured"},
        {"texture='gfx/none.png' color='0000ff'", "DrawTile 100 50 300 150 colour 0 0 1 1 plain"},
        // The window's own colour does not tint an image.
        {"texture='gfx/sky.png' color_r='0'", "DrawTile 100 50 300 150 colour 1 1 1 1 textured"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Show(std::string("<gui><image id='i' x='100' y='50' w='200' h='100' ") + c.attributes +
             "/></gui>");
        EXPECT_EQ(Tiles(), std::vector<std::string>({c.drawn}));
    }
}

TEST_F(ImageTest, ScriptsSwapThePictureThroughItsWriteOnlyProperty) {
    Show(
        "<gui><image id='i' x='0' y='0' w='10' h='10' texture='gfx/sky.png' color='ff0000'>"
        "<rect x='0.5' y='0' w='0.5' h='1'/></image></gui>");
    script::IEngine* engine = script::Engine::Instance();
    // Reading the property gives an empty string whatever the texture is.
    EXPECT_EQ(Global("RootWindow.get_child('i').get('texture')"), "\"\"");
    engine->Eval("RootWindow.get_child('i').set('texture', 'gfx/none.png')");
    // After the swap to a missing picture the tile is drawn plain and white, not in the element's
    // red.
    EXPECT_EQ(Tiles(), std::vector<std::string>({"DrawTile 0 0 10 10 colour 1 1 1 1 plain"}));
    engine->Eval("RootWindow.get_child('i').set('texture', 'gfx/cells/left.png')");
    EXPECT_EQ(Tiles(), std::vector<std::string>({"DrawTile 0 0 10 10 colour 1 1 1 1 textured"}));
    // The whole new picture: the earlier uv is dropped.
    EXPECT_EQ(Find<Image>("i").tile->uv.left, 0.0f);
}

TEST_F(ImageTest, AnAtlasViewDrawsThePiecesOfTheCellsItSpans) {
    // The two cells sit side by side, left over u 0 to 0.5 and right over 0.5 to 1.
    dir_.Write("gfx/wide.atlas",
               "<atlas size_x='2' size_y='1'><tiles>"
               "<tile x='0' y='0' texture='gfx/cells/left.png'/>"
               "<tile x='1' y='0' texture='gfx/cells/right.png'/>"
               "</tiles></atlas>");
    struct Case {
        const char* part;
        std::vector<std::string> drawn;
    };
    // A part inside one cell gives one tile over the whole window. Part 0.25 to 0.75 crosses u 0.5
    // halfway, so the 200-wide window splits at x 200.
    const Case cases[] = {
        {"x='0' y='0' w='0.4' h='1'", {"DrawTile 100 50 300 150 colour 1 1 1 1 textured"}},
        {"x='0.25' y='0' w='0.5' h='1'",
         {"DrawTile 100 50 200 150 colour 1 1 1 1 textured",
          "DrawTile 200 50 300 150 colour 1 1 1 1 textured"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        Show(std::string("<gui><image id='i' x='100' y='50' w='200' h='100' "
                         "atlas='gfx/wide.atlas'><rect ") +
             c.part + "/></image></gui>");
        EXPECT_EQ(Tiles(), c.drawn);
    }
    // An atlas that does not parse has no cells and draws nothing.
    dir_.Write("gfx/broken.atlas", "<atlas");
    Show("<gui><image id='i' w='10' h='10' atlas='gfx/broken.atlas'/></gui>");
    EXPECT_TRUE(Tiles().empty());
    // The failed parse is logged once.
    EXPECT_EQ(LinesStartingWith("Error loading atlas: ").size(), 1u);
}

TEST_F(ImageTest, AStylesTileAndSizeReplaceTheElements) {
    dir_.Write("styles/frame.xml",
               "<style><size x='64' y='32'/><tile texture='gfx/sky.png' color='808080'/></style>");
    dir_.Write("styles/empty.xml", "<style><size x='0' y='0'/></style>");
    Show(
        "<gui><image id='styled' x='10' y='20' w='300' h='300' texture='gfx/cells/left.png' "
        "style='styles/frame.xml'/></gui>");
    // The style's 64 x 32 size overrides w and h, giving 10+64 = 74 and 20+32 = 52. Its tile
    // brings sky.png and grey 808080 in place of the element's texture.
    EXPECT_EQ(Tiles(), std::vector<std::string>(
                           {"DrawTile 10 20 74 52 colour 0.501961 0.501961 0.501961 1 textured"}));
    // Each image of a style has its own copy of the tile: a texture set on
    // one leaves the others alone.
    Show(
        "<gui><image id='a' w='10' h='10' style='styles/frame.xml'/>"
        "<image id='b' x='20' w='10' h='10' style='styles/frame.xml'/></gui>");
    Find<Image>("a").SetTexture(core::ptr<render::ITexture>());
    // Only a's entry turns plain; b keeps its own picture.
    EXPECT_EQ(Pictures(), std::vector<std::string>({"plain 1", "another picture 1"}));
    // A style without a tile leaves the image without one, and its size holds even at 0 x 0.
    Show("<gui><image id='bare' x='10' y='20' w='300' h='300' color='ff0000' "
         "style='styles/empty.xml'/></gui>");
    EXPECT_TRUE(Tiles().empty());
    // Right equals left at a size of 0 x 0.
    EXPECT_EQ(Find<Image>("bare").rect.right, 10.0f);
}

TEST_F(ImageTest, ItDrawsWithItsOwnFilterAndRestoresTheDevices) {
    struct Case {
        const char* filtering;
        render::FilterMode device_mode;
        std::vector<std::string> filter_calls;
    };
    // The second call puts back the device's mode. No calls are made when the image's mode already
    // matches the device, as 'point' on a Point device and the unknown 'blurry' on a None device
    // show.
    const Case cases[] = {
        {"", render::FilterMode::Point, {"SetFiltering 0", "SetFiltering 1"}},
        {"filtering='linear'", render::FilterMode::Point, {"SetFiltering 2", "SetFiltering 1"}},
        {"filtering='anisotropic'", render::FilterMode::None, {"SetFiltering 3", "SetFiltering 0"}},
        {"filtering='point'", render::FilterMode::Point, {}},
        {"filtering='blurry'", render::FilterMode::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filtering);
        Show(std::string("<gui><image w='10' h='10' texture='gfx/sky.png' ") + c.filtering +
             "/></gui>");
        // Set after Show, so that this is the mode the image must restore while drawing.
        device_.filter_mode = c.device_mode;
        const std::vector<std::string> drawn = Drawn();
        EXPECT_EQ(CallsStartingWith(drawn, "SetFiltering"), c.filter_calls);
        if (!c.filter_calls.empty()) {
            // The image's own filter is in force for its tile only.
            const auto tile = std::find(drawn.begin(), drawn.end(),
                                        "DrawTile 0 0 10 10 colour 1 1 1 1 textured");
            EXPECT_EQ(*(tile - 1), c.filter_calls[0]);
            EXPECT_EQ(*(tile + 1), c.filter_calls[1]);
        }
    }
}

}  // namespace
}  // namespace guitest
