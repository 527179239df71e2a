#include "contact_sheet/gui_sheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/map_stones.h"
#include "math/matrix4.h"
#include "render/font_manager.h"
#include "render/text_mesh.h"
#include "render/tile.h"

namespace sheet {

namespace {

const std::string kGui = "data/gfx/gui/";

// Caption colours of the palette, as the screens will give them.
const math::Color kCream(1.0f, 0.953f, 0.851f, 1.0f);
const math::Color kUmberText(0.29f, 0.165f, 0.055f, 1.0f);
const math::Color kMist(0.604f, 0.643f, 0.753f, 1.0f);
const math::Color kHoneyText(1.0f, 0.827f, 0.431f, 1.0f);
const math::Color kSoftText(0.788f, 0.812f, 0.875f, 1.0f);

enum class Align { kLeft, kCentre };

class Painter {
public:
    explicit Painter(render::IRender& device) : device_(device) {}

    void Picture(const std::string& file, float x, float y, float w, float h) {
        device_.DrawTile(math::Rect(x, y, x + w, y + h), render::Tile::FromTextureName(file));
    }

    // Only the left `fraction` of a picture, cut, as bars and sliders show their fill.
    void PictureCut(const std::string& file, float x, float y, float w, float h, float fraction) {
        render::Tile tile = render::Tile::FromTextureName(file);
        tile.uv = math::Rect(0, 0, fraction, 1);
        device_.DrawTile(math::Rect(x, y, x + w * fraction, y + h), tile);
    }

    // Only the bottom `fraction`, as a vertical bar fills.
    void PictureFromBottom(const std::string& file, float x, float y, float w, float h,
                           float fraction) {
        render::Tile tile = render::Tile::FromTextureName(file);
        tile.uv = math::Rect(0, 1 - fraction, 1, 1);
        device_.DrawTile(math::Rect(x, y + h * (1 - fraction), x + w, y + h), tile);
    }

    void Text(const std::string& font, const std::string& text, float x, float y,
              const math::Color& colour, Align align = Align::kLeft) {
        const core::ptr<render::IFont> face = render::FontManager::Instance()->Get(font);
        if (!face) {
            return;
        }
        const core::ptr<render::TextMesh> mesh = face->CreateText(text, 0, colour);
        if (!mesh || mesh->vertices == nullptr) {
            return;
        }
        const float left = align == Align::kCentre ? x - mesh->width / 2 : x;
        device_.PushWorld();
        device_.MultiplyWorld(math::Matrix4::Translation(left, y, 0));
        device_.DrawVertexBuffer(mesh->vertices, mesh->texture.get());
        device_.PopWorld();
    }

    // A button as the game draws it: its look stretched over it, the caption
    // centred, lowered with the button when pressed.
    void Button(const std::string& kind, const std::string& look, float x, float y, float w,
                float h, const std::string& caption) {
        Picture(kGui + "button_" + kind + "_" + look + ".png", x, y, w, h);
        // A disabled button with a disabled image shows no caption.
        if (caption.empty() || look == "disabled") {
            return;
        }
        const float sink = look == "pressed" ? 2 : 0;
        const math::Color& colour = kUmberText;
        Text("sans_bold_20.xml", caption, x + w / 2, y + (h - 25) / 2 - 2 + sink, colour,
             Align::kCentre);
    }

    void Bar(float left, float top, float right, float bottom, const math::Color& colour) {
        device_.FillRect(math::Rect(left, top, right, bottom), colour);
    }

    void Veil() { device_.FillRect(math::Rect(0, 0, 800, 600), math::Color(0.02f, 0.03f, 0.08f, 0.5f)); }

