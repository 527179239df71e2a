// The start-up: every service in its order, then the first screen. Each
// loader reports its own trouble in the log and leaves its table empty, so
// the game reaches its first screen with whatever data it found; only a
// window or render device that cannot open ends the program (the platform
// does that).
#include <string>
#include <utility>

#include "app/localized_folder.h"
#include "app/script_globals.h"
#include "app/velk_app.h"
#include "audio/device.h"
#include "audio/device_sdl.h"
#include "audio/sample_cache.h"
#include "config/config.h"
#include "core/context.h"
#include "core/functor_factory.h"
#include "core/log.h"
#include "effects/effect_factory.h"
#include "game/users.h"
#include "gui/window.h"
#include "i18n/localization.h"
#include "input/keyboard.h"
#include "input/keyboard_sdl.h"
#include "input/mouse.h"
#include "input/mouse_sdl.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "io/pak_file_source.h"
#include "io/xml_document_cache.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "lumo_gui/register_game_windows.h"
#include "lumo_gui/register_window_types.h"
#include "os/large_blocks.h"
#include "platform/platform.h"
#include "render/font_manager.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "script/engine.h"
#include "script/engine_ruby.h"

namespace {

constexpr const char* kTitle = "Quillmere";
constexpr const char* kVersion = "1.0.13";
constexpr const char* kCursorImage = "data/gfx/mouse/cursor1.png";
constexpr const char* kLevelSet = "data/levels.xml";

bool IsSet(const core::Value& value) {
    return value.type != core::Value::UNSET;
}

// The set says nothing of a missing file, which leaves the map without levels.
void LoadLevelSet() {
    lumo::LevelSet::Instance()->Load(kLevelSet);
    if (!io::XmlDocumentCache::Instance()->Get(kLevelSet)) {
        core::Log::Instance()->Printf("LevelSet: %s not found, no levels", kLevelSet);
    }
}

// A file in the player's own folder, whether or not the folder's name ends
// in a separator.
std::string InUserFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

void VelkApp::StartUp() {
    os::ReturnLargeBlocksWhenFreed();
    const std::string user_folder = platform::Platform::Instance()->GetUserFolder(0, kTitle);
    // The first reading sees only the loose files of the working folder, and
    // tells where a localized data folder is; the second reads the defaults
    // again through every source now set up (the archive, that folder), which
    // may hold the only copy, and the player's own file over them again so
    // its values still win.
    ReadConfiguration(user_folder);
    SetUpResourceSources();
    ReadConfiguration(user_folder);
    const bool fullscreen = core::Config::Instance()->Get("fullscreen").AsBool();
    PublishSettings(fullscreen);
    InstallDevices(fullscreen);
    RegisterTypesAndScripts();
    LoadLevelSet();
    ReadFrameLimits();
    DressWindow();
    ReadDetailExceptionsAndLanguage();
    core::Context::Instance()->Set("version", std::string("v ") + kVersion);
    RegisterFunctors();
    LoadPlayerData(user_folder);
    ShowFirstScreen();
}

void VelkApp::ReadConfiguration(const std::string& user_folder) {
    core::Config* config = core::Config::Instance();
    config->LoadDefaults("data/defaults.cfg");
    core::Config::SetPath(InUserFolder(user_folder, "config.cfg"));
    config->Load();
}

void VelkApp::SetUpResourceSources() {
    io::Loader* loader = io::Loader::Instance();
    const std::string localized =
        app::LocalizedFolderPrefix(core::Config::Instance()->Get("localized_data").ToString());
    if (!localized.empty()) {
        core::Log::Instance()->Printf("USING localized data %s", localized.c_str());
        loader->ClearSources();
        loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource(localized)));
        loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource()));
    }
    loader->AddSource(core::ptr<io::Loader::Source>(new io::PakFileSource("data.pak")));
}

void VelkApp::PublishSettings(bool fullscreen) {
    core::Context* context = core::Context::Instance();
    core::Config* config = core::Config::Instance();
    context->Set("fs", std::string(fullscreen ? "1" : "0"));
    context->Set("sfx_volume", config->Get("sfx_volume"));
    context->Set("music_volume", config->Get("music_volume"));
}

void VelkApp::InstallDevices(bool fullscreen) {
    platform::Platform::Instance()->Init(800, 600, 32, fullscreen, kTitle);
    // Without an output device it runs silent; it says so in the log.
    audio::Device::Instance()->SetImplementation(new audio::DeviceSDL);
    audio::SampleCache::Instance()->SetFolder("data/sfx/");
    render::FontManager::Instance()->SetFolder("data/fonts/");
    input::Mouse::Instance()->SetImplementation(new input::MouseSDL);
    input::Keyboard::Instance()->SetImplementation(new input::KeyboardSDL);
    TakeRenderDevice();
}

void VelkApp::RegisterTypesAndScripts() {
    gui::RegisterWindowTypes();
    effects::RegisterEffects();
    script::Engine::Instance()->SetImplementation(script::EngineRuby::Start());
    app::RegisterGlobalFunctions();
    lumo::RegisterGameWindows();
}

void VelkApp::DressWindow() {
    platform::Platform* platform = platform::Platform::Instance();
    platform->SetTitle(kTitle);
    platform->SetIcon("qm.png");
    cursor_ = std::make_unique<platform::SoftwareCursor>();
    cursor_->SetImage(kCursorImage);
    if (!render::TextureManager::Instance()->Get(kCursorImage)) {
        core::Log::Instance()->Printf("Can't load the cursor %s: the game shows a plain square",
                                      kCursorImage);
    }
    platform->ShowCursor(false);
}

void VelkApp::ReadDetailExceptionsAndLanguage() {
    core::Config* config = core::Config::Instance();
    const core::Value lod = config->Get("lod");
    if (IsSet(lod)) {
        render::Render::Instance()->SetLod(lod.AsInt32());
    }
    render::TextureManager::Instance()->LoadExceptions();
    const core::Value language = config->Get("language");
    if (IsSet(language)) {
        core::Localization::Instance()->Load("data/i18n/" + language.ToString() + ".xml");
    }
}

void VelkApp::RegisterFunctors() {
    using Member = void (VelkApp::*)();
    const std::pair<const char*, Member> functors[] = {
        {"preload", &VelkApp::PreloadAtStart},      {"preload_main", &VelkApp::ShowMain},
        {"preload_map", &VelkApp::ShowMap},         {"preload_custom", &VelkApp::ShowCustom},
        {"preload_game", &VelkApp::ShowGame},       {"preload_jigsaw", &VelkApp::ShowJigsaw},
        {"preload_gallery", &VelkApp::ShowGallery}, {"preload_garden", &VelkApp::ShowGarden},
        {"preload_garden2", &VelkApp::ShowGarden2}, {"preload_garden3", &VelkApp::ShowGarden3},
        {"preload_shop", &VelkApp::ShowShop},       {"exit", &VelkApp::Exit},
    };
    core::FunctorFactory* factory = core::FunctorFactory::Instance();
    for (const auto& [name, member] : functors) {
        factory->RegisterFunctor(
            name, core::ptr<core::Functor>(new core::ObjectFunctor<VelkApp>(this, member)));
    }
}

void VelkApp::LoadPlayerData(const std::string& user_folder) {
    game::Users::SetPath(InUserFolder(user_folder, "users.dat"));
    lumo::PowerupTable::Instance()->Load("data/powerups.xml");
    gui::Window::InitRuby();
    lumo::PowerupSet::DefineScriptClass();
}
