/*
 * Builds and tears down the world each play test runs in: a platform over the test's own folder, a
 * render device that records where each draw lands after the world transform, loaders over the
 * test screens and the source tree, a seeded random source, two block levels and a selected user
 * "ann". Helpers build level maps as fixed-size digit strings and write level sets as XML. Other
 * helpers drive frames, clicks and the clock, and read back shared values, user options and files
 * written to the folder.
 */
#include "play_fixture.h"

#include <algorithm>
#include <cstdio>

#include "config/config.h"
#include "core/clock.h"
#include "core/context.h"
#include "effects/effect_factory.h"
#include "effects/effect_layer.h"
#include "game/user.h"
#include "game/users.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "lumo/level_set.h"
#include "lumo/level_view_resources.h"
#include "lumo/powerup_set.h"
#include "lumo_gui/register_game_windows.h"
#include "math/random.h"
#include "platform/platform.h"
#include "render/font_manager.h"
#include "support/memory_vertex_buffer.h"
#include "support/source_dir.h"

namespace playtest {

namespace {

// Each map layer is 22 columns by 16 rows, so one layer is a 352-character string.
constexpr size_t kColumns = 22;
constexpr size_t kRows = 16;

// Formats a label and the four edges with %g, as in "picture 16 43 236 203"; snprintf cuts the
// text at 95 characters.
std::string Bounds(const char* what, const math::Rect& rect) {
    char text[96];
    std::snprintf(text, sizeof(text), "%s %g %g %g %g", what, static_cast<double>(rect.left),
                  static_cast<double>(rect.top), static_cast<double>(rect.right),
                  static_cast<double>(rect.bottom));
    return text;
}

}  // namespace

// Starts from 352 '0' characters laid out row by row and copies each given row over the start of
// its row, so {"11", "01"} sets indexes 0 and 1 to '1' and 22 to '0', 23 to '1'; the rest of each
// row and every row not given stay '0'.
std::string Layer(const std::vector<std::string>& rows) {
    std::string layer(kColumns * kRows, '0');
    for (size_t y = 0; y < rows.size(); ++y) {
        layer.replace(y * kColumns, rows[y].size(), rows[y]);
    }
    return layer;
}

// Joins layers with ';' and puts no separator before the first, so four layers give four
// 352-character blocks with three semicolons between them.
std::string Map(const std::vector<std::vector<std::string>>& layers) {
    std::string map;
    for (const std::vector<std::string>& rows : layers) {
        map += (map.empty() ? "" : ";") + Layer(rows);
    }
    return map;
}

LevelOptions BlockLevel() {
    return {{"background", "hills"},
            {"colors", "2"},
            {"time_limit", "60"},
            {"map", Map({{"1111", "1111", "1111"},
                         {"1111"},
                         {"0000", "0001", "0100"},
                         {"2121", "1212", "1112"}})}};
}

// The base call still sees the request; a zero count still gets a buffer of 4 vertices.
render::IVertexBuffer* PlayRender::CreateVertexBuffer(uint32_t count) {
    WorldTrackingRender::CreateVertexBuffer(count);
    return new testsupport::MemoryVertexBuffer(count == 0 ? 4 : count);
}

// The cast relies on every buffer having come from CreateVertexBuffer above.
void PlayRender::DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) {
    WorldTrackingRender::DrawVertexBuffer(buffer, texture);
    const auto* memory = static_cast<testsupport::MemoryVertexBuffer*>(buffer);
    if (memory->count == 0) {
        return;
    }
    // The bounds start inverted, so the first vertex sets all four edges and each later one can
    // only widen them.
    math::Rect bounds(1e9f, 1e9f, -1e9f, -1e9f);
    for (int32_t i = 0; i < memory->count; ++i) {
        const math::Vector3& p = memory->vertices[static_cast<size_t>(i)].position;
        // Only x and y are transformed by the current world; z is dropped.
        const math::Vector2 at = CurrentWorld().Transform(math::Vector2(p.x, p.y));
        bounds = math::Rect(std::min(bounds.left, at.x), std::min(bounds.top, at.y),
                            std::max(bounds.right, at.x), std::max(bounds.bottom, at.y));
    }
    landed.push_back(Bounds("layer", bounds));
}

