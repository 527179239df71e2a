#pragma once

#include <cstdint>
#include <string>

// Builds "users.dat" content byte by byte, so tests state exactly what lies on disk.
namespace users_dat {

inline std::string Int(int64_t value) {
    uint32_t word = static_cast<uint32_t>(value);
    return {static_cast<char>(word), static_cast<char>(word >> 8), static_cast<char>(word >> 16),
            static_cast<char>(word >> 24)};
}

inline std::string Str(const std::string& text) {
    return Int(static_cast<int64_t>(text.size())) + text;
}

// A user record with no options.
inline std::string Bare(const std::string& name) {
    return Str(name) + Int(0);
}

}  // namespace users_dat
