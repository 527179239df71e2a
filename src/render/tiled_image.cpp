#include "render/tiled_image.h"

#include <tinyxml.h>

#include "core/text_convert.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"

namespace render {

namespace {

// The attribute as an unsigned number; false when it is absent.
bool ReadUInt(const TiXmlElement* element, const char* name, uint32_t* value) {
    const char* text = element->Attribute(name);
    if (text == nullptr) {
        return false;
    }
    *value = core::ParseUInt(text);
    return true;
}

// Exact at both ends, so a whole cell keeps its uv rectangle bit for bit.
float Mix(float from, float to, float t) {
    return from * (1.0f - t) + to * t;
}

// The part of uv that shows the fraction part (0..1 across the image).
math::Rect Narrow(const math::Rect& uv, const math::Rect& part) {
    return math::Rect(Mix(uv.left, uv.right, part.left), Mix(uv.top, uv.bottom, part.top),
                      Mix(uv.left, uv.right, part.right), Mix(uv.top, uv.bottom, part.bottom));
}

}  // namespace

TiledImage::TiledImage(const std::string& name) {
    const core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
    if (!document || io::LogXmlParseError("Error loading atlas: ", *document)) {
        return;
    }
    const TiXmlElement* root = document->FirstChildElement("atlas");
    if (root == nullptr) {
        return;
    }
    ReadUInt(root, "size_x", &size_x_);
    ReadUInt(root, "size_y", &size_y_);
    cells_.assign(size_x_, std::vector<core::ptr<Tile>>(size_y_));
    ReadTiles(root->FirstChildElement("tiles"));
}

void TiledImage::ReadTiles(const TiXmlElement* tiles) {
    if (tiles == nullptr) {
        return;
    }
    for (const TiXmlElement* element = tiles->FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement()) {
        uint32_t x = 0;
        uint32_t y = 0;
        if (element->ValueStr() != "tile" || !ReadUInt(element, "x", &x) ||
            !ReadUInt(element, "y", &y) || x >= size_x_ || y >= size_y_) {
            continue;
        }
        cells_[x][y] = core::ptr<Tile>(new Tile(element));
    }
}

TiledImage::PieceList TiledImage::GetPieces(math::Rect rect) const {
    PieceList result{rect, {}};
    if (size_x_ == 0) {
        return result;
    }
    const float cell_width = 1.0f / static_cast<float>(size_x_);
    const float cell_height = 1.0f / static_cast<float>(size_y_);
    const float width = rect.Width();
    const float height = rect.Height();
    for (uint32_t x = 0; x < size_x_; ++x) {
        for (uint32_t y = 0; y < size_y_; ++y) {
            const math::Rect cell(x * cell_width, y * cell_height, (x + 1) * cell_width,
                                  (y + 1) * cell_height);
            // Touching counts: a cell on the request's edge gives a piece of
            // zero width or height.
            if (cell.right < rect.left || rect.right < cell.left || cell.bottom < rect.top ||
                rect.bottom < cell.top) {
                continue;
            }
            const core::ptr<Tile>& source = cells_[x][y];
            if (!source) {
                continue;
            }
            math::Rect covered = cell;
            covered.Intersect(rect);
            Piece piece;
            piece.rect = math::Rect(
                (covered.left - rect.left) / width, (covered.top - rect.top) / height,
                (covered.right - rect.left) / width, (covered.bottom - rect.top) / height);
            // A copy keeps the texture, none when it could not be loaded; only
            // the colour and the shown part change.
            piece.tile = *source;
            piece.tile.SetColor(math::Color(1.0f, 1.0f, 1.0f, 1.0f));
            const math::Rect part((covered.left - cell.left) / cell.Width(),
                                  (covered.top - cell.top) / cell.Height(),
                                  (covered.right - cell.left) / cell.Width(),
                                  (covered.bottom - cell.top) / cell.Height());
            piece.tile.uv = Narrow(source->uv, part);
            result.pieces.push_back(piece);
        }
    }
    return result;
}

}  // namespace render
