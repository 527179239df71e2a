#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <string>

#include "core/ptr.h"
#include "gui/clickable_window.h"
#include "gui/container.h"
#include "gui/drawable_window.h"
#include "gui/root_window.h"
#include "gui/window_factory.h"
#include "input/mouse.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/render.h"
#include "render/tile.h"
#include "support/hand_input.h"
#include "support/recording_render.h"
#include "support/temp_dir.h"

namespace {

// A widget that draws one tile of its colour, as images and buttons do.
class Panel : public gui::DrawableWindow {
public:
    using DrawableWindow::DrawableWindow;
    void Draw() override {
        if (BeginDraw()) {
            device->DrawTile(rect, render::Tile(core::ptr<render::ITexture>(), color));
            EndDraw();
        }
    }
};

// A menu-sized screen of 200 windows: 20 containers, each with a drawn
// backdrop, four buttons with states, the first with a tooltip holding a
// label, and two drawn icons.
std::string ScreenText() {
    std::string text = "<gui>\n";
    for (int group = 0; group < 20; ++group) {
        const std::string x = std::to_string(group % 5 * 160);
        const std::string y = std::to_string(group / 5 * 150);
        text += "<container id='group' x='" + x + "' y='" + y + "' w='150' h='140'>\n";
        text += "  <panel id='back' w='150' h='140' color='20304080'/>\n";
        for (int button = 0; button < 4; ++button) {
            const std::string top = std::to_string(10 + button * 30);
            text += "  <clickable id='button' x='10' y='" + top + "' w='100' h='25' tabstop='" +
                    std::to_string(group * 4 + button) + "'>\n" +
                    "    <states><s name='hidden' x='-200' y='" + top +
                    "' w='100' h='25' alpha='0'/></states>\n" +
                    (button == 0 ? "    <tooltip w='120' h='20'><panel id='label' w='120' "
                                   "h='20'/></tooltip>\n"
                                 : "") +
                    "    <handlers><handler name='on_click' code='gui_load(\"next.xml\")'/>" +
                    "</handlers>\n  </clickable>\n";
        }
        text += "  <panel id='icon' x='115' y='10' w='30' h='30' color='FFCC00'/>\n";
        text += "  <panel id='icon' x='115' y='50' w='30' h='30' color='00CCFF'/>\n";
        text += "</container>\n";
    }
    return text + "</gui>\n";
}

// The screen file in a temporary folder and the recording device installed.
struct Setup {
    Setup() {
        dir.Write("screen.xml", ScreenText());
        io::Loader::Instance()->ClearSources();
        io::Loader::Instance()->AddSource(
            core::ptr<io::Loader::Source>(new io::FileSystemSource(dir.Path() + "/")));
        render::Render::Instance()->SetImplementation(&device);
        gui::Container::Register();
        gui::ClickableWindow::Register();
        gui::WindowFactory::Instance()->Register("panel", &gui::CreateFromElement<Panel>);
    }
    // The windows of the cached document in a new screen container.
    core::ptr<gui::Window> Load() {
        core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get("screen.xml");
        core::ptr<gui::Window> screen(new gui::Container("", math::Rect(0, 0, 800, 600)));
        const TiXmlElement* element = document->FirstChildElement("gui");
        screen->LoadChildren(element, false);
        screen->LoadHandlers(element);
        return screen;
    }
    testsupport::TempDir dir;
    testsupport::RecordingRender device;
};

Setup& Shared() {
    static Setup setup;
    return setup;
}

void CountWindows(const gui::Window& window, int64_t& count) {
    for (const core::ptr<gui::Window>& child : window.children.GetEntries()) {
        ++count;
        CountWindows(*child, count);
        if (child->tooltip) {
            ++count;
            CountWindows(*child->tooltip, count);
        }
    }
}

// Loading the screen as a screen change does: the document comes from the
// cache, every window is built from its element.
void BM_LoadScreenFromCache(benchmark::State& state) {
    Setup& setup = Shared();
    setup.Load();  // the first load reads and parses the file
    int64_t windows = 0;
    for (auto _ : state) {
        core::ptr<gui::Window> screen = setup.Load();
        state.PauseTiming();
        windows = 0;
        CountWindows(*screen, windows);
        screen.reset();
        state.ResumeTiming();
    }
    state.counters["windows"] = static_cast<double>(windows);
}
BENCHMARK(BM_LoadScreenFromCache)->Unit(benchmark::kMillisecond);

// One frame of the loaded screen: the tree's update, then its drawing on the
// recording device.
void BM_FrameUpdateAndDraw(benchmark::State& state) {
    Setup& setup = Shared();
    core::ptr<gui::Window> screen = setup.Load();
    for (auto _ : state) {
        screen->Update();
        screen->Draw();
        state.PauseTiming();
        state.counters["device_calls"] = static_cast<double>(setup.device.calls.size());
        setup.device.calls.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// One frame of the root window over the screen while the pointer hops
// between two buttons: the input step (256 keys and 3 buttons polled, the
// move routed with leave, enter and tooltip at two levels), then the tree's
// update.
void BM_RootFrameWithPointerHops(benchmark::State& state) {
    Setup& setup = Shared();
    auto* mouse = new testsupport::HandMouse;
    input::Mouse::Instance()->SetImplementation(mouse);
    gui::RootWindow* root = gui::RootWindow::Instance();
    root->LoadScreen("screen.xml", true);
    bool left = true;
    for (auto _ : state) {
        left = !left;
        mouse->x = left ? 60 : 380;
        mouse->y = left ? 20 : 170;
        root->Update();
    }
    int64_t windows = 0;
    CountWindows(*root, windows);
    state.counters["windows"] = static_cast<double>(windows);
    gui::RootWindow::Destroy();
    input::Mouse::Destroy();
    setup.device.calls.clear();
}
BENCHMARK(BM_RootFrameWithPointerHops)->Unit(benchmark::kMicrosecond);

}  // namespace
