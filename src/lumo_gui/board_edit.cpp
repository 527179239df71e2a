/*
 * A clickable window that edits stacked character grids, one per layer, and keeps them in the
 * context value "<key>.data" as each layer's cells in row order followed by ";". Mouse events are
 * mapped to a cell; the layer comes from "<key>.layer" and the brush from "<key>.char". The editor
 * paints into that grid and writes the whole text back. A DataLink on "<key>.data" calls ReadData
 * on every change, so other code can replace the grids by setting the value. Draw renders the
 * layers in order and draws a cell only when its layer has a tile for the cell's character.
 */
#include "lumo_gui/board_edit.h"

#include <tinyxml.h>

#include "core/log.h"
#include "core/strings.h"
#include "core/text_convert.h"
#include "gui/root_window.h"
#include "gui/window_factory.h"
#include "lumo_gui/grid_cell.h"
#include "platform/input_state.h"
#include "render/irender.h"
#include "render/tile.h"

namespace gui {

namespace {

// The character of a cleared cell, and also the tile key of a tile that gives none.
constexpr char kEmptyCell = '0';

uint32_t SideAttribute(const TiXmlElement* element, const char* name) {
    const char* text = element->Attribute(name);
    // A missing attribute gives side 0, which SetSize refuses with a log line.
    return text == nullptr ? 0 : core::ParseUInt(text);
}

}  // namespace

BoardEdit::DataLink::DataLink(const std::string& data_key, BoardEdit* editor)
    : core::Context::Link(data_key), owner(editor) {}

void BoardEdit::DataLink::OnValueChanged() {
    // Every change of the value refills the layers, including a change made by the editor's own
    // WriteData.
    owner->ReadData();
}

BoardEdit::BoardEdit(const std::string& window_name, const math::Rect& window_rect,
                     uint32_t width, uint32_t height)
    : ClickableWindow(window_name, window_rect) {
    SetSize(width, height);
    // A window made in code starts with one empty layer.
    layers.push_back(NewLayer());
    layer_count = 1;
}

BoardEdit::BoardEdit(const TiXmlElement* element) : ClickableWindow(element) {
    // The size is set before LoadLayers, because NewLayer sizes each grid from board_w and
    // board_h.
    SetSize(SideAttribute(element, "board_w"), SideAttribute(element, "board_h"));
    if (const char* colour = element->Attribute("bgcolor")) {
        bgcolor = math::Color(colour);
    }
    if (const char* given = element->Attribute("key")) {
        key = given;
        // The reset first, so the link does not read what an earlier
        // editor of the key left there.
        core::Context::Instance()->Set(key + ".data", core::Value(std::string()));
        data_link = new DataLink(key + ".data", this);
    }
    LoadLayers(element);
    // With a key, the value was just emptied, so no part is long enough and the layers keep what
    // NewLayer filled in.
    ReadData();
}

// The layers go first, then the link, which leaves `<key>.data`.
BoardEdit::~BoardEdit() = default;

void BoardEdit::Register() {
    WindowFactory* factory = WindowFactory::Instance();
    factory->Register("boardedit", &CreateFromElement<BoardEdit>);
    factory->Register("board_edit", &CreateFromElement<BoardEdit>);
}

void BoardEdit::SetSize(uint32_t width, uint32_t height) {
    // A bad side zeroes both sides: a 40 x 0 request gives 0 x 0, which ReadData, Draw and the
    // cell sizes treat as no cells.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        core::Log::Instance()->Printf(
            "Board editor %s: size %u x %u is out of range (1 to %u a side), no cells",
            name.c_str(), width, height, kMaxSide);
        width = 0;
        height = 0;
    }
    board_w = width;
    board_h = height;
}

core::ptr<BoardEdit::Layer> BoardEdit::NewLayer() const {
    core::ptr<Layer> layer(new Layer);
    // Each layer takes the editor's size at the moment it is made.
    layer->board = new game::Board<char>(static_cast<int32_t>(board_w),
                                         static_cast<int32_t>(board_h));
    layer->board->Fill(kEmptyCell);
    return layer;
}

