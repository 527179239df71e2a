/*
 * Checks the memory parser against fixed texts in the kernel's meminfo layout, and checks the
 * shape of the OS and memory lines read from the running system.
 */
#include "os/system_info.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SystemInfoTest, ReadsTotalAndAvailableMemory) {
    struct Case {
        const char* name;
        const char* text;
        uint64_t total;
        uint64_t available;
    };
    // MemAvailable wins when present and MemFree stands in when it is absent, in any line order. A
    // line whose number is missing or unreadable is skipped, so the later "MemTotal: 5 kB" counts
    // and the empty "MemFree:" leaves available at 0.
    const Case cases[] = {
        {"current kernel",
         "MemTotal:       16318480 kB\nMemFree:         1200000 kB\n"
         "MemAvailable:    9876543 kB\nBuffers:          100 kB\n",
         16318480, 9876543},
        {"kernel without MemAvailable", "MemTotal: 2048 kB\nMemFree: 512 kB\n", 2048, 512},
        {"available listed before free", "MemAvailable: 7 kB\nMemFree: 3 kB\nMemTotal: 9 kB\n", 9,
         7},
        {"damaged lines are skipped", "MemTotal: lots\nMemFree:\n\ngarbage\nMemTotal: 5 kB\n", 5,
         0},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        // Names the failing case in the report, since all cases share one loop.
        SCOPED_TRACE(c.name);
        const os::MemoryFigures figures = os::ParseMemInfo(c.text);
        EXPECT_EQ(figures.total_kib, c.total);
        EXPECT_EQ(figures.available_kib, c.available);
    }
}

TEST(SystemInfoTest, LinesHaveTheirFixedShape) {
    EXPECT_EQ(os::OsVersionLine().rfind("OS: Linux ", 0), 0u);
    const std::string memory = os::MemoryLine();
    EXPECT_EQ(memory.rfind("Memory: ", 0), 0u);
    EXPECT_NE(memory.find("K total, "), std::string::npos);
    // The prefix check above guarantees at least 8 characters, so taking the last 7 ("K free\n")
    // cannot start before the string.
    EXPECT_EQ(memory.substr(memory.size() - 7), "K free\n");
    // A zero total would mean the running system's figures were not read.
    EXPECT_EQ(memory.find("Memory: 0K"), std::string::npos);
}

}  // namespace
