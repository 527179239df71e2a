/*
 * Fills the cache through LoadXmlDocument, whose empty result marks a missing resource.
 */
#include "io/xml_document_cache.h"

#include <tinyxml.h>

#include "io/xml_document.h"

namespace io {

core::ptr<TiXmlDocument> XmlDocumentCache::Load(const std::string& name) {
    return LoadXmlDocument(name);
}

}  // namespace io
