#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/screen_fixture.h"
#include "gui/root_window.h"
#include "gui/window.h"

// Every picture a screen shows is drawn at its own size, one texel to a
// pixel: a picture stretched over a larger window shows its rims thickened
// a pixel here and there, and costs the software renderer its straight
// copies. Only the pictures meant to take another size are left out.
namespace contenttest {

namespace {

using testing::IsEmpty;

// Pictures drawn at other sizes on purpose, by the start of their names.
const char* const kScaledOnPurpose[] = {
    // Particles, glints and glows take the size their effect gives them.
    "data/gfx/particles/",
    // An episode's picture is shown whole in the gallery, as a guide beside
    // the jigsaw and cut into the jigsaw's tiles.
    "data/gfx/gallery/morning_pond.jpg",
    "data/gfx/gallery/garden_paths.jpg",
    "data/gfx/gallery/lantern_hall.jpg",
    "data/gfx/gallery/starfall_summit.jpg",
    "data/gfx/backgrounds/walps/",
    // The gardens' creatures turn and bank as they fly.
    "data/gfx/garden/butterfly.png",
    "data/gfx/garden/dragonfly.png",
    "data/gfx/garden/firefly.png",
};

// A level preview draws a level's board in miniature from the board's own
// pictures, which the play screen shows at their size.
const char* const kBoardPictures[] = {"data/gfx/balls/", "data/gfx/board/"};

bool StartsWithOneOf(const std::string& line, const char* const* first, const char* const* last) {
    return std::any_of(first, last, [&](const char* start) { return line.rfind(start, 0) == 0; });
}

bool HasLevelPreview(const std::string& file) {
    return !AttributesIn(file, "level_preview", "id").empty();
}

// Every window of the tree shown, the closed dialogs and the hidden parts
// included, so that each of them draws.
void ShowEveryWindow(gui::Window& window) {
    window.visible = true;
    for (const core::ptr<gui::Window>& child : window.children.GetEntries()) {
        ShowEveryWindow(*child);
    }
}

class PictureScaleTest : public ScreenTest {
protected:
    std::vector<std::string> PicturesScaledWithoutNeed(const std::string& file) {
        const bool miniature_boards = HasLevelPreview(file);
        std::vector<std::string> scaled = device_.TakeScaledPictures();
        scaled.erase(std::remove_if(scaled.begin(), scaled.end(),
                                    [&](const std::string& line) {
                                        return StartsWithOneOf(line, std::begin(kScaledOnPurpose),
                                                               std::end(kScaledOnPurpose)) ||
                                               (miniature_boards &&
                                                StartsWithOneOf(line, std::begin(kBoardPictures),
                                                                std::end(kBoardPictures)));
                                    }),
                     scaled.end());
        return scaled;
    }
};

// A player with two episodes won, so the screens show pictures won and
// pictures still locked.
TEST_F(PictureScaleTest, EveryScreenShowsItsPicturesAtTheirSize) {
    AddPlayer("Mara", {{"max_level", "13"}});
    for (const std::string& file : ScreenFiles()) {
        SCOPED_TRACE(file);
        Show(file);
        device_.TakeScaledPictures();
        for (const core::ptr<gui::Window>& window :
             gui::RootWindow::Instance()->children.GetEntries()) {
            ShowEveryWindow(*window);
        }
        Frame();
        EXPECT_THAT(PicturesScaledWithoutNeed(file), IsEmpty());
    }
}

}  // namespace

}  // namespace contenttest
