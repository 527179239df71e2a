/*
 * Reads resources into parser documents and reports their parse failures. LoadXmlDocument copies
 * the loader's bytes into a zero-terminated buffer, drops carriage returns and parses the text.
 * Any failure stays on the document, where LogXmlParseError finds it.
 */
#include "xml/xml_document.h"

#include <tinyxml.h>

#include <vector>

#include "core/log.h"
#include "core/strings.h"
#include "io/loader.h"

namespace io {

core::ptr<TiXmlDocument> LoadXmlDocument(const std::string& name) {
    core::ptr<IStream> stream = Loader::Instance()->Load(name);
    if (!stream) {
        return {};
    }
    const int32_t size = stream->GetSize();
    // One byte more than the stream's size keeps a terminator after the text. A size of zero or
    // less gives a one-byte buffer holding only that terminator, so the parser gets empty text.
    std::vector<char> bytes(size > 0 ? static_cast<size_t>(size) + 1 : 1, '\0');
    if (size > 0) {
        stream->Read(bytes.data(), static_cast<uint32_t>(size));
    }
    const std::string text = core::RemoveAll(bytes.data(), "\r");

    // The document takes the resource's name, which LogXmlParseError reads back through ValueStr.
    core::ptr<TiXmlDocument> document(new TiXmlDocument(name));
    document->Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return document;
}

bool LogXmlParseError(const std::string& prefix, const TiXmlDocument& document) {
    if (!document.Error()) {
        return false;
    }
    core::Log::Instance()->Write(prefix + document.ValueStr() + " : " + document.ErrorDesc());
    return true;
}

}  // namespace io
