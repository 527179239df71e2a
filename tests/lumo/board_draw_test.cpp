/*
 * Tests what one Board::Draw puts on screen and in what order, what pausing and winning hide, how
 * the ball factory sizes new ball sprites and hides their effects, that the shared board resources
 * load only once, and how plate highlight sprites are made and replaced. Drawn clears the
 * recording device, runs Draw and names each recorded tile by the lock tile's address or by its
 * rectangle's size. This works because the fixture's templates draw tiles of known sizes: effects
 * one pixel high, highlights 9 and 8 wide. Highlights reads the board's highlight grid back as the
 * state name of each sprite.
 */
#include <algorithm>
#include <sstream>

#include <tinyxml.h>

#include "effects/effect.h"
#include "effects/sprite.h"
#include "effects/sprite_state.h"
#include "io/loader.h"
#include "lumo/board_fixture.h"
#include "lumo/board_resources.h"
#include "lumo/idle_sprites.h"
#include "render/render.h"
#include "support/recording_render.h"

namespace boardtest {
namespace {

// Three columns, two rows: plates under (0, 0) and (2, 1), a missing cell
// with a plate at (1, 1), and the ball at (1, 0) locked.
core::ptr<lumo::Level> Plated() {
    // The map layers are cells, emitters, plates, balls and locks, each row joined by '/'; the
    // plate on the missing cell (1, 1) is what the highlight tests expect to stay unlit.
    return MakeLevel({{"time_limit", "600"},
                      {"map", Map({"111/101", "000/000", "100/012", "123/312", "010/000"})}});
}

// A 4 x 4 ball sprite whose state plays a 2 x 1 image under the ball.
core::ptr<game::Sprite> SpriteWithEffect() {
    TiXmlDocument document;
    // The 4-wide frame makes Drawn name the ball "ball", and the 1-pixel-high image under it makes
    // Drawn name that tile "effect".
    document.Parse(
        "<sprite w='4' h='4'><animation name='default' default='true' loop='true'>"
        "<frame length='100'/><under_effect><image w='2' h='1'/></under_effect>"
        "</animation></sprite>");
    return core::ptr<game::Sprite>(new game::Sprite(document.RootElement()));
}

// Drawn appends a rectangle to most names, so this counts by prefix: "ball 0,0-4,4" counts for
// "ball", and a "highlight2" entry would also count for "highlight".
size_t CountOf(const std::vector<std::string>& drawn, const std::string& what) {
    return static_cast<size_t>(std::count_if(
        drawn.begin(), drawn.end(), [&](const std::string& d) { return d.rfind(what, 0) == 0; }));
}

// A source that has no file and counts what it was asked for.
struct CountingSource : io::Loader::Source {
    // The counter lives in the test and is held by reference, so it must outlive the loader that
    // owns this source.
    explicit CountingSource(int& opened) : opens(opened) {}
    core::ptr<io::IStream> Open(const std::string&) override {
        ++opens;
        // Returning an empty stream means nothing is ever read, so the only effect of a request is
        // the count.
        return {};
    }
    int& opens;
};

class DrawTest : public BoardTest {
protected:
    // The cast holds only because the fixture makes a RecordingRender the render's implementation
    // before any board draws.
    testsupport::RecordingRender& Device() {
        return *static_cast<testsupport::RecordingRender*>(
            render::Render::Instance()->GetImplementation());
    }

