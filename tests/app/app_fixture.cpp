/*
 * Builds the whole game for the application tests in a temporary folder. It copies the shipped
 * data files and fixture screens there, installs journalling fakes for the platform and render
 * device, and removes every service again afterwards. The probe window, probe effect, hand mouse,
 * platform and device all append to one shared Journal, so a test can check the order of a frame's
 * steps across all of them. The constructor installs the fakes before VelkApp is made, and the
 * destructor resets the application before TakeDownServices runs.
 */
#include "app_fixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "audio/device.h"
#include "audio/sample_cache.h"
#include "config/config.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/functor_factory.h"
#include "effects/effect_factory.h"
#include "effects/effect_layer.h"
#include "game/users.h"
#include "gui/root_window.h"
#include "gui/style_library.h"
#include "gui/window_factory.h"
#include "i18n/localization.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "io/loader.h"
#include "io/whole_stream.h"
#include "io/xml_document_cache.h"
#include "lumo/level_set.h"
#include "lumo/powerup_set.h"
#include "lumo/powerup_table.h"
#include "platform/platform.h"
#include "render/font_manager.h"
#include "render/image_decoder.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "support/loader_log.h"

namespace apptest {

namespace {

// Taken before any test moves the working folder.
const std::string kSourceDir = [] {
    // Without QUILL_SOURCE_DIR the shipped files are looked for below the folder the tests were
    // started in.
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    return source != nullptr ? std::string(source) : std::filesystem::current_path().string();
}();

}  // namespace

// The journal is a function-local static, so it exists before the first probe writes to it. Each
// fixture constructor clears it, so every test starts with an empty list.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void ProbeWindow::Register() {
    gui::WindowFactory::Instance()->Register("probe", &gui::CreateFromElement<ProbeWindow>);
}

void ProbeWindow::Update() {
    Journal().push_back("window update " + std::to_string(core::Clock::Instance()->Now()));
    Window::Update();
}

void ProbeWindow::Draw() {
    Journal().push_back("window draw");
    Window::Draw();
}

void ProbeEffect::Update() {
    Journal().push_back("effect update");
}

void ProbeEffect::Draw() {
    Journal().push_back("effect draw");
}

void HandMouse::Update() {
    Journal().push_back("mouse update");
}

// After journalling, the base class still records the sleep, which the tests read back from
// platform_->sleeps.
void AppPlatform::Sleep(uint32_t milliseconds) {
    Journal().push_back("Sleep " + std::to_string(milliseconds));
    RecordingPlatform::Sleep(milliseconds);
}

// The base call only records the request, and its result is discarded. The folder is built under
// the fixture's root, so with the root game_.File("home") and the name "Quillmere" the result is
// "<root>/Quillmere/", the folder where a test writes "home/Quillmere/config.cfg".
std::string AppPlatform::GetUserFolder(int32_t kind, const std::string& name) {
    RecordingPlatform::GetUserFolder(kind, name);
    const std::string folder = user_root_ + "/" + name + "/";
    std::filesystem::create_directories(folder);
    return folder;
}

// Other bytes are still recorded by the base device but give no texture.
render::ITexture* AppRender::LoadTexture(const core::ptr<io::IStream>& stream) {
    const std::string bytes = io::ReadWholeStream(stream);
    if (!render::IsPngOrJpeg(std::vector<uint8_t>(bytes.begin(), bytes.end()))) {
        RecordingRender::LoadTexture(stream);
        return nullptr;
    }
    return FakeTextureRender::LoadTexture(stream);
}

void AppRender::BeginScene() {
    FakeTextureRender::BeginScene();
    Journal().push_back("BeginScene");
}

void AppRender::EndScene() {
    FakeTextureRender::EndScene();
    Journal().push_back("EndScene");
}

void AppRender::Clear() {
    FakeTextureRender::Clear();
    Journal().push_back("Clear");
}

