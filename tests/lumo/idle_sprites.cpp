/*
 * Test helpers that let a test read which idle state each ball plays. One parsed sprite
 * description becomes a new sprite for every ball, and the name of that sprite's current animation
 * shows the ball's state. TakeCellsIn collects the cells in a given state and resets every ball.
 */
#include "lumo/idle_sprites.h"

#include <tinyxml.h>

#include "effects/sprite.h"
#include "effects/sprite_state.h"

namespace boardtest {

namespace {

// The frames of 'lightwave' and 'random' last 1000000 units each, so a ball stays in that state
// through a test, while 'default' loops on frames of 100.
const char kSprite[] =
    "<sprite w='4' h='4'>"
    "<animation name='default' default='true' loop='true'><frame length='100'/></animation>"
    "<animation name='lightwave'><frame length='1000000'/></animation>"
    "<animation name='random'><frame length='1000000'/></animation>"
    "</sprite>";

}  // namespace

void GiveBallsSprites(lumo::Board& board) {
    TiXmlDocument document;
    document.Parse(kSprite);
    for (int32_t y = 0; y < board.balls.height; ++y) {
        for (int32_t x = 0; x < board.balls.width; ++x) {
            if (const core::ptr<lumo::Ball>& ball = board.balls.At(x, y)) {
                ball->sprite = core::ptr<game::Sprite>(new game::Sprite(document.RootElement()));
                ball->MoveTo(x, y);
            }
        }
    }
}

std::string StateOf(const lumo::Ball& ball) {
    return ball.sprite->GetCurrent()->GetName();
}

std::vector<std::string> TakeCellsIn(lumo::Board& board, const std::string& state) {
    std::vector<std::string> cells;
    for (int32_t y = 0; y < board.balls.height; ++y) {
        for (int32_t x = 0; x < board.balls.width; ++x) {
            const core::ptr<lumo::Ball>& ball = board.balls.At(x, y);
            if (ball && StateOf(*ball) == state) {
                cells.push_back(std::to_string(x) + "," + std::to_string(y));
            }
            // Every ball is reset to 'default' after it is read, matched or not, so the next call
            // sees only states started since this one.
            if (ball) {
                ball->PlayAnimation("default");
            }
        }
    }
    return cells;
}

}  // namespace boardtest
