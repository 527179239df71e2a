/*
 * Registers the "progress_button" tag and ends the drawing of its picture by clearing the device's
 * alpha modulation.
 */
#include "gui/progress_button.h"

#include "gui/window_factory.h"
#include "render/irender.h"

namespace gui {

void ProgressButton::Register() {
    WindowFactory::Instance()->Register("progress_button", &CreateFromElement<ProgressButton>);
}

void ProgressButton::EndSteadyImage() {
    device->ClearAlphaModulation();
}

}  // namespace gui
