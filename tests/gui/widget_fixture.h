#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "gui/root_window.h"
#include "gui_fixture.h"
#include "support/hand_input.h"

namespace guitest {

// The recording device of the gui tests that also makes textures (one for
// every stream it is asked to decode, none for a missing file) and vertex
// and index buffers in memory, so widgets find their pictures, text meshes
// and grids. A drawn tile is written down with what it shows: "textured" or
// "plain" (no texture, or one that did not load).
class WidgetRender : public GuiRender {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override;
    void DrawTile(const math::Rect& rect, const render::Tile& tile) override;

    // Every tile drawn since the last Drawn(), with its colour on the screen.
    struct DrawnTile {
        math::Rect rect;
        math::Color colour;
        const render::ITexture* texture;
    };
    std::vector<DrawnTile> tiles;
    // Their rectangles, as "L T R B".
    std::vector<std::string> TileRects() const;
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override;
    render::IIndexBuffer* CreateIndexBuffer(int32_t count) override;
    render::IIndexBuffer* CreateIndexBuffer32(int32_t count) override;
};

// Widgets on screens loaded into the root window and played as a player
// does: every input is a mouse or keyboard change that the root window sees
// at its next frame. Textures are read from the temporary folder, fonts
// from the game's data.
class WidgetTest : public GuiTest {
protected:
    WidgetTest();
    ~WidgetTest() override;

    // Writes the screen file and loads it into the root window, clearing.
    void Show(const std::string& body);
    // Writes a file of any bytes that the device makes a texture of.
    void Picture(const std::string& name);
    // Draws the frame and names each tile drawn by its picture and its
    // opacity on the screen ("gfx/ok.png 0.5"); a tile without a picture is
    // "plain", one whose picture the texture registry no longer holds
    // "another picture".
    std::vector<std::string> Pictures();
    // The window at the path below the root, as its class; fails when absent.
    template <typename T>
    T& Find(const std::string& path) {
        core::ptr<gui::Window> found = gui::RootWindow::Instance()->FindChild(path);
        T* window = dynamic_cast<T*>(found.get());
        EXPECT_NE(window, nullptr) << path;
        return *window;
    }

    // One frame of the root window: input, then the tree's update.
    void Frame();
    // The root window's drawing of the current frame, as recorded.
    std::vector<std::string> Drawn();
    void MoveTo(int32_t x, int32_t y);
    void Press(int32_t button = 0);
    void Release(int32_t button = 0);
    // Move, press and release, a frame each.
    void Click(int32_t x, int32_t y);
    void KeyDown(int32_t key);
    void KeyUp(int32_t key);
    void Tap(int32_t key);
    void Type(const std::string& text);

    WidgetRender device_;
    std::vector<std::string> pictures_;
    testsupport::HandMouse* mouse_;
    testsupport::HandKeyboard* keyboard_;
};

// The recorded calls that start with the prefix.
std::vector<std::string> CallsStartingWith(const std::vector<std::string>& calls,
                                           const std::string& prefix);

}  // namespace guitest
