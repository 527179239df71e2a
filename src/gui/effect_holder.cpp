/*
 * Hosts an effect read from the same element as the window. The constructor centres it in the
 * window's rect and starts it once. Update advances it every frame, and Draw shows it only while
 * the renderer's level of detail lies between lod and max_lod inclusive.
 */
#include "gui/effect_holder.h"

#include "effects/effect.h"
#include "gui/window_factory.h"
#include "render/render.h"

namespace gui {

EffectHolder::EffectHolder(const TiXmlElement* element)
    : DrawableWindow(element), effect(effects::Effect::FromElement(element)) {
    effect->SetPosition(
        math::Vector2((rect.left + rect.right) / 2.0f, (rect.top + rect.bottom) / 2.0f));
    effect->Start(false);
}

EffectHolder::~EffectHolder() = default;

void EffectHolder::Register() {
    WindowFactory::Instance()->Register("effect", &CreateFromElement<EffectHolder>);
}

void EffectHolder::Update() {
    if (effect) {
        effect->Update();
    }
}

void EffectHolder::Draw() {
    const auto level = static_cast<uint32_t>(render::Render::Instance()->GetLod());
    // For example, with lod 1 and max_lod 2, levels 1 and 2 draw and level 3 does not.
    if (effect && level >= lod && level <= max_lod) {
        effect->Draw();
    }
}

}  // namespace gui
