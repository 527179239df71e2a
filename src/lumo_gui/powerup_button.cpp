/*
 * Drives one power-up button. Load reads the effect templates and tiles from the element. Update
 * looks up the power-up by name every frame and copies its level and fill into shown_level and
 * shown_fill. Draw picks its pictures from those copies, while OnMouseDown reads the power-up
 * itself. Each effect is cloned from its template before it is added to the shared effect layer,
 * so one template can serve many plays.
 */
#include "lumo_gui/powerup_button.h"

#include <tinyxml.h>

#include "effects/effect.h"
#include "effects/effect_layer.h"
#include "gui/screen_place.h"
#include "gui/window_factory.h"
#include "input/mouse.h"
#include "lumo/powerup.h"
#include "lumo/powerup_set.h"
#include "lumo_gui/clock_wipe.h"
#include "render/irender.h"
#include "render/tile.h"

namespace gui {

namespace {

// The element's own effect, or the effect file it names.
core::ptr<effects::Effect> LoadEffect(const TiXmlElement* element) {
    // A missing child element gives an empty template, and PlayOverButton skips an empty template.
    if (element == nullptr) {
        return {};
    }
    // A filename attribute takes priority over any effect written inline in the element.
    if (const char* file = element->Attribute("filename")) {
        return effects::Effect::FromFile(file);
    }
    return effects::Effect::FromElement(element);
}

core::ptr<render::Tile> LoadTile(const TiXmlElement* element) {
    if (element == nullptr) {
        return {};
    }
    return core::ptr<render::Tile>(new render::Tile(element));
}

const TiXmlElement* Child(const TiXmlElement* element, const char* tag) {
    // Only the first child with that tag is used; later children with the same tag are ignored.
    return element->FirstChildElement(tag);
}

}  // namespace

PowerupButton::PowerupButton(const TiXmlElement* element) : ClickableWindow(element) {
    Load(element);
}

PowerupButton::~PowerupButton() = default;

void PowerupButton::Register() {
    WindowFactory::Instance()->Register("powerup_button", &CreateFromElement<PowerupButton>);
    WindowFactory::Instance()->Register("powerupbutton", &CreateFromElement<PowerupButton>);
}

void PowerupButton::Load(const TiXmlElement* element) {
    LoadChildren(element, false);
    // A name that is not found now is looked up again on every Update, so the power-up can appear
    // later.
    if (const char* name = element->Attribute("powerup")) {
        powerup_name = name;
        owned_powerup = lumo::PowerupSet::Instance()->Find(powerup_name);
        if (owned_powerup) {
            ReadPowerup();
        }
    }
    ready_effect = LoadEffect(Child(element, "ready_effect"));
    not_ready_effect = LoadEffect(Child(element, "not_ready_effect"));
    mouse_effect = LoadEffect(Child(element, "mouse_effect"));
    disabled = LoadTile(Child(element, "disabled"));
    unavailable = LoadTile(Child(element, "unavailable"));
    // Pictures are indexed in document order: the first level element is level 0.
    if (const TiXmlElement* list = Child(element, "levels")) {
        for (const TiXmlElement* level = list->FirstChildElement("level"); level != nullptr;
             level = level->NextSiblingElement("level")) {
            levels.push_back({LoadTile(Child(level, "back")), LoadTile(Child(level, "front")),
                              LoadTile(Child(level, "normal")), LoadTile(Child(level, "active")),
                              LoadTile(Child(level, "pressed"))});
        }
    }
}

void PowerupButton::ReadPowerup() {
    // A snapshot, so that Update can compare the old values with the new ones.
    shown_level = owned_powerup->GetLevel();
    shown_fill = owned_powerup->GetFill();
}

void PowerupButton::PlayOverButton(const core::ptr<effects::Effect>& effect) const {
    if (!effect) {
        return;
    }
    const core::ptr<effects::Effect> copy(effect->Clone());
    const math::Vector2 origin = ParentOriginOnScreen(*this);
    // The rect is in parent coordinates, so the parent's screen origin is added. For example,
    // origin (100, 50) with rect 10..50 by 20..40 gives a centre of (130, 80).
    copy->SetPosition(math::Vector2(origin.x + (rect.left + rect.right) * 0.5f,
                                    origin.y + (rect.top + rect.bottom) * 0.5f));
    effects::EffectLayer::Instance()->Add(copy);
}

void PowerupButton::Update() {
    const core::ptr<lumo::Powerup> found = lumo::PowerupSet::Instance()->Find(powerup_name);
    // Only a different object replaces the held one. A failed lookup keeps the last power-up
    // found, and the button goes on showing it.
    if (found && found.get() != owned_powerup.get()) {
        owned_powerup = found;
    }
    if (!owned_powerup) {
        return;
    }
    const uint32_t old_level = shown_level;
    const float old_fill = shown_fill;
    ReadPowerup();
    // Plays when the fill reaches 1 from below or when the level rises. For example, fill 0.9 to
    // 1.0, or level 1 to 2 with the fill back at 0. A falling level, or unchanged values, plays
    // nothing.
    if ((old_fill < 1.0f && shown_fill >= 1.0f) || old_level < shown_level) {
        PlayOverButton(ready_effect);
    }
}

void PowerupButton::OnMouseDown(const math::Vector2& /*point*/) {
    if (!owned_powerup) {
        return;
    }
    // Reads the power-up directly rather than the shown copies, so a change since the last Update
    // already counts. Any finished level makes the button charged, even when the fill is below 1.
    if (owned_powerup->GetFill() >= 1.0f || owned_powerup->GetLevel() > 0) {
        CallHandler("on_activate");
        lumo::PowerupSet::Instance()->Select(owned_powerup->GetName());
        if (mouse_effect) {
            const core::ptr<effects::Effect> copy(mouse_effect->Clone());
            copy->SetPosition(input::Mouse::Instance()->GetPosition());
            effects::EffectLayer::Instance()->StartMouseEffect(copy);
        }
        return;
    }
    PlayOverButton(not_ready_effect);
}

void PowerupButton::DrawImage(const core::ptr<render::Tile>& image) {
    if (image) {
        // An empty image draws nothing, so missing level pictures are simply skipped.
        device->DrawTile(rect, *image);
    }
}

const core::ptr<render::Tile>* PowerupButton::StateImage() const {
    // Picks the highest fully charged level. A full fill counts the current level; otherwise the
    // level below it counts. Level 2 with fill 0.5 gives index 1, level 2 with fill 1.0 gives
    // index 2, and level 0 with fill 0.5 gives none.
    size_t usable = 0;
    if (shown_fill >= 1.0f) {
        usable = shown_level;
    } else if (shown_level > 0) {
        usable = shown_level - 1;
    } else {
        return nullptr;
    }
    // A level beyond the configured pictures draws no click-state image.
    if (usable >= levels.size()) {
        return nullptr;
    }
    const LevelImages& images = levels[usable];
    return state == Active ? &images.active : state == Pressed ? &images.pressed : &images.normal;
}

void PowerupButton::DrawWipe(const core::ptr<render::Tile>& front) {
    // The first pass marks the swept part of the rect in the stencil, using a blend that keeps the
    // target colour. The second pass draws the front tile under the stencil test, which limits it
    // to the marked part.
    device->ClearStencil();
    device->EnableStencil();
    device->BeginStencilWrite();
    device->SetBlendMode(render::BlendMode::KeepTarget);
    const math::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (const Triangle& triangle : ClockWipe(rect, shown_fill)) {
        device->DrawTriangle(triangle[0], triangle[1], triangle[2], white);
    }
    device->BeginStencilTest();
    device->SetBlendMode(render::BlendMode::Alpha);
    DrawImage(front);
    // Stencil is turned off again so that later drawing is not clipped.
    device->DisableStencil();
}

void PowerupButton::Draw() {
    // When BeginDraw fails, EndDraw is skipped; every path that began drawing ends it exactly
    // once.
    if (device == nullptr || !BeginDraw()) {
        return;
    }
    if (!owned_powerup) {
        // Falls back to the disabled picture when there is no unavailable one.
        DrawImage(unavailable ? unavailable : disabled);
        EndDraw();
        return;
    }
    // At level 0 the disabled picture lies under that level's own pictures.
    if (shown_level == 0) {
        DrawImage(disabled);
    }
    // Indexed by the current level. At level 1 with fill 0.4, levels[1] shows its back with 40% of
    // its front swept in, and the click-state image comes from levels[0].
    if (shown_level < levels.size()) {
        const LevelImages& level = levels[shown_level];
        DrawImage(level.back);
        // An uncharged level without a front picture shows only its back.
        if (shown_fill < 1.0f && level.front) {
            DrawWipe(level.front);
        } else if (shown_fill >= 1.0f) {
            DrawImage(level.front);
        }
        if (const core::ptr<render::Tile>* image = StateImage()) {
            DrawImage(*image);
        }
    }
    EndDraw();
}

}  // namespace gui
