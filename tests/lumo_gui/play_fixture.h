#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/value.h"
#include "gui/root_fixture.h"
#include "lumo_gui/game.h"
#include "math/vector2.h"
#include "support/world_tracking_render.h"
#include "support/folder_platform.h"

namespace playtest {

// Where play.xml puts the board window "board", and its cells.
constexpr float kBoardLeft = 70.0f;
constexpr float kBoardTop = 60.0f;
constexpr float kCell = 30.0f;

// A level's options, text by name.
using LevelOptions = std::map<std::string, std::string>;

// A 22 x 16 map layer from its first rows; what they leave out is '0'.
std::string Layer(const std::vector<std::string>& rows);
// A map from layers of rows: cells, emitters, plates, balls, locks.
std::string Map(const std::vector<std::vector<std::string>>& layers);

// The level of most tests: a block of 4 x 3 cells fed from its top row, full
// of balls, with a plate at (3, 1) and one at (1, 2), a minute to play and
// the background "hills". A click on (0, 2)
// takes the five balls of colour 1 at (0, 1), (0, 2) to (2, 2) and (2, 1),
// and the plate at (1, 2) with them.
LevelOptions BlockLevel();

// The recording device with textures, vertex buffers that keep what is
// written into them, and a world matrix that follows the calls, so tests see
// where a draw lands.
class PlayRender : public testsupport::WorldTrackingRender {
public:
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override;
    void DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) override;
    void DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                          render::ITexture* texture, const math::Rect& uv) override;

    // Where on the screen the draws of a frame landed: "layer L T R B" for
    // the bounds of a vertex buffer's quads, "picture L T R B" for a
    // textured rectangle, in drawing order.
    std::vector<std::string> landed;
};

// The play screen in the root window: settings, profiles, the statistics
// file and level sets in a temporary folder, the fixture screens and the
// game's data readable, the play-screen windows registered, a user "ann"
// selected unless a test says otherwise, and BlockLevel twice as the level
// set.
class PlayTest : public guitest::RootTest {
protected:
    PlayTest();
    ~PlayTest() override;

    // Writes the levels as a level set into the temporary folder and loads it.
    void UseLevels(const std::vector<LevelOptions>& levels);
    // Adds and selects the user, with these options.
    void SelectUser(const std::string& name, const std::map<std::string, uint32_t>& options = {});
    static void UnselectUsers();
    // Loads play.xml in place of every screen.
    void ShowPlayScreen();
    lumo::Game& Game(const std::string& path = "board");
    // One frame as the game runs it: the root window, then the running
    // effects.
    void GameFrame();
    // Moves the clock on and runs a game frame.
    void Advance(uint32_t milliseconds);
    // With the debug keys on: F8 over the board takes every plate (and
    // collects every token), a click on the group at (0, 2) of BlockLevel
    // wins, and a frame deals with the win.
    void WinByCheat();
    // Stops the win effect as a screen does, and runs the frames that end
    // the win sequence.
    void EndWinSequence();
    // A left click at the middle of a cell of the board, a frame for the
    // move, the press and the release.
    void ClickCell(int32_t x, int32_t y);
    // The screen point at the middle of a cell.
    static math::Vector2 CellPoint(int32_t x, int32_t y);
    // A shared value; UNSET when nothing set it.
    static core::Value Shared(const std::string& key);
    std::string Statistics() const;
    // The option of the selected user, as text.
    static std::string UserOption(const std::string& name);
    // The option of "ann" as the profiles file holds it now, as text.
    std::string SavedOption(const std::string& name) const;

    // One device for the whole run, as in the game: the board's effect
    // templates, made once, keep the device they were made on.
    static PlayRender& Device();

    PlayRender& device_ = Device();
    // Where the game keeps its per-user files: the temporary folder.
    testsupport::FolderPlatform* platform_;
};

}  // namespace playtest
