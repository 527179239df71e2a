#pragma once

#include <string>

namespace core {

// Walks the parts of a text between occurrences of a delimiter, empty parts
// included: n delimiters give n + 1 parts, an empty text one empty part. The
// text is not copied and must outlive the tokenizer.
class Tokenizer {
public:
    class Iterator {
    public:
        // The current part; empty once past the end.
        std::string Get() const;
        void Next();
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const;

    private:
        friend class Tokenizer;
        Iterator(const Tokenizer* owner, std::string::size_type position);

        const Tokenizer* owner_;
        // Where the current part begins; npos is the end.
        std::string::size_type position_;
    };

    Tokenizer(const std::string& text, std::string delimiter);
    // A temporary text would be gone before the first part is read.
    Tokenizer(const std::string&& text, std::string delimiter) = delete;

    Iterator Begin() const;
    Iterator End() const;

private:
    // An empty delimiter is never found, so the whole text is one part.
    std::string::size_type FindDelimiter(std::string::size_type from) const;

    const std::string* text_;
    std::string delimiter_;
};

}  // namespace core
