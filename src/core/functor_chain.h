#pragma once

#include <vector>

#include "core/functor.h"
#include "core/ptr.h"

namespace core {

// Runs its members in order. An empty member (an unknown name in a spec)
// logs a warning each time the chain runs; the others still run.
class FunctorChain : public Functor {
public:
    void Add(const ptr<Functor>& functor);
    void operator()() override;

private:
    std::vector<ptr<Functor>> functors_;
};

}  // namespace core
