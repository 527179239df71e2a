/*
 * Builds the reward part of the contact sheet: sample screens of the jigsaw puzzle (scrambled and
 * solved), the gallery and the three gardens, followed by sections that show each picture those
 * screens use. Before any screen is added, the garden effects and the jigsaw win effect are
 * started and stepped on the caller's clock, so the screen callbacks draw them at that moment.
 * Gardens() is the one table behind both the garden screens and the garden piece sections. The
 * screen callbacks capture the local `win` and `running` by reference, so they are only valid
 * while AddRewardArt runs.
 */
#include "contact_sheet/reward_sheet.h"

#include <string>
#include <vector>

#include "contact_sheet/painter.h"
#include "effects/effect.h"
#include "math/vector2.h"
#include "render/tile.h"

namespace sheet {

namespace {

const std::string kGallery = "data/gfx/gallery/";
const std::string kGarden = "data/gfx/garden/";
const char* const kEpisodes[] = {"morning_pond", "garden_paths", "lantern_hall", "starfall_summit"};

// The puzzle as the jigsaw draws it, 600 x 500 at (100, 80): the picture
// faint under its tiles, a few tiles swapped and framed, one under the
// pointer, one picked.
void Puzzle(Painter& paint, bool solved) {
    render::IRender& device = paint.Device();
    paint.Picture(kGui + "menu_background.png", 0, 0, 800, 600);
    paint.Picture(kGui + "panel_screen.png", 0, 0, 800, 600);
    paint.Title("Garden Paths", 400, 24);
    const std::string picture = kGallery + "garden_paths.jpg";
    render::Tile faint = render::Tile::FromTextureName(picture);
    // Drawn at half alpha over the whole 576 x 480 puzzle area, before any tile.
    faint.SetColor(math::Color(1, 1, 1, 0.5f));
    // The jigsaw screen's puzzle: 576 x 480 at (24, 104), cells of 96.
    constexpr float kLeft = 24, kTop = 104, kCell = 96;
    device.DrawTile(math::Rect(kLeft, kTop, kLeft + 6 * kCell, kTop + 5 * kCell), faint);
    // Home cell of the tile in each cell, by cell number (column-major 6 x 5).
    std::vector<int> home(30);
    for (int i = 0; i < 30; ++i) {
        home[i] = i;
    }
    if (!solved) {
        // Five pairs are swapped, so ten cells hold a tile from elsewhere. For example, home[1]
        // becomes 17 and home[17] becomes 1. When solved, every cell keeps its own tile and no
        // frame is drawn.
        for (const auto& [a, b] : {std::pair<int, int>{1, 17}, {4, 26}, {8, 12}, {20, 29}, {23, 6}}) {
            std::swap(home[a], home[b]);
        }
    }
    // Both are swapped cells (12 with 8, 26 with 4), so their distinct frames show only on the
    // unsolved puzzle.
    const int hover = 12, picked = 26;
    for (int cell = 0; cell < 30; ++cell) {
        const int column = cell / 5, row = cell % 5;
        const int from = home[cell];
        render::Tile tile = render::Tile::FromTextureName(picture);
        // Picks the source tile's part of the picture. For example, from = 17 is column 3, row 2,
        // giving uv (0.5, 0.4) to (0.667, 0.6).
        tile.uv = math::Rect((from / 5) / 6.0f, (from % 5) / 5.0f, (from / 5 + 1) / 6.0f, (from % 5 + 1) / 5.0f);
        const math::Rect rect(kLeft + column * kCell, kTop + row * kCell, kLeft + (column + 1) * kCell,
                              kTop + (row + 1) * kCell);
        device.DrawTile(rect, tile);
        if (from != cell) {
            // The picked cell takes the "start" frame, even if it is also the hovered one.
            const char* border = cell == picked ? "start" : cell == hover ? "active" : "normal";
            device.DrawTile(rect, render::Tile::FromTextureName(std::string("data/gfx/jigsaw_border_") + border + ".png"));
        }
    }
}

// Started now at the screen's centre, as a holder over the whole screen starts it.
core::ptr<effects::Effect> Started(const std::string& file, float x, float y) {
    // Each call works on its own clone, so several started effects from one file keep separate
    // state.
    const core::ptr<effects::Effect> effect(effects::Effect::FromFile(file)->Clone());
    effect->SetPosition(math::Vector2(x, y));
    effect->Start(true);
    return effect;
}

// A background overhanging the screen by 20 pixels, shown still.
void Back(Painter& paint, const std::string& file) {
    render::Tile tile = render::Tile::FromTextureName(file);
    // Crops 20 pixels off each side of an 840 x 640 picture (20/840 ≈ 0.024 up to 820/840 ≈
    // 0.976). The middle 800 x 600 then maps one to one onto the screen.
    tile.uv = math::Rect(20 / 840.0f, 20 / 640.0f, 820 / 840.0f, 620 / 640.0f);
    paint.Device().DrawTile(math::Rect(0, 0, 800, 600), tile);
}

// A garden piece's file under kGarden and its rectangle in 800 x 600 screen pixels. x may be
// negative: the tree at -60 overhangs the left edge.
struct Placed {
    const char* file;
    float x, y, w, h;
};

// The background, the pieces drawn over it in list order, and effect names looked up under
// data/effects/garden/.
struct Garden {
    std::string back;
    std::vector<Placed> pieces;
    std::vector<std::string> effects;
};

// A function-local static, built on the first call, so the references the garden screens hold into
// it outlive this function.
const std::vector<Garden>& Gardens() {
    static const std::vector<Garden> gardens = {
        {"garden1_back.jpg",
         {{"garden1_bridge.png", 120, 214, 560, 240},
          {"garden1_reeds_left.png", 0, 220, 240, 380},
          {"garden1_reeds_right.png", 580, 260, 220, 340}},
         {"dragonflies", "water_glints", "drifting_leaves"}},
        {"garden2_back.jpg",
         {{"garden2_arch.png", 230, 110, 340, 420},
          {"garden2_hedge.png", 0, 400, 800, 200},
          {"garden2_tree.png", -60, 40, 320, 560}},
         {"butterflies", "petals", "drifting_leaves"}},
        {"garden3_back.jpg",
         {{"garden3_willow.png", 440, 0, 380, 600},
          {"garden3_lantern.png", 120, 300, 140, 240},
          {"garden3_grass.png", 0, 440, 800, 160}},
         {"fireflies", "firefly_swarm", "shooting_stars"}}};
    return gardens;
}

}  // namespace

void AddRewardArt(SheetLayout& layout, render::IRender& device, void (*advance)(uint32_t)) {
    Painter paint(device);
    // Each garden's effects and the puzzle's win, run for a while before they are drawn.
    std::vector<std::vector<core::ptr<effects::Effect>>> running(Gardens().size());
    for (size_t i = 0; i < Gardens().size(); ++i) {
        for (const std::string& name : Gardens()[i].effects) {
            running[i].push_back(Started("data/effects/garden/" + name + ".xml", 400, 300));
        }
    }
    // 350 steps of 20 ms make the 7 s named in the garden labels. The clock moves on before each
    // round of updates.
    for (int step = 0; step < 350; ++step) {
        advance(20);
        for (auto& garden : running) {
            for (auto& effect : garden) {
                effect->Update();
            }
        }
    }
    // Started only after the garden loop, so none of those 7 s reach it. Its 30 steps of 20 ms
    // make the 600 ms in its label.
    const core::ptr<effects::Effect> win = Started("data/effects/jigsaw/win.xml", 400, 330);
    for (int step = 0; step < 30; ++step) {
        advance(20);
        win->Update();
    }
    std::vector<SampleScreen> screens = {
        {"jigsaw: a picture cut into 6 x 5 tiles, jigsaw_border_normal, _active, _start",
         [](Painter& p) { Puzzle(p, false); }},
        {"jigsaw won: win.xml at 600 ms", [&](Painter& p) {
             Puzzle(p, true);
             win->Draw();
         }},
        {"gallery: gallery/small/*.jpg", [](Painter& p) {
             p.Picture(kGui + "menu_background.png", 0, 0, 800, 600);
             p.Picture(kGui + "panel_screen.png", 0, 0, 800, 600);
             p.Title("Gallery", 400, 24);
             for (int i = 0; i < 4; ++i) {
                 // A 2 x 2 grid. For example, i = 3 gives x = 430, y = 350.
                 const float x = 130 + (i % 2) * 300.0f, y = 110 + (i / 2) * 240.0f;
                 // The fourth slot shows the locked miniature in place of an episode.
                 p.Picture(kGallery + "small/" + (i < 3 ? kEpisodes[i] : "locked") + ".jpg", x, y, 216, 180);
             }
         }}};
    for (size_t i = 0; i < Gardens().size(); ++i) {
        const Garden& garden = Gardens()[i];
        std::string name = "garden " + std::to_string(i + 1) + " after 7 s:";
        for (const std::string& effect : garden.effects) {
            name += " " + effect;
        }
        // Captures this garden's entry in the static table and its own vector in `running`.
        // `running` is not resized after this, so the reference stays valid.
        screens.push_back({name, [&garden, &effects = running[i]](Painter& p) {
                               Back(p, kGarden + garden.back);
                               for (const Placed& piece : garden.pieces) {
                                   p.Picture(kGarden + piece.file, piece.x, piece.y, piece.w, piece.h);
                               }
                               for (const auto& effect : effects) {
                                   effect->Draw();
                               }
                           }});
    }
    AddSampleScreens(layout, paint, screens);

    std::vector<Piece> pictures;
    for (const char* episode : kEpisodes) {
        // Listed at 960 x 800 and shown at 30 % of that size.
        pictures.push_back({kGallery + episode + ".jpg", 960, 800, 0.3f});
    }
    pictures.push_back({"data/gfx/backgrounds/walps/04_wp_x1280b.jpg", 960, 800, 0.3f});
    AddPieces(layout, paint, "Episode pictures and the jigsaw's default, at 30 %", pictures);
    std::vector<Piece> small;
    for (const char* episode : kEpisodes) {
        small.push_back({kGallery + "small/" + episode + ".jpg", 216, 180});
    }
    small.push_back({kGallery + "small/locked.jpg", 216, 180});
    AddPieces(layout, paint, "Gallery miniatures", small);
    AddPieces(layout, paint, "Jigsaw tile frames",
              {{"data/gfx/jigsaw_border_normal.png", 96, 96},
               {"data/gfx/jigsaw_border_active.png", 96, 96},
               {"data/gfx/jigsaw_border_start.png", 96, 96}});
    for (size_t i = 0; i < Gardens().size(); ++i) {
        // The background is listed at 840 x 640, the size Back crops to 800 x 600.
        std::vector<Piece> pieces = {{kGarden + Gardens()[i].back, 840, 640, 0.4f}};
        for (const Placed& piece : Gardens()[i].pieces) {
            pieces.push_back({kGarden + piece.file, piece.w, piece.h, 0.4f});
        }
        AddPieces(layout, paint, "Garden " + std::to_string(i + 1) + " pieces, at 40 %", pieces);
    }
    AddPieces(layout, paint, "Creatures and garden particles",
              {{kGarden + "butterfly.png", 256, 32}, {kGarden + "dragonfly.png", 256, 32},
               {kGarden + "firefly.png", 256, 32}, {"data/gfx/particles/petal.png", 32, 32},
               {"data/gfx/particles/leaf.png", 32, 32}});
}

}  // namespace sheet
