/*
 * Chooses the frame tiles for the positions around a board's existing cells. NeighbourBits packs
 * into a byte which of a position's eight neighbours exist. MaskRules expands each pattern into
 * every concrete byte it matches and appends its tiles under each of them. FrameTiles looks up the
 * list for each non-existing position of the board and of its one-cell ring, and keeps a pointer
 * into the rules. The rules must therefore outlive it, and tiles added later show up in its lists.
 */
#include "lumo/frame_tiles.h"

#include "core/log.h"
#include "lumo/board.h"

namespace lumo {

namespace {

constexpr int32_t kMaskLength = 8;
// The neighbour of each mask character, as a step from the position.
constexpr int32_t kStepX[kMaskLength] = {-1, 0, 1, -1, 1, -1, 0, 1};
// The steps follow reading order over the 3x3 block without its centre, so bit k matches mask
// character k.
constexpr int32_t kStepY[kMaskLength] = {-1, -1, -1, 0, 0, 1, 1, 1};

const std::vector<int32_t>& NoTiles() {
    static const std::vector<int32_t> none;
    return none;
}

}  // namespace

uint8_t NeighbourBits(const Board& board, int32_t x, int32_t y) {
    uint8_t bits = 0;
    for (int32_t k = 0; k < kMaskLength; ++k) {
        const int32_t nx = x + kStepX[k];
        const int32_t ny = y + kStepY[k];
        // Contains is checked before At, so positions off the board count as missing cells without
        // being indexed.
        if (board.cells.Contains(nx, ny) && board.cells.At(nx, ny).exists) {
            bits = static_cast<uint8_t>(bits | (1u << k));
        }
    }
    return bits;
}

std::string NeighbourMaskText(uint8_t bits) {
    std::string text(kMaskLength, '0');
    for (int32_t k = 0; k < kMaskLength; ++k) {
        if ((bits >> k) & 1u) {
            text[static_cast<size_t>(k)] = '1';
        }
    }
    return text;
}

void MaskRules::Add(const std::string& pattern, int32_t tile1, int32_t tile2, int32_t tile3,
                    int32_t tile4) {
    if (pattern.size() != kMaskLength ||
        pattern.find_first_not_of("01 ") != std::string::npos) {
        core::Log::Instance()->Printf("Frame tile rule \"%s\" is not a mask of 8 characters",
                                      pattern.c_str());
        return;
    }
    uint8_t fixed = 0;
    std::vector<int32_t> blanks;
    for (int32_t k = 0; k < kMaskLength; ++k) {
        if (pattern[static_cast<size_t>(k)] == '1') {
            fixed = static_cast<uint8_t>(fixed | (1u << k));
        } else if (pattern[static_cast<size_t>(k)] == ' ') {
            blanks.push_back(k);
        }
    }
    // Every filling of the blanks, each once.
    for (uint32_t filling = 0; filling < (1u << blanks.size()); ++filling) {
        uint8_t bits = fixed;
        for (size_t b = 0; b < blanks.size(); ++b) {
            if ((filling >> b) & 1u) {
                bits = static_cast<uint8_t>(bits | (1u << blanks[b]));
            }
        }
        std::vector<int32_t>& tiles = tiles_[bits];
        tiles.push_back(tile1);
        for (int32_t tile : {tile2, tile3, tile4}) {
            if (tile >= 0) {
                tiles.push_back(tile);
            }
        }
    }
}

FrameTiles::FrameTiles(const Board& board, const MaskRules& rules)
    : width_(board.cells.width),
      height_(board.cells.height),
      lists_(static_cast<size_t>(width_ + 2) * static_cast<size_t>(height_ + 2), nullptr) {
    size_t index = 0;
    // Row by row from (-1, -1), the same order At uses to index, so index advances once for each
    // position.
    for (int32_t y = -1; y <= height_; ++y) {
        for (int32_t x = -1; x <= width_; ++x, ++index) {
            if (board.cells.Contains(x, y) && board.cells.At(x, y).exists) {
                continue;
            }
            const std::vector<int32_t>& tiles = rules.TilesOf(NeighbourBits(board, x, y));
            if (!tiles.empty()) {
                // Existing cells and empty lists both stay null.
                lists_[index] = &tiles;
            }
        }
    }
}

const std::vector<int32_t>& FrameTiles::At(int32_t x, int32_t y) const {
    if (x < -1 || y < -1 || x > width_ || y > height_) {
        return NoTiles();
    }
    // With width 5 a row holds 7 positions: (-1, -1) is index 0 and (0, 0) is 7 + 1 = 8.
    const size_t index = static_cast<size_t>(y + 1) * static_cast<size_t>(width_ + 2) +
                         static_cast<size_t>(x + 1);
    return lists_[index] != nullptr ? *lists_[index] : NoTiles();
}

}  // namespace lumo
