#pragma once

#include <cstddef>
#include <vector>

#include "core/observer.h"

namespace core {

// Observers in subscription order, not owned; one observer may stand in the
// list several times. An observer may add or remove observers, itself
// included, while the list notifies: a removed one is not called again, an
// added one is reached in the same pass.
class ObserverList {
public:
    void Add(Observer* observer);
    // Drops the first occurrence; nothing when absent.
    void Remove(Observer* observer);
    void NotifyAll();

private:
    void DropRemoved();

    // Removed entries become null while a pass runs, so the indices of a pass
    // in progress stay valid; they are dropped when the outermost pass ends.
    std::vector<Observer*> observers_;
    int passes_running_ = 0;
    bool has_removed_ = false;
};

}  // namespace core
