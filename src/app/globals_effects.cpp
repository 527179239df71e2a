/*
 * Script body that stops the effect following the mouse and ignores its arguments.
 */
#include "app/global_bodies.h"

#include "effects/effect_layer.h"

namespace app::globals {

VALUE StopMouseEffect(const VALUE*) {
    effects::EffectLayer::Instance()->StopMouseEffect();
    return Qnil;
}

}  // namespace app::globals
