/*
 * Builds and draws the static layers of one board view. For each existing cell it collects quads
 * for the board picture, and for the plate picture and overlay that match the cell's plate count.
 * It then collects quads for the frame tiles on and around the board, and turns every layer into a
 * new device vertex buffer. The constructor sizes cells from the board's ball grid and the view
 * rectangle, passes that size to the board's ball factory, and makes sure the shared
 * LevelViewResources are loaded. Draw shows only the layers of the last Update: frames first, then
 * the board, plates and overlays, and the board's own drawing last.
 */
#include "lumo/level_view.h"

#include <vector>

#include "lumo/board.h"
#include "render/irender.h"
#include "render/render.h"

namespace lumo {

namespace {

// The vertices of one layer while it is being built.
class LayerVertices {
public:
    // Two triangles over the rectangle, each corner with the same corner of
    // uv (already in the texture's own coordinates).
    void AddQuad(const math::Rect& at, const math::Rect& uv, float alpha) {
        // Left-top and right-bottom belong to both triangles, so each is built once: the first
        // triangle is left-top, right-top, right-bottom and the second is right-bottom,
        // left-bottom, left-top.
        const render::Vertex left_top = Corner(at.left, at.top, uv.left, uv.top, alpha);
        const render::Vertex right_bottom =
            Corner(at.right, at.bottom, uv.right, uv.bottom, alpha);
        vertices_.push_back(left_top);
        vertices_.push_back(Corner(at.right, at.top, uv.right, uv.top, alpha));
        vertices_.push_back(right_bottom);
        vertices_.push_back(right_bottom);
        vertices_.push_back(Corner(at.left, at.bottom, uv.left, uv.bottom, alpha));
        vertices_.push_back(left_top);
    }

    // A new buffer of the device holding the vertices; empty when there are
    // none or no device.
    std::unique_ptr<render::IVertexBuffer> ToBuffer(render::IRender* device) const {
        // Returning this still-empty pointer gives the caller a null layer, which DrawLayer skips.
        std::unique_ptr<render::IVertexBuffer> buffer;
        if (vertices_.empty() || device == nullptr) {
            return buffer;
        }
        const int32_t count = static_cast<int32_t>(vertices_.size());
        // When creation yields null, the count, lock and write are skipped and the empty pointer
        // is returned.
        buffer.reset(device->CreateVertexBuffer(static_cast<uint32_t>(count)));
        if (buffer) {
            buffer->SetCount(count);
            buffer->Lock();
            buffer->SetVertices(0, vertices_.data(), count);
            buffer->Unlock();
        }
        return buffer;
    }

private:
    static render::Vertex Corner(float x, float y, float u, float v, float alpha) {
        // Every corner gets depth 0 and the same three 1.0 values, so alpha is the only value that
        // differs between tiles.
        return render::Vertex{x, y, 0.0f, u, v, 1.0f, 1.0f, 1.0f, alpha};
    }