    // The tiles one Draw puts on screen, each named by what it shows: the
    // lock tile, a ball (4 pixels), a plain (9) or strong (8) highlight, or
    // an effect (1 pixel high), followed by its rectangle.
    std::vector<std::string> Drawn(lumo::Board& board, float cw = kCell, float ch = kCell) {
        // Clearing first leaves only this Draw's calls, so earlier draws in the same test do not
        // leak into the result.
        Device().calls.clear();
        board.Draw(cw, ch);
        const std::string lock =
            testsupport::RecordingRender::Address(&lumo::BoardResources::Get().lock_tile);
        std::vector<std::string> drawn;
        for (const std::string& call : Device().calls) {
            std::istringstream words(call);
            std::string verb, address;
            float left, top, right, bottom;
            // Each recorded call reads as a verb, the rectangle as left, top, right, bottom, and
            // then the address of what was drawn.
            words >> verb >> left >> top >> right >> bottom >> address;
            const float width = right - left;
            // The order of checks matters: the lock is matched by address before sizes are looked
            // at, and the 1-pixel height is checked before width, because effect templates are 1
            // high and can also be 4, 8 or 9 wide. An unrecognised tile keeps its whole call text,
            // so it shows up plainly in a failed expectation.
            std::string name = address == lock        ? "lock"
                               : bottom - top == 1.0f ? "effect"
                               : width == 4.0f        ? "ball"
                               : width == 9.0f        ? "highlight"
                               : width == 8.0f        ? "highlight2"
                                                      : call;
            // Effects are listed without a rectangle, so the expected lists need not know where an
            // effect plays.
            if (name != "effect") {
                std::ostringstream place;
                place << " " << left << "," << top << "-" << right << "," << bottom;
                name += place.str();
            }
            drawn.push_back(name);
        }
        return drawn;
    }

    // The template name of each highlight sprite, "-" for none, row by row.
    static std::string Highlights(lumo::Board& board) {
        std::string text;
        for (int32_t y = 0; y < board.plate_highlight_sprites.height; ++y) {
            for (int32_t x = 0; x < board.plate_highlight_sprites.width; ++x) {
                const core::ptr<game::Sprite>& sprite = board.plate_highlight_sprites.At(x, y);
                // A '/' comes before each row after the first and a space between cells, giving
                // for example "weak - -/- - weak".
                text += (x == 0 ? (y == 0 ? "" : "/") : " ");
                // The current state's name tells the two templates apart: the fixture gives
                // highlight the state "weak" and highlight2 the state "strong".
                text += sprite ? sprite->GetCurrent()->GetName() : "-";
            }
        }
        return text;
    }
};

TEST_F(DrawTest, HighlightsThenBallsWithTheirLocksThenEffects) {
    Setting("highlight_threshold", 10);
    auto board = Play(3, 2, Plated());
    GiveBallsSprites(*board);
    board->balls.At(1, 0)->offset_y = 5.0f;  // sliding down: the lock stays on the cell
    // Each ball is followed by its own lock: the lock stays at 10,0-20,10 while the sliding ball
    // is drawn 5 pixels lower, at 10,5-14,9.
    EXPECT_EQ((std::vector<std::string>{"ball 0,0-4,4", "ball 10,5-14,9", "lock 10,0-20,10",
                                        "ball 20,0-24,4", "ball 0,10-4,14", "ball 10,10-14,14",
                                        "ball 20,10-24,14"}),
              Drawn(*board))
        << "no highlights before a check shows them";

    board->CheckComplete();
    board->PlayEffectAt(1, 1, "data/effects/ball_drop.xml");
    // Highlights come first, then the balls row by row with their locks, and the played effect
    // comes last; only (0, 0) and (2, 1) are lit, because (1, 1) is a missing cell.
    const std::vector<std::string> shown = {"highlight 0,0-9,9", "highlight 20,10-29,19",
                                            "ball 0,0-4,4",      "ball 10,5-14,9",
                                            "lock 10,0-20,10",   "ball 20,0-24,4",
                                            "ball 0,10-4,14",    "ball 10,10-14,14",
                                            "ball 20,10-24,14",  "effect"};
    EXPECT_EQ(shown, Drawn(*board));

    board->Pause();
    // Skipping the first two entries removes exactly the two highlights, so the rest must come
    // back unchanged and in the same order.
    std::vector<std::string> paused(shown.begin() + 2, shown.end());
    EXPECT_EQ(paused, Drawn(*board)) << "a paused board hides only the highlights";
    board->Resume();
    EXPECT_EQ(shown, Drawn(*board));
}

TEST_F(DrawTest, APauseHidesTheBallsSpriteEffectsAndAWonBoardKeepsThemHidden) {
    auto board = Play(3, 2, Plated());
    // Each of the six balls gets its own sprite carrying one under-effect, so a full draw shows
    // six effect tiles.
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t y = 0; y < 2; ++y) {
            board->balls.At(x, y)->sprite = SpriteWithEffect();
            board->balls.At(x, y)->MoveTo(x, y);
        }
    }
    EXPECT_EQ(6u, CountOf(Drawn(*board), "effect"));
    board->Pause();
    const std::vector<std::string> paused = Drawn(*board);
    EXPECT_EQ(0u, CountOf(paused, "effect"));
    EXPECT_EQ(6u, CountOf(paused, "ball")) << "the balls themselves stay";
    board->Resume();
    EXPECT_EQ(6u, CountOf(Drawn(*board), "effect"));

