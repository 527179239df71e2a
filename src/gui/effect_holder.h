#pragma once

#include "core/ptr.h"
#include "gui/drawable_window.h"

namespace effects {
class Effect;
}

namespace gui {

// An effect tree placed on a screen: the window's element, read again as
// an effect, starts once at the centre of the window when it is built and
// then runs with the window tree, in its parent's coordinates. It takes no
// input and has no children.
class EffectHolder : public DrawableWindow {
public:
    explicit EffectHolder(const TiXmlElement* element);
    ~EffectHolder() override;
    // The tag "effect".
    static void Register();

    // The effect alone: no children, no "on_update", no state switch.
    void Update() override;
    // The effect alone, within the window's level of detail but without
    // the window's own transform, clipping or alpha.
    void Draw() override;

    core::ptr<effects::Effect> effect;
};

}  // namespace gui