// The journal gets the call the base just recorded, cut at its last space.
void AppRender::DrawTile(const math::Rect& rect, const render::Tile& tile) {
    FakeTextureRender::DrawTile(rect, tile);
    Journal().push_back(calls.back().substr(0, calls.back().rfind(' ')));
}

// The clock is destroyed first, so game time is made again from the scripted ticks.
AppTest::AppTest() {
    Journal().clear();
    core::Clock::Destroy();
    const std::string& source = kSourceDir;
    for (const char* shipped : {"data/defaults.cfg", "data/levels.xml", "data/powerups.xml",
                                "data/gfx/mouse/cursor1.png"}) {
        const std::filesystem::path target = game_.File(shipped);
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy_file(source + "/" + shipped, target);
    }
    std::filesystem::copy(source + "/tests/app/screens", game_.File("data/gui"),
                          std::filesystem::copy_options::recursive);
    // With in_scene set, IsInScene reports a scene, so frames go on to clear and draw.
    render_.in_scene = true;
    render::Render::Instance()->SetImplementation(&render_);
    // The old platform service is destroyed before the fake is installed, so the instance reached
    // afterwards carries the fake.
    platform::Platform::Destroy();
    platform_ = new AppPlatform(game_.File("home"));
    platform_->ticks = &ticks_;
    platform::Platform::Instance()->SetImplementation(platform_);
    ProbeWindow::Register();
    app_ = std::make_unique<VelkApp>();
}

// The base installs the interpreter, so it has to run before the first Eval.
void AppTest::SetUp() {
    AppScriptTest::SetUp();
    // What the fixture screens run, set by each test for itself.
    Eval("$on_load = $on_update = $on_click = $loading_on_load = $loading_on_update = nil");
}

// Gui and game objects go first, then settings, caches, devices, factories and the loader. The
// platform, the render device and the clock go last.
void TakeDownServices() {
    gui::RootWindow::Destroy();
    effects::EffectLayer::Destroy();
    lumo::PowerupSet::Destroy();
    lumo::PowerupTable::Destroy();
    lumo::LevelSet::Destroy();
    game::Users::Destroy();
    core::Config::Destroy();
    io::XmlDocumentCache::Destroy();
    render::TextureManager::Destroy();
    render::FontManager::Destroy();
    audio::SampleCache::Destroy();
    audio::Device::Destroy();
    input::Mouse::Destroy();
    input::Keyboard::Destroy();
    core::Localization::Destroy();
    core::FunctorFactory::Destroy();
    core::Context::Destroy();
    gui::StyleLibrary::Destroy();
    gui::WindowFactory::Destroy();
    effects::EffectFactory::Destroy();
    io::Loader::Destroy();
    platform::Platform::Destroy();
    render::Render::Destroy();
    core::Clock::Destroy();
}

// The application is reset while the services it may use are still there.
AppTest::~AppTest() {
    app_.reset();
    TakeDownServices();
}

void AppTest::Write(const std::string& name, const std::string& bytes) const {
    game_.Write(name, bytes);
}

void AppTest::Remove(const std::string& name) const {
    std::filesystem::remove(game_.File(name));
}

// For example, "data/gui/a.xml" gets a handler that logs "data/gui/a.xml on_load".
void AppTest::WriteScreen(const std::string& name, const std::string& body) const {
    Write(name, "<gui>" + body + "<handlers><handler name=\"on_load\" code=\"log('" + name +
                    " on_load')\"/></handlers></gui>");
}

// The start-up's mouse is deleted before its replacement is installed. mouse_ keeps the new one
// for the test to place and press.
void AppTest::UseHandMouse() {
    input::Mouse* mouse = input::Mouse::Instance();
    delete mouse->GetImplementation();
    mouse_ = new HandMouse;
    mouse->SetImplementation(mouse_);
}

std::vector<std::string> AppTest::Reported() const {
    return testsupport::WithoutLoaderProgress(log_.Lines());
}

}  // namespace apptest
