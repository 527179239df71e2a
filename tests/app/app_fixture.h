#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/velk_app.h"
#include "app_script_test.h"
#include "effects/effect.h"
#include "gui/window.h"
#include "platform/recording_platform.h"
#include "support/fake_texture_render.h"
#include "support/hand_input.h"
#include "support/scoped_env.h"
#include "support/scripted_ticks.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace apptest {

// Destroys every service the start-up and the screens made, so the next
// start of the game begins from nothing.
void TakeDownServices();

// One list, in order, of what the frame's parts did: the render device's
// scenes, clears and tiles, the platform's sleeps, and the probes' updates
// and draws.
std::vector<std::string>& Journal();

// A window that journals "window update <game time>" and "window draw"
// (tag "probe").
class ProbeWindow : public gui::Window {
public:
    using Window::Window;
    static void Register();
    void Update() override;
    void Draw() override;
};

// An effect that lives until the test ends and journals "effect update" and
// "effect draw".
class ProbeEffect : public effects::Effect {
public:
    void Update() override;
    void Draw() override;
    bool IsAlive() const override { return true; }
};

// A mouse the test places and presses; journals "mouse update".
class HandMouse : public testsupport::HandMouse {
public:
    void Update() override;
};

// The recording platform with the player's folder below a temporary folder,
// journalling its sleeps.
class AppPlatform : public platformtest::RecordingPlatform {
public:
    explicit AppPlatform(std::string user_root) : user_root_(std::move(user_root)) {}
    void Sleep(uint32_t milliseconds) override;
    std::string GetUserFolder(int32_t kind, const std::string& name) override;

private:
    std::string user_root_;
};

// Makes textures from PNG and JPEG bytes only, as the real device does, and
// journals scenes, clears and tiles.
class AppRender : public testsupport::FakeTextureRender {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
    void BeginScene() override;
    void EndScene() override;
    void Clear() override;
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;
};

// The game in a temporary working folder: the shipped defaults, level set,
// power-up table and cursor, the fixture screens of tests/app/screens under
// data/gui/, the recording platform and render device, the no-sound device,
// a scripted system timer and the probe window type. Everything the start-up
// makes is taken down again afterwards.
class AppTest : public AppScriptTest {
protected:
    AppTest();
    ~AppTest() override;
    void SetUp() override;

    // A file below the game's working folder.
    void Write(const std::string& name, const std::string& bytes) const;
    void Remove(const std::string& name) const;
    // A screen file whose "on_load" logs "<name> on_load", with extra XML inside.
    void WriteScreen(const std::string& name, const std::string& body = "") const;
    // Installs the hand-held mouse in place of the one the start-up made.
    void UseHandMouse();
    // The log lines of the scripts and the application, without the file
    // loaders' progress lines.
    std::vector<std::string> Reported() const;

    testsupport::TempDir game_;
    testsupport::WorkingFolder working_folder_{game_.Path()};
    testsupport::ScopedEnv no_sound_{"SDL_AUDIODRIVER", "dummy"};
    testsupport::ScriptedTicks ticks_{1000};
    AppRender render_;
    AppPlatform* platform_;
    std::unique_ptr<VelkApp> app_;
    HandMouse* mouse_ = nullptr;
};

}  // namespace apptest