// Only the two corners are transformed, so a 220 x 160 rect at 0,0 under a shift of 16,43 is
// recorded as "picture 16 43 236 203".
void PlayRender::DrawTexturedRect(const math::Rect& rect, const math::Color& colour,
                                  render::ITexture* texture, const math::Rect& uv) {
    WorldTrackingRender::DrawTexturedRect(rect, colour, texture, uv);
    landed.push_back(
        Bounds("picture", math::Rect(CurrentWorld().Transform(math::Vector2(rect.left, rect.top)),
                                     CurrentWorld().Transform(math::Vector2(rect.right, rect.bottom)))));
}

PlayRender& PlayTest::Device() {
    static PlayRender device;
    return device;
}

// Records left by an earlier test are cleared before this test draws anything.
PlayTest::PlayTest() : platform_(new testsupport::FolderPlatform(dir_.Path() + "/")) {
    device_.calls.clear();
    device_.landed.clear();
    render::Render::Instance()->SetImplementation(&device_);
    // The front end owns it from here on.
    platform::Platform::Destroy();
    platform::Platform::Instance()->SetImplementation(platform_);
    // Config and users live in the test's folder, which is what lets SavedOption read users.dat
    // back.
    core::Config::SetPath(dir_.File("config.cfg"));
    game::Users::SetPath(dir_.File("users.dat"));
    const std::string root = testsupport::SourceDir();
    io::Loader* loader = io::Loader::Instance();
    loader->AddSource(
        core::ptr<io::Loader::Source>(new io::FileSystemSource(root + "/tests/lumo_gui/screens/")));
    loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource(root + "/")));
    render::FontManager::Instance()->SetFolder("data/fonts/");
    effects::RegisterEffects();
    lumo::RegisterGameWindows();
    // A fixed seed makes random choices repeat from run to run.
    math::Random::Instance()->Seed(7);
    // Two identical levels, so ids 0 and 1 both exist in every test.
    UseLevels({BlockLevel(), BlockLevel()});
    SelectUser("ann");
}

PlayTest::~PlayTest() {
    // The windows go while everything they reach still stands.
    gui::RootWindow::Destroy();
    effects::EffectLayer::Destroy();
    lumo::PowerupSet::Destroy();
    lumo::LevelSet::Destroy();
    game::Users::Destroy();
    core::Config::Destroy();
    // The view resources are reached through Get(), so they are reset to a default value instead
    // of destroyed.
    lumo::LevelViewResources::Get() = lumo::LevelViewResources();
    platform::Platform::Destroy();
    // Hands the render front end back to render_ once the fixture's device is no longer used.
    render::Render::Instance()->SetImplementation(&render_);
}

// Writes level i with id i, name "leveli" and uid i+1; for one level with colors=2 this gives
// <level id="0" name="level0" uid="1"><options><option name="colors" value="2"/>.
void PlayTest::UseLevels(const std::vector<LevelOptions>& levels) {
    std::string xml = "<levelset name=\"test\">\n";
    for (size_t i = 0; i < levels.size(); ++i) {
        xml += "<level id=\"" + std::to_string(i) + "\" name=\"level" + std::to_string(i) +
               "\" uid=\"" + std::to_string(i + 1) + "\"><options>";
        for (const auto& [name, value] : levels[i]) {
            xml += "<option name=\"" + name + "\" value=\"" + value + "\"/>";
        }
        xml += "</options></level>\n";
    }
    // A name of its own each time: the document cache keeps what it read.
    static int sets = 0;
    // The counter lasts for the whole process, so names keep rising across tests: levels_1.xml,
    // levels_2.xml and so on.
    const std::string name = "levels_" + std::to_string(++sets) + ".xml";
    dir_.Write(name, xml + "</levelset>\n");
    lumo::LevelSet::Instance()->Load(name);
}

