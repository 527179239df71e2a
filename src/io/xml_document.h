#pragma once

#include <tinyxml.h>

#include <string>

#include "core/ptr.h"

namespace io {

// Reads a resource through the loader and parses it. The text ends at its
// first zero byte and loses every carriage return. Empty when the resource is
// missing; a parse failure is kept in the document's error flag and text for
// the caller to report.
core::ptr<TiXmlDocument> LoadXmlDocument(const std::string& name);

// Parses the text (up to its first zero byte) into the document, which every
// reader of XML does through here. A text nested deeper or with more
// attributes on an element than the limits of xml_bounds.h is not parsed: it
// is logged and left as the document's parse error, which each reader reports
// in its own words.
void ParseXmlDocument(TiXmlDocument& document, const std::string& text);

// Logs a document's parse failure as one line: the prefix, the document's
// name, " : " and the parser's error text. Returns whether there was one.
bool LogXmlParseError(const std::string& prefix, const TiXmlDocument& document);
// The same for a reader that calls every document it reads by one name: the
// prefix, that name, " : ", the parser's error text and, in parentheses, the
// document's own name, the file it came from.
bool LogXmlParseError(const std::string& prefix, const std::string& called,
                      const TiXmlDocument& document);

}  // namespace io
