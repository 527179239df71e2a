#include "lumo/board_functors.h"

#include <algorithm>
#include <vector>

#include "core/functor.h"
#include "core/functor_factory.h"
#include "core/log.h"
#include "lumo/board.h"
#include "lumo/powerup_set.h"

namespace lumo {

namespace {

constexpr const char* kRemoveName = "remove_random_blocks";
constexpr const char* kBombsName = "insert_random_bombs";

// A live board and the functors bound to it.
struct Member {
    Board* board;
    core::ptr<core::Functor> remove;
    core::ptr<core::Functor> bombs;
};

std::vector<Member>& Members() {
    static std::vector<Member> members;
    return members;
}

// The board whose functors are registered now, if any.
Board*& Owner() {
    static Board* owner = nullptr;
    return owner;
}

std::vector<Member>::iterator Find(Board* board) {
    return std::find_if(Members().begin(), Members().end(),
                        [board](const Member& member) { return member.board == board; });
}

void Withdraw(const Member& member) {
    // At exit the registry may already be gone, and with it the functors.
    if (!core::FunctorFactory::Exists()) {
        return;
    }
    core::FunctorFactory* factory = core::FunctorFactory::Instance();
    factory->Withdraw(kRemoveName, member.remove);
    factory->Withdraw(kBombsName, member.bombs);
}

}  // namespace

namespace board_functors {

void Join(Board& board) {
    Members().push_back({&board,
                         new core::ObjectFunctor<Board>(&board, &Board::FireRemoveRandomBlocks),
                         new core::ObjectFunctor<Board>(&board, &Board::FireInsertRandomBombs)});
    Refresh();
}

void Leave(Board& board) {
    auto member = Find(&board);
    if (member == Members().end()) {
        return;
    }
    Withdraw(*member);
    Members().erase(member);
    if (Owner() == &board) {
        Owner() = nullptr;
    }
    Refresh();
}

void Refresh() {
    auto chosen = std::find_if(Members().rbegin(), Members().rend(),
                               [](const Member& member) { return !member.board->quiet; });
    Board* owner = chosen == Members().rend() ? nullptr : chosen->board;
    if (owner == Owner()) {
        return;
    }
    if (Owner() != nullptr) {
        Withdraw(*Find(Owner()));
    }
    Owner() = owner;
    if (owner != nullptr) {
        core::FunctorFactory* factory = core::FunctorFactory::Instance();
        factory->RegisterFunctor(kRemoveName, chosen->remove);
        factory->RegisterFunctor(kBombsName, chosen->bombs);
    }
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
