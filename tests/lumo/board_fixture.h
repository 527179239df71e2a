#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ptr.h"
#include "lumo/board.h"
#include "lumo/level.h"
#include "support/log_capture.h"
#include "support/scripted_ticks.h"

namespace boardtest {

// Cell size of every test board, in pixels.
constexpr float kCell = 10.0f;

// Letters of a drawn grid: '1'-'8' colours, 't' token, 'g' placeholder,
// 'S' any other special ball, '.' an empty cell, ' ' an empty missing cell.
std::string Draw(lumo::Board& board);
// Rows of `Draw` joined by '/'.
std::string Rows(lumo::Board& board);

// A map layer from rows joined by '/'.
std::string Layer(const std::string& rows);
// Layers of rows joined into a map text.
std::string Map(const std::vector<std::string>& layers);

// A level from options (text values) and bonuses (name: prob, delay).
core::ptr<lumo::Level> MakeLevel(
    const std::map<std::string, std::string>& options,
    const std::map<std::string, std::pair<int32_t, int32_t>>& bonuses = {});

// An effect template's tile as the recording device saw it drawn.
struct DrawnEffect {
    std::string name;  // the template's file name without folder and ".xml"
    float x, y;        // the tile's centre, in pixels
};

// Boards on a scripted clock, seeded randomness, settings of their own and
// effect templates that draw one tile each, so the recording device tells
// which template played where.
class BoardTest : public testing::Test {
protected:
    BoardTest();
    ~BoardTest() override;

    // A board of the test's cell size playing `level`, from the current time.
    std::unique_ptr<lumo::Board> Play(int32_t width, int32_t height,
                                      const core::ptr<lumo::Level>& level);
    // Sets the clock to start + t and samples it.
    uint32_t At(uint32_t t);
    // Runs `Update` at every frame from the last time to `t`, 10 ms apart.
    void RunUntil(lumo::Board& board, uint32_t t);
    // Effects the board started since the last call, as "name@x,y" (cell).
    std::vector<std::string> NewEffects(lumo::Board& board);
    // The effects of the process-wide layer, which every test starts empty.
    static std::vector<DrawnEffect> LayerEffects();
    void Setting(const std::string& name, uint32_t value);
    void Click(lumo::Board& board, int32_t x, int32_t y);
    void Hover(lumo::Board& board, int32_t x, int32_t y);

    testsupport::LogCapture log_;
    const uint32_t start_ = 100000;
    testsupport::ScriptedTicks ticks_{start_};
    uint32_t last_ = 0;
    size_t seen_effects_ = 0;
};

}  // namespace boardtest
