#pragma once

#include <string>

#include "core/ptr.h"
#include "core/resource_cache.h"
#include "core/singleton.h"
#include "render/ifont.h"

namespace render {

// Fonts by name, each font file read once and shared: Get looks in the cache
// first. A missing ".xml" font is kept as an empty font, so it is not looked
// for again.
class FontManager : public core::ResourceCache<IFont>, public core::Singleton<FontManager> {
public:
    // Prefix of every font file name; start-up sets "data/fonts/".
    void SetFolder(const std::string& folder) { folder_ = folder; }

    // One load, past the cache: the language's replacement name is read from
    // the folder as a bitmap font when it ends in ".xml"; empty otherwise.
    core::ptr<IFont> Load(const std::string& name) override;

private:
    friend class core::Singleton<FontManager>;
    FontManager() = default;
    ~FontManager() override = default;

    std::string folder_;
};

}  // namespace render
