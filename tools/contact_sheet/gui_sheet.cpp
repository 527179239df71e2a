/*
 * Builds the picture side of the --gui sheet. The splash and five sample screens are laid out at
 * the game's 800 x 600 coordinates through Painter. They are followed by sections that show single
 * pictures at their own sizes under their file names. Each screen is a plain function, handed to
 * AddSampleScreens, which scales it into a sheet cell. The pieces are gathered into vectors for
 * AddPieces, with Looks producing the four state pictures of one button kind. All positions and
 * sizes are fixed numbers that match the picture sizes listed in the piece sections.
 */
#include "contact_sheet/gui_sheet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/map_stones.h"
#include "contact_sheet/painter.h"
#include "math/matrix4.h"

namespace sheet {

namespace {

void MainMenu(Painter& paint) {
    paint.Picture(kGui + "menu_background.png", 0, 0, 800, 600);
    paint.Picture(kGui + "logo.png", 100, 4, 600, 180);
    paint.Picture(kGui + "panel_large.png", 100, 186, 600, 400);
    paint.Title("Welcome, Anna!", 400, 198);
    const char* const captions[] = {"Play", "Players", "Options", "Quit"};
    const char* const looks[] = {"normal", "hover", "normal", "normal"};
    // Four wide buttons, 70 apart from y 272 (272, 342, 412, 482), with the second shown hovered.
    for (int i = 0; i < 4; ++i) {
        paint.Button("wide", looks[i], 290, 272 + 70.0f * i, 220, 56, captions[i]);
    }
}

// A dialog over the menu, which a plain dark image dims.
void OptionsDialog(Painter& paint) {
    // The menu is painted first so the veil and the dialog lie over it.
    MainMenu(paint);
    paint.Veil();
    paint.Picture(kGui + "panel_small.png", 200, 150, 400, 300);
    paint.Title("Options", 400, 162);
    const char* const labels[] = {"Sound", "Music"};
    const float values[] = {0.75f, 0.4f};
    for (int i = 0; i < 2; ++i) {
        // The two rows sit at y 236 and y 288.
        const float y = 236 + 52.0f * i;
        paint.Text("sans_20.xml", labels[i], 232, y, kCream);
        // A 260-wide slider with its thumb: the track spans thumb half to thumb half.
        const float left = 316, w = 240;
        paint.Picture(kGui + "slider_track.png", left, y + 2, w, 16);
        // The fill shows only the value's share of the track: 0.75 draws 180 of its 240 pixels.
        paint.PictureCut(kGui + "slider_fill.png", left, y + 2, w, 16, values[i]);
        // The 28-wide thumb is centred on the fill's end: 316 + 240 × 0.75 - 14 = 482.
        paint.Picture(kGui + "slider_thumb.png", left + w * values[i] - 14, y - 4, 28, 28);
    }
    paint.Picture(kGui + "checkbox_normal.png", 228, 338, 32, 32);
    // The mark is drawn over the normal box at the same place, so the box shows as ticked.
    paint.Picture(kGui + "checkbox_mark.png", 228, 338, 32, 32);
    paint.Text("sans_20.xml", "Full screen", 268, 342, kCream);
    paint.Button("small", "normal", 330, 390, 140, 44, "OK");
}

// A menu of its own on the full-screen panel.
void PlayersMenu(Painter& paint) {
    paint.Picture(kGui + "menu_background.png", 0, 0, 800, 600);
    paint.Picture(kGui + "panel_screen.png", 0, 0, 800, 600);
    paint.Title("Players", 400, 26);
    // An empty caption makes Button draw only the picture.
    paint.Button("close", "normal", 736, 12, 48, 48, "");
    paint.Text("sans_20.xml", "Who is playing?", 80, 104, kMist);
    paint.Picture(kGui + "listbox.png", 80, 136, 376, 272);
    // The list's own colours from the README: the bar in its mark colour, the
    // selected and the hovered line in honey.
    paint.Bar(86, 168, 450, 194, math::Color(0.118f, 0.49f, 0.471f, 1));
    const char* const names[] = {"Anna", "Benedict", "Cleo", "Dmitri"};
    for (int i = 0; i < 4; ++i) {
        const bool lit = i == 1 || i == 3;
        paint.Text("sans_20.xml", names[i], 94, 144 + 26.0f * i, lit ? kHoneyText : kSoftText);
    }
    paint.Button("wide", "normal", 520, 136, 220, 56, "Play as Benedict");
    paint.Button("wide", "hover", 520, 206, 220, 56, "Delete");
    paint.Text("sans_20.xml", "New player:", 80, 434, kCream);
    paint.Picture(kGui + "editbox.png", 80, 464, 384, 40);
    paint.Text("sans_20.xml", "Emil", 92, 473, kCream);
    paint.Button("wide", "pressed", 520, 456, 220, 56, "Add");
}

// Markers on the stones, ribbons and the preview where the README suggests.
void LevelMap(Painter& paint) {
    paint.Picture(kGui + "map_background.png", 0, 0, 800, 600);
    // The first 24 stones: seven done, the eighth hovered, the ninth open, and the rest locked.
    // Only the first nine carry their numbers 1 to 9.
    for (int i = 0; i < 24; ++i) {
        const art::MapStone& stone = art::kMapStones[i];
        const std::string look = i < 7 ? "done" : i == 7 ? "hover" : i == 8 ? "open" : "locked";
        // The 44-wide marker is centred on the stone across, and spans y - 24 to y + 20 down.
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
        // Each name is centred on its 220-wide ribbon at x + 110.
        paint.Text("sans_bold_20.xml", ribbon.name, ribbon.x + 110, ribbon.y + 10, kUmberText,
                   Align::kCentre);
    }
    paint.Picture(kGui + "map_preview_frame.png", 280, 196, 240, 200);
    // The 220 x 160 preview sits inside the 240 x 200 frame, 10 in from the left and 32 down,
    // leaving the top band for the level's title at y 202.
    paint.Picture("data/gfx/backgrounds/minibacks/background2.png", 290, 228, 220, 160);
    paint.Text("sans_bold_20.xml", "8  Rose Window", 400, 202, kHoneyText, Align::kCentre);
    paint.Button("small", "normal", 652, 550, 140, 44, "Menu");
}

void PlayScreen(Painter& paint) {
    paint.Picture("data/gfx/backgrounds/background2.png", 0, 0, 800, 600);
    // 616 x 448 keeps the same 22 to 16 proportion that board_look.cpp uses for the board
    // pictures.
    paint.Picture("data/gfx/board/board_01.png", 33, 58, 616, 448);
    paint.Picture(kGui + "panel_side.png", 682, 30, 96, 540);
    paint.Picture(kGui + "progress_v_back.png", 716, 55, 28, 490);
    // 62 % filled from the bottom: the fill's top lands at 55 + 490 × 0.38 = 241.2.
    paint.PictureFromBottom(kGui + "progress_v_fill.png", 716, 55, 28, 490, 0.62f);
    paint.Picture(kGui + "plaque.png", 20, 10, 180, 40);
    paint.Text("sans_bold_20.xml", "Score  1500", 110, 19, kCream, Align::kCentre);
    paint.Picture(kGui + "plaque.png", 210, 10, 180, 40);
    paint.Text("sans_bold_20.xml", "Tokens  12", 300, 19, kHoneyText, Align::kCentre);
    paint.Picture(kGui + "plaque_level.png", 400, 10, 272, 40);
    paint.Text("sans_bold_20.xml", "8  Rose Window", 536, 19, kHoneyText, Align::kCentre);
    paint.Picture(kGui + "plaque_figures.png", 508, 550, 170, 46);
    paint.Text("sans_bold_14.xml", "Time left  1:23", 522, 556, kCream);
    paint.Text("sans_bold_14.xml", "Plates left  17", 522, 574, kHoneyText);
    paint.Button("pause", "normal", 730, 0, 48, 48, "");
    const char* const powerups[] = {"remove_row", "remove_col",   "remove_block", "remove_color",
                                    "recolor",    "reshuffle", "remove_rb",    "rnd_bombs"};
    // Slots are 60 apart and 56 wide, leaving 4 pixels between them. The first five show their
    // front face with a ready overlay, the third one hovered. The last three show their back face
    // with no overlay.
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

// The four state pictures of one kind, all at the same size, in the order normal, hover, pressed,
// disabled.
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
    AddSampleScreens(layout, paint,
                     {{"splash.jpg", [](Painter& p) { p.Picture(kGui + "splash.jpg", 0, 0, 800, 600); }},
                      {"main menu: menu_background, logo, panel_large, button_wide", MainMenu},
                      {"options over a dark veil: panel_small, slider_*, checkbox_*", OptionsDialog},
                      {"players: panel_screen, listbox, editbox, button_wide, button_close",
                       PlayersMenu},
                      {"level map: map_background, map_level_*, map_ribbon, map_preview_frame", LevelMap},
                      {"play screen: panel_side, progress_v_*, plaque, plaque_level, plaque_figures, button_pause, powerups", PlayScreen}});

    // Wide and small buttons share one section, so its cells are sized for the wider 220 x 56
    // buttons.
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
               {kGui + "progress_h_fill.png", 240, 24}, {kGui + "editbox.png", 384, 40},
               {kGui + "listbox_select.png", 292, 26}, {kGui + "plaque.png", 180, 40},
               {kGui + "plaque_level.png", 272, 40}, {kGui + "plaque_figures.png", 170, 46}});
    AddPieces(layout, paint, "Tall parts",
              {{kGui + "progress_v_back.png", 28, 490}, {kGui + "progress_v_fill.png", 28, 490},
               {kGui + "panel_side.png", 96, 540}});
    AddPieces(layout, paint, "Panels",
              {{kGui + "panel_small.png", 400, 300}, {kGui + "panel_wide.png", 500, 300}});
    AddPieces(layout, paint, "Large panel and list",
              {{kGui + "panel_large.png", 600, 400}, {kGui + "listbox.png", 376, 272}});
    AddPieces(layout, paint, "Logo and window icon",
              {{kGui + "logo.png", 600, 180}, {"qm.png", 64, 64}});
    // Front and back faces of each power-up alternate, followed by the five overlay states: 21
    // pieces in all.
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
    // The shop's faces are the smaller 44 x 44 versions from powerups/small/.
    std::vector<Piece> shop_faces;
    for (const char* name : {"remove_row", "remove_col", "remove_block", "remove_color", "recolor",
                             "reshuffle", "remove_rb", "rnd_bombs"}) {
        shop_faces.push_back({kGui + "powerups/small/" + name + "_front.png", 44, 44});
        shop_faces.push_back({kGui + "powerups/small/" + name + "_back.png", 44, 44});
    }
    AddPieces(layout, paint, "Power-up faces for the shop", shop_faces);
    AddPieces(layout, paint, "Level map pieces",
              {{kGui + "map_level_open.png", 44, 44}, {kGui + "map_level_hover.png", 44, 44},
               {kGui + "map_level_done.png", 44, 44}, {kGui + "map_level_locked.png", 44, 44},
               {kGui + "map_ribbon.png", 220, 44}, {kGui + "map_preview_frame.png", 240, 200}});
    std::vector<Piece> minibacks;
    // Previews are shown at 220 x 160, the size the level map's frame shows them at.
    for (const char* name : {"background1", "background2", "background3", "01_01"}) {
        minibacks.push_back({std::string("data/gfx/backgrounds/minibacks/") + name + ".png", 220, 160});
    }
    AddPieces(layout, paint, "Level previews", minibacks);
}

}  // namespace sheet
