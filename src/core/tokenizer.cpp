/*
 * Each iterator is a position into the borrowed text where a part begins, with npos as the end.
 * Get and Next each search for the delimiter again from that position.
 */
#include "core/tokenizer.h"

#include <utility>

namespace core {

Tokenizer::Tokenizer(const std::string& text, std::string delimiter)
    : text_(&text), delimiter_(std::move(delimiter)) {}

Tokenizer::Iterator Tokenizer::Begin() const {
    return Iterator(this, 0);
}
Tokenizer::Iterator Tokenizer::End() const {
    return Iterator(this, std::string::npos);
}

std::string::size_type Tokenizer::FindDelimiter(std::string::size_type from) const {
    if (delimiter_.empty()) {
        return std::string::npos;
    }
    return text_->find(delimiter_, from);
}

Tokenizer::Iterator::Iterator(const Tokenizer* owner, std::string::size_type position)
    : owner_(owner), position_(position) {}

std::string Tokenizer::Iterator::Get() const {
    const std::string& text = *owner_->text_;
    if (position_ > text.size()) {
        return std::string();
    }
    // With no delimiter after the position, the part runs to the end of the text; in "a," the
    // second part begins at the end and reads empty.
    const std::string::size_type found = owner_->FindDelimiter(position_);
    const std::string::size_type length =
        found == std::string::npos ? std::string::npos : found - position_;
    return text.substr(position_, length);
}

void Tokenizer::Iterator::Next() {
    if (position_ == std::string::npos) {
        return;
    }
    const std::string::size_type found = owner_->FindDelimiter(position_);
    // Moves past the delimiter: in "a,,b" the positions go 0, 2, 3, then npos.
    position_ = found == std::string::npos ? std::string::npos : found + owner_->delimiter_.size();
}

bool Tokenizer::Iterator::operator==(const Iterator& other) const {
    // The owner is compared too, so iterators of two different tokenizers never match.
    return owner_ == other.owner_ && position_ == other.position_;
}

bool Tokenizer::Iterator::operator!=(const Iterator& other) const {
    return !(*this == other);
}

}  // namespace core
