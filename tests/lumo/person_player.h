#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "lumo/board.h"
#include "lumo/greedy_player.h"

namespace contenttest {

// Plays a board at a person's pace and with a person's eye: once the balls
// have settled (or a few seconds at most) it takes 1.2 to 1.5 s before each
// click, then clicks what takes the most plates among the groups that touch
// one, else the largest group. It looks no further than the click: no
// set-up, no stirring. An add-time ball is clicked at once; a token is
// clicked when it sits on a plate, or when nothing else can be clicked. The
// clock moves in 50 ms frames.
class PersonPlayer {
public:
    // `tick` sets the clock to a game time; the player then updates the
    // board. `seed` draws the pauses.
    PersonPlayer(std::function<void(uint32_t)> tick, uint32_t seed)
        : tick_(std::move(tick)), pace_(seed) {}

    PlayResult Play(lumo::Board& board);

private:
    struct Choice {
        int32_t x = -1;
        int32_t y = -1;
        // Compared in this order.
        bool on_plate = false;
        int32_t plates = 0;
        int32_t size = 0;
    };

    static bool Better(const Choice& a, const Choice& b);
    Choice Best(lumo::Board& board);
    Choice Weigh(lumo::Board& board, int32_t x, int32_t y);
    uint32_t NextPause();
    void Advance(lumo::Board& board, uint32_t t);

    std::function<void(uint32_t)> tick_;
    std::mt19937 pace_;
    uint32_t now_ = 0;
    // Which cells a plain group already weighed covers.
    std::vector<bool> weighed_;
};

}  // namespace contenttest
