#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "core/singleton.h"
#include "lumo/powerup_definition.h"

namespace lumo {

// The power-up kinds of the game by name, read once at start-up.
class PowerupTable : public core::Singleton<PowerupTable> {
public:
    // Also defines the script class PowerupDefinition when the interpreter
    // is running, as it is by the time the game first uses the table.
    PowerupTable();

    // Adds the file's kinds; a kind read again replaces the earlier one. A
    // missing or damaged file is logged and adds nothing.
    void Load(const std::string& name);

    // Empty when no kind has exactly that name.
    core::ptr<PowerupDefinition> Find(const std::string& name) const;
    // In byte order.
    std::vector<std::string> GetNames() const;

private:
    std::map<std::string, core::ptr<PowerupDefinition>> definitions_;
};

}  // namespace lumo
