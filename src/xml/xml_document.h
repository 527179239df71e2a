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

// Logs a document's parse failure as one line: the prefix, the document's
// name, " : " and the parser's error text. Returns whether there was one.
bool LogXmlParseError(const std::string& prefix, const TiXmlDocument& document);

}  // namespace io
