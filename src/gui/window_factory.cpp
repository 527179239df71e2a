/*
 * Maps element tags to creators and builds windows through them, putting each new window in a
 * handle.
 */
#include "gui/window_factory.h"

#include <tinyxml.h>

#include "gui/window.h"

namespace gui {

void WindowFactory::Register(const std::string& tag, Creator creator) {
    creators_[tag] = creator;
}

core::ptr<Window> WindowFactory::Create(const TiXmlElement* element) const {
    auto found = creators_.find(element->ValueStr());
    if (found == creators_.end()) {
        return {};
    }
    return core::ptr<Window>(found->second(element));
}

}  // namespace gui
