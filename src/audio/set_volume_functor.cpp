/*
 * Passes the context's "$" value, read as a float, to the device as master volume.
 */
#include "audio/set_volume_functor.h"

#include "audio/device.h"
#include "core/context.h"

namespace audio {

void SetVolumeFunctor::operator()() {
    Device::Instance()->SetVolume(core::Context::Instance()->Get("$").AsFloat());
}

}  // namespace audio