    // Clearing the plates before the check is what lets the board be won; the pause and resume
    // that follow must not bring the effects back.
    board->ClearPlates();
    board->CheckComplete();
    ASSERT_TRUE(board->won);
    board->Pause();
    board->Resume();
    EXPECT_FALSE(board->paused);
    EXPECT_EQ(0u, CountOf(Drawn(*board), "effect")) << "the bonus count plays without them";
}

TEST_F(DrawTest, TheFactorySizesNewBallSpritesAndHidesTheirEffectsWhenTheViewAsks) {
    struct Case {
        bool resize, hide;
        float width, height;
        size_t effects;
    };
    // Without resize the sprite keeps its own 4 x 4; with resize it takes sprite_size, 6 x 7;
    // hiding drops the one under-effect to none.
    const Case cases[] = {
        {false, false, 4.0f, 4.0f, 1},
        {true, false, 6.0f, 7.0f, 1},
        {true, true, 6.0f, 7.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.resize ? "resized" : "own size") +
                     (c.hide ? ", hidden" : ", shown"));
        auto board = Play(3, 2, Plated());
        // The board is emptied first, so the only ball drawn is the one the factory makes.
        board->balls.Fill(core::ptr<lumo::Ball>());
        lumo::BallFactory& factory = board->factory;
        factory.RegisterType(3, SpriteWithEffect(), 100, 0);
        factory.resize_sprites = c.resize;
        factory.sprite_size = math::Vector2(6.0f, 7.0f);
        factory.hide_effects = c.hide;
        // The ball kind registered just above is the one the factory creates here.
        board->PlaceBall(0, 0, factory.Create(3));
        const game::Sprite& sprite = *board->balls.At(0, 0)->sprite;
        EXPECT_EQ(c.width, sprite.Width());
        EXPECT_EQ(c.height, sprite.Height());
        EXPECT_EQ(c.effects, CountOf(Drawn(*board), "effect"));
    }
}

TEST_F(DrawTest, TheResourcesAreReadOncePerProcessAndSharedByLaterBoards) {
    lumo::BoardResources& resources = lumo::BoardResources::Get();
    // The fixture already loaded the resources for this process, so the pointers taken next are
    // the ones every board shares.
    ASSERT_TRUE(resources.loaded);
    const effects::Effect* drop = resources.Effect("data/effects/ball_drop.xml").get();
    const game::Sprite* highlight = resources.highlight.get();
    ASSERT_NE(nullptr, drop);
    int opens = 0;
    io::Loader* loader = io::Loader::Instance();
    // With only the counting source left, any attempt to open a file would raise opens above zero.
    loader->ClearSources();
    loader->AddSource(core::ptr<io::Loader::Source>(new CountingSource(opens)));
    lumo::Board::LoadResources();
    lumo::Board another(3, 2);  // loads them too, as every board does
    // Destroying the loader lets later tests find their files through the usual sources again.
    io::Loader::Destroy();
    EXPECT_EQ(0, opens);
    // Equal pointers show that the later load and the new board kept the objects already loaded
    // instead of replacing them.
    EXPECT_EQ(drop, resources.Effect("data/effects/ball_drop.xml").get());
    EXPECT_EQ(highlight, resources.highlight.get());
}

TEST_F(DrawTest, LocksCoverTheDrawingCellSizeWhileBallsKeepTheirOwn) {
    auto board = Play(3, 2, Plated());
    GiveBallsSprites(*board);
    // With a 20 x 30 drawing cell, the lock of cell (1, 0) covers 20,0-40,30, while that ball
    // stays at 10,0, placed by the board's own 10-pixel cell.
    const std::vector<std::string> drawn = Drawn(*board, 20.0f, 30.0f);
    EXPECT_EQ((std::vector<std::string>{"ball 0,0-4,4", "ball 10,0-14,4", "lock 20,0-40,30"}),
              std::vector<std::string>(drawn.begin(), drawn.begin() + 3));
}

