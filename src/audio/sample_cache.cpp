/*
 * Loads one cached sample by putting the cache's folder before the name and handing the loader's
 * bytes to the audio device.
 */
#include "audio/sample_cache.h"

#include "audio/device.h"
#include "core/log.h"
#include "io/loader.h"

namespace audio {

core::ptr<ISample> SampleCache::Load(const std::string& name) {
    return LoadSample(folder_, name);
}

core::ptr<ISample> LoadSample(const std::string& folder, const std::string& name) {
    core::Log::Instance()->Write("Loading sample " + name);
    return Device::Instance()->LoadSample(io::Loader::Instance()->Load(folder + name));
}

}  // namespace audio
