#include "core/clock.h"
#include "effects/sprite.h"
#include "lumo/board.h"
#include "lumo/board_resources.h"
#include "math/rect.h"
#include "render/irender.h"
#include "render/render.h"

namespace lumo {

void Board::Draw(float cw, float ch) {
    const uint32_t now = core::Clock::Instance()->Now();
    render::IRender* device = render::Render::Instance()->GetImplementation();
    if (plate_highlights && !paused) {
        for (int32_t y = 0; y < plate_highlight_sprites.height; ++y) {
            for (int32_t x = 0; x < plate_highlight_sprites.width; ++x) {
                if (const core::ptr<game::Sprite>& sprite = plate_highlight_sprites.At(x, y)) {
                    sprite->Draw();
                }
            }
        }
    }
    for (int32_t y = 0; y < balls.height; ++y) {
        for (int32_t x = 0; x < balls.width; ++x) {
            // A handle, not the slot: a timed ball acting here places balls
            // on the grid, and the ball must outlive any change of its slot.
            const core::ptr<Ball> ball = balls.At(x, y);
            if (!ball) {
                continue;
            }
            // Timed ball kinds act here, as their sprites catch up with the clock.
            ball->Update(now);
            ball->Draw();
            // The lock stays on the cell while the ball slides out of it.
            if (ball->locked && device != nullptr) {
                const float left = static_cast<float>(x) * cw;
                const float top = static_cast<float>(y) * ch;
                device->DrawTile(math::Rect(left, top, left + cw, top + ch),
                                 BoardResources::Get().lock_tile);
            }
        }
    }
    effects.Draw();
}

void Board::HighlightPlates(bool mode) {
    const BoardResources& resources = BoardResources::Get();
    const core::ptr<game::Sprite>& source = mode ? resources.highlight2 : resources.highlight;
    for (int32_t y = 0; y < cells.height; ++y) {
        for (int32_t x = 0; x < cells.width; ++x) {
            const BoardCell& cell = cells.At(x, y);
            if (!cell.exists) {
                continue;
            }
            core::ptr<game::Sprite>& sprite = plate_highlight_sprites.At(x, y);
            if (cell.plates == 0) {
                sprite.reset();
                continue;
            }
            // A sprite of the same template keeps running undisturbed.
            if (sprite && plate_highlight_mode == mode) {
                continue;
            }
            sprite = core::ptr<game::Sprite>(source->Clone());
            sprite->MoveTo(static_cast<float>(x) * cell_width, static_cast<float>(y) * cell_height);
        }
    }
    plate_highlight_mode = mode;
}

}  // namespace lumo
