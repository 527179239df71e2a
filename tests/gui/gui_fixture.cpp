/*
 * Shared fixture for GUI tests. The constructor points the renderer at the fixture's recording
 * device and the loader at the checked-in screens folder and the test's own directory, registers
 * the basic window types, and starts the clock at 1000. The destructor tears down the process-wide
 * singletons, so each test starts from nothing. Helpers load screens from files or inline text,
 * parse standalone elements, step the clock, and read script globals and log lines.
 */
#include "gui_fixture.h"

#include "core/clock.h"
#include "core/context.h"
#include "gui/clickable_window.h"
#include "gui/root_window.h"
#include "gui/style_library.h"
#include "gui/window_factory.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "render/font_manager.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "render/tile.h"
#include "script/engine.h"
#include "support/source_dir.h"

namespace guitest {

void GuiRender::DrawTile(const math::Rect& rect, const render::Tile& tile) {
    // The logged colour is the tile's colour after modulation.Apply, not the raw one. %g keeps
    // whole numbers short, so an edge at 195 logs as "195".
    const math::Color sent = modulation.Apply(tile.color);
    char text[160];
    std::snprintf(text, sizeof(text), "DrawTile %g %g %g %g colour %g %g %g %g", rect.left,
                  rect.top, rect.right, rect.bottom, sent.r, sent.g, sent.b, sent.a);
    calls.push_back(text);
}

void ProbeWindow::Register() {
    gui::WindowFactory::Instance()->Register("probe", &gui::CreateFromElement<ProbeWindow>);
}

void ProbeWindow::Draw() {
    // EndDraw is only reached after a successful BeginDraw, so the two stay paired.
    if (!BeginDraw()) {
        return;
    }
    device->DrawTile(rect, render::Tile(core::ptr<render::ITexture>(), color));
    EndDraw();
}

GuiTest::GuiTest() {
    // The clock left by an earlier test is dropped, so time can start again at or below the 1000
    // that SetTime sets at the end.
    core::Clock::Destroy();
    render::Render::Instance()->SetImplementation(&render_);
    io::Loader* loader = io::Loader::Instance();
    loader->ClearSources();
    loader->AddSource(core::ptr<io::Loader::Source>(
        new io::FileSystemSource(testsupport::SourceDir() + "/tests/gui/screens/")));
    loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource(dir_.Path() + "/")));
    gui::Container::Register();
    gui::ClickableWindow::Register();
    ProbeWindow::Register();
    SetTime(1000);
}

GuiTest::~GuiTest() {
    gui::RootWindow::Destroy();
    // The root window goes first, before the factory, styles, fonts and textures its windows were
    // built from.
    gui::WindowFactory::Destroy();
    gui::StyleLibrary::Destroy();
    render::FontManager::Destroy();
    render::TextureManager::Destroy();
    io::XmlDocumentCache::Destroy();
    io::Loader::Destroy();
    core::Context::Destroy();
    // Tests change the level of detail on the shared Render, which outlives the fixture, so it is
    // reset to 10 here.
    render::Render::Instance()->SetLod(10);
    // Detaches the fixture's device before the fixture itself is destroyed.
    render::Render::Instance()->SetImplementation(nullptr);
    core::Clock::Destroy();
}

core::ptr<gui::Container> GuiTest::Load(const std::string& file) {
    core::ptr<gui::Container> screen(new gui::Container("screen", math::Rect(0, 0, 800, 600)));
    screen->LoadGui(file);
    return screen;
}

core::ptr<gui::Container> GuiTest::LoadText(const std::string& body) {
    // A name of its own each time: nothing may be served from a cache.
    const std::string name = "inline" + std::to_string(file_count_++) + ".xml";
    dir_.Write(name, body);
    return Load(name);
}

const TiXmlElement* GuiTest::Element(const std::string& xml) {
    core::ptr<TiXmlDocument> document(new TiXmlDocument("element"));
    document->Parse(xml.c_str());
    EXPECT_FALSE(document->Error()) << xml;
    // The returned element lives inside its document, so documents_ keeps every document alive for
    // the rest of the test.
    documents_.push_back(document);
    return document->RootElement();
}

void GuiTest::SetTime(uint32_t t) {
    // The clock only runs forward, and a timer that stands still lets it
    // run ahead by itself.
    ASSERT_GE(t, core::Clock::Instance()->Now());
    // Asking for the current time returns early, so SetTime(Now()) leaves the clock untouched.
    if (t == core::Clock::Instance()->Now()) {
        return;
    }
    ticks_.Set(t);
    core::Clock::Instance()->Update();
    ASSERT_EQ(t, core::Clock::Instance()->Now());
}

std::string GuiTest::Global(const std::string& name) {
    // .inspect gives the Ruby literal form: a String comes back quoted, nil as nil, and an array
    // as ["a", nil].
    return script::Engine::Instance()->Eval(name + ".inspect")->ToString();
}

std::vector<std::string> GuiTest::LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : log_.Lines()) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

// Lists only the direct children, in list order.
std::vector<std::string> ChildNames(const gui::Window& window) {
    std::vector<std::string> names;
    for (const core::ptr<gui::Window>& child : window.children.GetEntries()) {
        names.push_back(child->name);
    }
    return names;
}

}  // namespace guitest
