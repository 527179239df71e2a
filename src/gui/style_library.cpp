/*
 * Supplies the cache's loader for button styles: it reads the named XML file through the document
 * cache and builds a ButtonStyle from its "style" element.
 */
#include "gui/style_library.h"

#include <tinyxml.h>

#include "core/log.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"

namespace gui {

core::ptr<ButtonStyle> StyleLibrary::Load(const std::string& name) {
    core::Log::Instance()->Write("Loading style " + name);
    core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
    if (!document || io::LogXmlParseError("Error loading style: ", *document)) {
        return {};
    }
    const TiXmlElement* element = document->FirstChildElement("style");
    return element == nullptr ? core::ptr<ButtonStyle>() : ButtonStyle::FromElement(element);
}

}  // namespace gui
