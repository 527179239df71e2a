/*
 * Splits text into names at line feeds, dropping trailing carriage returns; ReadNameList first
 * reads the whole stream into that text.
 */
#include "io/name_list.h"

#include <algorithm>

#include "io/whole_stream.h"

namespace io {

std::vector<std::string> ParseNameList(const std::string& text) {
    const std::string::size_type end = std::min(text.find('\0'), text.size());
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (true) {
        // find gives npos once no line feed remains, so min makes the last line run to end; "a\nb"
        // yields "a", then "b".
        const std::string::size_type line_end = std::min(text.find('\n', start), end);
        std::string::size_type name_end = line_end;
        // Strips every trailing CR, so "a\r\r" gives "a", and stops at start so an empty line
        // stays empty.
        while (name_end > start && text[name_end - 1] == '\r') {
            --name_end;
        }
        names.push_back(text.substr(start, name_end - start));
        if (line_end == end) {
            return names;
        }
        start = line_end + 1;
    }
}

std::vector<std::string> ReadNameList(const core::ptr<IStream>& stream) {
    if (!stream) {
        return {};
    }
    return ParseNameList(ReadWholeStream(stream));
}

}  // namespace io
