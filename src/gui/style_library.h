#pragma once

#include <string>

#include "core/ptr.h"
#include "core/resource_cache.h"
#include "core/singleton.h"
#include "gui/button_style.h"

namespace gui {

// Button styles by the name of their file, each file read once and its
// style shared by every window that names it; a file that gave no style is
// not read again.
class StyleLibrary : public core::ResourceCache<ButtonStyle>,
                     public core::Singleton<StyleLibrary> {
protected:
    // Logs "Loading style " and the name; empty for a missing file, a parse
    // error (logged) or a document without a "style" element.
    core::ptr<ButtonStyle> Load(const std::string& name) override;

private:
    friend class core::Singleton<StyleLibrary>;
    StyleLibrary() = default;
    ~StyleLibrary() override = default;
};

}  // namespace gui
