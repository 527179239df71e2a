#include "io/name_list.h"

#include <algorithm>

#include "io/whole_stream.h"

namespace io {

std::vector<std::string> ParseNameList(const std::string& text) {
    const std::string::size_type end = std::min(text.find('\0'), text.size());
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (start < end) {
        std::string::size_type line_end = std::min(text.find('\n', start), end);
        std::string::size_type name_end = line_end;
        while (name_end > start && text[name_end - 1] == '\r') {
            --name_end;
        }
        if (name_end > start) {
            names.push_back(text.substr(start, name_end - start));
        }
        start = line_end + 1;
    }
    return names;
}

std::vector<std::string> ReadNameList(const core::ptr<IStream>& stream) {
    return ParseNameList(ReadWholeStream(stream));
}

}  // namespace io
