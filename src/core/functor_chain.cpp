/*
 * Appends handles to a vector. When run, it walks them in insertion order, calling each non-null
 * handle and logging once for each null one.
 */
#include "core/functor_chain.h"

#include "core/log.h"

namespace core {

void FunctorChain::Add(const ptr<Functor>& functor) {
    functors_.push_back(functor);
}

void FunctorChain::operator()() {
    for (const ptr<Functor>& functor : functors_) {
        if (functor) {
            (*functor)();
        } else {
            Log::Instance()->Printf("Warning: invalid functor in FunctorChain()");
        }
    }
}

}  // namespace core
