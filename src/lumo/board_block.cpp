#include "lumo/board.h"
#include "lumo/board_square.h"

namespace lumo {

namespace {

// Block removals that set one another off count up here, for the whole run;
// the sound of a block tells how long its chain was.
int32_t block_chain = 0;

const char* BlockEffect(uint32_t half_width) {
    static const char* const kEffects[] = {"data/effects/b_remove_block0.xml",
                                           "data/effects/b_remove_block.xml",
                                           "data/effects/b_remove_block2.xml"};
    return kEffects[half_width < 2 ? half_width : 2];
}

const char* BlockSound(uint32_t half_width) {
    if (block_chain >= 2) {
        return "data/effects/b_remove_block_chain2_snd.xml";
    }
    if (block_chain == 1) {
        return "data/effects/b_remove_block_chain_snd.xml";
    }
    static const char* const kSounds[] = {"data/effects/b_remove_block0_snd.xml",
                                          "data/effects/b_remove_block_snd.xml",
                                          "data/effects/b_remove_block2_snd.xml"};
    return kSounds[half_width < 2 ? half_width : 2];
}

}  // namespace

void Board::RemoveBlock(int32_t x, int32_t y, uint32_t half_width, bool new_chain) {
    const SquareOnGrid square(x, y, half_width, balls.width, balls.height);
    // The hover preview counts too: a previewed block is a block of the chain.
    block_chain = new_chain ? 0 : block_chain + 1;
    if (simulating) {
        square.ForEachCell([this](int32_t bx, int32_t by) { SetMark(bx, by); });
        return;
    }
    // A block ball met here sets off its own block, even one whose block is
    // already under way; the chain still ends, since a ball's own block
    // leaves a placeholder in its cell and a placeholder fires nothing.
    square.ForEachCell([this, x, y](int32_t bx, int32_t by) {
        if (!balls.At(bx, by)) {
            return;
        }
        RemoveBall(bx, by, bx == x && by == y);
        acted = true;
    });
    PlayEffectAt(x, y, BlockEffect(half_width));
    PlayEffectAt(x, y, BlockSound(half_width));
}

}  // namespace lumo