    std::vector<render::Vertex> vertices_;
};

// uv of an image (0 to 1) in the coordinates of the texture it lies in.
math::Rect MapToTexture(const render::ITexture& image, const math::Rect& uv) {
    // Scaling by GetMaxU and GetMaxV turns the image-relative rect into texture coordinates; for
    // example, a mapped rect of (0, 0, 1, 1) with max U 0.5 and max V 0.25 becomes (0, 0, 0.5,
    // 0.25).
    const math::Rect mapped = image.MapUVRect(uv);
    return math::Rect(mapped.left * image.GetMaxU(), mapped.top * image.GetMaxV(),
                      mapped.right * image.GetMaxU(), mapped.bottom * image.GetMaxV());
}

// A count outside 1 to kPlateLevels draws no plate, so a cell with 0 or 4 plates shows only the
// board picture; this also keeps count - 1 in range for the plate arrays.
int32_t DrawnPlates(const BoardCell& cell) {
    return cell.plates >= 1 && cell.plates <= kPlateLevels ? cell.plates : 0;
}

// Skips a layer that was never built, one with no vertices and one whose picture did not load.
void DrawLayer(render::IRender& device, const std::unique_ptr<render::IVertexBuffer>& layer,
               const core::ptr<render::ITexture>& image) {
    if (layer && layer->GetCount() > 0 && image) {
        device.DrawVertexBuffer(layer.get(), image.get());
    }
}

}  // namespace

// Cell size comes from the ball grid, while BuildTileMap walks the cell grid; with an empty grid
// the sizes stay 0 instead of dividing by zero. For example, a 400 by 300 rect over 8 by 6 balls
// gives 50 by 50 cells.
LevelView::LevelView(const math::Rect& view_rect, Board* view_board, bool hide_ball_effects)
    : board(view_board), rect(view_rect) {
    const int32_t columns = board->balls.width;
    const int32_t rows = board->balls.height;
    if (columns > 0 && rows > 0) {
        cell_width = rect.Width() / static_cast<float>(columns);
        cell_height = rect.Height() / static_cast<float>(rows);
    }
    // Cell size and sprite size are the same, and resize_sprites asks the factory to scale sprites
    // to that size.
    BallFactory& factory = board->factory;
    factory.cell_size = math::Vector2(cell_width, cell_height);
    factory.sprite_size = math::Vector2(cell_width, cell_height);
    factory.resize_sprites = true;
    factory.hide_effects = hide_ball_effects;
    // Preloading here means the shared pictures and rules exist before the first Update builds
    // layers from them.
    Preload();
}

void LevelView::Preload() {
    LevelViewResources& resources = LevelViewResources::Get();
    // preloaded is set only at the end of Load, so only a finished first load prevents another
    // one.
    if (!resources.preloaded) {
        resources.Load();
    }
}

std::string LevelView::GetNeighbourMask(const Board& of, int32_t x, int32_t y) {
    return NeighbourMaskText(NeighbourBits(of, x, y));
}

FrameTiles LevelView::BuildFrameTiles(const Board& of) {
    // The rules stay empty until LevelViewResources::Load has registered them.
    return FrameTiles(of, LevelViewResources::Get().mask_rules);
}

void LevelView::Update() {
    BuildTileMap();
}

void LevelView::Rebuild() {
    // Rebuild does the same full build as the per-frame Update; no buffer from an earlier build is
    // kept.
    Update();
}

void LevelView::BuildTileMap() {
    const LevelViewResources& resources = LevelViewResources::Get();
    const int32_t columns = board->cells.width;
    const int32_t rows = board->cells.height;
    // Overlays and frame tiles use the whole picture on each tile, while the board and plate
    // pictures are divided across the board.
    const math::Rect whole(0.0f, 0.0f, 1.0f, 1.0f);
    // Gives the view rectangle of cell (x, y); an x or y of -1, or one equal to the board size,
    // lands one cell outside the board, where the frame ring lies.
    auto place = [this](int32_t x, int32_t y) {
        const float left = static_cast<float>(x) * cell_width;
        const float top = static_cast<float>(y) * cell_height;
        return math::Rect(left, top, left + cell_width, top + cell_height);
    };

    // One vertex list per texture means each picture is drawn with a single call.
    LayerVertices base;
    std::array<LayerVertices, kPlateLevels> plates;
    std::array<LayerVertices, kPlateLevels> overlays;
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < columns; ++x) {
            const BoardCell& cell = board->cells.At(x, y);
            // A missing cell gets neither board nor plate quads, which leaves a hole that the
            // frame tiles outline.
            if (!cell.exists) {
                continue;
            }
            // The cell's own part of a picture stretched over the whole board.
            const math::Rect share(static_cast<float>(x) / static_cast<float>(columns),
                                   static_cast<float>(y) / static_cast<float>(rows),
                                   static_cast<float>(x + 1) / static_cast<float>(columns),
                                   static_cast<float>(y + 1) / static_cast<float>(rows));
            if (resources.board_image) {
                base.AddQuad(place(x, y), MapToTexture(*resources.board_image, share), tile_alpha);
            }
            const int32_t count = DrawnPlates(cell);
            if (count == 0) {
                continue;
            }
            // count is between 1 and kPlateLevels here, so one plate uses index 0.
            const size_t k = static_cast<size_t>(count - 1);
            if (const core::ptr<render::ITexture>& plate = resources.plate_images[k]) {
                plates[k].AddQuad(place(x, y), MapToTexture(*plate, share), tile_alpha);
            }
            if (const core::ptr<render::ITexture>& overlay = resources.plate_overlay_images[k]) {
                overlays[k].AddQuad(place(x, y), MapToTexture(*overlay, whole), tile_alpha);
            }
        }
    }

    std::array<LayerVertices, kFrameTileKinds> frames;
    const FrameTiles tiles = BuildFrameTiles(*board);
    // The loops reach one position past each side, so an 8 by 6 board visits 10 by 8 positions to
    // include the ring.
    for (int32_t y = -1; y <= rows; ++y) {
        for (int32_t x = -1; x <= columns; ++x) {
            // A position can carry several frame kinds where tiles meet; a kind outside 0 to
            // kFrameTileKinds - 1 is ignored, so it never indexes past the arrays.
            for (int32_t kind : tiles.At(x, y)) {
                if (kind < 0 || kind >= kFrameTileKinds) {
                    continue;
                }
                if (const core::ptr<render::ITexture>& image =
                        resources.frame_images[static_cast<size_t>(kind)]) {
                    frames[static_cast<size_t>(kind)].AddQuad(
                        place(x, y), MapToTexture(*image, whole), tile_alpha);
                }
            }
        }
    }

    // Without a device, ToBuffer returns empty buffers, so every layer is cleared.
    render::IRender* device = render::Render::Instance()->GetImplementation();
    base_layer = base.ToBuffer(device);
    for (size_t k = 0; k < plates.size(); ++k) {
        plate_layers[k] = plates[k].ToBuffer(device);
        plate_overlay_layers[k] = overlays[k].ToBuffer(device);
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        frame_layers[i] = frames[i].ToBuffer(device);
    }
}

void LevelView::Draw() {
    if (render::IRender* device = render::Render::Instance()->GetImplementation()) {
        const LevelViewResources& resources = LevelViewResources::Get();
        // Point filtering is set before any of the tile layers below are drawn.
        device->SetFiltering(render::FilterMode::Point);
        // The drawing order sets the stacking: frames first, then the board picture, then plates
        // and overlays, each drawn over the ones before.
        for (size_t i = 0; i < frame_layers.size(); ++i) {
            DrawLayer(*device, frame_layers[i], resources.frame_images[i]);
        }
        DrawLayer(*device, base_layer, resources.board_image);
        for (size_t k = 0; k < plate_layers.size(); ++k) {
            DrawLayer(*device, plate_layers[k], resources.plate_images[k]);
        }
        for (size_t k = 0; k < plate_overlay_layers.size(); ++k) {
            DrawLayer(*device, plate_overlay_layers[k], resources.plate_overlay_images[k]);
        }
    }
    // The board's own layer is drawn even when there is no device, and it comes after the tiles so
    // that balls and effects lie on top.
    board->Draw(cell_width, cell_height);
}

}  // namespace lumo
