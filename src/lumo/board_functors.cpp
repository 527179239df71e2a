#include "lumo/board_functors.h"

#include "core/functor.h"
#include "core/functor_owners.h"
#include "core/log.h"
#include "lumo/board.h"
#include "lumo/powerup_set.h"

namespace lumo {

namespace {

// The live boards, of which the newest that plays effects holds the names.
// Never destroyed: boards may go at exit, after every static object.
core::FunctorOwners& Owners() {
    static auto* owners = new core::FunctorOwners(
        {"remove_random_blocks", "insert_random_bombs"},
        [](const void* owner) { return !static_cast<const Board*>(owner)->quiet; });
    return *owners;
}

}  // namespace

namespace board_functors {

void Join(Board& board) {
    Owners().Join(&board,
                  {new core::ObjectFunctor<Board>(&board, &Board::FireRemoveRandomBlocks),
                   new core::ObjectFunctor<Board>(&board, &Board::FireInsertRandomBombs)});
}

void Leave(Board& board) {
    Owners().Leave(&board);
}

void Refresh() {
    Owners().Refresh();
}

}  // namespace board_functors

namespace {

// The "count" of the player's power-up at its usable level; none, with a
// log line, when the player does not own it or its level has no count.
bool PowerupCount(const char* name, uint32_t& count) {
    const core::ptr<Powerup> powerup = PowerupSet::Instance()->Find(name);
    if (!powerup) {
        core::Log::Instance()->Printf("Power-up %s is not owned, nothing to fire", name);
        return false;
    }
    const core::Value option = powerup->GetOptions("count");
    if (option.type == core::Value::UNSET) {
        core::Log::Instance()->Printf("Power-up %s has no count at its level, nothing to fire",
                                      name);
        return false;
    }
    count = option.AsUInt32();
    return true;
}

}  // namespace

void Board::FireRemoveRandomBlocks() {
    uint32_t count = 0;
    if (PowerupCount("remove_rb", count)) {
        RemoveRandomBalls(count);
    }
}

void Board::FireInsertRandomBombs() {
    uint32_t count = 0;
    if (PowerupCount("rnd_bombs", count)) {
        InsertRandomBombs(count);
    }
}

}  // namespace lumo
