/*
 * Draws named pictures and text onto one render device at positions given in the game's 800 x 600
 * coordinates; the sample screens are painted through it. Each picture call loads its tile by file
 * name again. AddPieces and AddSampleScreens turn lists of pictures or screen functions into sheet
 * sections, sizing cells from the content and drawing into each cell's area. The colours and the
 * gui folder prefix are shared with the screen code.
 */
#include "contact_sheet/painter.h"

#include <algorithm>

#include "math/matrix4.h"
#include "render/font_manager.h"
#include "render/text_mesh.h"
#include "render/tile.h"

namespace sheet {

const std::string kGui = "data/gfx/gui/";

const math::Color kCream(1.0f, 0.953f, 0.851f, 1.0f);
const math::Color kUmberText(0.29f, 0.165f, 0.055f, 1.0f);
const math::Color kMist(0.604f, 0.643f, 0.753f, 1.0f);
const math::Color kHoneyText(1.0f, 0.827f, 0.431f, 1.0f);
const math::Color kSoftText(0.788f, 0.812f, 0.875f, 1.0f);

void Painter::Picture(const std::string& file, float x, float y, float w, float h) {
    device_.DrawTile(math::Rect(x, y, x + w, y + h), render::Tile::FromTextureName(file));
}

// Shows the left fraction of the picture without squashing it, by cutting both uv and drawn width
// by the same amount: 0.4 on a 240-wide picture gives uv right 0.4 and a 96-wide rectangle.
void Painter::PictureCut(const std::string& file, float x, float y, float w, float h, float fraction) {
    render::Tile tile = render::Tile::FromTextureName(file);
    tile.uv = math::Rect(0, 0, fraction, 1);
    device_.DrawTile(math::Rect(x, y, x + w * fraction, y + h), tile);
}

// The bottom fraction, unsquashed: with h 490 and 0.62, uv starts at 0.38 and the rectangle at y +
// 186.2.
void Painter::PictureFromBottom(const std::string& file, float x, float y, float w, float h, float fraction) {
    render::Tile tile = render::Tile::FromTextureName(file);
    tile.uv = math::Rect(0, 1 - fraction, 1, 1);
    device_.DrawTile(math::Rect(x, y + h * (1 - fraction), x + w, y + h), tile);
}

void Painter::Text(const std::string& font, const std::string& text, float x, float y, const math::Color& colour,
                   Align align) {
    const core::ptr<render::IFont> face = render::FontManager::Instance()->Get(font);
    // A font that can't be found, or a mesh without vertices, draws nothing and reports nothing.
    if (!face) {
        return;
    }
    const core::ptr<render::TextMesh> mesh = face->CreateText(text, 0, colour);
    if (!mesh || mesh->vertices == nullptr) {
        return;
    }
    // Centred text is shifted left by half the mesh's measured width.
    const float left = align == Align::kCentre ? x - mesh->width / 2 : x;
    // The translation is pushed and popped so it does not carry into later drawing.
    device_.PushWorld();
    device_.MultiplyWorld(math::Matrix4::Translation(left, y, 0));
    device_.DrawVertexBuffer(mesh->vertices, mesh->texture.get());
    device_.PopWorld();
}

void Painter::Button(const std::string& kind, const std::string& look, float x, float y, float w, float h,
                     const std::string& caption) {
    Picture(kGui + "button_" + kind + "_" + look + ".png", x, y, w, h);
    // A disabled button with a disabled image shows no caption.
    if (caption.empty() || look == "disabled") {
        return;
    }
    // A pressed button's caption moves 2 pixels down. For a 56-high button, the caption sits (56 -
    // 25) / 2 - 2 = 13.5 below the top, or 15.5 when pressed.
    const float sink = look == "pressed" ? 2 : 0;
    Text("sans_bold_20.xml", caption, x + w / 2, y + (h - 25) / 2 - 2 + sink, kUmberText, Align::kCentre);
}

void Painter::Bar(float left, float top, float right, float bottom, const math::Color& colour) {
    device_.FillRect(math::Rect(left, top, right, bottom), colour);
}

void Painter::Veil() {
    // Half-opaque, over the full 800 x 600 screen.
    device_.FillRect(math::Rect(0, 0, 800, 600), math::Color(0.02f, 0.03f, 0.08f, 0.5f));
}

void Painter::Title(const std::string& text, float centre_x, float y) {
    Text("sans_bold_28.xml", text, centre_x, y, kHoneyText, Align::kCentre);
}

// Every cell is sized for the largest piece plus 12 by 26 of margin. Labels are worked out first
// so the cell width can also fit the longest one. A label is the file name after its last slash
// plus the nominal size, such as "editbox.png  384x40". A name with no slash, like "qm.png", is
// kept whole, since npos + 1 wraps to 0.
void AddPieces(SheetLayout& layout, Painter& paint, const std::string& title, const std::vector<Piece>& pieces) {
    float w = 0, h = 0;
    std::vector<std::string> labels;
    for (const Piece& piece : pieces) {
        w = std::max(w, piece.w * piece.scale + 12);
        h = std::max(h, piece.h * piece.scale + 26);
        labels.push_back(piece.file.substr(piece.file.rfind('/') + 1) + "  " + std::to_string(static_cast<int>(piece.w)) +
                         "x" + std::to_string(static_cast<int>(piece.h)));
    }
    layout.Section(title, layout.CellWidthFor(labels, w), h);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        layout.Cell(labels[i], [&](const math::Rect& area) {
            paint.Picture(piece.file, area.left + 4, area.top + 4, piece.w * piece.scale, piece.h * piece.scale);
        });
    }
}

// Screens are drawn at 0.93 scale, 744 x 558, and centred across the cell. The offsets are divided
// by the scale because they are given before scaling.
void AddSampleScreens(SheetLayout& layout, Painter& paint, const std::vector<SampleScreen>& screens) {
    const float scale = 0.93f;
    render::IRender& device = paint.Device();
    layout.Section("Sample screens, drawn at 93 % of 800 x 600", 800, 580);
    for (const auto& [name, draw] : screens) {
        // draw is captured through an init-capture because a structured binding can't be captured
        // by reference directly before C++20.
        layout.Cell(name, [&, &draw = draw](const math::Rect& area) {
            device.SetBlendMode(render::BlendMode::Alpha);
            device.PushWorld();
            device.MultiplyWorld(math::Matrix4::Scaling(scale, scale, 1));
            device.MultiplyWorld(
                math::Matrix4::Translation((area.left + (area.Width() - 800 * scale) / 2) / scale, area.top / scale, 0));
            draw(paint);
            device.PopWorld();
        });
    }
}

}  // namespace sheet
