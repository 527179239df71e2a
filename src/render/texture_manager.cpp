/*
 * Supplies the cache's single-load step and two helpers. Load maps a name through the localization
 * table, logs it, opens it through the loader and hands the stream to the installed render device.
 * LoadExceptions registers every name from a list file. WriteStats writes out each cached
 * texture's dimensions and byte size.
 */
#include "render/texture_manager.h"

#include "core/log.h"
#include "core/text_convert.h"
#include "i18n/localization.h"
#include "io/file.h"
#include "io/loader.h"
#include "io/name_list.h"
#include "render/render.h"

namespace render {

core::ptr<ITexture> TextureManager::Load(const std::string& name) {
    const std::string path = core::Localization::Instance()->MapTexture(name);
    core::Log::Instance()->Write("Loading texture " + path);
    const core::ptr<io::IStream> stream = io::Loader::Instance()->Load(path);
    IRender* device = Render::Instance()->GetImplementation();
    // Without an installed device no texture is made, and the cache receives an empty pointer.
    if (device == nullptr) {
        return core::ptr<ITexture>();
    }
    return core::ptr<ITexture>(device->LoadTexture(stream));
}

void TextureManager::LoadExceptions() {
    for (const std::string& name :
         io::ReadNameList(io::Loader::Instance()->Load("data/txexceptions"))) {
        AddException(name);
    }
}

void TextureManager::WriteStats() {
    io::File file("txstat.txt", io::File::kWrite);
    if (!file.IsOpen()) {
        return;
    }
    // A 64-bit total keeps the sum of per-texture sizes from overflowing; a 256x256 texture at 4
    // bytes per texel adds 262144.
    int64_t total = 0;
    for (const auto& [name, texture] : Items()) {
        // Entries whose load produced no texture are skipped, so they add no line and nothing to
        // the total.
        if (!texture) {
            continue;
        }
        const std::string line = name + "\t" + core::IntToString(texture->GetWidth()) + "x" +
                                 core::IntToString(texture->GetHeight()) + "@" +
                                 core::IntToString(texture->GetDepth()) + "\t" +
                                 core::IntToString(texture->GetSizeInBytes()) + "\r\n";
        file.Write(line.data(), static_cast<uint32_t>(line.size()));
        total += texture->GetSizeInBytes();
    }
    const std::string closing = "Total: " + std::to_string(total) + " bytes\r\n";
    file.Write(closing.data(), static_cast<uint32_t>(closing.size()));
}

}  // namespace render
