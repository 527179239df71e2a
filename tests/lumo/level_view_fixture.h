#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lumo/board.h"
#include "lumo/board_fixture.h"
#include "lumo/level_view.h"
#include "render/irender.h"
#include "support/temp_dir.h"

namespace viewtest {

// Pixels per cell of the test views, and the size of every test picture.
constexpr int kCellPixels = 20;

// Where a picture shows ink, as 4 x 4 texel slots of a 5 x 5 grid: frame
// tile kind i in slot i, the plate overlay for k plates in slot 19 + k; the
// board picture and the plate pictures cover the whole cell and show alone in
// slot 24.
int SlotLeft(int slot);
int SlotTop(int slot);
constexpr int kCellSlot = 24;
int OverlaySlot(int plates);

// The base names of the pictures, as a test table names them.
std::string FrameStem(int kind);
std::string PlateStem(int plates);
std::string OverlayStem(int plates);
extern const char kBoardStem[];

// What the view draws for the small map of LevelViewTest::ShowSmallMap.
extern const std::vector<std::string> kSmallMapTiles;

// What the view drew at each grid position, in drawing order, as lines
// "x,y: name name", row by row from the ring above the board.
using Drawn = std::map<std::pair<int, int>, std::vector<std::string>>;
std::vector<std::string> Lines(const Drawn& drawn);

// Level views over boards of the board tests, with pictures of their own in
// a temporary data folder; the shared pictures and frame rules are loaded
// afresh for each test, by the device the test installs before its first view.
class LevelViewTest : public boardtest::BoardTest {
protected:
    LevelViewTest();
    ~LevelViewTest() override;

    // A board of the map's size (rows of '0' and '1' joined by '/') with a
    // view of kCellPixels cells; the level of those cells, plates (rows of
    // counts) and preplaced balls (rows of map letters) is loaded after the
    // view, as its owners do. No ball enters the board.
    void Show(const std::string& cells, const std::string& plates = "",
              const std::string& balls = "", bool hide_ball_effects = false);
    // The five-by-four map of the golden table: a hole inside, a notch at a
    // corner, plates 1 to 3, and a plate under the hole that is not drawn.
    void ShowSmallMap();

    testsupport::TempDir data_;
    std::unique_ptr<lumo::Board> board_;
    std::unique_ptr<lumo::LevelView> view_;

private:
    render::IRender* previous_device_;
};

}  // namespace viewtest
