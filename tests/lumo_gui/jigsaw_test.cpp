/*
 * Drives the jigsaw board widget through fake renderers and checks its swaps, borders, effects,
 * win handlers, shuffling, functors and picture fallback. A global environment writes effect
 * templates whose one tile each has its own width, 1 to 7, loads them and the borders once onto a
 * lasting device, then drops the loading singletons. The fixture seeds the random source, so every
 * test sees the same shuffled board, and shows the puzzle inside a panel. Effects() turns the
 * drawn effect tiles back into names by their width and into cells by their centre. After()
 * advances the clock and runs one frame, which is how a 500 ms swap is stepped through.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/functor_factory.h"
#include "effects/effect_factory.h"
#include "effects/effect_layer.h"
#include "effects/effect_list.h"
#include "gui/widget_fixture.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "lasting_device.h"
#include "lumo_gui/jigsaw.h"
#include "lumo_gui/jigsaw_resources.h"
#include "math/random.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "script/engine.h"
#include "support/loader_folder.h"
#include "support/temp_dir.h"

namespace lumo {

// Lives in namespace lumo so argument-dependent lookup finds it. gtest then prints cells in
// failure messages as "(column, row)" instead of raw bytes.
void PrintTo(const JigsawCell& cell, std::ostream* out) {
    *out << "(" << cell.column << ", " << cell.row << ")";
}

}  // namespace lumo

namespace {

using lumo::Jigsaw;
using lumo::JigsawCell;

// The templates in the order of the widths of the one tile each draws.
const char* const kEffectNames[] = {"place",  "place_orig", "swap", "swap_result",
                                    "swap_result2", "no_way",     "win"};
const char* const kBorderNames[] = {"normal", "active", "start"};

// The shared effects and borders, loaded once for the whole run from files
// of the test's own onto the lasting device, before any test runs.
class SharedResources : public testing::Environment {
public:
    // Template i draws an image i + 1 wide, so "place" is 1 wide and "win" is 7. Effects() reads
    // the name back as kEffectNames[width - 1].
    void SetUp() override {
        for (size_t i = 0; i < std::size(kEffectNames); ++i) {
            folder_.Write(std::string("data/effects/jigsaw/") + kEffectNames[i] + ".xml",
                          "<effect><image w='" + std::to_string(i + 1) + "' h='1'/></effect>");
        }
        for (const char* border : kBorderNames) {
            folder_.Write(std::string("data/gfx/jigsaw_border_") + border + ".png", "frame");
        }
        // The lasting device is the renderer only while loading, so the textures kept by the
        // resources belong to it. The loader, document cache and texture manager are then
        // destroyed and the renderer cleared, so tests start with fresh singletons.
        render::Render::Instance()->SetImplementation(&lumoguitest::LastingDevice());
        effects::RegisterEffects();
        testsupport::LoadOnlyFrom(folder_.Path());
        Jigsaw::LoadResources();
        io::Loader::Destroy();
        io::XmlDocumentCache::Destroy();
        render::TextureManager::Destroy();
        render::Render::Instance()->SetImplementation(nullptr);
    }

private:
    testsupport::TempDir folder_;
};

// Registering during static initialisation makes gtest run this SetUp before the first test. gtest
// takes ownership of the environment.
testing::Environment* const kSharedResources =
    testing::AddGlobalTestEnvironment(new SharedResources);

// Calls the functor of that name as a script does; false when there is none.
bool Call(const std::string& name) {
    // The factory gives a null pointer when no functor of that name is registered, which is what
    // lets tests see a name disappear.
    const core::ptr<core::Functor> functor = core::FunctorFactory::Instance()->Create(name);
    if (!functor) {
        return false;
    }
    (*functor)();
    return true;
}

// The puzzle at (20, 10) inside a panel at (100, 50): on the screen it
// starts at (120, 60), and its 540 x 450 make cells of 90 x 90.
constexpr int32_t kPuzzleLeft = 120;
constexpr int32_t kPuzzleTop = 60;
constexpr int32_t kCell = 90;

class JigsawTest : public guitest::WidgetTest {
protected:
    // Destroying the effect layer drops effects left by an earlier test. Seed 11 fixes the
    // shuffle, so Misplaced() finds the same cells every run.
    JigsawTest() {
        effects::EffectLayer::Destroy();
        Jigsaw::Register();
        math::Random::Instance()->Seed(11);
        Picture("pictures/sea.png");
        Picture("data/gfx/backgrounds/walps/04_wp_x1280b.jpg");
        script::Engine::Instance()->Eval("$log = []");
    }
    ~JigsawTest() override { effects::EffectLayer::Destroy(); }

    // The default size makes 6 x 5 cells of 90. Both handlers append to $log, written as &lt;&lt;
    // because the code sits in XML.
    void ShowPuzzle(const std::string& size = "x='20' y='10' w='540' h='450'") {
        core::Context::Instance()->Set("jigsaw_image", core::Value(std::string("pictures/sea.png")));
        Show("<gui><container id='panel' x='100' y='50' w='600' h='500'><jigsaw_board id='puzzle' " +
             size +
             "><handlers><handler name='after_win'>$log &lt;&lt; 'after_win'</handler>"
             "<handler name='on_win'>$log &lt;&lt; 'on_win'</handler></handlers>"
             "</jigsaw_board></container></gui>");
    }
    Jigsaw& Puzzle() { return Find<Jigsaw>("panel/puzzle"); }
    const Jigsaw::Tile& At(const JigsawCell& cell) {
        return Puzzle().board->At(cell.column, cell.row);
    }

    // Aims at the cell's centre on the screen. Cell (2, 1) is at (120 + 180 + 45, 60 + 90 + 45) =
    // (345, 195).
    void MoveOver(const JigsawCell& cell) {
        MoveTo(kPuzzleLeft + kCell * cell.column + kCell / 2,
               kPuzzleTop + kCell * cell.row + kCell / 2);
    }
    void PressAt(const JigsawCell& cell, int32_t button = 0) {
        MoveOver(cell);
        Press(button);
        Release(button);
    }
    // Where the pieces are not at home, column by column.
    std::vector<JigsawCell> Misplaced() {
        std::vector<JigsawCell> cells;
        for (int32_t column = 0; column < 6; ++column) {
            for (int32_t row = 0; row < 5; ++row) {
                if (!At({column, row}).IsHomeAt({column, row})) {
                    cells.push_back({column, row});
                }
            }
        }
        return cells;
    }
    JigsawCell HomeOfPieceAt(const JigsawCell& cell) {
        return {At(cell).home_column, At(cell).home_row};
    }
    // Time accumulates from 1000 ms, so each call moves the clock forward from where the previous
    // one left it.
    void After(uint32_t milliseconds) {
        now_ += milliseconds;
        SetTime(now_);
        Frame();
    }
    // The effects started since the last call, as "name@column,row" by the
    // cell under their centre, or "name@x,y" on the screen for the win.
    std::vector<std::string> Effects() {
        // The call list is cleared and the layer drawn, so only effect tiles are parsed. Each call
        // reads as a verb followed by left, top, right and bottom.
        testsupport::FakeTextureRender& device = lumoguitest::LastingDevice();
        device.calls.clear();
        effects::EffectLayer::Instance()->Draw();
        std::vector<std::string> played;
        for (const std::string& call : device.calls) {
            std::istringstream words(call);
            std::string verb;
            float left, top, right, bottom;
            words >> verb >> left >> top >> right >> bottom;
            const std::string name = kEffectNames[std::lround(right - left) - 1];
            const float x = (left + right) * 0.5f;
            const float y = (top + bottom) * 0.5f;
            if (name == "win") {
                played.push_back(name + "@" + std::to_string(std::lround(x)) + "," +
                                 std::to_string(std::lround(y)));
                continue;
            }
            // Off a cell's centre, the position shows as a fraction.
            std::ostringstream place;
            // Measured from the centre of cell (0, 0) in cell units. A centre at x = 120 + 180 +
            // 45 gives (345 - 165) / 90 = 2, and half a cell off shows as .5.
            place << name << "@" << (x - kPuzzleLeft - kCell / 2) / kCell << ","
                  << (y - kPuzzleTop - kCell / 2) / kCell;
            played.push_back(place.str());
        }
        // Destroying the layer means the next call reports only effects started after this one.
        effects::EffectLayer::Destroy();
        return played;
    }
    static std::string On(const std::string& name, const JigsawCell& cell) {
        return name + "@" + std::to_string(cell.column) + "," + std::to_string(cell.row);
    }

    uint32_t now_ = 1000;
};

TEST_F(JigsawTest, ASwapSlidesBothPiecesOverHalfASecondThenTradesTheirCells) {
    ShowPuzzle();
    const JigsawCell from = Misplaced().front();
    // Choosing the home of the piece at from as the target sends that piece home. coming_home is
    // where the piece now at to belongs, and it is checked at from after the swap.
    const JigsawCell to = HomeOfPieceAt(from);
    const JigsawCell coming_home = HomeOfPieceAt(to);
    PressAt(from);
    EXPECT_EQ(from, Puzzle().selected);
    EXPECT_FALSE(Puzzle().first_pick);
    PressAt(to);
    ASSERT_TRUE(Puzzle().swapping);
    // The second press starts the swap but plays no effect yet. The effects come when the swap
    // ends.
    EXPECT_TRUE(Effects().empty());

    // Half way, each piece lies half way to the other's cell, drawn after
    // every other piece and without a border.
    After(250);
    const std::vector<std::string> tiles = guitest::CallsStartingWith(Drawn(), "DrawTile");
    // Halfway between two cells in the widget's own coordinates. From (1, 0) to (3, 2) gives
    // "DrawTile 180 90 270 180 …".
    auto slid = [](const JigsawCell& a, const JigsawCell& b) {
        const float x = (a.column + b.column) * kCell * 0.5f;
        const float y = (a.row + b.row) * kCell * 0.5f;
        char text[120];
        std::snprintf(text, sizeof(text), "DrawTile %g %g %g %g colour 1 1 1 1 textured", x, y,
                      x + kCell, y + kCell);
        return std::string(text);
    };
    ASSERT_GE(tiles.size(), 2u);
    std::vector<std::string> last_two(tiles.end() - 2, tiles.end());
    // Both lists are sorted because the order of the two moving pieces within the last two draws
    // is not fixed.
    std::sort(last_two.begin(), last_two.end());
    std::vector<std::string> expected = {slid(from, to), slid(to, from)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, last_two);

    // Presses during the swap are ignored, fixed pieces or not.
    PressAt(Misplaced().back());
    PressAt(from);
    EXPECT_TRUE(Effects().empty());
    // At 499 ms the swap is still running, and it ends exactly at 500 ms.
    After(249);
    EXPECT_TRUE(Puzzle().swapping);
    After(1);
    EXPECT_FALSE(Puzzle().swapping);
    EXPECT_TRUE(At(to).IsHomeAt(to));
    EXPECT_EQ(coming_home, HomeOfPieceAt(from));
    EXPECT_FALSE(At(from).moving || At(to).moving);
    // When the piece arriving at from is also home, both cells are placed: from shows "place_orig"
    // and the result becomes "swap_result2".
    const bool both = coming_home == from;
    EXPECT_EQ((std::vector<std::string>{On(both ? "place_orig" : "place", from),
                                        On("place_orig", to),
                                        On(both ? "swap_result2" : "swap_result", from)}),
              Effects());
    // Back to a first pick, with nothing selected or hovered.
    EXPECT_TRUE(Puzzle().first_pick);
    EXPECT_EQ(lumo::kNoJigsawCell, Puzzle().selected);
    EXPECT_EQ(lumo::kNoJigsawCell, Puzzle().hover);
}

TEST_F(JigsawTest, FixedPiecesRefuseOtherButtonsAndEdgesDoNothingAndASelfSwapPlacesNothing) {
    ShowPuzzle();
    // A piece sent home, to have a fixed one.
    const JigsawCell first = Misplaced().front();
    const JigsawCell fixed = HomeOfPieceAt(first);
    PressAt(first);
    PressAt(fixed);
    // The 500 ms finish the swap. The following Effects() discards its effects so the checks below
    // see only new ones.
    After(500);
    Effects();

    PressAt(fixed);
    EXPECT_EQ((std::vector<std::string>{On("no_way", fixed)}), Effects());
    EXPECT_TRUE(Puzzle().first_pick);
    // A second press on a fixed piece keeps the first selection.
    const JigsawCell chosen = Misplaced().front();
    PressAt(chosen);
    PressAt(fixed);
    EXPECT_EQ((std::vector<std::string>{On("no_way", fixed)}), Effects());
    EXPECT_EQ(chosen, Puzzle().selected);
    EXPECT_FALSE(Puzzle().first_pick);
    // The right and middle buttons, the window's right and bottom edges and
    // the panel around the puzzle do nothing.
    PressAt(Misplaced().back(), 1);
    PressAt(Misplaced().back(), 2);
    // x = 660 is one pixel past the last column and y = 510 one past the last row. The third point
    // lies in the panel, left of the puzzle.
    for (const auto& [x, y] : {std::pair<int32_t, int32_t>{kPuzzleLeft + 540, kPuzzleTop + 45},
                               {kPuzzleLeft + 45, kPuzzleTop + 450},
                               {kPuzzleLeft - 10, kPuzzleTop + 45}}) {
        MoveTo(x, y);
        Press();
        Release();
    }
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(chosen, Puzzle().selected);
    EXPECT_FALSE(Puzzle().swapping);

    // The selected piece pressed again swaps with itself: it stays, and
    // nothing was placed.
    const JigsawCell home = HomeOfPieceAt(chosen);
    // Pressing the selected piece again swaps it with itself. Its piece stays, and the effects are
    // two "place" and a "swap" on that one cell.
    PressAt(chosen);
    EXPECT_TRUE(Puzzle().swapping);
    After(500);
    EXPECT_EQ(home, HomeOfPieceAt(chosen));
    EXPECT_EQ((std::vector<std::string>{On("place", chosen), On("place", chosen),
                                        On("swap", chosen)}),
              Effects());
    EXPECT_EQ(lumo::kNoJigsawCell, Puzzle().selected);
}

TEST_F(JigsawTest, TheFaintPictureLiesUnderThePiecesAndTheBordersShowSelectionAndPointer) {
    ShowPuzzle();
    const std::vector<JigsawCell> misplaced = Misplaced();
    ASSERT_GE(misplaced.size(), 2u);
    const JigsawCell chosen = misplaced[0];
    const JigsawCell pointed = misplaced[1];
    PressAt(chosen);
    MoveOver(pointed);
    // The pointer leaving the puzzle keeps the last cell it was over.
    MoveTo(kPuzzleLeft - 10, kPuzzleTop - 5);
    EXPECT_EQ(pointed, Puzzle().hover);

    device_.tiles.clear();
    const std::vector<std::string> calls = Drawn();
    const std::vector<std::string> whole = guitest::CallsStartingWith(calls, "DrawTexturedRect");
    ASSERT_EQ(1u, whole.size());
    // The whole picture is drawn once, at half alpha, over the puzzle's panel rectangle: 20 + 540
    // = 560 and 10 + 450 = 460. It comes before the filtering change used for the pieces.
    EXPECT_EQ(0u, whole[0].find("DrawTexturedRect 20 10 560 460 1 1 1 0.5 "));
    EXPECT_LT(std::find(calls.begin(), calls.end(), whole[0]),
              std::find(calls.begin(), calls.end(), "SetFiltering 2"));

    const lumo::JigsawResources& resources = lumo::JigsawResources::Get();
    const render::ITexture* picture = Puzzle().picture.get();
    std::map<std::string, int> seen;
    std::set<std::string> borders;
    for (const guitest::WidgetRender::DrawnTile& tile : device_.tiles) {
        // Rounding absorbs the puzzle's offset of (20, 10) inside the panel. A tile at left 290
        // gives 290 / 90 ≈ 3.2, which is column 3.
        const std::string cell =
            std::to_string(std::lround(tile.rect.left / kCell)) + "," +
            std::to_string(std::lround(tile.rect.top / kCell));
        if (tile.texture == picture) {
            ++seen["piece"];
        } else if (tile.texture == resources.start_border.GetTexture().get()) {
            borders.insert("start@" + cell);
        } else if (tile.texture == resources.active_border.GetTexture().get()) {
            borders.insert("active@" + cell);
        } else if (tile.texture == resources.normal_border.GetTexture().get()) {
            ++seen["normal"];
        }
    }
    EXPECT_EQ(30, seen["piece"]);
    // Every misplaced piece gets a normal border, except the chosen and pointed ones, which draw
    // the start and active borders instead.
    EXPECT_EQ(static_cast<int>(misplaced.size()) - 2, seen["normal"]);
    EXPECT_EQ((std::set<std::string>{On("start", chosen),
                                     On("active", pointed)}),
              borders);
}

TEST_F(JigsawTest, TheWinRunsAfterWinOnceThenOnWinOnEveryLeftRelease) {
    ShowPuzzle();
    int swaps = 0;
    while (!Puzzle().won) {
        // Every swap sends at least one of the 30 pieces home, so 30 swaps bound the loop.
        ASSERT_LT(swaps++, 30) << "every swap sends at least one piece home";
        Effects();
        const JigsawCell from = Misplaced().front();
        PressAt(from);
        // The release of the press that completes the picture comes before
        // the swap ends: it runs no "on_win".
        PressAt(HomeOfPieceAt(from));
        EXPECT_EQ("[]", Global("$log"));
        After(500);
    }
    EXPECT_EQ("[\"after_win\"]", Global("$log"));
    const std::vector<std::string> last = Effects();
    EXPECT_EQ("win@390,285", last.back()) << "over the middle of the puzzle on the screen";
    ASSERT_TRUE(Puzzle().win_effect);
    EXPECT_TRUE(Puzzle().win_effect->IsActive());

    // On a solved board every piece is fixed, so a left press only plays "no_way".
    PressAt({2, 2});
    EXPECT_EQ((std::vector<std::string>{"no_way@2,2"}), Effects());
    // Of the three presses, only the two left releases add "on_win", as the log below shows.
    PressAt({3, 1}, 1);
    PressAt({0, 0});
    EXPECT_EQ("[\"after_win\", \"on_win\", \"on_win\"]", Global("$log"));
    Effects();

    // The functors stop the win effect and start waiting for a first pick,
    // on a board that is still solved: no win comes again.
    EXPECT_TRUE(Call("jigsaw_stop_effect"));
    EXPECT_FALSE(Puzzle().win_effect->IsActive());
    // The reset clears won but leaves the board solved. Pieces stay fixed, and finishing another
    // swap brings no second "after_win".
    EXPECT_TRUE(Call("jigsaw_reset"));
    EXPECT_FALSE(Puzzle().won);
    PressAt({4, 4});
    After(500);
    EXPECT_EQ("[\"after_win\", \"on_win\", \"on_win\"]", Global("$log"));
    EXPECT_EQ((std::vector<std::string>{"no_way@4,4"}), Effects());
}

TEST_F(JigsawTest, AFreshPuzzleIsNeverSolvedWhateverTheSeed) {
    // For 500 seeds the constructor's shuffle never leaves the picture solved, and every new
    // puzzle starts unwon and waiting for a first pick.
    for (uint32_t seed = 0; seed < 500; ++seed) {
        math::Random::Instance()->Seed(seed);
        const core::ptr<Jigsaw> puzzle(new Jigsaw(Element("<jigsaw_board w='60' h='50'/>")));
        ASSERT_FALSE(lumo::IsJigsawSolved(*puzzle->board)) << "seed " << seed;
        EXPECT_FALSE(puzzle->won);
        EXPECT_TRUE(puzzle->first_pick);
    }
}

TEST_F(JigsawTest, AShuffleThatLeavesThePictureSolvedShufflesAgain) {
    lumo::JigsawBoard board(6, 5);
    for (int32_t column = 0; column < 6; ++column) {
        for (int32_t row = 0; row < 5; ++row) {
            board.At(column, row).home_column = column;
            board.At(column, row).home_row = row;
        }
    }
    // The first hundred swaps each draw one cell twice and change nothing.
    int draws = 0;
    math::Random::Instance()->Seed(3);
    // Each swap takes four draws, so 100 swaps returning lo use 400 draws and leave the board
    // solved. The shuffle then runs a second round of 100 random swaps: 800 draws in all.
    lumo::ShuffleJigsaw(board, [&draws](int32_t lo, int32_t hi) {
        return ++draws <= 400 ? lo : math::Random::Instance()->Int(lo, hi);
    });
    EXPECT_EQ(800, draws);
    EXPECT_FALSE(lumo::IsJigsawSolved(board));
    std::set<std::pair<int32_t, int32_t>> pieces;
    for (int32_t column = 0; column < 6; ++column) {
        for (int32_t row = 0; row < 5; ++row) {
            pieces.insert({board.At(column, row).home_column, board.At(column, row).home_row});
        }
    }
    EXPECT_EQ(30u, pieces.size()) << "every piece once";

    // A board of one piece cannot be mixed and is left alone.
    lumo::JigsawBoard single(1, 1);
    draws = 0;
    // A 1 x 1 board is not shuffled at all: the draw function is never called.
    lumo::ShuffleJigsaw(single, [&draws](int32_t lo, int32_t) {
        ++draws;
        return lo;
    });
    EXPECT_EQ(0, draws);
}

TEST_F(JigsawTest, TheFunctorsFollowTheNewestPuzzleAndNeverReachOneThatIsGone) {
    const char* const names[] = {"jigsaw_reset", "jigsaw_pause", "jigsaw_resume",
                                 "jigsaw_stop_effect"};
    for (const bool older_goes_first : {true, false}) {
        SCOPED_TRACE(older_goes_first ? "older goes first" : "newer goes first");
        const TiXmlElement* element = Element("<jigsaw_board w='60' h='50'/>");
        // Constructing a Jigsaw registers all four functor names, and each call reaches this
        // puzzle.
        core::ptr<Jigsaw> older(new Jigsaw(element));
        for (const char* name : names) {
            EXPECT_TRUE(Call(name)) << name;
        }
        older->won = true;
        EXPECT_TRUE(Call("jigsaw_reset"));
        EXPECT_FALSE(older->won);

        // The newest puzzle takes the names over, so a reset reaches it and leaves the older one
        // won.
        core::ptr<Jigsaw> newer(new Jigsaw(element));
        older->won = true;
        newer->won = true;
        EXPECT_TRUE(Call("jigsaw_reset"));
        EXPECT_TRUE(older->won);
        EXPECT_FALSE(newer->won);
        if (older_goes_first) {
            older.reset();
            newer->won = true;
            EXPECT_TRUE(Call("jigsaw_reset")) << "the newer puzzle keeps the names";
            EXPECT_FALSE(newer->won);
            newer.reset();
        } else {
            // Destroying the newer puzzle removes the names instead of handing them back to the
            // older one, which stays won.
            newer.reset();
            EXPECT_FALSE(Call("jigsaw_reset"));
            EXPECT_TRUE(older->won);
            older.reset();
        }
        // Once both puzzles are gone, none of the names resolves.
        for (const char* name : names) {
            EXPECT_FALSE(Call(name)) << name;
        }
    }
}

TEST_F(JigsawTest, APictureThatDoesNotLoadFallsBackToTheDefaultThenToBordersOnly) {
    struct Case {
        const char* image;  // null: no shared value at all
        bool default_there;
        const char* shown;  // null: no picture
    };
    const char* const kDefault = "data/gfx/backgrounds/walps/04_wp_x1280b.jpg";
    const Case cases[] = {
        {nullptr, true, kDefault},
        {"pictures/sea.png", true, "pictures/sea.png"},
        {"pictures/none.png", true, kDefault},
        {"", true, kDefault},
        {"pictures/none.png", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image == nullptr ? "(unset)" : c.image);
        testsupport::TempDir files;
        files.Write("pictures/sea.png", "picture bytes");
        if (c.default_there) {
            files.Write(kDefault, "picture bytes");
        }
        // Loading only from this case's directory decides whether the picture and the default
        // exist.
        io::Loader::Instance()->ClearSources();
        io::Loader::Instance()->AddSource(
            core::ptr<io::Loader::Source>(new io::FileSystemSource(files.Path() + "/")));
        // Destroying the texture manager and the context drops the previous case's textures and
        // its jigsaw_image.
        render::TextureManager::Destroy();
        core::Context::Destroy();
        if (c.image != nullptr) {
            core::Context::Instance()->Set("jigsaw_image", core::Value(std::string(c.image)));
        }
        const size_t logged = LinesStartingWith("Jigsaw:").size();
        const core::ptr<Jigsaw> puzzle(new Jigsaw(Element("<jigsaw_board w='60' h='50'/>")));
        if (c.shown != nullptr) {
            EXPECT_EQ(render::TextureManager::Instance()->Get(c.shown).get(), puzzle->picture.get());
            // A picture that loads, directly or through the default, logs nothing. Only the case
            // with no picture logs one "Jigsaw:" line.
            EXPECT_EQ(logged, LinesStartingWith("Jigsaw:").size());
            continue;
        }
        EXPECT_FALSE(puzzle->picture);
        EXPECT_EQ(logged + 1, LinesStartingWith("Jigsaw:").size());
        // The borders alone show where the misplaced pieces lie.
        device_.tiles.clear();
        device_.calls.clear();
        puzzle->Draw();
        // With no picture, no whole-picture rectangle is drawn, and each misplaced piece draws
        // just its normal border.
        EXPECT_TRUE(guitest::CallsStartingWith(device_.calls, "DrawTexturedRect").empty());
        int misplaced = 0;
        for (int32_t column = 0; column < 6; ++column) {
            for (int32_t row = 0; row < 5; ++row) {
                misplaced += puzzle->board->At(column, row).IsHomeAt({column, row}) ? 0 : 1;
            }
        }
        EXPECT_EQ(static_cast<size_t>(misplaced), device_.tiles.size());
        for (const guitest::WidgetRender::DrawnTile& tile : device_.tiles) {
            EXPECT_EQ(lumo::JigsawResources::Get().normal_border.GetTexture().get(), tile.texture);
        }
    }
}

TEST_F(JigsawTest, APuzzleWithoutSizeHasNoCellsToPress) {
    ShowPuzzle("x='20' y='10'");
    // The point is the puzzle's top-left corner. With no size there is no cell there, so nothing
    // is selected, hovered or played.
    MoveTo(120, 60);
    Press();
    Release();
    EXPECT_TRUE(Puzzle().first_pick);
    EXPECT_EQ(lumo::kNoJigsawCell, Puzzle().selected);
    EXPECT_EQ(lumo::kNoJigsawCell, Puzzle().hover);
    EXPECT_TRUE(Effects().empty());
    // Drawing a puzzle that has no size must also go through.
    Drawn();
}

}  // namespace
