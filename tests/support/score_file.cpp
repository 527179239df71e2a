#include "support/score_file.h"

namespace testsupport {

ScoreFile& ScoreFile::Int(int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes_.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff));
    }
    return *this;
}

ScoreFile& ScoreFile::Text(const std::string& text) {
    Int(static_cast<int32_t>(text.size()));
    bytes_ += text;
    return *this;
}

ScoreFile& ScoreFile::Entry(const std::string& name, int32_t score, int32_t time) {
    return Text(name).Int(score).Int(time);
}

ScoreFile& ScoreFile::Cut(size_t bytes) {
    bytes_.resize(bytes_.size() - bytes);
    return *this;
}

}  // namespace testsupport