    void Title(const std::string& text, float centre_x, float y) {
        Text("sans_bold_28.xml", text, centre_x, y, kHoneyText, Align::kCentre);
    }

private:
    render::IRender& device_;
};

void MainMenu(Painter& paint) {
    paint.Picture(kGui + "menu_background.png", 0, 0, 800, 600);
    paint.Picture(kGui + "logo.png", 100, 4, 600, 180);
    paint.Picture(kGui + "panel_large.png", 150, 186, 500, 400);
    paint.Title("Welcome, Anna!", 400, 198);
    const char* const captions[] = {"Play", "Players", "Options", "Quit"};
    const char* const looks[] = {"normal", "hover", "normal", "normal"};
    for (int i = 0; i < 4; ++i) {
        paint.Button("wide", looks[i], 290, 272 + 70.0f * i, 220, 56, captions[i]);
    }
}

// A dialog over the menu, which a plain dark image dims.
void OptionsDialog(Painter& paint) {
    MainMenu(paint);
    paint.Veil();
    paint.Picture(kGui + "panel_small.png", 200, 150, 400, 300);
    paint.Title("Options", 400, 162);
    const char* const labels[] = {"Sound", "Music"};
    const float values[] = {0.75f, 0.4f};
    for (int i = 0; i < 2; ++i) {
        const float y = 236 + 52.0f * i;
        paint.Text("sans_20.xml", labels[i], 232, y, kCream);
        // A 260-wide slider with its thumb: the track spans thumb half to thumb half.
        const float left = 316, w = 240;
        paint.Picture(kGui + "slider_track.png", left, y + 2, w, 16);
        paint.PictureCut(kGui + "slider_fill.png", left, y + 2, w, 16, values[i]);
        paint.Picture(kGui + "slider_thumb.png", left + w * values[i] - 14, y - 4, 28, 28);
    }
    paint.Picture(kGui + "checkbox_normal.png", 228, 338, 32, 32);
    paint.Picture(kGui + "checkbox_mark.png", 228, 338, 32, 32);
    paint.Text("sans_20.xml", "Full screen", 268, 342, kCream);
    paint.Button("small", "normal", 330, 390, 140, 44, "OK");
}

// A menu of its own on the full-screen panel.
void PlayersMenu(Painter& paint) {
    paint.Picture(kGui + "menu_background.png", 0, 0, 800, 600);
    paint.Picture(kGui + "panel_screen.png", 0, 0, 800, 600);
    paint.Title("Players", 400, 26);
    paint.Button("close", "normal", 736, 12, 48, 48, "");
    paint.Text("sans_20.xml", "Who is playing?", 100, 104, kMist);
    paint.Picture(kGui + "listbox.png", 100, 136, 300, 200);
    // The list's own colours from the README: the bar in its mark colour, the
    // selected and the hovered line in honey.
    paint.Bar(106, 168, 394, 194, math::Color(0.118f, 0.49f, 0.471f, 1));
    const char* const names[] = {"Anna", "Benedict", "Cleo", "Dmitri"};
    for (int i = 0; i < 4; ++i) {
        const bool lit = i == 1 || i == 3;
        paint.Text("sans_20.xml", names[i], 114, 144 + 26.0f * i, lit ? kHoneyText : kSoftText);
    }
    paint.Button("wide", "normal", 460, 136, 220, 56, "Play as Benedict");
    paint.Button("small", "hover", 460, 210, 140, 44, "Delete");
    paint.Text("sans_20.xml", "New player:", 100, 376, kCream);
    paint.Picture(kGui + "editbox.png", 100, 406, 300, 40);
    paint.Text("sans_20.xml", "Emil", 114, 415, kCream);
    paint.Button("small", "pressed", 460, 404, 140, 44, "Add");
}

// Markers on the stones, ribbons and the preview where the README suggests.
void LevelMap(Painter& paint) {
    paint.Picture(kGui + "map_background.png", 0, 0, 800, 600);
    for (int i = 0; i < 24; ++i) {
        const art::MapStone& stone = art::kMapStones[i];
        const std::string look = i < 7 ? "done" : i == 7 ? "hover" : i == 8 ? "open" : "locked";
        paint.Picture(kGui + "map_level_" + look + ".png", stone.x - 22, stone.y - 24, 44, 44);
        if (i <= 8) {
            paint.Text("sans_bold_14.xml", std::to_string(i + 1), stone.x, stone.y - 11, kUmberText,
                       Align::kCentre);
        }
    }
    const struct {
        const char* name;
        float x, y;
    } ribbons[] = {{"Morning Pond", 90, 400}, {"Garden Paths", 490, 410},
                   {"Lantern Hall", 560, 262}, {"Starfall Summit", 40, 176}};
    for (const auto& ribbon : ribbons) {
        paint.Picture(kGui + "map_ribbon.png", ribbon.x, ribbon.y, 220, 44);
        paint.Text("sans_bold_20.xml", ribbon.name, ribbon.x + 110, ribbon.y + 10, kUmberText,
                   Align::kCentre);
    }
    paint.Picture(kGui + "map_preview_frame.png", 280, 196, 240, 200);
    paint.Picture("data/gfx/backgrounds/minibacks/background2.png", 290, 228, 220, 160);
    paint.Text("sans_bold_20.xml", "8  Rose Window", 400, 202, kHoneyText, Align::kCentre);
    paint.Button("small", "normal", 652, 550, 140, 44, "Menu");
}

void PlayScreen(Painter& paint) {
    paint.Picture("data/gfx/backgrounds/background2.png", 0, 0, 800, 600);
    paint.Picture("data/gfx/board/board_01.png", 20, 60, 660, 480);
    paint.Picture(kGui + "panel_side.png", 682, 30, 96, 540);
    paint.Picture(kGui + "progress_v_back.png", 716, 55, 28, 490);
    paint.PictureFromBottom(kGui + "progress_v_fill.png", 716, 55, 28, 490, 0.62f);
    paint.Picture(kGui + "plaque.png", 20, 10, 180, 40);
    paint.Text("sans_bold_20.xml", "Score  1500", 110, 19, kCream, Align::kCentre);
    paint.Picture(kGui + "plaque.png", 210, 10, 180, 40);
    paint.Text("sans_bold_20.xml", "Tokens  12", 300, 19, kHoneyText, Align::kCentre);
    paint.Button("pause", "normal", 730, 0, 48, 48, "");
    const char* const powerups[] = {"remove_row", "remove_col",   "remove_block", "remove_color",
                                    "recolor",    "reshuffle", "remove_rb",    "rnd_bombs"};
    for (int i = 0; i < 8; ++i) {
        const float x = 24 + 60.0f * i, y = 543;
        const std::string dir = kGui + "powerups/";
        paint.Picture(dir + (i < 5 ? std::string(powerups[i]) + "_front.png"
                                   : std::string(powerups[i]) + "_back.png"),
                      x, y, 56, 56);
        if (i < 5) {
            paint.Picture(dir + (i == 2 ? "powerup_hover.png" : "powerup_ready.png"), x, y, 56, 56);
        }
    }
}

struct Piece {
    std::string file;
    float w, h;
};

void AddPieces(SheetLayout& layout, Painter& paint, const std::string& title,
               const std::vector<Piece>& pieces) {
    float w = 0, h = 0;
    std::vector<std::string> labels;
    for (const Piece& piece : pieces) {
        w = std::max(w, piece.w + 12);
        h = std::max(h, piece.h + 26);
        labels.push_back(piece.file.substr(piece.file.rfind('/') + 1) + "  " +
                         std::to_string(static_cast<int>(piece.w)) + "x" +
                         std::to_string(static_cast<int>(piece.h)));
    }
    layout.Section(title, layout.CellWidthFor(labels, w), h);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        layout.Cell(labels[i], [&](const math::Rect& area) {
                        paint.Picture(piece.file, area.left + 4, area.top + 4, piece.w, piece.h);
                    });
    }
}

std::vector<Piece> Looks(const std::string& stem, float w, float h) {
    std::vector<Piece> pieces;
    for (const char* look : {"normal", "hover", "pressed", "disabled"}) {
        pieces.push_back({kGui + stem + "_" + look + ".png", w, h});
    }
    return pieces;
}

}  // namespace

