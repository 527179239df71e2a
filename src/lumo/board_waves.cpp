#include <vector>

#include "core/clock.h"
#include "lumo/board.h"
#include "lumo/board_resources.h"
#include "lumo/powerup_set.h"
#include "math/random.h"

namespace lumo {

namespace {

// The power-ups' waves act on random cells that exist and hold a ball. When
// the count reaches the number of such cells they all are taken; otherwise
// cells are drawn until `count` draws hit one, a cell drawn twice counting
// twice.
void PickTargets(Board& board, RemovalWave& wave, uint32_t count) {
    std::vector<std::pair<int32_t, int32_t>> occupied;
    for (int32_t x = 0; x < board.balls.width; ++x) {
        for (int32_t y = 0; y < board.balls.height; ++y) {
            if (board.cells.At(x, y).exists && board.balls.At(x, y)) {
                occupied.emplace_back(x, y);
            }
        }
    }
    if (count >= occupied.size()) {
        for (const auto& [x, y] : occupied) {
            wave.targets->At(x, y) = true;
        }
        return;
    }
    math::Random* random = math::Random::Instance();
    for (uint32_t accepted = 0; accepted < count;) {
        const int32_t x = random->Int(0, board.balls.width - 1);
        const int32_t y = random->Int(0, board.balls.height - 1);
        if (board.cells.At(x, y).exists && board.balls.At(x, y)) {
            wave.targets->At(x, y) = true;
            ++accepted;
        }
    }
}

// Starts a power-up's wave at a random cell and restarts the power-up.
RemovalWave& StartRandomWave(Board& board, uint32_t count, const char* start_effect,
                             const char* powerup) {
    math::Random* random = math::Random::Instance();
    const int32_t x = random->Int(0, board.balls.width - 1);
    const int32_t y = random->Int(0, board.balls.height - 1);
    board.waves.emplace_back(x, y, &board);
    RemovalWave& wave = board.waves.back();
    board.PlayEffectAt(x, y, start_effect);
    PickTargets(board, wave, count);
    PowerupSet::Instance()->RestartOne(powerup, core::Clock::Instance()->Now());
    return wave;
}

}  // namespace

void Board::UpdateRays() {
    if (rays.empty()) {
        return;
    }
    // Rays that a removal starts during this step move from the next one.
    size_t moving = rays.size();
    for (auto ray = rays.begin(); moving > 0; --moving) {
        const int32_t x = ray->x + ray->dx;
        const int32_t y = ray->y + ray->dy;
        if (!balls.Contains(x, y)) {
            ray = rays.erase(ray);
            continue;
        }
        ray->x = x;
        ray->y = y;
        ++ray;
        if (balls.At(x, y)) {
            RemoveBall(x, y, false);
        }
    }
    if (rays.empty()) {
        CheckComplete();
    }
}

void Board::UpdateWaves() {
    if (waves.empty()) {
        return;
    }
    // Waves that a removal starts during this step spread from the next one.
    size_t spreading = waves.size();
    for (auto wave = waves.begin(); spreading > 0; --spreading) {
        const uint32_t plates_before = plates_left;
        const bool over = wave->Advance();
        if (plates_left < plates_before) {
            PlayEffectAt(0, 0, "data/effects/remove_plates.xml");
        }
        wave = over ? waves.erase(wave) : std::next(wave);
    }
    if (waves.empty()) {
        CheckComplete();
    }
}

void Board::RemoveRandomBalls(uint32_t count) {
    RemovalWave& wave = StartRandomWave(*this, count, "data/effects/remove_rbs.xml", "remove_rb");
    wave.removes = true;
    wave.cell_effect = BoardResources::Get().Effect("data/effects/remove_rb.xml");
}

void Board::InsertRandomBombs(uint32_t count) {
    StartRandomWave(*this, count, "data/effects/rnd_bombs.xml", "rnd_bombs");
}

}  // namespace lumo
