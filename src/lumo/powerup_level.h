#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "core/options.h"

class TiXmlElement;

namespace lumo {

// The price of a level whose price in the file does not fit 32 bits: no
// balance pays it, and no sale refunds it.
constexpr uint32_t kUnbuyablePrice = std::numeric_limits<uint32_t>::max();

// The charging time of a level without times of its own, and of a level the
// definition lacks: a second.
constexpr uint32_t kDefaultFillingTime = 1000;

// One level of a power-up kind: its price in tokens, the options the board
// reads when it fires the power-up at this level, and its charging times.
class PowerupLevel {
public:
    PowerupLevel() = default;
    explicit PowerupLevel(const TiXmlElement& element);

    uint32_t GetPrice() const { return price_; }
    const core::Options& GetOptions() const { return options_; }
    // Milliseconds this level takes to charge for an owner whose bought level
    // is this level plus index; the last time serves every higher index.
    uint32_t GetFillingTime(uint32_t index) const;

private:
    core::Options options_;
    uint32_t price_ = 0;
    std::vector<uint32_t> filling_times_;
};

}  // namespace lumo
