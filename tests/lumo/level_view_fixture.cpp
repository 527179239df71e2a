/*
 * Writes pictures into a temporary data folder for level-view tests and gives the tests ways to
 * show boards and compare what was drawn. The board picture, a plate picture and overlay for each
 * plate level, and one picture per frame tile kind are each one cell square, so a result can be
 * named back by texture or by which 4 x 4 slot is white. The constructor writes the pictures,
 * points the loader at the folder and clears cached pictures. Show then builds a board, its view
 * and only then its level, and Lines turns a Drawn map into text sorted like kSmallMapTiles.
 */
#include "lumo/level_view_fixture.h"

#include <cstdint>
#include <filesystem>
#include <sstream>

#include "io/loader.h"
#include "io/xml_document_cache.h"
#include "lumo/level_view_resources.h"
#include "render/image_bytes.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "support/loader_folder.h"

namespace viewtest {

namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kWhiteTexel = 0xFFFFFFFFu;

// A picture of one colour, or clear with one white slot.
std::string Picture(uint32_t fill, int white_slot = -1) {
    // Texels are row-major, kCellPixels squared in all, 400 at 20 pixels.
    std::vector<uint32_t> texels(kCellPixels * kCellPixels, fill);
    if (white_slot >= 0) {
        // The white square is the slot's 4 x 4 texels; for slot 7 that is x 8..11 and y 4..7,
        // stored at index y * 20 + x.
        for (int y = SlotTop(white_slot); y < SlotTop(white_slot) + 4; ++y) {
            for (int x = SlotLeft(white_slot); x < SlotLeft(white_slot) + 4; ++x) {
                texels[static_cast<size_t>(y * kCellPixels + x)] = kWhiteTexel;
            }
        }
    }
    return rendertest::PngBytes(kCellPixels, kCellPixels, texels);
}

std::string BoardFile(const std::string& stem) {
    return "data/gfx/board/" + stem + ".png";
}

std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Forgets the pictures and rules of earlier tests and the textures of their
// devices.
void ForgetLoadedPictures() {
    // Assigning a default-constructed value empties the shared resources in place rather than
    // replacing the object the getter returns.
    lumo::LevelViewResources::Get() = lumo::LevelViewResources();
    render::TextureManager::Destroy();
    io::XmlDocumentCache::Destroy();
}

}  // namespace

const char kBoardStem[] = "board_01";

// The small map as the view draws it: the frame tiles round the outline, the
// hole and the notch, and on each existing cell the board, then its plate and
// the plate's overlay.
const std::vector<std::string> kSmallMapTiles = {
    "-1,-1: outside_corner_top_left",
    "0,-1: outside_top",
    "1,-1: outside_top",
    "2,-1: outside_top",
    "3,-1: outside_top",
    "4,-1: outside_top",
    "5,-1: outside_corner_top_right",
    "-1,0: outside_left",
    "0,0: board_01 board_02 t_01h",
    "1,0: board_01",
    "2,0: board_01",
    "3,0: board_01",
    "4,0: board_01",
    "5,0: outside_right",
    "-1,1: outside_left",
    "0,1: board_01",
    "1,1: board_01 board_03 t_02h",
    "2,1: inside_block",
    "3,1: board_01",
    "4,1: board_01",
    "5,1: outside_right",
    "-1,2: outside_left",
    "0,2: board_01",
    "1,2: board_01",
    "2,2: board_01 board_02 t_01h",
    "3,2: board_01",
    "4,2: board_01",
    "5,2: outside_right",
    "-1,3: outside_corner_down_left",
    // Two rules of the table make this corner, and both draw it.
    "0,3: inside_corner_right_top inside_corner_right_top",
    "1,3: board_01",
    "2,3: board_01",
    "3,3: board_01",
    "4,3: board_01 board_04 t_03h",
    "5,3: outside_right",
    "0,4: outside_corner_down_left",
    "1,4: outside_down",
    "2,4: outside_down",
    "3,4: outside_down",
    "4,4: outside_down",
    "5,4: outside_corner_down_right",
};

// Slots run row by row over a 5 x 5 grid of 4-texel squares; slot 13 has left (13 % 5) * 4 = 12
// and top (13 / 5) * 4 = 8.
int SlotLeft(int slot) {
    return (slot % 5) * 4;
}

int SlotTop(int slot) {
    return (slot / 5) * 4;
}

// One plate lands in slot 20 and three plates in slot 22.
int OverlaySlot(int plates) {
    return 19 + plates;
}

