/*
 * Tests how the level view frames a board: which tiles each position gets from the neighbour-mask
 * rules, including positions one step outside the board, and how a mask rule expands its blanks
 * and collects its tiles. FrameTilesTest shapes a board of the play screen's size by switching
 * cells on or off. It then lists the tiles that BuildFrameTiles gives every position from -1 to
 * the size on each axis. Registered turns any MaskRules into a map from mask text to tile list by
 * trying all 256 masks.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "lumo/frame_tiles.h"
#include "lumo/level_view.h"
#include "lumo/level_view_fixture.h"
#include "lumo/level_view_resources.h"

namespace viewtest {
namespace {

// Tiled scans one position past each edge as well, so it covers 24 by 18 positions.
constexpr int32_t kWidth = 22;
constexpr int32_t kHeight = 16;

// Every mask with tiles, as its text.
std::map<std::string, std::vector<int32_t>> Registered(const lumo::MaskRules& rules) {
    std::map<std::string, std::vector<int32_t>> registered;
    // A mask is eight neighbour bits, so 0 to 255 tries every mask once; masks without tiles stay
    // out of the map, so comparisons see only registered ones.
    for (int bits = 0; bits < 256; ++bits) {
        const std::vector<int32_t>& tiles = rules.TilesOf(static_cast<uint8_t>(bits));
        if (!tiles.empty()) {
            registered[lumo::NeighbourMaskText(static_cast<uint8_t>(bits))] = tiles;
        }
    }
    return registered;
}

// Boards of the play screen's size with the game's frame rules.
class FrameTilesTest : public LevelViewTest {
protected:
    // Preload runs at construction so the game's rules are in place before any test builds tiles
    // or reads LevelViewResources.
    FrameTilesTest() : grid_(kWidth, kHeight) { lumo::LevelView::Preload(); }

    // Every cell is cleared first, so exactly the listed cells exist afterwards; an empty list
    // leaves a board with no cell.
    void Only(const std::vector<std::pair<int32_t, int32_t>>& existing) {
        for (int32_t y = 0; y < kHeight; ++y) {
            for (int32_t x = 0; x < kWidth; ++x) {
                grid_.cells.At(x, y).exists = false;
            }
        }
        for (const auto& [x, y] : existing) {
            grid_.cells.At(x, y).exists = true;
        }
    }

    // "x,y: tiles" of every position with tiles, row by row.
    std::vector<std::string> Tiled() const {
        const lumo::FrameTiles tiles = lumo::LevelView::BuildFrameTiles(grid_);
        std::vector<std::string> lines;
        // Both ranges run from -1 to the size inclusive, so the frame ring just outside the board
        // is read too.
        for (int32_t y = -1; y <= kHeight; ++y) {
            for (int32_t x = -1; x <= kWidth; ++x) {
                std::string line = std::to_string(x) + "," + std::to_string(y) + ":";
                for (int32_t tile : tiles.At(x, y)) {
                    line += " " + std::to_string(tile);
                }
                // A line that still ends in ':' had no tiles and is dropped, so only tiled
                // positions are listed.
                if (line.back() != ':') {
                    lines.push_back(line);
                }
            }
        }
        return lines;
    }

    lumo::Board grid_;
};

TEST_F(FrameTilesTest, ALoneCellIsFramedOnAllEightSides) {
    // Each of the lone cell's eight neighbours gets one tile, a different one for each side and
    // corner, and the cell itself gets none.
    Only({{5, 5}});
    EXPECT_EQ((std::vector<std::string>{"4,4: 11", "5,4: 16", "6,4: 12", "4,5: 14", "6,5: 15",
                                        "4,6: 9", "5,6: 13", "6,6: 10"}),
              Tiled());
    // 4,4 sees its only existing neighbour, at offset +1,+1, as the last character, and 6,6 sees
    // the same cell, at offset -1,-1, as the first.
    EXPECT_EQ("00000001", lumo::LevelView::GetNeighbourMask(grid_, 4, 4));
    EXPECT_EQ("10000000", lumo::LevelView::GetNeighbourMask(grid_, 6, 6));
}

TEST_F(FrameTilesTest, AFullBoardIsFramedOnItsRingAndAHoleInsideIsFilled) {
    // The corners take 11, 12, 9 and 10, top and bottom edges 16 and 13, and left and right edges
    // 14 and 15: the same tiles that frame the lone cell.
    auto ring_tile = [](int32_t x, int32_t y) {
        const bool left = x == -1, right = x == kWidth, top = y == -1, bottom = y == kHeight;
        if (top) {
            return left ? 11 : right ? 12 : 16;
        }
        if (bottom) {
            return left ? 9 : right ? 10 : 13;
        }
        return left ? 14 : 15;
    };
    std::vector<std::string> ring;
    for (int32_t y = -1; y <= kHeight; ++y) {
        for (int32_t x = -1; x <= kWidth; ++x) {
            if (x == -1 || x == kWidth || y == -1 || y == kHeight) {
                ring.push_back(std::to_string(x) + "," + std::to_string(y) + ": " +
                               std::to_string(ring_tile(x, y)));
            }
        }
    }
    EXPECT_EQ(ring, Tiled());
    // -1,-1 has 0,0 as its only existing neighbour, the same mask that 4,4 has beside a lone 5,5.
    EXPECT_EQ("00000001", lumo::LevelView::GetNeighbourMask(grid_, -1, -1));

    // A hole inside a full board has all eight neighbours present and gets tile 0, so the listing
    // grows by exactly one line over the ring's.
    grid_.cells.At(5, 5).exists = false;
    EXPECT_EQ((std::vector<int32_t>{0}), lumo::LevelView::BuildFrameTiles(grid_).At(5, 5));
    EXPECT_EQ(ring.size() + 1, Tiled().size());

    Only({});
    EXPECT_EQ(std::vector<std::string>(), Tiled()) << "no existing cell, no frame";
}

TEST_F(FrameTilesTest, TheGamesRulesCoverEveryMaskButTwo) {
    const std::map<std::string, std::vector<int32_t>> registered =
        Registered(lumo::LevelViewResources::Get().mask_rules);
    // All but two of the 256 masks have at least one tile.
    EXPECT_EQ(254u, registered.size());
    EXPECT_EQ(0u, registered.count("00000000")) << "nothing next to it";
    EXPECT_EQ(0u, registered.count("10101110"));
    // Masks that several rows make carry the tiles of each, in row order.
    EXPECT_EQ((std::vector<int32_t>{15, 11, 15, 11, 11, 15}), registered.at("10010101"));
    EXPECT_EQ((std::vector<int32_t>{2, 2}), registered.at("11010000"));
    // The tiles 9 to 12, which the corners of the ring show, all collect on this one mask in row
    // order.
    EXPECT_EQ((std::vector<int32_t>{9, 10, 11, 12}), registered.at("10100101"));
}

TEST_F(FrameTilesTest, RulesExpandTheirBlanksAndCollectTilesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> patterns;
        std::vector<std::vector<int32_t>> tiles;  // tile1 to tile4 of each pattern
        std::map<std::string, std::vector<int32_t>> registered;
    };
    // A tile of -1 adds nothing, a later tile counts even when an earlier one is -1, and a blank
    // in a pattern stands for both 0 and 1.
    const Case cases[] = {
        {"one blank gives both masks",
         {"0000000 "},
         {{3, -1, -1, -1}},
         {{"00000000", {3}}, {"00000001", {3}}}},
        {"each later tile counts on its own",
         {"11111111"},
         {{1, -1, 5, -1}},
         {{"11111111", {1, 5}}}},
        {"the same rule twice draws twice",
         {"10000000", "10000000"},
         {{4, 6, -1, -1}, {4, 6, -1, -1}},
         {{"10000000", {4, 6, 4, 6}}}},
        {"rules that meet on a mask add up",
         {"1000000 ", "10000001"},
         {{2, -1, -1, -1}, {7, -1, -1, -1}},
         {{"10000000", {2}}, {"10000001", {2, 7}}}},
        {"a pattern of the wrong length registers nothing", {"1111"}, {{1, -1, -1, -1}}, {}},
        {"so does one of other characters", {"1111x111"}, {{1, -1, -1, -1}}, {}},
    };
    for (const Case& c : cases) {
        // A fresh rule set for each case keeps one case's masks out of the next.
        lumo::MaskRules rules;
        for (size_t i = 0; i < c.patterns.size(); ++i) {
            const std::vector<int32_t>& t = c.tiles[i];
            rules.Add(c.patterns[i], t[0], t[1], t[2], t[3]);
        }
        EXPECT_EQ(c.registered, Registered(rules)) << c.name;
    }
    // Exactly two cases refuse their pattern, the one of the wrong length and the one with a stray
    // character. So two lines in the fixture's log start with this prefix; rfind at position 0 is
    // a prefix test.
    EXPECT_EQ(2, std::count_if(log_.Lines().begin(), log_.Lines().end(),
                               [](const std::string& line) {
                                   return line.rfind("Frame tile rule", 0) == 0;
                               }))
        << "each refused pattern is logged";

    lumo::MaskRules four_blanks;
    // Four blanks expand to 2^4 = 16 masks, and each of them gets tile 8 once.
    four_blanks.Add(" 0 00 0 ", 8, -1, -1, -1);
    const std::map<std::string, std::vector<int32_t>> registered = Registered(four_blanks);
    EXPECT_EQ(16u, registered.size());
    for (const auto& [mask, tiles] : registered) {
        EXPECT_EQ(std::vector<int32_t>{8}, tiles) << mask;
    }
}

}  // namespace
}  // namespace viewtest
