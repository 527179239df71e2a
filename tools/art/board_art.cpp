#include "art/board_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/board_cell.h"
#include "art/canvas.h"
#include "art/shapes.h"

namespace art {

namespace {

const int kColumns = 22;
const int kRows = 16;

// Gentle light across the whole board so the cells don't look stamped.
float BoardSheen(int x, int y) {
    float u = static_cast<float>(x) / (kColumns * kBoardCell) - 0.5f;
    float v = static_cast<float>(y) / (kRows * kBoardCell) - 0.5f;
    return 1.06f - 0.22f * (u * u + v * v) + 0.03f * std::sin((u - v) * 5.0f);
}

bool WriteBase(const std::string& path) {
    Canvas board(kColumns * kBoardCell, kRows * kBoardCell);
    const Rgba slate = {0.15f, 0.18f, 0.26f, 1};
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            int cx = x % kBoardCell, cy = y % kBoardCell;
            bool odd = ((x / kBoardCell) + (y / kBoardCell)) % 2 != 0;
            Rgba c = Scaled(slate, (odd ? 0.93f : 1.0f) * BoardSheen(x, y));
            if (cx == 0 || cy == 0) {
                c = Scaled(c, 0.78f);
            }
            board.Set(x, y, c);
        }
    }
    return board.SavePng(path, true);
}

// A plate's colour at a point of its cell (cx, cy in 0..kBoardCell), strength 1..3.
// The three strengths grow from pale sand through honey to deep copper and
// carry 1, 2 or 3 engraved stripes across every corner: the corners and the
// rim are what the balls leave in sight, so that is where a player reads
// them. Four samples a side smooth the stripes and the rounded edge.
Rgba PlateColour(float cx, float cy, int plates) {
    static const Rgba kPlateColours[3] = {
        {0.88f, 0.78f, 0.58f, 1}, {0.95f, 0.64f, 0.22f, 1}, {0.80f, 0.34f, 0.18f, 1}};
    const Rgba& base = kPlateColours[plates - 1];
    const float centre = kBoardCell * 0.5f;
    float r = 0, g = 0, b = 0, a = 0;
    const int kSamples = 4;
    for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
            Vec2 p = {cx + (sx + 0.5f) / kSamples, cy + (sy + 0.5f) / kSamples};
            float depth = -BoxDist(p, {centre, centre}, {centre - 0.6f, centre - 0.6f}, 2.5f);
            if (depth <= 0) {
                continue;
            }
            float k = 1.1f - 0.16f * p.y / kBoardCell;
            if (depth < 1.7f) {
                bool lit = std::min(p.x, p.y) < std::min(kBoardCell - p.x, kBoardCell - p.y);
                k = lit ? 1.3f : 0.66f;
            }
            if (depth > 0.9f) {
                // Distance from the nearest corner along both edges.
                float u = std::min(p.x, kBoardCell - p.x), v = std::min(p.y, kBoardCell - p.y);
                for (int i = 0; i < plates; ++i) {
                    float t = u + v - (5.6f + 3.0f * i) * kCellScale;
                    if (t > -0.75f && t < 0.7f) {
                        k = 0.5f;  // the groove
                    } else if (t >= 0.7f && t < 1.4f) {
                        k = 1.32f;  // its lit lip
                    }
                }
            }
            Rgba c = Scaled(base, k);
            r += c.r;
            g += c.g;
            b += c.b;
            a += 1;
        }
    }
    if (a == 0) {
        return {};
    }
    return {r / a, g / a, b / a, a / (kSamples * kSamples)};
}

// Plates of one strength over the whole board, for the view to cut cell by
// cell; the board shows through the seams between neighbouring plates.
bool WritePlates(const std::string& path, int plates) {
    Canvas board(kColumns * kBoardCell, kRows * kBoardCell);
    const Rgba seam = {0.1f, 0.1f, 0.12f, 1};
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            Rgba c = PlateColour(static_cast<float>(x % kBoardCell), static_cast<float>(y % kBoardCell), plates);
            c = Mix(seam, Scaled(c, BoardSheen(x, y)), c.a);
            c.a = 1;
            board.Set(x, y, c);
        }
    }
    return board.SavePng(path, true);
}

