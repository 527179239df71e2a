#pragma once

#include <string>

#include "audio/idevice.h"
#include "core/resource_cache.h"
#include "core/singleton.h"

namespace audio {

// Loaded samples by the name asked for, so each sample file is read once;
// a sample that could not be loaded is kept too (it plays nothing).
class SampleCache : public core::ResourceCache<ISample>, public core::Singleton<SampleCache> {
public:
    // Put before every name when loading.
    void SetFolder(const std::string& folder) { folder_ = folder; }

protected:
    core::ptr<ISample> Load(const std::string& name) override;

private:
    friend class core::Singleton<SampleCache>;
    SampleCache() = default;
    ~SampleCache() override = default;

    std::string folder_;
};

// Logs "Loading sample " and the name, then makes a sample of the file
// folder + name through the audio front end; a file that is missing or no
// sound gives a sample that plays nothing, and nothing more is logged.
core::ptr<ISample> LoadSample(const std::string& folder, const std::string& name);

}  // namespace audio