// Option values are stored as unsigned numbers, and the users are marked changed once, after all
// of them are set.
void PlayTest::SelectUser(const std::string& name, const std::map<std::string, uint32_t>& options) {
    game::Users* users = game::Users::Instance();
    users->Add(core::ptr<game::User>(new game::User(name)));
    users->Select(name);
    for (const auto& [option, value] : options) {
        users->GetSelected()->GetOptions().Set(option,
                                               core::Value(static_cast<unsigned int>(value)));
    }
    users->MarkChanged();
}

// Loops until no user is selected, so a user selected after a deletion is deleted as well.
void PlayTest::UnselectUsers() {
    game::Users* users = game::Users::Instance();
    while (const core::ptr<game::User> user = users->GetSelected()) {
        users->Delete(user->GetName());
    }
}

void PlayTest::ShowPlayScreen() {
    Root().LoadScreen("play.xml", true);
}

// A window that is not a Game is reported with its path as a non-fatal failure.
lumo::Game& PlayTest::Game(const std::string& path) {
    auto* game = dynamic_cast<lumo::Game*>(Find(path).get());
    EXPECT_NE(nullptr, game) << path;
    return *game;
}

// The effect layer is updated once per GUI frame, in step with the windows.
void PlayTest::GameFrame() {
    Frame();
    effects::EffectLayer::Instance()->Update();
}

// Advance(1000) at time 5000 sets the clock to 6000 and runs a single frame.
void PlayTest::Advance(uint32_t milliseconds) {
    SetTime(core::Clock::Instance()->Now() + milliseconds);
    GameFrame();
}

// The cheat key is pressed with the pointer over cell (0, 2), then that cell is clicked; if the
// board is not won, the test stops here.
void PlayTest::WinByCheat() {
    core::Config::Instance()->Set("cheats_enabled", core::Value(true));
    const math::Vector2 at = CellPoint(0, 2);
    Play({"move " + std::to_string(static_cast<int>(at.x)) + " " +
              std::to_string(static_cast<int>(at.y)),
          "key 119", "unkey 119", "down 0", "up 0"});
    ASSERT_TRUE(Game().board.won);
    GameFrame();
}

void PlayTest::EndWinSequence() {
    Eval("call_functor('game_stop_effect')");
    GameFrame();
    GameFrame();
}

// Gives the centre of a cell, so cell (0, 2) is at kBoardLeft + 0.5 * kCell, kBoardTop + 2.5 *
// kCell.
math::Vector2 PlayTest::CellPoint(int32_t x, int32_t y) {
    return math::Vector2(kBoardLeft + (static_cast<float>(x) + 0.5f) * kCell,
                         kBoardTop + (static_cast<float>(y) + 0.5f) * kCell);
}

// The int cast truncates, so a centre at 12.5 is sent as 12.
void PlayTest::ClickCell(int32_t x, int32_t y) {
    const math::Vector2 at = CellPoint(x, y);
    Play({"move " + std::to_string(static_cast<int>(at.x)) + " " +
              std::to_string(static_cast<int>(at.y)),
          "down 0", "up 0"});
}

core::Value PlayTest::Shared(const std::string& key) {
    return core::Context::Instance()->Get(key);
}

std::string PlayTest::Statistics() const {
    return dir_.Read("playing_stat.csv");
}

std::string PlayTest::UserOption(const std::string& name) {
    const core::ptr<game::User> user = game::Users::Instance()->GetSelected();
    return user ? user->GetOptions().Get(name).ToString() : "no user";
}

// Reads users.dat into a separate Users object, so the result shows what was saved to disk rather
// than what is in memory; it always looks up "ann".
std::string PlayTest::SavedOption(const std::string& name) const {
    game::Users saved(dir_.File("users.dat"));
    const core::ptr<game::User> user = saved.Find("ann");
    return user ? user->GetOptions().Get(name).ToString() : "no user";
}

}  // namespace playtest
