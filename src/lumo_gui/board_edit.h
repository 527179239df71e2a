#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/ptr.h"
#include "game/board.h"
#include "gui/clickable_window.h"
#include "math/color.h"

namespace render {
class Tile;
}

namespace gui {

// The board editor (tags "boardedit" and "board_edit"): layers of equally
// sized grids of characters painted with the mouse. The left button paints
// the brush `<key>.char` (its first character) into the layer `<key>.layer`,
// the right button erases to "0"; a drag paints every cell it passes while
// the button is held. After every edit all layers are stored as one text
// under `<key>.data`, in the layout of a level's map: each layer's rows one
// after another, top row first, then ";". A text stored there by a script
// is read back into the layers.
class BoardEdit : public ClickableWindow {
public:
    // The largest board side; a larger or empty size gives no cells.
    static constexpr uint32_t kMaxSide = 256;

    struct Layer {
        // The tile drawn for each character; none for the others.
        std::map<char, core::ptr<render::Tile>> tiles;
        core::ptr<game::Board<char>> board;
    };

    // Reads the layers back whenever `<key>.data` changes.
    class DataLink : public core::Context::Link {
    public:
        DataLink(const std::string& data_key, BoardEdit* editor);
        void OnValueChanged() override;

        BoardEdit* owner;
    };

    // "board_w", "board_h", "bgcolor", "key" and the layers with their tile
    // maps; empties `<key>.data` when a key is given, then reads it.
    explicit BoardEdit(const TiXmlElement* element);
    // One layer of "0" cells, no key; no shared value is touched.
    BoardEdit(const std::string& window_name, const math::Rect& window_rect, uint32_t width,
              uint32_t height);
    ~BoardEdit() override;
    static void Register();

    // Fills the layers from `<key>.data`; a layer whose part is too short
    // stays as it is.
    void ReadData();
    // Stores every layer as the text under `<key>.data`.
    void WriteData();

    // The background, then every layer's tiles, each cell inset by one.
    void Draw() override;
    // Nothing: no children, no "on_update".
    void Update() override {}
    void OnEvent(const InputEvent& event) override;

    uint32_t board_w = 0;
    uint32_t board_h = 0;
    uint32_t layer_count = 0;
    std::string key;
    core::ptr<DataLink> data_link;
    std::vector<core::ptr<Layer>> layers;
    math::Color bgcolor{0.0f, 0.0f, 0.0f, 1.0f};
    // 0 idle, 1 painting with the brush, 2 erasing.
    int32_t paint_mode = 0;

private:
    // board_w and board_h as given, or 0 x 0 with a log line when either
    // side is 0 or above kMaxSide.
    void SetSize(uint32_t width, uint32_t height);
    core::ptr<Layer> NewLayer() const;
    // 0 when there are no cells.
    float CellWidth() const;
    float CellHeight() const;
    void LoadLayers(const TiXmlElement* element);
    // Paints the cell with the character and stores the text.
    void Paint(game::Board<char>& board, int32_t x, int32_t y, char character);
    // The event's point relative to the editor's top-left corner.
    math::Vector2 LocalPoint(const InputEvent& event) const;
    // The brush, or false with a log line for one the text cannot carry.
    bool Brush(char* brush) const;
    void StartDrag(int32_t mode);
    void EndDrag();
};

}  // namespace gui
