/*
 * Implements one sprite state: a frame animation, an optional keyframe transform, and optional
 * effects drawn under and over the frame. Draw starts the effects on the first draw while they are
 * not hidden. It then draws the under effect, the frame with the transform applied about the
 * rectangle's centre, and the over effect. DrawEffect places and updates an effect on each draw.
 */
#include "effects/sprite_state.h"

#include <tinyxml.h>

#include <algorithm>

#include "core/clock.h"
#include "core/text_convert.h"
#include "math/color.h"
#include "math/matrix4.h"
#include "render/irender.h"
#include "render/render.h"

namespace game {

Sprite::State::State(const TiXmlElement* element) : animation_(element) {
    if (const char* name = element->Attribute("name")) {
        name_ = name;
    }
    if (const char* is_default = element->Attribute("default")) {
        is_default_ = core::ParseBool(is_default);
    }
    if (const TiXmlElement* affine = element->FirstChildElement("affine")) {
        affine_ = new render::KeyframeAnimation(affine);
    }
    if (const TiXmlElement* under = element->FirstChildElement("under_effect")) {
        under_effect_ = effects::Effect::FromElement(under);
    }
    if (const TiXmlElement* over = element->FirstChildElement("over_effect")) {
        over_effect_ = effects::Effect::FromElement(over);
    }
}

Sprite::State* Sprite::State::Clone() const {
    State* copy = new State();
    copy->name_ = name_;
    copy->animation_ = animation_;
    // The keyframe transform is shared with the copy, while the effects below are cloned, so each
    // copy runs effects of its own.
    copy->affine_ = affine_;
    copy->is_default_ = is_default_;
    if (under_effect_) {
        copy->under_effect_ = under_effect_->Clone();
    }
    if (over_effect_) {
        copy->over_effect_ = over_effect_->Clone();
    }
    copy->effects_hidden_ = effects_hidden_;
    return copy;
}

bool Sprite::State::IsLooping() const {
    // With a transform present, its looping alone decides, whatever the frames do.
    return affine_ ? affine_->IsLooping() : animation_.IsLooping();
}

uint32_t Sprite::State::GetLength() const {
    const uint32_t affine_length = affine_ ? affine_->GetLength() : 0;
    // The longer part decides when a state that does not loop ends: frames of 400 and a transform
    // of 700 give 700.
    return std::max(animation_.GetLength(), affine_length);
}

void Sprite::State::Draw(const math::Rect& rect, uint32_t t) {
    render::IRender* device = render::Render::Instance()->GetImplementation();
    const math::Vector2 centre((rect.left + rect.right) * 0.5f, (rect.top + rect.bottom) * 0.5f);
    // Hidden effects stay unstarted and start on the first draw after they are shown again.
    if (!effects_started_ && !effects_hidden_) {
        effects_started_ = true;
        if (under_effect_) {
            under_effect_->Start(false);
        }
        if (over_effect_) {
            over_effect_->Start(false);
        }
    }
    DrawEffect(under_effect_, centre);
    // Without a render device the frame is skipped, but the effects are still drawn.
    if (device != nullptr) {
        if (affine_) {
            render::KeyframeAnimation::Transform transform;
            affine_->Evaluate(t, transform);
            device->PushWorld();
            // Moving the centre to the origin, applying the transform and moving back makes it
            // rotate and scale about the rectangle's centre, not the screen origin.
            device->MultiplyWorld(math::Matrix4::Translation(centre.x, centre.y, 0.0f));
            device->MultiplyWorld(transform.matrix);
            device->MultiplyWorld(math::Matrix4::Translation(-centre.x, -centre.y, 0.0f));
            device->PushModulation();
            device->ModulateColor(transform.color);
        }
        // A state without frames shows only its effects.
        if (const render::Tile* frame = animation_.GetFrame(t)) {
            device->DrawTile(rect, *frame);
        }
        // The pops match the pushes above, which happen only with a transform.
        if (affine_) {
            device->PopWorld();
            device->PopModulation();
        }
    }
    DrawEffect(over_effect_, centre);
}

void Sprite::State::DrawEffect(const core::ptr<effects::Effect>& effect,
                               const math::Vector2& centre) {
    if (!effect || effects_hidden_) {
        return;
    }
    effect->SetPosition(centre);
    // Effects advance here rather than in an update pass, so they stand still while the state is
    // not drawn.
    effect->UpdateAt(core::Clock::Instance()->Now());
    effect->Draw();
}

}  // namespace game
