/*
 * Gives every board test a scripted clock, randomness seeded with 7, its own zeroed settings and
 * one set of effect templates that each draw a single tile. LoadTemplatesOnce writes those
 * templates into a temporary folder once per process: template i is a 1-high image i + 1 pixels
 * wide, and the highlight sprites are 9 and 8 wide. The recording device kept for the whole run
 * can then tell which template played by the width of the tile it drew. Play builds a board at the
 * current scripted time and remembers how many effects it already has; NewEffects draws the
 * board's effects, skips those already reported and turns the rest into "name@x,y" by cell.
 */
#include "lumo/board_fixture.h"

#include <cmath>
#include <filesystem>
#include <sstream>
#include <tuple>

#include "config/config.h"
#include "core/clock.h"
#include "core/context.h"
#include "effects/effect_factory.h"
#include "effects/effect_layer.h"
#include "io/loader.h"
#include "lumo/ball_kinds.h"
#include "lumo/board_resources.h"
#include "lumo/powerup_set.h"
#include "math/random.h"
#include "render/render.h"
#include "support/loader_folder.h"
#include "support/recording_render.h"
#include "support/temp_dir.h"

namespace boardtest {

namespace {

// Every template the board loads, by the width of the tile it draws.
const std::vector<std::string>& TemplateNames() {
    // Built once: each effect file's name without folder or extension, for example "ball_drop"
    // from "data/effects/ball_drop.xml". The list's order fixes each template's width.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const std::string& file : lumo::BoardEffectFiles()) {
            list.push_back(std::filesystem::path(file).stem().string());
        }
        return list;
    }();
    return names;
}

// The device the templates keep for the whole run.
testsupport::RecordingRender& Device() {
    // A function-local static, so the device outlives every test and every template that draws on
    // it.
    static testsupport::RecordingRender device;
    return device;
}

// Loads the shared templates once, from files written for the run.
void LoadTemplatesOnce() {
    // The templates and resources stay loaded between tests, so this work runs only for the first
    // test.
    static bool loaded = false;
    if (loaded) {
        return;
    }
    // Static, so the written files stay on disk for the whole process.
    static testsupport::TempDir folder;
    const auto& names = TemplateNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // Template i draws a tile i + 1 wide and 1 high: the first name draws 1 x 1, the third 3 x
        // 1. DrawnSince reverses this.
        folder.Write("data/effects/" + names[i] + ".xml",
                     "<effect><image w='" + std::to_string(i + 1) + "' h='1'/></effect>");
    }
    // The plate highlights, told apart by their state's name and their size.
    for (const auto& [file, state, size] :
         {std::tuple<const char*, const char*, const char*>{"highlight", "weak", "9"},
          {"highlight2", "strong", "8"}}) {
        folder.Write(std::string("data/sprites/") + file + ".xml",
                     std::string("<sprite w='") + size + "' h='" + size + "'><animation name='" +
                         state + "' default='true' loop='true'><frame length='100'/>" +
                         "</animation></sprite>");
    }
    // The device must be installed before anything loads, so that every later draw is recorded on
    // it.
    render::Render::Instance()->SetImplementation(&Device());
    effects::RegisterEffects();
    // Loading only from the temporary folder makes the board read these written files.
    testsupport::LoadOnlyFrom(folder.Path());
    lumo::Board::LoadResources();
    // Other tests find their files through the loader's usual sources.
    io::Loader::Destroy();
    loaded = true;
}

char Letter(const lumo::Board& board, int32_t x, int32_t y) {
    const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
    if (!ball) {
        return board.cells.At(x, y).exists ? '.' : ' ';
    }
    // Colours 1 to 8 show as digits only in their "default" state; the same kind in another state,
    // such as kind 3 placed as remove_color, shows as 'S'.
    if (ball->kind >= 1 && ball->kind <= 8 && ball->GetName() == "default") {
        return static_cast<char>('0' + ball->kind);
    }
    if (ball->kind == lumo::kTokenKind) {
        return 't';
    }
    return ball->kind == lumo::kGhostKind ? 'g' : 'S';
}

// The templates' tiles drawn on the device from its call `from` on, each by
// its template's name and centre.
std::vector<DrawnEffect> DrawnSince(size_t from) {
    std::vector<DrawnEffect> drawn;
    for (size_t i = from; i < Device().calls.size(); ++i) {
        std::istringstream call(Device().calls[i]);
        std::string verb;
        float left, top, right, bottom;
        call >> verb >> left >> top >> right >> bottom;
        // Width minus one gives the template's index: a 3-pixel tile is the third name. A width of
        // 0 or beyond the list makes at throw.
        const size_t index = static_cast<size_t>(std::lround(right - left)) - 1;
        drawn.push_back({TemplateNames().at(index), (left + right) * 0.5f, (top + bottom) * 0.5f});
    }
    return drawn;
}

}  // namespace

std::string Draw(lumo::Board& board) {
    std::string text;
    for (int32_t y = 0; y < board.balls.height; ++y) {
        for (int32_t x = 0; x < board.balls.width; ++x) {
            text += Letter(board, x, y);
        }
        text += '\n';
    }
    return text;
}

std::string Rows(lumo::Board& board) {
    std::string text = Draw(board);
    for (char& c : text) {
        if (c == '\n') {
            c = '/';
        }
    }
    // Removes the '/' that replaced the last row's newline.
    text.pop_back();
    return text;
}

std::string Layer(const std::string& rows) {
    std::string layer;
    for (char c : rows) {
        if (c != '/') {
            layer += c;
        }
    }
    return layer;
}

