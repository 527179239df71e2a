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
    const core::ptr<io::IStream> bytes = io::Loader::Instance()->Load(folder + name);
    if (!bytes) {
        core::Log::Instance()->Printf("Error: Can't open sample %s", (folder + name).c_str());
    }
    return Device::Instance()->LoadSample(bytes);
}

}  // namespace audio
