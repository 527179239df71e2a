/*
 * Builds the game's four episodes as level plans. Each level gets its options, token counts and
 * special bonus weights, then an outline region, a plate function and preplaced balls, and Done
 * places the emitters. Regions and plate functions take u and v centred on the board, with v
 * growing down the rows, as LevelPlan converts them. In each chain Outline runs first, because
 * Plates and Done read the cells it sets. Catalogue returns the episodes in play order, and the
 * writer numbers levels in that order.
 */
#include <cmath>

#include "levels/level_plan.h"

namespace levels {

namespace {

using Plates = std::function<int(double u, double v)>;

// `inside` plates within the region, `outside` elsewhere.
Plates Within(const Region& region, int inside, int outside) {
    // Tests each cell's centre; for example, Within(r, 1, 0) puts one plate on cells in r and none
    // elsewhere.
    return [=](double u, double v) { return region(u, v) ? inside : outside; };
}

// Plates growing towards the region's middle in rings of another region.
Plates Layered(const Region& outer, int outer_plates, const Region& inner, int inner_plates,
               int rest) {
    // The inner region is tested first, so its count wins even where it reaches outside outer;
    // cells in neither region get rest.
    return [=](double u, double v) {
        if (inner(u, v)) {
            return inner_plates;
        }
        return outer(u, v) ? outer_plates : rest;
    };
}

// Starts a plan with the shared options and moves the colours vector in; the caller sets token
// counts, specials and the map afterwards.
LevelPlan Level(const std::string& name, const std::string& background, int seconds,
                std::vector<int> colours) {
    LevelPlan level;
    level.name = name;
    level.background = background;
    level.time_limit = seconds;
    level.colours = std::move(colours);
    return level;
}

EpisodePlan MorningPond() {
    EpisodePlan episode{1, "Morning Pond", {}};
    const char* bg = "background1";

    // The chain runs on a temporary plan, and push_back copies it before the temporary ends with
    // the statement.
    episode.levels.push_back(Level("First Ripples", bg, 90, {0, 1, 2})
                                 .Outline(Diamond(7.5, 0.5))
                                 .Plates(Within(Diamond(4.5, 1.5), 1, 0))
                                 .Done());

    episode.levels.push_back(Level("Lily Pond", bg, 100, {0, 2, 3})
                                 .Outline(Disc(8.6, 6.2, 1.0))
                                 .Plates(Within(Disc(6.6, 4.6, 1.5), 1, 0))
                                 .Done());

    episode.levels.push_back(
        Level("Little Heart", bg, 110, {0, 1, 4})
            .Outline(Heart(6.4, 12.5, 0.0, 1.2))
            .Plates(Layered(Heart(5.0, 10.0, 0.0, 1.4), 1, Heart(2.6, 5.4, 0.0, 1.6), 2, 0))
            .Done());

    // A named plan is used here because token counts must be set before the map chain.
    LevelPlan pebbles = Level("Pebble Path", bg, 190, {1, 2, 3});
    pebbles.tokens1 = 6;
    pebbles.tokens5 = 1;
    episode.levels.push_back(pebbles.Outline(Ziggurat(10.5))
                                 .Plates(Layered(Intersect(Ziggurat(6.0), Rect(7.5, -3.5, 6.5)), 1,
                                                 Rect(1.5, 1.5, 6.5), 2, 0))
                                 .Done());

    // Locked balls wait in the wall's foot; their colours are the level's own.
    LevelPlan stones = Level("Stepping Stones", bg, 130, {0, 2, 4});
    stones.tokens1 = 5;
    stones.Outline(Intersect(Castle(-2.5, -4.5), Band(9.5)))
        .Plates(Within(Rect(6.5, -0.5, 5.5), 1, 0));
    const char colours[] = "1356";
    for (int x : {2, 5, 8}) {
        // colours[x % 4] gives '5', '3' and '1' for x = 2, 5 and 8. That makes locked pairs in
        // columns 2 and 19, 5 and 16, and 8 and 13 of the bottom row.
        stones.LockedPair(x, 15, colours[x % 4]);
    }
    episode.levels.push_back(stones.Done());

    LevelPlan arch = Level("Sunlit Arch", bg, 190, {0, 1, 3});
    arch.tokens1 = 6;
    arch.tokens5 = 2;
    episode.levels.push_back(
        arch.Outline(Arch(9.5, -5.5, 5.6, 7.0))
            .Plates(Within(Intersect(Arch(7.5, -3.5, 7.6, 9.0), Rect(7.5, -3.5, 3.5)), 1, 0))
            .Done());
    return episode;
}

EpisodePlan GardenPaths() {
    EpisodePlan episode{2, "Garden Paths", {}};
    const char* bg = "background2";

    LevelPlan glass = Level("Hourglass", bg, 85, {0, 1, 2});
    glass.tokens1 = 4;
    glass.tokens5 = 1;
    glass.specials["remove_row"] = 8;
    episode.levels.push_back(
        glass.Outline(Hourglass(2.0, 1.25))
            .Plates(Within(Intersect(Hourglass(0.0, 1.0), Rect(6.5, -5.5, 2.5)), 1, 0))
            .Done());

    LevelPlan rose = Level("Rose Window", bg, 85, {1, 2, 4});
    rose.tokens1 = 6;
    rose.tokens5 = 2;
    rose.specials["remove_row"] = 8;
    // The locked pairs land in columns 7 and 14 of row 14 and in columns 9 and 12 of row 15.
    rose.Outline(Ring(10.4, 7.4, 4.6, 3.2, 0.5))
        .Plates(Within(Intersect(Ring(8.6, 5.6, 5.8, 4.4, 0.5), Rect(7.5, -4.5, 1.5)), 1, 0))
        .LockedPair(7, 14, '2')
        .LockedPair(9, 15, '5');
    episode.levels.push_back(rose.Done());

    LevelPlan rows = Level("Row by Row", bg, 190, {0, 2, 3});
    rows.tokens1 = 5;
    rows.specials["remove_row"] = 6;
    rows.Outline(Rect(9.5, -5.5, 7.5))
        .Plates([](double u, double v) {
            // v is y - 7.5 for row y, so row recovers the row number. Columns 2 to 19 (|u| <= 8.5)
            // get plates in bands from row 4 down. Rows with row % 3 == 1 (4, 7, 10, 13) get 1
            // plate, rows with row % 3 == 2 (5, 8, 11, 14) get 1 + 2 / 2 = 2, and rows 6, 9, 12
            // and 15 stay bare.
            const int row = static_cast<int>(v + 7.5);
            return std::fabs(u) <= 8.5 && row >= 4 && row % 3 != 0 ? 1 + row % 3 / 2 : 0;
        })
        .Pair(4, 15, 'e');
    episode.levels.push_back(rows.Done());

    LevelPlan fall = Level("Waterfall", bg, 270, {0, 1, 4});
    fall.tokens1 = 5;
    fall.tokens5 = 1;
    fall.specials["remove_col"] = 6;
    fall.Outline(Valley(0.55))
        .Plates(Within(Intersect(Minus(Valley(0.55), Rect(10.5, -7.5, -3.5)), Band(8.5)), 1, 0))
        .Pair(3, 15, 'c');
    episode.levels.push_back(fall.Done());

    LevelPlan cross = Level("Crossroads", bg, 125, {1, 2, 3});
    cross.tokens1 = 4;
    cross.tokens5 = 2;
    cross.specials["remove_cross"] = 5;
    cross.Outline(Plus(3.5, 2.5, 10.5, 7.0))
        .Plates(Layered(Plus(2.5, 1.5, 9.5, 6.0), 1, Rect(2.5, -1.5, 2.5), 2, 0))
        .Pair(10, 10, 'd');
    episode.levels.push_back(cross.Done());

    LevelPlan blocks = Level("Garden Blocks", bg, 168, {0, 2, 4});
    blocks.tokens1 = 6;
    blocks.tokens5 = 2;
    blocks.specials["remove_block"] = 5;
    blocks.specials["remove_cross"] = 3;
    blocks.Outline(Intersect(Lattice(-5.5), Band(9.5)))
        .Plates(Within(Rect(6.5, -3.5, 3.5), 1, 0))
        .Pair(7, 15, 'b');
    episode.levels.push_back(blocks.Done());
    return episode;
}

EpisodePlan LanternHall() {
    EpisodePlan episode{3, "Lantern Hall", {}};
    const char* bg = "background3";

    LevelPlan rainbow = Level("Rainbow Arch", bg, 65, {0, 1, 2});
    rainbow.tokens1 = 6;
    rainbow.tokens5 = 2;
    rainbow.specials["remove_color"] = 5;
    rainbow.Outline(Arch(10.5, -5.5, 6.5, 6.5))
        .Plates(Layered(Arch(9.5, -4.5, 7.5, 7.5), 1, Rect(9.5, -4.5, -2.5), 2, 0))
        .Pair(1, 15, 'g')
        .Pair(2, 15, 'h');
    episode.levels.push_back(rainbow.Done());

    LevelPlan stairs = Level("Rising Stairs", bg, 300, {1, 3, 4});
    stairs.tokens1 = 6;
    stairs.tokens5 = 2;
    stairs.specials["remove_diag_left"] = 3;
    stairs.specials["remove_diag_right"] = 3;
    stairs.Outline(Valley(0.7))
        .Plates([](double u, double v) {
            // top rises toward the middle: at |u| = 9.5 it is -6.5, and at |u| = 0.5 it is -6.5 +
            // floor(7.0) = 0.5. Rows 11 down (v >= 3.5) get 1 plate. Above that, cells with v <=
            // top + 2 get 2, which is rows up to 10 near the middle but only rows up to 3 at |u| =
            // 9.5.
            const double top = -6.5 + std::floor((10.5 - std::fabs(u)) * 0.7);
            // The outer columns stay bare: a diagonal ball come to rest in
            // a bottom corner has no line of three to clear itself with.
            if (std::fabs(u) > 9.5) {
                return 0;
            }
            return v >= 7.5 - 4.0 ? 1 : (v <= top + 2.0 ? 2 : 1);
        })
        .Place(2, 15, 'j')
        .Place(19, 15, 'i');
    episode.levels.push_back(stairs.Done());

    LevelPlan star = Level("Starry Diamond", bg, 140, {0, 2, 3});
    star.tokens1 = 5;
    star.tokens5 = 3;
    star.specials["remove_diag_cross"] = 5;
    star.Outline(Union(Diamond(7.5, 0.5), Rect(10.5, -0.5, 1.5)))
        .Plates(Layered(Diamond(6.5, 0.5), 1, Diamond(3.5, 0.5), 3, 0))
        .Pair(10, 15, 'k');
    episode.levels.push_back(star.Done());

    LevelPlan sands = Level("Sands of Time", bg, 130, {0, 1, 3});
    sands.tokens1 = 4;
    sands.tokens10 = 1;
    sands.specials["addtime"] = 3;
    sands
        .Outline(Hourglass(2.0, 1.2))
        // The lower bulb fills only through the waist: its far sides stay
        // bare.
        .Plates(Layered(Hourglass(0.5, 0.6), 1, Rect(3.5, 3.5, 7.5), 2, 0))
        .Pair(9, 15, 'l');
    episode.levels.push_back(sands.Done());

    LevelPlan mend = Level("Mending Tiles", bg, 235, {1, 2, 4});
    mend.tokens1 = 6;
    mend.tokens5 = 2;
    mend.specials["replater"] = 2;
    mend.specials["remove_row"] = 2;
    mend.specials["remove_col"] = 2;
    mend.Outline(Disc(10.2, 7.2, 0.5))
        .Plates(Layered(Disc(8.2, 5.2, 0.5), 1, Disc(4.2, 3.2, 0.5), 2, 0))
        .Pair(6, 14, 'm');
    episode.levels.push_back(mend.Done());

    LevelPlan thorns = Level("Thorny Heart", bg, 140, {0, 3, 4});
    thorns.tokens1 = 6;
    thorns.tokens5 = 2;
    thorns.tokens10 = 1;
    thorns.specials["badball"] = 2;
    thorns.specials["remove_block"] = 3;
    thorns.specials["remove_cross"] = 2;
    thorns.Outline(Heart(8.6, 15.0, 0.0, 0.6))
        .Plates(Layered(Heart(6.0, 10.0, 0.0, 1.0), 1, Heart(3.6, 7.0, 0.0, 1.6), 2, 0))
        .Pair(6, 11, 'a');
    episode.levels.push_back(thorns.Done());
    return episode;
}

EpisodePlan StarfallSummit() {
    EpisodePlan episode{4, "Starfall Summit", {}};
    const char* bg = "background1";

    LevelPlan shadow = Level("Creeping Shadow", bg, 160, {1, 2, 3});
    shadow.tokens1 = 6;
    shadow.tokens5 = 2;
    shadow.specials["makebadballs"] = 1;
    shadow.specials["remove_block"] = 4;
    shadow.specials["remove_cross"] = 3;
    shadow.Outline(Intersect(Castle(-2.5, -4.5), Band(10.5)))
        .Plates(Within(Rect(8.5, -1.5, 6.5), 1, 0))
        .Pair(9, 15, 'n');
    episode.levels.push_back(shadow.Done());

    LevelPlan twins = Level("Twin Hearts", bg, 130, {0, 1, 2});
    twins.tokens1 = 6;
    twins.tokens5 = 3;
    twins.specials["remove_row"] = 2;
    twins.specials["remove_col"] = 2;
    twins.specials["remove_color"] = 2;
    twins.Outline(Union(Heart(4.6, 10.0, -5.3, 1.2), Heart(4.6, 10.0, 5.3, 1.2)))
        .Plates(Layered(Union(Heart(3.6, 8.0, -5.3, 1.4), Heart(3.6, 8.0, 5.3, 1.4)), 2,
                        Union(Heart(1.8, 4.0, -5.3, 1.6), Heart(1.8, 4.0, 5.3, 1.6)), 3, 0));
    episode.levels.push_back(twins.Done());

    LevelPlan rings = Level("Double Ring", bg, 200, {1, 2, 3});
    rings.tokens1 = 6;
    rings.tokens5 = 2;
    rings.tokens10 = 1;
    rings.specials["remove_color"] = 2;
    rings.specials["remove_diag_cross"] = 2;
    rings.specials["remove_block"] = 2;
    // The ring is wide enough everywhere for groups to keep forming.
    rings.Outline(Union(Ring(10.4, 7.4, 6.6, 4.4, 0.5), Disc(4.4, 3.2, 0.5)))
        .Plates(Layered(Ring(10.4, 7.4, 6.6, 4.4, 0.5), 2, Disc(4.4, 3.2, 0.5), 3, 0));
    episode.levels.push_back(rings.Done());

    LevelPlan stairway = Level("Grand Stairway", bg, 280, {0, 1, 3});
    stairway.tokens1 = 6;
    stairway.tokens5 = 2;
    stairway.tokens10 = 1;
    stairway.specials["remove_row"] = 2;
    stairway.specials["remove_diag_left"] = 2;
    stairway.specials["remove_diag_right"] = 2;
    stairway.specials["addtime"] = 2;
    stairway.Outline(Ziggurat(10.5))
        .Plates(Layered(Ziggurat(9.0), 2, Ziggurat(4.5), 3, 0))
        .LockedPair(4, 15, '4')
        .LockedPair(7, 15, '2')
        .LockedPair(10, 15, '1');
    episode.levels.push_back(stairway.Done());

    LevelPlan maze = Level("Lattice Maze", bg, 360, {0, 2, 5});
    maze.tokens1 = 6;
    maze.tokens5 = 3;
    maze.specials["replater"] = 1;
    maze.specials["makebadballs"] = 1;
    maze.specials["remove_block"] = 3;
    maze.specials["remove_cross"] = 3;
    maze.Outline(Lattice(-6.5))
        .Plates(Layered(Rect(8.5, -4.5, 6.5), 1, Intersect(Checker(), Rect(7.5, -3.5, 6.5)), 2, 0))
        .Pair(5, 14, 'b');
    episode.levels.push_back(maze.Done());

    LevelPlan summit = Level("Summit", bg, 150, {0, 1, 3});
    summit.tokens1 = 8;
    summit.tokens5 = 3;
    summit.tokens10 = 2;
    summit.specials["badball"] = 2;
    summit.specials["replater"] = 1;
    summit.specials["makebadballs"] = 1;
    summit.specials["remove_cross"] = 2;
    summit.specials["remove_block"] = 2;
    summit.specials["remove_color"] = 2;
    summit.specials["remove_diag_cross"] = 2;
    summit.specials["addtime"] = 2;
    summit.Outline(Union(Diamond(10.0, 1.0), Rect(10.5, 5.5, 7.5)))
        .Plates(Layered(Diamond(8.5, 1.0), 2, Diamond(4.5, 1.0), 3, 1))
        .Pair(10, 15, 'k')
        .LockedPair(5, 15, '2')
        .LockedPair(8, 15, '4');
    episode.levels.push_back(summit.Done());
    return episode;
}

}  // namespace

// Episodes are listed in play order, and the writer numbers levels across them in this order.
std::vector<EpisodePlan> Catalogue() {
    return {MorningPond(), GardenPaths(), LanternHall(), StarfallSummit()};
}

}  // namespace levels
