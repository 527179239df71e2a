/*
 * Checks the slider bound to the shared context key volume. A press starts a drag with pointer
 * capture, and each later move writes a float value linear in the pointer's x across the track;
 * the fill and thumb follow the value with their drawn ends clamped to the track. Values set by
 * scripts or code move the same rectangles. Its handlers log each written value rounded to three
 * places and count updates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/context.h"
#include "gui/root_window.h"
#include "gui/slider.h"
#include "script/engine.h"
#include "support/rect_edges.h"
#include "widget_fixture.h"

namespace guitest {
namespace {

using gui::Slider;

using testsupport::Edges;

class SliderTest : public WidgetTest {
protected:
    SliderTest() {
        Picture("gfx/track.png");
        Picture("gfx/fill.png");
        Picture("gfx/thumb.png");
        script::Engine::Instance()->Eval("$changes = []; $updates = 0");
    }

    // A slider at (100, 100) 200 wide and 30 high, bound to "volume".
    void ShowSlider(const std::string& thumb) {
        // The escaped &lt;&lt; becomes the append operator once the XML is parsed; rounding keeps
        // float values such as -0.3 comparable as text.
        Show(
            "<gui><slider id='s' x='100' y='100' w='200' h='30' value_key='volume'>"
            "<back texture='gfx/track.png'/><front texture='gfx/fill.png'/>" +
            thumb +
            "<handlers><handler name='on_change'>$changes &lt;&lt; $value.round(3)</handler>"
            "<handler name='on_update'>$updates += 1</handler></handlers></slider></gui>");
    }
    float Volume() { return core::Context::Instance()->Get("volume").AsFloat(); }
    Slider& TheSlider() { return Find<Slider>("s"); }
};

TEST_F(SliderTest, ADragWritesTheValueUnderThePointerPastBothEnds) {
    ShowSlider("");
    // The press starts the drag; the next frame's move writes the value.
    MoveTo(150, 115);
    Press();
    EXPECT_TRUE(TheSlider().dragging);
    EXPECT_EQ(Global("$changes"), "[]");
    // Without a thumb the track spans x 100 to 300, so x 150 gives (150 - 100) / 200 = 0.25, 350
    // gives 1.25 and 40 gives -0.3, while fill_right stops at 300 or 100.
    Frame();
    EXPECT_EQ(Volume(), 0.25f);
    struct Step {
        int32_t x, y;
        float value;
        float fill_right;
    };
    // The capture follows the pointer off the slider and past both ends,
    // where the value runs on and the fill stops at the end.
    const Step steps[] = {{200, 115, 0.5f, 200.0f},
                          {350, 400, 1.25f, 300.0f},
                          {40, 0, -0.3f, 100.0f},
                          {300, 115, 1.0f, 300.0f}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        MoveTo(step.x, step.y);
        EXPECT_EQ(Volume(), step.value);
        EXPECT_EQ(core::Context::Instance()->Get("volume").type, core::Value::FLOAT);
        EXPECT_EQ(TheSlider().fill_rect.right, step.fill_right);
    }
    EXPECT_EQ(Global("$changes"), "[0.25, 0.5, 1.25, -0.3, 1.0]");
    // The release ends the drag and the capture; later moves write nothing.
    Release();
    EXPECT_FALSE(TheSlider().dragging);
    EXPECT_FALSE(gui::RootWindow::Instance()->capture_window);
    MoveTo(150, 115);
    EXPECT_EQ(Volume(), 1.0f);
    EXPECT_GT(std::stoi(Global("$updates")), 0);
}

TEST_F(SliderTest, TheThumbIsCentredOnTheEndOfTheFill) {
    ShowSlider("<key texture='gfx/thumb.png' w='20' h='40'/>");
    struct Step {
        int32_t x;
        float value;
        float fill_right;
    };
    // A 20 wide thumb shortens the track by 10 at each end to 110..290: x 200 gives 90 / 180 =
    // 0.5, x 335 gives 1.25 with the fill stopped at 290, x 65 gives -0.25.
    const Step steps[] = {{110, 0.0f, 110.0f},
                          {290, 1.0f, 290.0f},
                          {200, 0.5f, 200.0f},
                          {335, 1.25f, 290.0f},
                          {65, -0.25f, 110.0f}};
    MoveTo(200, 115);
    Press();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        MoveTo(step.x, 115);
        EXPECT_EQ(Volume(), step.value);
        EXPECT_EQ(TheSlider().fill_rect.right, step.fill_right);
        // The 20 by 40 thumb is centred on fill_right and on the slider's middle line y 115, hence
        // 95 to 135.
        EXPECT_EQ(Edges(TheSlider().thumb_rect),
                  std::vector<float>({step.fill_right - 10, 95, step.fill_right + 10, 135}));
    }
    Release();
    // The track spans the thumb's way.
    EXPECT_EQ(Edges(TheSlider().back_rect), std::vector<float>({110, 100, 290, 130}));
}

TEST_F(SliderTest, AThumbWithoutRoomToMoveWritesNothing) {
    // A 200 wide thumb leaves no travel in the 200 wide slider, and a 250 wide one even less; the
    // preset 0.5 must survive the drag unlogged.
    const std::string thumbs[] = {"<key texture='gfx/thumb.png' w='200' h='30'/>",
                                  "<key texture='gfx/thumb.png' w='250' h='30'/>"};
    for (const std::string& thumb : thumbs) {
        SCOPED_TRACE(thumb);
        core::Context::Instance()->Set("volume", core::Value(0.5f));
        script::Engine::Instance()->Eval("$changes = []");
        ShowSlider(thumb);
        MoveTo(200, 115);
        Press();
        MoveTo(120, 115);
        Release();
        EXPECT_EQ(Volume(), 0.5f);
        EXPECT_EQ(Global("$changes"), "[]");
    }
}

TEST_F(SliderTest, AValueSetElsewhereMovesTheFillAndTheThumb) {
    ShowSlider("<key texture='gfx/thumb.png' w='20' h='20'/>");
    script::Engine::Instance()->Eval("context_set('volume', '0.25')");
    // The text '0.25' counts as a number: the fill ends at 110 + 0.25 * 180 = 155, and the thumb's
    // left edge sits 10 before it.
    EXPECT_EQ(TheSlider().fill_rect.right, 155.0f);
    EXPECT_EQ(TheSlider().thumb_rect.left, 145.0f);
    // Shown full, and the store keeps what it was given.
    core::Context::Instance()->Set("volume", core::Value(1.5f));
    EXPECT_EQ(TheSlider().fill_rect.right, 290.0f);
    EXPECT_EQ(Volume(), 1.5f);
}

TEST_F(SliderTest, AFillOfItsOwnHeightIsCentredAtLoadAndTopAlignedFromItsFirstUpdate) {
    Show(
        "<gui><slider id='s' x='100' y='100' w='200' h='30' value_key='volume'>"
        "<front texture='gfx/fill.png' h='10'/></slider></gui>");
    // At load the 10 high fill is centred in the 30 high slider, 100 + (30 - 10) / 2 = 110 down to
    // 120; after one frame its top is 100.
    EXPECT_EQ(TheSlider().fill_rect.top, 110.0f);
    EXPECT_EQ(TheSlider().fill_rect.bottom, 120.0f);
    Frame();
    EXPECT_EQ(TheSlider().fill_rect.top, 100.0f);
    EXPECT_EQ(TheSlider().fill_rect.bottom, 120.0f);
}

}  // namespace
}  // namespace guitest
