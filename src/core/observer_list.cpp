#include "core/observer_list.h"

#include <algorithm>

namespace core {

void ObserverList::Add(Observer* observer) {
    observers_.push_back(observer);
}

void ObserverList::Remove(Observer* observer) {
    auto found = std::find(observers_.begin(), observers_.end(), observer);
    if (observer == nullptr || found == observers_.end()) {
        return;
    }
    if (passes_running_ > 0) {
        *found = nullptr;
        has_removed_ = true;
    } else {
        observers_.erase(found);
    }
}

void ObserverList::NotifyAll() {
    // Counts the passes in progress even when an observer throws.
    struct PassGuard {
        explicit PassGuard(ObserverList& list) : list(list) { ++list.passes_running_; }
        ~PassGuard() {
            if (--list.passes_running_ == 0) {
                list.DropRemoved();
            }
        }
        ObserverList& list;
    } guard(*this);

    // The size is read on every step: observers added by a handler are called too.
    for (size_t i = 0; i < observers_.size(); ++i) {
        if (Observer* observer = observers_[i]) {
            observer->OnValueChanged();
        }
    }
}

void ObserverList::DropRemoved() {
    if (has_removed_) {
        observers_.erase(std::remove(observers_.begin(), observers_.end(), nullptr),
                         observers_.end());
        has_removed_ = false;
    }
}

}  // namespace core