void BoardEdit::LoadLayers(const TiXmlElement* element) {
    const TiXmlElement* list = element->FirstChildElement("layers");
    if (list == nullptr) {
        return;
    }
    for (const TiXmlElement* item = list->FirstChildElement("layer"); item != nullptr;
         item = item->NextSiblingElement("layer")) {
        const core::ptr<Layer> layer = NewLayer();
        layers.push_back(layer);
        ++layer_count;
        const TiXmlElement* tile_map = item->FirstChildElement("tilemap");
        if (tile_map == nullptr) {
            continue;
        }
        for (const TiXmlElement* tile = tile_map->FirstChildElement(); tile != nullptr;
             tile = tile->NextSiblingElement()) {
            const char* tile_key = tile->Attribute("key");
            // Only the first character of the key attribute counts; a missing or empty key maps
            // the tile to the empty cell.
            const char character =
                tile_key == nullptr || *tile_key == '\0' ? kEmptyCell : *tile_key;
            // A later tile with the same character replaces the earlier one in this layer's map.
            layer->tiles[character] = new render::Tile(tile);
            core::Log::Instance()->Printf("set tilekey %i, %c", layer_count - 1, character);
        }
    }
}

void BoardEdit::ReadData() {
    // board_w 0 means SetSize refused the size, and board_h is then 0 as well.
    if (board_w == 0) {
        return;
    }
    const std::string text = core::Context::Instance()->Get(key + ".data").ToString();
    const std::vector<std::string> parts = core::SplitString(text, ";");
    // Cells per layer: a 3 x 2 board needs 6 characters in each part.
    const size_t cells = static_cast<size_t>(board_w) * board_h;
    // Parts beyond the layers and layers beyond the parts are ignored. A part shorter than cells
    // leaves its layer unchanged, and a longer part uses only its first cells characters.
    for (size_t i = 0; i < parts.size() && i < layers.size(); ++i) {
        const std::string& part = parts[i];
        if (part.size() < cells) {
            continue;
        }
        game::Board<char>& board = *layers[i]->board;
        for (uint32_t x = 0; x < board_w; ++x) {
            for (uint32_t y = 0; y < board_h; ++y) {
                // The text is in row order: cell (x, y) is character x + y * board_w, so on a
                // 3-wide board (1, 1) is character 4.
                board.At(static_cast<int32_t>(x), static_cast<int32_t>(y)) =
                    part[x + static_cast<size_t>(y) * board_w];
            }
        }
    }
}

void BoardEdit::WriteData() {
    std::string text;
    for (const core::ptr<Layer>& layer : layers) {
        for (uint32_t y = 0; y < board_h; ++y) {
            for (uint32_t x = 0; x < board_w; ++x) {
                text += layer->board->At(static_cast<int32_t>(x), static_cast<int32_t>(y));
            }
        }
        // Each layer, the last one too, ends in ';', so the layers split back at the same indices;
        // a part after the last layer finds no layer in ReadData.
        text += ';';
    }
    // Tells our own link too, which reads back what was just written.
    core::Context::Instance()->Set(key + ".data", core::Value(text));
}

void BoardEdit::Draw() {
    if (device == nullptr) {
        return;
    }
    // The background fills the window's rect, while the tiles are drawn in a world shifted to its
    // corner, so cell positions count from 0.
    device->FillRect(rect, bgcolor);
    device->PushWorld();
    device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
    const float cell_width = CellWidth();
    const float cell_height = CellHeight();
    for (const core::ptr<Layer>& layer : layers) {
        for (uint32_t x = 0; x < board_w; ++x) {
            for (uint32_t y = 0; y < board_h; ++y) {
                const auto tile =
                    layer->tiles.find(layer->board->At(static_cast<int32_t>(x), static_cast<int32_t>(y)));
                if (tile == layer->tiles.end()) {
                    continue;
                }
                // A one-pixel inset on every side leaves gaps between cells; with 20-pixel cells,
                // column 2 spans 41 to 59.
                const float left = static_cast<float>(x) * cell_width;
                const float top = static_cast<float>(y) * cell_height;
                device->DrawTile(math::Rect(left + 1.0f, top + 1.0f, left + cell_width - 1.0f,
                                            top + cell_height - 1.0f),
                                 *tile->second);
            }
        }
    }
    device->PopWorld();
}

float BoardEdit::CellWidth() const {
    // Guards the division when SetSize refused the size.
    return board_w == 0 ? 0.0f : rect.Width() / static_cast<float>(board_w);
}

