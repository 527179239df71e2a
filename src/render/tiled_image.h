#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "math/rect.h"
#include "render/tile.h"

namespace render {

// A picture stored as a grid of separate images, read from an atlas file
// (root "atlas", a tile per cell). The whole picture spans 0..1 on both axes
// whatever the grid size; a user asks for the cells under any part of it.
class TiledImage {
public:
    // One cell's share of a requested rectangle.
    struct Piece {
        // Where the cell lies in the request, 0..1 across its width and height.
        math::Rect rect;
        // The cell's image narrowed to the covered part, in white.
        Tile tile;
    };
    struct PieceList {
        math::Rect rect;  // the request, in picture coordinates
        std::vector<Piece> pieces;
    };

    // A missing file, a parse error (logged) or no "atlas" root leaves the
    // grid empty.
    explicit TiledImage(const std::string& name);

    // Every cell with a tile that meets rect, edges included, column by
    // column from the left and top down in each column. rect must be
    // normalised with a positive width and height.
    PieceList GetPieces(math::Rect rect) const;

private:
    void ReadTiles(const TiXmlElement* tiles);

    uint32_t size_x_ = 0;
    uint32_t size_y_ = 0;
    // cells_[x][y]: column x, row y; empty where the atlas gives no tile.
    std::vector<std::vector<core::ptr<Tile>>> cells_;
};

}  // namespace render
