// Switching between the big screens behind a loading screen.
#include <cstdio>
#include <string>
#include <vector>

#include "app/preload_resource.h"
#include "app/velk_app.h"
#include "audio/sample_cache.h"
#include "config/config.h"
#include "core/context.h"
#include "core/log.h"
#include "gui/root_window.h"
#include "io/loader.h"
#include "io/name_list.h"
#include "io/xml_document_cache.h"
#include "lumo/board.h"
#include "os/quit_signals.h"
#include "platform/platform.h"
#include "render/irender.h"
#include "render/texture_manager.h"
#include "script/ruby_watchdog.h"

namespace {

constexpr const char* kLoadingScreen = "data/gui/load.xml";
constexpr const char* kLoadingOverlay = "data/gui/load_nl.xml";
constexpr const char* kFirstScreen = "data/gui/splash/splash1.xml";

void ApplyPlayersDisplayMode() {
    platform::Platform::Instance()->SetFullscreen(
        core::Config::Instance()->Get("fullscreen").AsBool());
}

}  // namespace

void VelkApp::ShowMain() {
    ShowScreen("main", "data/gui/main.xml", true);
}
void VelkApp::ShowMap() {
    ShowScreen("map", "data/gui/map2.xml", false);
}
void VelkApp::ShowCustom() {
    ShowScreen("custom", "data/gui/map.xml", false);
}
void VelkApp::ShowGame() {
    ShowScreen("game", "data/gui/game.xml", true);
}
void VelkApp::ShowJigsaw() {
    ShowScreen("jigsaw", "data/gui/jigsaw.xml", false);
}
void VelkApp::ShowGallery() {
    ShowScreen("gallery", "data/gui/gallery.xml", false);
}
void VelkApp::ShowGarden() {
    ShowScreen("garden", "data/gui/garden.xml", false);
}
void VelkApp::ShowGarden2() {
    ShowScreen("garden2", "data/gui/garden2.xml", false);
}
void VelkApp::ShowGarden3() {
    ShowScreen("garden3", "data/gui/garden3.xml", false);
}
void VelkApp::ShowShop() {
    ShowScreen("shop", "data/gui/shop.xml", false);
}

VelkApp::SwitchGuard::SwitchGuard(VelkApp& app, const std::string& what)
    : switching_(app.switching_), held_(!app.switching_) {
    if (!held_) {
        core::Log::Instance()->Printf("Switch to %s refused: another screen switch is running",
                                      what.c_str());
        return;
    }
    switching_ = true;
}

void VelkApp::SwitchGuard::End() {
    if (held_) {
        switching_ = false;
        held_ = false;
    }
}

void VelkApp::PreloadResources(const std::string& list_name, const std::string& loading_screen,
                               const std::string& overlay_screen) {
    const std::string list_file = "data/preload_" + list_name;
    const core::ptr<io::IStream> list = io::Loader::Instance()->Load(list_file);
    if (!list) {
        core::Log::Instance()->Printf("No preload list %s: nothing preloaded", list_file.c_str());
        return;
    }
    const std::vector<std::string> names = io::ReadNameList(list);
    gui::RootWindow* root = gui::RootWindow::Instance();
    core::Context* context = core::Context::Instance();
    root->Clear();
    context->Set("reload_progress", 0.0f);
    root->LoadScreen(loading_screen, true);
    root->PushScreens();
    root->LoadScreen(overlay_screen, false);
    // Each frame shows the state before its resource loads, so the loading
    // screen moves while the list loads; these frames leave the game clock
    // and the frame counter alone.
    // A quit signal cuts a long list short; the switch then ends as usual.
    for (size_t loaded = 0; loaded < names.size() && !os::IsQuitRequested(); ++loaded) {
        BeginScene();
        root->Update();
        root->Draw();
        app::PreloadResource(names[loaded]);
        context->Set("reload_progress",
                     static_cast<float>(loaded + 1) / static_cast<float>(names.size()));
        render_device_->EndScene();
        // The script that asked for the switch holds the frame, but the
        // game is alive.
        script::watchdog::FramePresented();
    }
}

void VelkApp::ShowScreen(const std::string& list_name, const std::string& screen_file,
                         bool load_board_resources) {
    SwitchGuard guard(*this, screen_file);
    if (!guard.Held()) {
        return;
    }
    // What the old screen alone held goes before the new screen's loads.
    audio::SampleCache::Instance()->Clear();
    render::TextureManager::Instance()->Clear();
    render_device_->CompactTextures();
    PreloadResources(list_name, kLoadingScreen, kLoadingOverlay);
    if (load_board_resources) {
        lumo::Board::LoadResources();
    }
    gui::RootWindow* root = gui::RootWindow::Instance();
    root->PopScreens();
    // The new screen's "on_load" may switch again.
    guard.End();
    root->LoadScreen(screen_file, true);
}

void VelkApp::PreloadAtStart() {
    SwitchGuard guard(*this, "the logo screen");
    if (!guard.Held()) {
        return;
    }
    ApplyPlayersDisplayMode();
    PreloadResources("main", "data/gui/logo.xml", "data/gui/logo_not_loaded.xml");
    gui::RootWindow* root = gui::RootWindow::Instance();
    root->PopScreens();
    guard.End();
    root->LoadScreen("data/gui/logo_loaded.xml", false);
}

void VelkApp::ShowFirstScreen() {
    platform::Platform::Instance()->ShowCursor(false);
    ApplyPlayersDisplayMode();
    if (!gui::RootWindow::Instance()->LoadScreen(kFirstScreen, true)) {
        // Without it the game would show a black window for good, with
        // nothing to click.
        const std::string complaint =
            std::string("Can't load the first screen ") + kFirstScreen + ": the game ends";
        core::Log::Instance()->Write(complaint);
        std::fprintf(stderr, "%s\n", complaint.c_str());
        StopFailed();
    }
}
