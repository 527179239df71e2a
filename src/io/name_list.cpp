#include "io/name_list.h"

#include <algorithm>

namespace io {

std::vector<std::string> ParseNameList(const std::string& text) {
    const std::string::size_type end = std::min(text.find('\0'), text.size());
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (start < end) {
        std::string::size_type line_end = std::min(text.find('\n', start), end);
        std::string::size_type name_end = line_end;
        if (name_end > start && text[name_end - 1] == '\r') {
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
    if (!stream) {
        return {};
    }
    std::string text(static_cast<size_t>(std::max(stream->GetSize(), 0)), '\0');
    stream->Seek(0);
    text.resize(static_cast<size_t>(
        std::max(stream->Read(text.data(), static_cast<uint32_t>(text.size())), 0)));
    return ParseNameList(text);
}

}  // namespace io
