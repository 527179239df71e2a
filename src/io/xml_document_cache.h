#pragma once

#include <tinyxml.h>

#include <string>

#include "core/resource_cache.h"
#include "core/singleton.h"

namespace io {

// Parsed XML documents by resource name, each read and parsed once. Missing
// resources and documents that failed to parse are kept like any other.
class XmlDocumentCache : public core::ResourceCache<TiXmlDocument>,
                         public core::Singleton<XmlDocumentCache> {
protected:
    core::ptr<TiXmlDocument> Load(const std::string& name) override;

private:
    friend class core::Singleton<XmlDocumentCache>;
    XmlDocumentCache() = default;
    ~XmlDocumentCache() override = default;
};

}  // namespace io
