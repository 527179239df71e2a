#pragma once

#include "core/functor.h"

namespace audio {

// Sets the master volume to the shared value "$", where whoever runs the
// functor (a volume slider, say) leaves the new volume first.
class SetVolumeFunctor : public core::Functor {
public:
    void operator()() override;
};

}  // namespace audio
