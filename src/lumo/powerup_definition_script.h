#pragma once

namespace lumo {

// Defines the script class PowerupDefinition, through which scripts look up
// power-up kinds. Without a running interpreter on this thread nothing is
// defined (logged), so the table can be used where no scripts run.
void DefinePowerupDefinitionClass();

}  // namespace lumo
