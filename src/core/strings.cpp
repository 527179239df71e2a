/*
 * Splitting and removal walk the text's parts with Tokenizer; Trim uses plain searches for the
 * blank.
 */
#include "core/strings.h"

#include "core/tokenizer.h"

namespace core {

std::vector<std::string> SplitString(const std::string& text, const std::string& delimiter,
                                     std::uint32_t min_count) {
    std::vector<std::string> parts;
    const Tokenizer tokenizer(text, delimiter);
    for (auto it = tokenizer.Begin(); it != tokenizer.End(); it.Next()) {
        parts.push_back(it.Get());
    }
    // The list only grows: SplitString("a,b", ",", 4) gives "a", "b", "", "".
    if (parts.size() < min_count) {
        parts.resize(min_count);
    }
    return parts;
}

std::vector<Value> SplitValues(const std::string& text, const std::string& delimiter,
                               std::uint32_t min_count) {
    std::vector<Value> values;
    for (const std::string& part : SplitString(text, delimiter, min_count)) {
        // Each part becomes a STRING Value through the std::string constructor.
        values.emplace_back(part);
    }
    return values;
}

std::string RemoveAll(const std::string& text, const std::string& substring) {
    std::string joined;
    const Tokenizer tokenizer(text, substring);
    // Joining the parts drops each delimiter: "aaa" without "aa" gives "a", and an empty substring
    // leaves the text unchanged.
    for (auto it = tokenizer.Begin(); it != tokenizer.End(); it.Next()) {
        joined += it.Get();
    }
    return joined;
}

std::string Trim(const std::string& text) {
    const std::string::size_type first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return std::string();
    }
    const std::string::size_type last = text.find_last_not_of(' ');
    // last is at least first here, because a non-blank was found.
    return text.substr(first, last - first + 1);
}

}  // namespace core