float BoardEdit::CellHeight() const {
    return board_h == 0 ? 0.0f : rect.Height() / static_cast<float>(board_h);
}

bool BoardEdit::Brush(char* brush) const {
    const std::string text = core::Context::Instance()->Get(key + ".char").ToString();
    // Only the first character of "<key>.char" is used as the brush.
    const char first = text.empty() ? '\0' : text[0];
    // Either would cut or split the text the layers are stored in.
    if (first == '\0' || first == ';') {
        core::Log::Instance()->Printf("Board editor %s: brush \"%s\" refused", name.c_str(),
                                      first == ';' ? ";" : "");
        return false;
    }
    *brush = first;
    return true;
}

void BoardEdit::Paint(game::Board<char>& board, int32_t x, int32_t y, char character) {
    board.At(x, y) = character;
    // Each painted cell writes the whole text back, which the link then reads into the layers
    // again.
    WriteData();
}

// The root window routes the pointer to a window that captures the mouse,
// also outside it, so a drag paints whatever it passes.
void BoardEdit::StartDrag(int32_t mode) {
    paint_mode = mode;
    // Capture starts with the press; EndDrag hands it back to the root window.
    captures_mouse = true;
}

void BoardEdit::EndDrag() {
    paint_mode = 0;
    // Released only if this editor took it, so a button release without a drag does not call
    // ReleaseCapture.
    if (captures_mouse) {
        captures_mouse = false;
        RootWindow::Instance()->ReleaseCapture();
    }
}

math::Vector2 BoardEdit::LocalPoint(const InputEvent& event) const {
    // The capture window gets the pointer less the root's capture origin:
    // its own corner, or its parent's in the frame the capture began.
    if (RootWindow::Exists() && RootWindow::Instance()->capture_window.get() == this) {
        const math::Rect& origin = RootWindow::Instance()->capture_origin;
        return math::Vector2(event.x + origin.left - screen_rect.left,
                             event.y + origin.top - screen_rect.top);
    }
    // Without capture, the pointer is taken relative to the corner of rect.
    return math::Vector2(event.x - rect.left, event.y - rect.top);
}

void BoardEdit::OnEvent(const InputEvent& event) {
    // Painting lasts only while a button is held: a release anywhere, also
    // off the grid, ends the drag.
    if (event.type == InputEvent::ButtonUp) {
        // Runs before the cell test, so a release off the grid still ends the drag.
        EndDrag();
    }
    GridCell cell;
    if (!GridCellAt(LocalPoint(event), CellWidth(), CellHeight(), static_cast<int32_t>(board_w),
                    static_cast<int32_t>(board_h), &cell)) {
        // Points that fall on no cell of the grid are ignored.
        return;
    }
    const uint32_t layer = core::Context::Instance()->Get(key + ".layer").AsUInt32();
    // A layer selection outside the editor's layers ignores the event.
    if (layer >= layer_count) {
        return;
    }
    game::Board<char>& board = *layers[layer]->board;
    char brush = kEmptyCell;
    switch (event.type) {
        case InputEvent::MouseLeave:
            // Leaving stops painting, but the capture stays until a button goes up.
            paint_mode = 0;
            break;
        case InputEvent::MouseMove:
            // Mode 1 re-reads the brush on every move, so a brush change takes effect during a
            // drag; mode 2 clears cells to the empty character.
            if (paint_mode == 1 && Brush(&brush)) {
                Paint(board, cell.column, cell.row, brush);
            } else if (paint_mode == 2) {
                Paint(board, cell.column, cell.row, kEmptyCell);
            }
            break;
        case InputEvent::ButtonDown:
            if (event.code == platform::kLeftButton) {
                // A refused brush starts no drag and paints nothing.
                if (Brush(&brush)) {
                    StartDrag(1);
                    Paint(board, cell.column, cell.row, brush);
                }
            } else if (event.code == 1) {
                // Code 1 starts an erasing drag.
                StartDrag(2);
                Paint(board, cell.column, cell.row, kEmptyCell);
            } else {
                // Any other button only writes the text back unchanged.
                WriteData();
            }
            break;
        case InputEvent::ButtonUp:
            // A release writes the text back even when nothing was painted, and the link reads it
            // in again.
            WriteData();
            break;
        default:
            break;
    }
}

}  // namespace gui