std::string FrameStem(int kind) {
    return Stem(lumo::kFrameImages[kind]);
}

// The count is offset by one because board_01 is the board itself, so one plate is board_02 and
// three plates are board_04.
std::string PlateStem(int plates) {
    return "board_0" + std::to_string(plates + 1);
}

// Two plates give "t_02h".
std::string OverlayStem(int plates) {
    return "t_0" + std::to_string(plates) + "h";
}

std::vector<std::string> Lines(const Drawn& drawn) {
    // Row by row: the map is keyed (x, y), so it is sorted by column first.
    std::map<std::pair<int, int>, const std::vector<std::string>*> by_row;
    for (const auto& [at, names] : drawn) {
        // The pointer refers into drawn, which outlives by_row. The key is swapped, so (x 4, y -1)
        // sorts as (-1, 4), before every cell of row 0.
        by_row[{at.second, at.first}] = &names;
    }
    std::vector<std::string> lines;
    for (const auto& [at, names] : by_row) {
        std::ostringstream line;
        // The key is (y, x), so printing second then first restores the "x,y" order of the table.
        line << at.second << "," << at.first << ":";
        for (const std::string& name : *names) {
            line << " " << name;
        }
        lines.push_back(line.str());
    }
    return lines;
}

LevelViewTest::LevelViewTest()
    : previous_device_(render::Render::Instance()->GetImplementation()) {
    data_.Write(BoardFile(kBoardStem), Picture(0xFF404040u));
    // Plates are half see-through, so the board picture shows under them.
    const uint32_t plate_colours[] = {0x80FF0000u, 0x8000FF00u, 0x800000FFu};
    for (int plates = 1; plates <= lumo::kPlateLevels; ++plates) {
        // Every plate picture fills the cell, so only its colour tells plate levels apart. Each
        // overlay is clear except for its own slot.
        data_.Write(BoardFile(PlateStem(plates)), Picture(plate_colours[plates - 1]));
        data_.Write(BoardFile(OverlayStem(plates)), Picture(kClear, OverlaySlot(plates)));
    }
    for (int kind = 0; kind < lumo::kFrameTileKinds; ++kind) {
        // Frame kind i is white only in slot i.
        data_.Write(BoardFile(FrameStem(kind)), Picture(kClear, kind));
    }
    testsupport::LoadOnlyFrom(data_.Path());
    // Clears pictures and rules of earlier tests so this test's device loads from the new folder.
    ForgetLoadedPictures();
}

LevelViewTest::~LevelViewTest() {
    // The view is dropped before the board, since it was built with a raw pointer to it.
    view_.reset();
    board_.reset();
    ForgetLoadedPictures();
    io::Loader::Destroy();
    render::Render::Instance()->SetImplementation(previous_device_);
}

void LevelViewTest::Show(const std::string& cells, const std::string& plates,
                         const std::string& balls, bool hide_ball_effects) {
    const std::string cell_layer = boardtest::Layer(cells);
    // The width is the length of the first row. "11111/11011/11111/01111" gives width 5, a 20-cell
    // layer and height 4.
    const int32_t width = static_cast<int32_t>(cells.find('/'));
    const int32_t height = static_cast<int32_t>(cell_layer.size()) / width;
    board_ = std::make_unique<lumo::Board>(width, height);
    // Each cell gets kCellPixels square, so the small map's view is 100 by 80.
    view_ = std::make_unique<lumo::LevelView>(
        math::Rect(0.0f, 0.0f, static_cast<float>(width * kCellPixels),
                   static_cast<float>(height * kCellPixels)),
        board_.get(), hide_ball_effects);
    // An all-'0' layer of the board's size fills the second map layer, and the plate and ball
    // layers when they are not given.
    const std::string none(cell_layer.size(), '0');
    auto layer = [&none](const std::string& rows) {
        return rows.empty() ? none : boardtest::Layer(rows);
    };
    // The map joins four layers with ';': cells, the zero layer, plate counts, then balls.
    board_->SetLevel(boardtest::MakeLevel(
        {{"time_limit", "600"},
         {"colors", "1"},
         {"map", cell_layer + ";" + none + ";" + layer(plates) + ";" + layer(balls)}}));
}

void LevelViewTest::ShowSmallMap() {
    // Cell (2, 1) is a hole yet has three plates, and (0, 3) is the notch. The drawn plates are 1
    // at (0,0) and (2,2), 2 at (1,1) and 3 at (4,3).
    Show("11111/11011/11111/01111", "10000/02300/00100/00003");
}

}  // namespace viewtest