void AddGuiArt(SheetLayout& layout, render::IRender& device) {
    Painter paint(device);
    const struct {
        const char* name;
        void (*draw)(Painter&);
    } screens[] = {{"splash.png", [](Painter& p) { p.Picture(kGui + "splash.png", 0, 0, 800, 600); }},
                   {"main menu: menu_background, logo, panel_large, button_wide", MainMenu},
                   {"options over a dark veil: panel_small, slider_*, checkbox_*", OptionsDialog},
                   {"players: panel_screen, listbox, editbox, button_wide, button_small, button_close",
                    PlayersMenu},
                   {"level map: map_background, map_level_*, map_ribbon, map_preview_frame",
                    LevelMap},
                   {"play screen: panel_side, progress_v_*, plaque, button_pause, powerups",
                    PlayScreen}};
    const float scale = 0.93f;
    layout.Section("Sample screens, drawn at 93 % of 800 x 600", 800, 580);
    for (const auto& screen : screens) {
        layout.Cell(screen.name, [&](const math::Rect& area) {
            device.SetBlendMode(render::BlendMode::Alpha);
            device.PushWorld();
            device.MultiplyWorld(math::Matrix4::Scaling(scale, scale, 1));
            device.MultiplyWorld(math::Matrix4::Translation(
                (area.left + (area.Width() - 800 * scale) / 2) / scale, area.top / scale, 0));
            screen.draw(paint);
            device.PopWorld();
        });
    }

    std::vector<Piece> buttons = Looks("button_wide", 220, 56);
    for (const Piece& piece : Looks("button_small", 140, 44)) {
        buttons.push_back(piece);
    }
    AddPieces(layout, paint, "Buttons", buttons);
    std::vector<Piece> round = Looks("button_pause", 48, 48);
    for (const Piece& piece : Looks("button_close", 48, 48)) {
        round.push_back(piece);
    }
    AddPieces(layout, paint, "Round buttons", round);
    AddPieces(layout, paint, "Check box",
              {{kGui + "checkbox_normal.png", 32, 32}, {kGui + "checkbox_hover.png", 32, 32},
               {kGui + "checkbox_pressed.png", 32, 32}, {kGui + "checkbox_mark.png", 32, 32}});
    AddPieces(layout, paint, "Bars and fields",
              {{kGui + "slider_track.png", 240, 16},   {kGui + "slider_fill.png", 240, 16},
               {kGui + "slider_thumb.png", 28, 28},    {kGui + "progress_h_back.png", 240, 24},
               {kGui + "progress_h_fill.png", 240, 24}, {kGui + "editbox.png", 280, 40},
               {kGui + "listbox_select.png", 292, 26}, {kGui + "plaque.png", 180, 40}});
    AddPieces(layout, paint, "Tall parts",
              {{kGui + "progress_v_back.png", 28, 490}, {kGui + "progress_v_fill.png", 28, 490},
               {kGui + "panel_side.png", 96, 540}});
    AddPieces(layout, paint, "Panels",
              {{kGui + "panel_small.png", 400, 300}, {kGui + "listbox.png", 300, 200}});
    AddPieces(layout, paint, "Large panel", {{kGui + "panel_large.png", 500, 400}});
    AddPieces(layout, paint, "Logo and window icon",
              {{kGui + "logo.png", 600, 180}, {"qm.png", 64, 64}});
    std::vector<Piece> powerups;
    for (const char* name : {"remove_row", "remove_col", "remove_block", "remove_color", "recolor",
                             "reshuffle", "remove_rb", "rnd_bombs"}) {
        powerups.push_back({kGui + "powerups/" + name + "_front.png", 56, 56});
        powerups.push_back({kGui + "powerups/" + name + "_back.png", 56, 56});
    }
    for (const char* name : {"powerup_ready", "powerup_hover", "powerup_pressed", "powerup_disabled",
                             "powerup_unavailable"}) {
        powerups.push_back({kGui + "powerups/" + name + ".png", 56, 56});
    }
    AddPieces(layout, paint, "Power-up buttons", powerups);
    AddPieces(layout, paint, "Level map pieces",
              {{kGui + "map_level_open.png", 44, 44}, {kGui + "map_level_hover.png", 44, 44},
               {kGui + "map_level_done.png", 44, 44}, {kGui + "map_level_locked.png", 44, 44},
               {kGui + "map_ribbon.png", 220, 44}, {kGui + "map_preview_frame.png", 240, 200}});
    std::vector<Piece> minibacks;
    for (const char* name : {"background1", "background2", "background3", "01_01"}) {
        minibacks.push_back({std::string("data/gfx/backgrounds/minibacks/") + name + ".png", 220, 160});
    }
    AddPieces(layout, paint, "Level previews", minibacks);
}

}  // namespace sheet
