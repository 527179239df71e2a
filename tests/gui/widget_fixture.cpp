/*
 * Provides the widget test device and the WidgetTest fixture. Each WidgetRender override first
 * calls its recording base, so the call log still holds the call, and then returns a working
 * object. That object is a fake texture for each non-null stream, an in-memory vertex or index
 * buffer, or a DrawnTile entry for each tile. WidgetTest installs the device and the hand-driven
 * mouse and keyboard into the singletons, points fonts at the game data, and registers the widget
 * classes. Each input helper changes the fake device state and then runs one Frame, so the root
 * window sees the change in its Update.
 */
#include "widget_fixture.h"

#include <cstdio>

#include "gui/button.h"
#include "gui/checkbox.h"
#include "gui/edit_box.h"
#include "gui/image.h"
#include "gui/progress.h"
#include "gui/slider.h"
#include "gui/text.h"
#include "gui/uni_button.h"
#include "gui/uni_checkbox.h"
#include "i18n/localization.h"
#include "input/keyboard.h"
#include "input/mouse.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "render/font_manager.h"
#include "render/index_buffer_gl.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "render/tile.h"
#include "render/vertex_buffer_gl.h"
#include "support/fake_texture_render.h"

namespace guitest {

render::ITexture* WidgetRender::LoadTexture(const core::ptr<io::IStream>& stream) {
    RecordingRender::LoadTexture(stream);
    // A null stream, as for a missing file, gives no texture. Any other stream gets a fake texture
    // whatever its bytes.
    return stream ? new testsupport::FakeTexture : nullptr;
}

void WidgetRender::DrawTile(const math::Rect& rect, const render::Tile& tile) {
    GuiRender::DrawTile(rect, tile);
    // The colour is kept after modulation, as it lands on the screen. The texture is kept as a raw
    // pointer that the tile still owns.
    tiles.push_back({rect, modulation.Apply(tile.color), tile.GetTexture().get()});
    // This relies on the base DrawTile having just recorded its call, which then gets " textured"
    // or " plain" appended.
    calls.back() += tile.GetTexture() ? " textured" : " plain";
}

std::vector<std::string> WidgetRender::TileRects() const {
    std::vector<std::string> rects;
    for (const DrawnTile& tile : tiles) {
        char text[64];
        // %g prints whole numbers without decimals, as in "100 50 220 90".
        std::snprintf(text, sizeof(text), "%g %g %g %g", tile.rect.left, tile.rect.top,
                      tile.rect.right, tile.rect.bottom);
        rects.push_back(text);
    }
    return rects;
}

render::IVertexBuffer* WidgetRender::CreateVertexBuffer(uint32_t count) {
    RecordingRender::CreateVertexBuffer(count);
    return new render::VertexBufferGL(count);
}

render::IIndexBuffer* WidgetRender::CreateIndexBuffer(int32_t count) {
    RecordingRender::CreateIndexBuffer(count);
    return new render::IndexBufferGL(count, 2);
}

render::IIndexBuffer* WidgetRender::CreateIndexBuffer32(int32_t count) {
    RecordingRender::CreateIndexBuffer32(count);
    return new render::IndexBufferGL(count, 4);
}

WidgetTest::WidgetTest()
    : mouse_(new testsupport::HandMouse), keyboard_(new testsupport::HandKeyboard) {
    // The device and inputs are installed before any screen, font or texture is loaded.
    render::Render::Instance()->SetImplementation(&device_);
    input::Mouse::Instance()->SetImplementation(mouse_);
    input::Keyboard::Instance()->SetImplementation(keyboard_);
    // The game's fonts, from the working folder (the repository's root): a
    // font finds its bitmap beside it under the same source.
    io::Loader::Instance()->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource("")));
    render::FontManager::Instance()->SetFolder("data/fonts/");
    // These registrations let the screen loader build each widget's element.
    gui::Image::Register();
    gui::Text::Register();
    gui::Button::Register();
    gui::UniButton::Register();
    gui::Progress::Register();
    gui::Slider::Register();
    gui::Checkbox::Register();
    gui::UniCheckbox::Register();
    gui::EditBox::Register();
}

WidgetTest::~WidgetTest() {
    // The windows go while their device still stands.
    gui::RootWindow::Destroy();
    render::FontManager::Destroy();
    render::TextureManager::Destroy();
    core::Localization::Destroy();
    input::Mouse::Destroy();
    input::Keyboard::Destroy();
    // The render singleton is handed back to the base fixture's render_ only after everything
    // built on this device is gone.
    render::Render::Instance()->SetImplementation(&render_);
}

void WidgetTest::Show(const std::string& body) {
    // The counter is static, so it runs across every test in the process and gives each screen its
    // own file name: screen0.xml, screen1.xml, and so on.
    static int screens = 0;
    const std::string name = "screen" + std::to_string(screens++) + ".xml";
    dir_.Write(name, body);
    gui::RootWindow::Instance()->LoadScreen(name, true);
}

void WidgetTest::Picture(const std::string& name) {
    // The content is arbitrary, since the device makes a fake texture from any stream.
    dir_.Write(name, "picture bytes");
    pictures_.push_back(name);
}

std::vector<std::string> WidgetTest::Pictures() {
    // Only this frame's tiles are named. Drawn() clears the call log but not the tiles.
    device_.tiles.clear();
    Drawn();
    std::vector<std::string> named;
    for (const WidgetRender::DrawnTile& tile : device_.tiles) {
        std::string name = tile.texture == nullptr ? "plain" : "another picture";
        // A picture counts only if the texture registry now returns the very texture the tile drew
        // with. If several pictures match, the last one wins.
        for (const std::string& picture : pictures_) {
            if (tile.texture != nullptr &&
                render::TextureManager::Instance()->Get(picture).get() == tile.texture) {
                name = picture;
            }
        }
        char alpha[16];
        // The opacity is written with %g, so full opacity reads " 1" and half reads " 0.5".
        std::snprintf(alpha, sizeof(alpha), " %g", static_cast<double>(tile.colour.a));
        named.push_back(name + alpha);
    }
    return named;
}

void WidgetTest::Frame() {
    gui::RootWindow::Instance()->Update();
}

std::vector<std::string> WidgetTest::Drawn() {
    device_.calls.clear();
    gui::RootWindow::Instance()->Draw();
    return device_.calls;
}

void WidgetTest::MoveTo(int32_t x, int32_t y) {
    mouse_->x = x;
    mouse_->y = y;
    Frame();
}

void WidgetTest::Press(int32_t button) {
    mouse_->buttons[button] = true;
    Frame();
}

void WidgetTest::Release(int32_t button) {
    mouse_->buttons[button] = false;
    Frame();
}

void WidgetTest::Click(int32_t x, int32_t y) {
    // A click takes three frames, one each for the move, the press and the release.
    MoveTo(x, y);
    Press();
    Release();
}

void WidgetTest::KeyDown(int32_t key) {
    keyboard_->keys[key] = true;
    Frame();
}

void WidgetTest::KeyUp(int32_t key) {
    keyboard_->keys[key] = false;
    Frame();
}

void WidgetTest::Tap(int32_t key) {
    KeyDown(key);
    KeyUp(key);
}

void WidgetTest::Type(const std::string& text) {
    // Typed text is appended to what the keyboard already holds and is not cleared here.
    keyboard_->typed += text;
    Frame();
}

std::vector<std::string> CallsStartingWith(const std::vector<std::string>& calls,
                                           const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        // A call shorter than the prefix never matches, and an empty prefix matches every call.
        if (call.compare(0, prefix.size(), prefix) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace guitest
