// Loads arbitrary bytes as a screen file and as a style file, then runs,
// draws, hit-tests, clicks, types into and tab-searches whatever windows
// came of it. The bytes
// before the first zero byte are "screen.xml", the rest "style.xml"; windows
// may name either of them as a style, a gui file or an animation file.
#include <tinyxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/config.h"
#include "core/context.h"
#include "game/users.h"
#include "gui/container.h"
#include "gui/root_window.h"
#include "gui/style_library.h"
#include "io/loader.h"
#include "io/memory_stream.h"
#include "io/xml_document_cache.h"
#include "lumo_gui/register_game_windows.h"
#include "lumo_gui/register_window_types.h"
#include "render/font_manager.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "support/recording_render.h"

namespace {

class TwoFiles : public io::Loader::Source {
public:
    TwoFiles(std::string screen_bytes, std::string style_bytes)
        : screen(std::move(screen_bytes)), style(std::move(style_bytes)) {}
    core::ptr<io::IStream> Open(const std::string& path) override {
        const std::string* bytes = path == "screen.xml" ? &screen : path == "style.xml" ? &style
                                                                                       : nullptr;
        if (bytes == nullptr) {
            return {};
        }
        return core::ptr<io::IStream>(
            new io::MemoryStream(bytes->data(), static_cast<uint32_t>(bytes->size())));
    }
    std::string screen;
    std::string style;
};

// The play screen's window reads the settings and the profiles, which save
// themselves at exit: into a folder of their own, never the working folder.
void KeepPlayerFilesAside() {
    char folder[] = "/tmp/quill-fuzz-XXXXXX";
    if (mkdtemp(folder) != nullptr) {
        core::Config::SetPath(std::string(folder) + "/config.cfg");
        game::Users::SetPath(std::string(folder) + "/users.dat");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static testsupport::RecordingRender device;
    static const bool aside = (KeepPlayerFilesAside(), true);
    (void)aside;
    render::Render::Instance()->SetImplementation(&device);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    io::Loader* loader = io::Loader::Instance();
    loader->ClearSources();
    loader->AddSource(core::ptr<io::Loader::Source>(
        new TwoFiles(bytes.substr(0, split),
                     split == std::string::npos ? std::string() : bytes.substr(split + 1))));
    gui::RegisterWindowTypes();
    lumo::RegisterGameWindows();

    gui::StyleLibrary::Instance()->Get("style.xml");
    {
        core::ptr<gui::Window> screen(new gui::Container("screen", math::Rect(0, 0, 800, 600)));
        screen->LoadGui("screen.xml");
        screen->Update();
        screen->Draw();
        screen->UpdateScreenRect(math::Rect());
        screen->NextTab(-1);
        screen->PreviousTab(999999);
        for (float x = 0; x < 800; x += 100) {
            const math::Vector2 point(x, x * 0.75f);
            screen->children.HitTest(point);
            // A press, a drag, a release and typing wherever the pointer is.
            screen->OnEvent(gui::InputEvent(gui::InputEvent::MouseMove, point, point));
            screen->OnEvent(gui::InputEvent(gui::InputEvent::ButtonDown, 0, point));
            screen->OnEvent(gui::InputEvent(gui::InputEvent::MouseMove, point, point));
            screen->OnEvent(gui::InputEvent(gui::InputEvent::ButtonUp, 0, point));
            screen->OnEvent(gui::InputEvent(gui::InputEvent::Character, 'a'));
            screen->OnEvent(gui::InputEvent(gui::InputEvent::KeyDown, 8));
        }
        screen->Update();
        screen->Draw();
        screen->SetState("open", 0);
        screen->FindChild("a/b/tooltip");
        device.calls.clear();
    }
    gui::RootWindow::Destroy();
    gui::StyleLibrary::Destroy();
    render::FontManager::Destroy();
    render::TextureManager::Destroy();
    io::XmlDocumentCache::Destroy();
    core::Context::Destroy();
    return 0;
}
