/*
 * Loads a Level into the board. SetLevel stores the level and calls Reset, which clears scores,
 * timers and pause state and reads the timing settings. It then takes from the level the time
 * limit, the token pool, the ball kinds and the map. The map is split on ';' into layers for
 * cells, emitters, plates, preplaced balls and locks. Order matters: the factory must know the
 * kinds before preplaced letters are turned into balls, locks apply only to balls already placed,
 * and plates are counted after the map is parsed. Reset ends by restarting power-ups on a board
 * that is not detached, then refilling the grid.
 */
#include <limits>

#include "core/clock.h"
#include "core/log.h"
#include "core/strings.h"
#include "core/text_convert.h"
#include "effects/sprite.h"
#include "lumo/board.h"
#include "lumo/board_functors.h"
#include "lumo/game_setting.h"
#include "lumo/level.h"
#include "lumo/powerup_set.h"

namespace lumo {

namespace {

// More tokens of one value than this is a broken level, not a hard one.
constexpr uint32_t kMaxTokensOfOneValue = 10000;

// One special ball kind: the level bonus that gives its chance and delay, the kind number
// registered with the factory, and its sprite file.
struct SpecialType {
    const char* bonus;
    int32_t kind;
    const char* sprite;
};

// The kinds run from 11 to 30, after the colours 1 to 8. All nine remove_color entries share one
// sprite.
const SpecialType kSpecialTypes[] = {
    {"badball", 11, "data/sprites/badball.xml"},
    {"remove_row", 12, "data/sprites/remove_row.xml"},
    {"remove_col", 13, "data/sprites/remove_col.xml"},
    {"remove_cross", 14, "data/sprites/remove_cross.xml"},
    {"remove_block", 15, "data/sprites/remove_block.xml"},
    {"remove_color", 16, "data/sprites/remove_color.xml"},
    {"remove_color0", 23, "data/sprites/remove_color.xml"},
    {"remove_color1", 24, "data/sprites/remove_color.xml"},
    {"remove_color2", 25, "data/sprites/remove_color.xml"},
    {"remove_color3", 26, "data/sprites/remove_color.xml"},
    {"remove_color4", 27, "data/sprites/remove_color.xml"},
    {"remove_color5", 28, "data/sprites/remove_color.xml"},
    {"remove_color6", 29, "data/sprites/remove_color.xml"},
    {"remove_color7", 30, "data/sprites/remove_color.xml"},
    {"remove_diag_left", 17, "data/sprites/remove_diag_left.xml"},
    {"remove_diag_right", 18, "data/sprites/remove_diag_right.xml"},
    {"remove_diag_cross", 19, "data/sprites/remove_diag_cross.xml"},
    {"addtime", 20, "data/sprites/addtime.xml"},
    {"replater", 21, "data/sprites/replater.xml"},
    {"makebadballs", 22, "data/sprites/makebadballs.xml"},
};

// Log names for the map layers, in the order the layers appear in the map string. ParseMap uses
// only the first three.
const char* const kLayerNames[] = {"cells", "emitters", "plates", "balls", "locks"};

// Reads a token count from the level. Any value above the cap, for example 20000, gives no tokens
// of that value at all. This also keeps the sum of the three counts far below uint32 overflow.
uint32_t TokenCount(const Level& level, const char* option) {
    const uint32_t count = level.options.Get(option).AsUInt32();
    if (count > kMaxTokensOfOneValue) {
        core::Log::Instance()->Printf("Level option %s out of range: %u, no such tokens", option,
                                      count);
        return 0;
    }
    return count;
}

// A position past the end of a layer reads as '0'.
char LayerAt(const std::vector<std::string>& layers, size_t layer, size_t index) {
    // Covers both a missing layer and a short layer, so callers never index out of range.
    if (layer >= layers.size() || index >= layers[layer].size()) {
        return '0';
    }
    return layers[layer][index];
}

core::ptr<game::Sprite> NewSprite(const std::string& file) {
    return core::ptr<game::Sprite>(new game::Sprite(file));
}

}  // namespace

// A null level is accepted: Reset then logs it and leaves the grid without map data.
void Board::SetLevel(const core::ptr<Level>& new_level) {
    level = new_level;
    Reset();
}

void Board::Reset() {
    core::Log* log = core::Log::Instance();
    const uint32_t now = core::Clock::Instance()->Now();
    log->Write("Board::Reset()");
    refill_counter = 0;
    score = 0;
    bonus_left = 0;
    falling = true;
    random_animations_period = GameSetting("random_animations_period");
    last_lightwave_start = 0;
    lightwave_period = GameSetting("lightwave_period");
    lightwave_step_time = GameSetting("lightwave_step_time");
    bonus_animation_length = GameSetting("bonus_animation_length");
    bonus_animation_emissions_count = GameSetting("bonus_animation_emissions_count");
    start_time = now;
    pause_start = 0;
    paused_total = 0;
    paused = false;
    finished = false;
    won = false;
    simulating = false;
    // A default of 30 seconds, in ms. It stays when there is no level or when the level's
    // time_limit is too large.
    time_limit = 30000;
    min_group = 3;
    plate_highlights = false;
    plate_highlight_mode = false;
    statistics_written = false;
    // Drops every ball handle before the map is read again.
    balls.Fill(core::ptr<Ball>());
    // Only the rays stop. Running waves, a reshuffle under way and the balls
    // waiting to be announced carry over into the new attempt: they hold
    // their balls by handle and act on the grid of the same size.
    rays.clear();
    // A board made quiet since it was built gives up the power-up functors.
    board_functors::Refresh();

    if (!level) {
        log->Write("No valid level found");
    } else {
        log->Write("found valid level");
        const uint32_t seconds = level->options.Get("time_limit").AsUInt32();
        // seconds * 1000 would wrap for any value above max / 1000, which is 4294967. Such a value
        // is logged and the default is kept.
        if (seconds > std::numeric_limits<uint32_t>::max() / 1000) {
            log->Printf("Level option time_limit out of range: %u, keeping %u ms", seconds,
                        time_limit);
        } else {
            time_limit = seconds * 1000;
        }
        const uint32_t ones = TokenCount(*level, "tokens_count");
        const uint32_t fives = TokenCount(*level, "tokens5_count");
        const uint32_t tens = TokenCount(*level, "tokens10_count");
        // The pool holds ones, then fives, then tens. For example, counts 2, 1 and 0 give {1, 1,
        // 5} and tokens_total 3.
        pending_tokens.clear();
        pending_tokens.insert(pending_tokens.end(), ones, 1);
        pending_tokens.insert(pending_tokens.end(), fives, 5);
        pending_tokens.insert(pending_tokens.end(), tens, 10);
        tokens_total = ones + fives + tens;
        LoadLevelTypes();
        const std::string map = level->options.Get("map").ToString();
        // Split here for the ball and lock layers. ParseMap splits the same string again for the
        // cell layers.
        const std::vector<std::string> layers = core::SplitString(map, ";");
        ParseMap(cells, map);
        PlacePreplacedBalls(layers);
        LockBalls(layers);
        // Published one-based, so level id 0 shows as 1.
        Publish("level_id", core::Value(static_cast<int>(level->id + 1)));
    }

    plates_total = 0;
    // Counts plates over all cells, each 0 to 3 from the plate layer, so plates_left starts at the
    // full total.
    for (int32_t x = 0; x < cells.width; ++x) {
        for (int32_t y = 0; y < cells.height; ++y) {
            plates_total += static_cast<uint32_t>(cells.At(x, y).plates);
        }
    }
    plates_left = plates_total;
    collected_token_value = 0;
    // Power-ups are reloaded and restarted only for a board that is not detached. Other boards
    // leave the shared PowerupSet alone.
    if (!detached) {
        PowerupSet* powerups = PowerupSet::Instance();
        powerups->Reload();
        powerups->RestartAll(now);
        log->Printf("POWERUPS: %s", powerups->ToString().c_str());
    }
    last_step_time = now;
    // Reservations from the previous attempt are cleared before Refill drops new balls.
    fall_reserved.Fill(false);
    Refill();
}

// Rebuilds the factory's kinds from the level. Colour n becomes kind n + 1 with weight 100 if the
// bonus c_n has a nonzero chance, otherwise weight 0, and colours have no delay. When the c_n
// chances sum to zero, the level's colors count is used instead: with colors = 5, kinds 1 to 5
// weigh 100 and kinds 6 to 8 weigh 0. Each special kind then takes its chance and delay from its
// bonus.
void Board::LoadLevelTypes() {
    factory.Clear();
    int64_t colour_probability = 0;
    for (int32_t n = 0; n < 8; ++n) {
        const LevelBonus bonus =
            level->GetBonus("c_" + core::IntToString(static_cast<uint32_t>(n)));
        factory.RegisterType(
            n + 1,
            NewSprite("data/sprites/ball" + core::IntToString(static_cast<uint32_t>(n)) + ".xml"),
            bonus.GetProb() != 0 ? 100 : 0, 0);
        colour_probability += bonus.GetProb();
    }
    if (colour_probability == 0) {
        core::Log::Instance()->Write("LOADING FROM COLORS COUNT");
        const uint32_t colours = level->options.Get("colors").AsUInt32();
        // Registers all eight colour kinds again, this time weighted by position against colors.
        for (uint32_t n = 0; n < 8; ++n) {
            factory.RegisterType(static_cast<int32_t>(n) + 1,
                                 NewSprite("data/sprites/ball" + core::IntToString(n) + ".xml"),
                                 n < colours ? 100 : 0, 0);
        }
    }
    for (const SpecialType& type : kSpecialTypes) {
        const LevelBonus bonus = level->GetBonus(type.bonus);
        // A negative delay is a threshold the counter never reaches. A
        // negative chance taken as unsigned would put the kind some four
        // billion times into the pick list; it weighs nothing instead.
        const int32_t prob = bonus.GetProb();
        if (prob < 0) {
            core::Log::Instance()->Printf("Level bonus %s has the negative prob %d, never drawn",
                                          type.bonus, prob);
        }
        factory.RegisterType(type.kind, NewSprite(type.sprite),
                             prob > 0 ? static_cast<uint32_t>(prob) : 0,
                             static_cast<uint32_t>(bonus.GetDelay()));
    }
}

// Rebuilds every cell of grid from the first three map layers. Cells are stored row by row, so
// index i = x + y·width; on a grid 8 wide, cell (3, 2) reads character 19. A cell exists, or is an
// emitter, when its character is anything but '0'.
void Board::ParseMap(game::Board<BoardCell>& grid, const std::string& map) {
    const std::vector<std::string> layers = core::SplitString(map, ";");
    const size_t cell_count = static_cast<size_t>(grid.width) * static_cast<size_t>(grid.height);
    // The cell, emitter and plate layers cover the whole grid; what is
    // missing reads as '0' and is logged, what is left over is ignored.
    for (size_t layer = 0; layer < 3; ++layer) {
        const size_t length = layer < layers.size() ? layers[layer].size() : 0;
        if (length < cell_count) {
            core::Log::Instance()->Printf("Map layer %s has %zu cells instead of %zu",
                                          kLayerNames[layer], length, cell_count);
        }
    }
    for (int32_t x = 0; x < grid.width; ++x) {
        for (int32_t y = 0; y < grid.height; ++y) {
            const size_t i =
                static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(grid.width);
            BoardCell& cell = grid.At(x, y);
            // The cell is built anew, which drops any state from the last attempt before plates
            // are set.
            cell = BoardCell(x, y, LayerAt(layers, 0, i) != '0', LayerAt(layers, 1, i) != '0');
            const char plates = LayerAt(layers, 2, i);
            // Only '1' to '3' give plates. Any other character, including a letter, means none.
            cell.plates = plates >= '1' && plates <= '3' ? plates - '0' : 0;
        }
    }
}

// Creates balls from layer 3 with the factory, using the same row-by-row index. Needs at least
// four layers. A '0' or a letter the factory cannot make leaves the cell empty. Balls not named
// "default" are queued in appeared_balls.
void Board::PlacePreplacedBalls(const std::vector<std::string>& layers) {
    if (layers.size() < 4) {
        return;
    }
    for (int32_t x = 0; x < balls.width; ++x) {
        for (int32_t y = 0; y < balls.height; ++y) {
            const size_t i =
                static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(balls.width);
            const char letter = LayerAt(layers, 3, i);
            if (letter == '0') {
                continue;
            }
            core::Log::Instance()->Printf("creating preplaced ball %c", letter);
            core::ptr<Ball> ball = factory.CreateFromLetter(letter);
            if (!ball) {
                continue;
            }
            if (ball->GetName() != "default") {
                appeared_balls.push_back(ball);
            }
            // The ball is tied to this board before it goes into the grid.
            ball->SetBoard(*this);
            SetBallAt(x, y, ball);
        }
    }
}

// Locks the ball at each '1' of layer 4. Needs a fifth layer, and a '1' over an empty cell does
// nothing. Each locked ball is also queued in appeared_balls.
void Board::LockBalls(const std::vector<std::string>& layers) {
    if (layers.size() < 5) {
        return;
    }
    for (int32_t x = 0; x < balls.width; ++x) {
        for (int32_t y = 0; y < balls.height; ++y) {
            const size_t i =
                static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(balls.width);
            const core::ptr<Ball>& ball = balls.At(x, y);
            if (LayerAt(layers, 4, i) == '1' && ball) {
                ball->locked = true;
                appeared_balls.push_back(ball);
            }
        }
    }
}

}  // namespace lumo
