#pragma once

#include <cstdint>
#include <string>

namespace os {

// "OS: " followed by the kernel's name and release.
std::string OsVersionLine();

struct MemoryFigures {
    uint64_t total_kib = 0;
    uint64_t available_kib = 0;
};

// Reads the figures from the text of /proc/meminfo. Memory that the kernel can
// hand out without swapping counts as available; kernels too old to report it
// give their free memory instead. Missing figures stay 0.
MemoryFigures ParseMemInfo(const std::string& text);

// "Memory: <total>K total, <available>K free" and a line feed, from
// /proc/meminfo (zeros when it cannot be read).
std::string MemoryLine();

}  // namespace os
