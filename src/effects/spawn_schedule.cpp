/*
 * Reads and advances a spawner's pacing. Read lays attributes over the defaults, Restart zeroes
 * the cycle count and starts a fresh timer, and FinishCycle counts one cycle and says whether more
 * remain.
 */
#include "effects/spawn_schedule.h"

#include <tinyxml.h>

#include "core/text_convert.h"
#include "effects/effect_count.h"

namespace effects {

namespace {

// Each copy is a whole effect tree of its own.
constexpr uint32_t kMaxCopiesPerCycle = 1000;

void ReadUInt(const TiXmlElement* element, const char* name, uint32_t& value) {
    if (const char* text = element->Attribute(name)) {
        value = core::ParseUInt(text);
    }
}

}  // namespace

void SpawnSchedule::Read(const TiXmlElement* element) {
    if (const char* text = element->Attribute("loop")) {
        loop = core::ParseBool(text);
    }
    ReadUInt(element, "period", period);
    count = ReadCount(*element, "count", count, kMaxCopiesPerCycle);
    ReadUInt(element, "cycles_count", cycles_count);
}

void SpawnSchedule::Restart() {
    cycle = 0;
    // Rebuilt here, so a period read after construction takes effect.
    timer = core::IntervalTimer(period);
    timer.Restart();
}

bool SpawnSchedule::FinishCycle() {
    ++cycle;
    // With cycles_count 3, the calls return true, true, false.
    return loop || cycle < cycles_count;
}

}  // namespace effects