// Layers are joined by ';' after their '/' separators are dropped: {"10/01", "00/00"} gives
// "1001;0000".
std::string Map(const std::vector<std::string>& layers) {
    std::string map;
    for (size_t i = 0; i < layers.size(); ++i) {
        map += (i == 0 ? "" : ";") + Layer(layers[i]);
    }
    return map;
}

core::ptr<lumo::Level> MakeLevel(
    const std::map<std::string, std::string>& options,
    const std::map<std::string, std::pair<int32_t, int32_t>>& bonuses) {
    core::ptr<lumo::Level> level(new lumo::Level());
    level->id = 4;
    for (const auto& [name, value] : options) {
        // Every option is stored as a text value, as a level file would give it.
        level->options.Set(name, core::Value(value));
    }
    for (const auto& [name, bonus] : bonuses) {
        // Each bonus pairs a probability with a delay, in that order.
        level->bonuses[name] = lumo::LevelBonus(name, bonus.first, bonus.second);
    }
    return level;
}

BoardTest::BoardTest() {
    // The clock and the effect layer are destroyed so that every test starts from a new clock and
    // an empty layer.
    core::Clock::Destroy();
    effects::EffectLayer::Destroy();
    LoadTemplatesOnce();
    // Clearing the calls left by the one-time load keeps device indices starting from zero for
    // each test.
    Device().calls.clear();
    math::Random::Instance()->Seed(7);
    // Static, so one config file serves every test and each test overwrites the settings it needs.
    static testsupport::TempDir config_folder;
    core::Config::SetPath(config_folder.File("config.cfg"));
    for (const char* name :
         {"fall_delay", "wow1", "wow2", "wow3", "bonus_animation_length",
          "bonus_animation_emissions_count", "highlight_threshold", "highlight2_threshold",
          "random_animations_period", "lightwave_period", "lightwave_step_time",
          "lightwave_threshold", "replater_action_period", "makebadball_action_period"}) {
        // Every listed setting starts at zero, so timed behaviour stays off unless a test sets it.
        Setting(name, 0);
    }
    // Click feedback by score only where a test asks for it.
    Setting("wow1", 100000);
    Setting("wow2", 100000);
    Setting("wow3", 100000);
    lumo::PowerupSet::Instance()->Select("");
}

BoardTest::~BoardTest() {
    core::Clock::Destroy();
    core::Context::Destroy();
}

void BoardTest::Setting(const std::string& name, uint32_t value) {
    core::Config::Instance()->Set(name, core::Value(value));
}

std::unique_ptr<lumo::Board> BoardTest::Play(int32_t width, int32_t height,
                                             const core::ptr<lumo::Level>& level) {
    // Sets the clock to the last scripted time, so a new board starts where the test already is.
    At(last_);
    auto board = std::make_unique<lumo::Board>(width, height);
    board->cell_width = kCell;
    board->cell_height = kCell;
    // The level view sizes the balls it draws; the tests' balls take the cell.
    board->factory.cell_size = math::Vector2(kCell, kCell);
    board->SetLevel(level);
    // Each playing effect draws one tile, so skipping this many device calls in NewEffects hides
    // the effects the board already had at start.
    seen_effects_ = board->effects.Count();
    return board;
}

uint32_t BoardTest::At(uint32_t t) {
    // The clock is updated only when it is new or the time changed, so repeated calls with the
    // same t leave it alone. For example, At(50) sets it to 100050.
    if (!core::Clock::Exists() || t != last_) {
        ticks_.Set(start_ + t);
        core::Clock::Instance()->Update();
        last_ = t;
    }
    EXPECT_EQ(start_ + t, core::Clock::Instance()->Now());
    return core::Clock::Instance()->Now();
}

void BoardTest::RunUntil(lumo::Board& board, uint32_t t) {
    // Runs one update every 10 ms after the last time, up to and including t; with last_ at 50 and
    // t at 400 that is 35 updates from 60 to 400, and none if t is not past last_.
    for (uint32_t now = last_ + 10; now <= t; now += 10) {
        At(now);
        board.Update();
    }
}

std::vector<std::string> BoardTest::NewEffects(lumo::Board& board) {
    Device().calls.clear();
    board.effects.Draw();
    std::vector<std::string> played;
    for (const DrawnEffect& effect : DrawnSince(seen_effects_)) {
        // A tile centre is turned into its cell by flooring over the 10-pixel cell: a centre at 35
        // lies in cell 3.
        const int x = static_cast<int>(std::floor(effect.x / kCell));
        const int y = static_cast<int>(std::floor(effect.y / kCell));
        played.push_back(effect.name + "@" + std::to_string(x) + "," + std::to_string(y));
    }
    // Only effects drawn after this call count next time. This depends on each effect drawing one
    // tile and on the effects drawing in the same order every time.
    seen_effects_ = Device().calls.size();
    return played;
}

std::vector<DrawnEffect> BoardTest::LayerEffects() {
    Device().calls.clear();
    effects::EffectLayer::Instance()->Draw();
    return DrawnSince(0);
}

void BoardTest::Hover(lumo::Board& board, int32_t x, int32_t y) {
    // Points at the cell's centre: cell (1, 1) is pixel (15, 15).
    board.SetMousePosition(math::Vector2((static_cast<float>(x) + 0.5f) * kCell,
                                         (static_cast<float>(y) + 0.5f) * kCell));
}

void BoardTest::Click(lumo::Board& board, int32_t x, int32_t y) {
    // Hovering first moves the pointer to the clicked cell, so the click happens where the pointer
    // is.
    Hover(board, x, y);
    const math::Vector2 point((static_cast<float>(x) + 0.5f) * kCell,
                              (static_cast<float>(y) + 0.5f) * kCell);
    board.OnClick(point);
}

}  // namespace boardtest