// One whole plate, drawn over each plated cell and lifted off by the
// plate-removal effects.
bool WritePlateOverlay(const std::string& path, int plates) {
    Canvas cell(kBoardCell, kBoardCell);
    for (int y = 0; y < kBoardCell; ++y) {
        for (int x = 0; x < kBoardCell; ++x) {
            cell.Set(x, y, PlateColour(static_cast<float>(x), static_cast<float>(y), plates));
        }
    }
    return cell.SavePng(path);
}

enum Side { kTopLeft, kTop, kTopRight, kLeft, kRight, kBottomLeft, kBottom, kBottomRight };

// The frame is a rounded rail hugging the existing neighbour cells: every
// pixel within kRail of them belongs to it, so pieces meet seamlessly.
bool WriteFrameTile(const std::string& path, const std::vector<Side>& existing) {
    const float kRail = 9.0f * kCellScale;
    const Vec2 offsets[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    const Rgba wood = {0.58f, 0.38f, 0.2f, 1};
    Canvas tile(kBoardCell, kBoardCell);
    for (int y = 0; y < kBoardCell; ++y) {
        for (int x = 0; x < kBoardCell; ++x) {
            Vec2 p = {x + 0.5f, y + 0.5f};
            float best = 1e9f;
            Vec2 away = {0, 0};
            for (Side side : existing) {
                Vec2 lo = {offsets[side].x * kBoardCell, offsets[side].y * kBoardCell};
                Vec2 nearest = {std::clamp(p.x, lo.x, lo.x + kBoardCell),
                                std::clamp(p.y, lo.y, lo.y + kBoardCell)};
                float d = std::hypot(p.x - nearest.x, p.y - nearest.y);
                if (d < best) {
                    best = d;
                    away = d > 0 ? Vec2{(p.x - nearest.x) / d, (p.y - nearest.y) / d} : Vec2{0, 0};
                }
            }
            float cover = Coverage(best - kRail);
            if (cover <= 0) {
                continue;
            }
            float t = std::clamp(best / kRail, 0.0f, 1.0f);
            float slope = std::cos(kPi * t);  // rises, then falls
            float lit = -(away.x * -0.6f + away.y * -0.8f) * slope;
            float grain = 0.94f + 0.06f * std::sin((x + y) * 1.3f + std::sin(x * 0.7f) * 2.0f);
            Rgba c = Scaled(wood, (0.86f + 0.45f * lit) * grain);
            if (best < 1.2f) {
                c = Scaled(c, 0.55f);  // the seam against the board
            }
            c.a = 1;
            tile.Blend(x, y, c, cover);
        }
    }
    return tile.SavePng(path);
}

bool WriteFrameTiles(const std::string& dir) {
    struct Piece {
        const char* name;
        std::vector<Side> existing;
    };
    const Piece pieces[] = {
        {"inside_block", {kTop, kLeft, kRight, kBottom}},
        {"inside_corner_left_down", {kLeft, kBottom}},
        {"inside_corner_left_top", {kTop, kLeft}},
        {"inside_corner_right_down", {kRight, kBottom}},
        {"inside_corner_right_top", {kTop, kRight}},
        {"inside_horizontal_u_left", {kTop, kLeft, kBottom}},
        {"inside_horizontal_u_right", {kTop, kRight, kBottom}},
        {"inside_vertical_u_bottom", {kLeft, kRight, kBottom}},
        {"inside_vertical_u_top", {kTop, kLeft, kRight}},
        {"outside_corner_down_left", {kTopRight}},
        {"outside_corner_down_right", {kTopLeft}},
        {"outside_corner_top_left", {kBottomRight}},
        {"outside_corner_top_right", {kBottomLeft}},
        {"outside_down", {kTop}},
        {"outside_left", {kRight}},
        {"outside_right", {kLeft}},
        {"outside_top", {kBottom}},
    };
    bool ok = true;
    for (const Piece& piece : pieces) {
        ok &= WriteFrameTile(dir + piece.name + ".png", piece.existing);
    }
    return ok;
}

// A steel bracket around the cell and a padlock in its lower right corner,
// leaving the ball's own mark in sight.
bool WriteLock(const std::string& path) {
    Canvas cell(kBoardCell, kBoardCell);
    const Rgba steel = {0.78f, 0.82f, 0.88f, 0.85f};
    const float k = kCellScale;
    FillShape(
        cell, 15 * k, 15 * k, k,
        [](Vec2 p) {
            return std::fabs(BoxDist(p, {0, 0}, {13.5f, 13.5f}, 4)) - 1.2f;
        },
        steel);
    auto body = [](Vec2 p) { return BoxDist(p, {0, 1.5f}, {5, 4}, 1.2f); };
    auto shackle = [](Vec2 p) {
        return std::max(std::fabs(CircleDist(p, {0, -2.5f}, 3.2f)) - 1.1f, p.y - 1.0f);
    };
    auto lock = [&](Vec2 p) { return std::min(body(p), shackle(p)); };
    FillOutlined(cell, 22 * k, 21 * k, k, lock, {0.95f, 0.78f, 0.3f, 1}, {0.1f, 0.08f, 0.05f, 0.8f}, 1.0f);
    FillShape(cell, 22 * k, 21 * k, k,
              [](Vec2 p) {
                  return std::min(CircleDist(p, {0, 0.8f}, 1.1f),
                                  SegmentDist(p, {0, 1}, {0, 3.2f}, 0.5f));
              },
              {0.15f, 0.1f, 0.05f, 1});
    return cell.SavePng(path);
}

// Pulsing inset glow marking a cell that still holds a plate.
bool WriteHighlight(const std::string& path, const Rgba& colour, float strength) {
    Canvas sheet(kBoardCell * 8, kBoardCell);
    for (int i = 0; i < 8; ++i) {
        float pulse = 0.5f + 0.5f * std::sin(2 * kPi * i / 8);
        float alpha = strength * (0.45f + 0.45f * pulse);
        const float centre = kBoardCell * 0.5f;
        FillShape(
            sheet, i * kBoardCell + centre, centre, kCellScale,
            [](Vec2 p) {
                return BoxDist(p, {0, 0}, {14.5f, 14.5f}, 5);
            },
            [&](Vec2, float d) {
                float depth = std::clamp(-d / (4 + 2 * strength), 0.0f, 1.0f);
                return Rgba{colour.r, colour.g, colour.b, alpha * (1 - depth)};
            });
    }
    return sheet.SavePng(path);
}

}  // namespace

bool WriteBoardImages(const std::string& out) {
    const std::string dir = out + "/gfx/board/";
    bool ok = WriteBase(dir + "board_01.png");
    for (int plates = 1; plates <= 3; ++plates) {
        ok &= WritePlates(dir + "board_0" + std::to_string(plates + 1) + ".png", plates);
        ok &= WritePlateOverlay(dir + "t_0" + std::to_string(plates) + "h.png", plates);
    }
    ok &= WriteFrameTiles(dir);
    ok &= WriteLock(dir + "lock.png");
    // Cool light, so it shows on the warm plates.
    ok &= WriteHighlight(dir + "highlight.png", {0.55f, 0.95f, 1.0f, 1}, 0.85f);
    ok &= WriteHighlight(dir + "highlight2.png", {0.95f, 1.0f, 1.0f, 1}, 1.0f);
    return ok;
}

}  // namespace art
