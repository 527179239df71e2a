/*
 * Reads XML resources through the loader and parses them with TinyXML, checking them first with a
 * pass that measures nesting and attribute counts. LoadXmlDocument copies the stream into a
 * zero-terminated buffer, strips carriage returns and hands the text to ParseXmlDocument.
 * ParseXmlDocument pads the text, measures it, and then either parses it or records a parse error
 * without parsing. The two LogXmlParseError overloads turn that error into one log line for the
 * caller.
 */
#include "io/xml_document.h"

#include <tinyxml.h>

#include <vector>

#include "core/file_work.h"
#include "core/log.h"
#include "core/strings.h"
#include "io/loader.h"
#include "io/xml_bounds.h"

namespace io {

core::ptr<TiXmlDocument> LoadXmlDocument(const std::string& name) {
    core::ptr<IStream> stream = Loader::Instance()->Load(name);
    if (!stream) {
        return {};
    }
    // Screens, styles, effects and the rest are read whole and parsed before
    // anything of theirs runs: reading them is waiting on their file, however
    // slow the machine parses it.
    const core::FileWork reading;
    const int32_t size = stream->GetSize();
    // One byte more than the stream's size is kept zero, so the text is terminated even when the
    // read fills every byte. A size of zero or below gives a one-byte empty text.
    std::vector<char> bytes(size > 0 ? static_cast<size_t>(size) + 1 : 1, '\0');
    if (size > 0) {
        stream->Read(bytes.data(), static_cast<uint32_t>(size));
    }
    core::ptr<TiXmlDocument> document(new TiXmlDocument(name));
    ParseXmlDocument(*document, core::RemoveAll(bytes.data(), "\r"));
    return document;
}

void ParseXmlDocument(TiXmlDocument& document, const std::string& text) {
    // Built from c_str(), so anything after an embedded zero byte is dropped before the padding is
    // added. MeasureXml and the parser both rely on the kXmlEndPadding zeros that follow.
    std::string padded(text.c_str());
    padded.append(kXmlEndPadding, '\0');
    const XmlBounds bounds = MeasureXml(padded.c_str());
    if (bounds.excess.empty()) {
        document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        return;
    }
    core::Log::Instance()->Printf("XML %s refused: %s (line %d)", document.Value(),
                                  bounds.excess.c_str(), bounds.line);
    // Whatever an earlier parse left is dropped, so the document ends up holding no tree and only
    // the error set next.
    document.Clear();
    document.ClearError();
    // The bounds only tell which limit was passed. A depth above kMaxXmlDepth (say 300) is
    // reported as an element parse error; otherwise the attribute limit was hit and an attribute
    // error is reported.
    const bool deep = bounds.depth > kMaxXmlDepth;
    document.SetError(
        deep ? TiXmlBase::TIXML_ERROR_PARSING_ELEMENT : TiXmlBase::TIXML_ERROR_READING_ATTRIBUTES,
        nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
}

bool LogXmlParseError(const std::string& prefix, const TiXmlDocument& document) {
    if (!document.Error()) {
        return false;
    }
    core::Log::Instance()->Write(prefix + document.ValueStr() + " : " + document.ErrorDesc());
    return true;
}

bool LogXmlParseError(const std::string& prefix, const std::string& called,
                      const TiXmlDocument& document) {
    if (!document.Error()) {
        return false;
    }
    // With prefix "Load ", called "menu" and a document named a.xml, this writes "Load menu : "
    // followed by the error text and " (a.xml)".
    core::Log::Instance()->Write(prefix + called + " : " + document.ErrorDesc() + " (" +
                                 document.ValueStr() + ")");
    return true;
}

}  // namespace io