TEST_F(DrawTest, SameModeKeepsTheSpritesAndTheOtherModeReplacesThemAll) {
    auto board = Play(3, 2, Plated());
    // Weak sprites go only to plated cells that exist, so (1, 1) stays "-".
    board->HighlightPlates(false);
    EXPECT_EQ("weak - -/- - weak", Highlights(*board)) << "the missing cell gets none";
    EXPECT_FALSE(board->plate_highlight_mode);
    const game::Sprite* corner = board->plate_highlight_sprites.At(0, 0).get();
    const game::Sprite* far = board->plate_highlight_sprites.At(2, 1).get();
    // The sprite at (2, 1) sits at 2 x 10 by 1 x 10 pixels, which is its cell's corner.
    EXPECT_EQ(20.0f, far->left);
    EXPECT_EQ(10.0f, far->top);

    board->cells.At(0, 0).plates = 0;
    board->cells.At(1, 0).plates = 2;
    // In the same mode a cell that still has plates keeps its sprite; (0, 0) loses its sprite and
    // (1, 0) gains one.
    board->HighlightPlates(false);
    EXPECT_EQ("- weak -/- - weak", Highlights(*board));
    EXPECT_EQ(far, board->plate_highlight_sprites.At(2, 1).get()) << "kept, animating on";

    board->HighlightPlates(true);
    EXPECT_EQ("- strong -/- - strong", Highlights(*board));
    EXPECT_TRUE(board->plate_highlight_mode);
    // A change of mode replaces every sprite, so neither the old (2, 1) sprite nor the old corner
    // sprite is reused anywhere.
    EXPECT_NE(far, board->plate_highlight_sprites.At(2, 1).get());
    EXPECT_NE(corner, board->plate_highlight_sprites.At(1, 0).get());
    const game::Sprite* strong = board->plate_highlight_sprites.At(2, 1).get();
    // Asking again for the mode already shown keeps the strong sprites in place.
    board->HighlightPlates(true);
    EXPECT_EQ(strong, board->plate_highlight_sprites.At(2, 1).get());
}

TEST_F(DrawTest, TheCompletionCheckShowsHighlightsWhenFewPlatesRemain) {
    // Traced through the checks below: three plated cells show nothing, two show weak sprites, and
    // the one left shows a strong sprite.
    Setting("highlight_threshold", 3);
    Setting("highlight2_threshold", 2);
    auto board = Play(3, 2, Plated());
    board->cells.At(1, 0).plates = 1;
    board->CheckComplete();
    EXPECT_FALSE(board->plate_highlights) << "three plated cells are not few";
    EXPECT_EQ("- - -/- - -", Highlights(*board));

    board->cells.At(1, 0).plates = 0;
    board->CheckComplete();
    EXPECT_TRUE(board->plate_highlights);
    EXPECT_EQ("weak - -/- - weak", Highlights(*board));

    // A raised plate waits for the next check for its sprite.
    board->cells.At(0, 0).plates = 0;
    // Raising a plate changes the cells but leaves the highlight grid alone until the next
    // CheckComplete.
    board->RaisePlate(1, 0);
    EXPECT_EQ("weak - -/- - weak", Highlights(*board));
    board->CheckComplete();
    EXPECT_EQ("- weak -/- - weak", Highlights(*board));

    board->cells.At(1, 0).plates = 0;
    board->CheckComplete();
    EXPECT_EQ("- - -/- - strong", Highlights(*board));
    EXPECT_TRUE(board->plate_highlight_mode);

    board->cells.At(2, 1).plates = 0;
    board->CheckComplete();
    // Winning turns both highlight flags off.
    EXPECT_TRUE(board->won);
    EXPECT_FALSE(board->plate_highlights);
    EXPECT_FALSE(board->plate_highlight_mode);
}

}  // namespace
}  // namespace boardtest
