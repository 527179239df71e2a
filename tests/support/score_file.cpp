/*
 * Builds high-score bytes one field at a time. Calls chain, so Entry is just a text, a score and a
 * time in that order.
 */
#include "support/score_file.h"

namespace testsupport {

// Writes the least significant byte first, so 258 gives bytes 02 01 00 00. Negative values keep
// their two's-complement bits.
ScoreFile& ScoreFile::Int(int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes_.push_back(static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff));
    }
    return *this;
}

ScoreFile& ScoreFile::Text(const std::string& text) {
    // The prefix is the byte count, not a character count.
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

std::vector<std::string> UtcRowTimes(std::time_t before, std::time_t after) {
    std::vector<std::string> texts;
    // Starts at the minute containing before. For example, before 125 and after 185 step through
    // 120 and 180, giving two texts.
    for (std::time_t minute = before - before % 60; minute <= after; minute += 60) {
        std::tm utc{};
        char text[32] = "";
        gmtime_r(&minute, &utc);
        std::strftime(text, sizeof(text), "%m/%d/%Y %H:%M", &utc);
        texts.push_back(text);
    }
    return texts;
}

}  // namespace testsupport
