/*
 * Sends a preload name to one cache chosen by its last four characters. For example, "menu.xml"
 * goes to the document cache, while ".ogg", exactly four characters long, goes to the texture
 * cache.
 */
#include "app/preload_resource.h"

#include "audio/sample_cache.h"
#include "io/xml_document_cache.h"
#include "render/texture_manager.h"

namespace app {

void PreloadResource(const std::string& name) {
    const std::string suffix = name.size() > 4 ? name.substr(name.size() - 4) : std::string();
    if (suffix == ".xml") {
        io::XmlDocumentCache::Instance()->Get(name);
    } else if (suffix == ".ogg") {
        audio::SampleCache::Instance()->Get(name);
    } else {
        render::TextureManager::Instance()->Get(name);
    }
}

}  // namespace app
