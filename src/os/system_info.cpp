/*
 * Formats the kernel name and memory figures as log lines, parsing /proc/meminfo text into total
 * and available kibibytes.
 */
#include "os/system_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace os {

std::string OsVersionLine() {
    utsname names;
    if (uname(&names) != 0) {
        return "OS: unknown";
    }
    return std::string("OS: ") + names.sysname + " " + names.release;
}

MemoryFigures ParseMemInfo(const std::string& text) {
    MemoryFigures figures;
    uint64_t free_kib = 0;
    bool has_available = false;
    std::istringstream lines(text);
    std::string name;
    uint64_t value = 0;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        // Each line is read as a name and a number: "MemTotal: 16318060 kB" gives "MemTotal:" and
        // 16318060, and the unit is not read.
        if (!(fields >> name >> value)) {
            continue;
        }
        if (name == "MemTotal:") {
            figures.total_kib = value;
        } else if (name == "MemAvailable:") {
            figures.available_kib = value;
            has_available = true;
        } else if (name == "MemFree:") {
            free_kib = value;
        }
    }
    // MemFree is used only when no MemAvailable line came, whatever order the lines were in.
    if (!has_available) {
        figures.available_kib = free_kib;
    }
    return figures;
}

std::string MemoryLine() {
    std::ifstream file("/proc/meminfo");
    std::stringstream text;
    text << file.rdbuf();
    const MemoryFigures figures = ParseMemInfo(text.str());
    return "Memory: " + std::to_string(figures.total_kib) + "K total, " +
           std::to_string(figures.available_kib) + "K free\n";
}

}  // namespace os
