#pragma once

#include <string>

#include "core/ptr.h"
#include "core/resource_cache.h"
#include "core/singleton.h"
#include "render/itexture.h"

namespace render {

// Textures by name (a path in the game's data), each decoded and packed into
// a texture page once and shared afterwards: Get looks in the cache first.
// Names in the exception set are loaded anew on every request.
class TextureManager : public core::ResourceCache<ITexture>,
                       public core::Singleton<TextureManager> {
public:
    // One load, past the cache: the language's replacement name is loaded
    // through the resource loader onto the installed device. Empty when the
    // file is missing or no image.
    core::ptr<ITexture> Load(const std::string& name) override;
    // Adds every name of the list "data/txexceptions" to the exception set;
    // nothing when the file is missing.
    void LoadExceptions();
    // Writes "txstat.txt" in the working folder: every kept texture's name,
    // size and bytes, then the total.
    void WriteStats();

private:
    friend class core::Singleton<TextureManager>;
    TextureManager() = default;
    ~TextureManager() override = default;
};

}  // namespace render
