/*
 * Loads one font for the font cache. The name goes through the language's font mapping, gets the
 * folder prefix and is opened through the loader.
 */
#include "render/font_manager.h"

#include "core/log.h"
#include "i18n/localization.h"
#include "io/loader.h"
#include "render/font_bmf.h"

namespace render {

namespace {

bool EndsWithXml(const std::string& name) {
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".xml") == 0;
}

}  // namespace

core::ptr<IFont> FontManager::Load(const std::string& name) {
    const std::string mapped = core::Localization::Instance()->MapFont(name);
    core::Log::Instance()->Write("Loading font " + mapped);
    const core::ptr<io::IStream> stream = io::Loader::Instance()->Load(folder_ + mapped);
    // The stream is opened and the name logged before this check, so a name that does not end in
    // ".xml" is still loaded, then dropped for an empty font.
    if (!EndsWithXml(mapped)) {
        return core::ptr<IFont>();
    }
    return core::ptr<IFont>(new FontBMF(stream));
}

}  // namespace render
