#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace testsupport {

// Builds high-score file bytes: little-endian int32s and length-prefixed texts.
class ScoreFile {
public:
    ScoreFile& Int(int32_t value);
    ScoreFile& Text(const std::string& text);
    ScoreFile& Entry(const std::string& name, int32_t score, int32_t time = 1000);
    // Drops the last bytes, as a file cut short would.
    ScoreFile& Cut(size_t bytes);
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The texts a score row may show, in UTC, for a time taken while the clock
// read from before to after: each minute in that span.
std::vector<std::string> UtcRowTimes(std::time_t before, std::time_t after);

}  // namespace testsupport
