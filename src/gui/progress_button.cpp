#include "gui/progress_button.h"

#include "gui/window_factory.h"

namespace gui {

void ProgressButton::Register() {
    WindowFactory::Instance()->Register("progress_button", &CreateFromElement<ProgressButton>);
}

}  // namespace gui
