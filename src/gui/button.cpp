/*
 * Builds an image button from its element and an optional style, and draws it. Load reads the
 * element's pictures, fade times and caption, then ApplyStyle lays the style over them and builds
 * one caption mesh and centred offset per state. The clickable base calls OnStateChange just
 * before the click state changes; it keeps the old state and the time. Draw uses both to fade the
 * old state's picture into the new one until the fade time has passed.
 */
#include "gui/button.h"

#include <tinyxml.h>

#include "core/clock.h"
#include "core/text_convert.h"
#include "gui/button_style.h"
#include "gui/image_attributes.h"
#include "gui/window_factory.h"
#include "i18n/localization.h"
#include "math/matrix4.h"
#include "render/ifont.h"
#include "render/irender.h"
#include "render/text_mesh.h"
#include "render/tile.h"

namespace gui {

namespace {

// The style's picture of a state, or its plain one when it has none; empty
// when neither holds a tile.
const core::ptr<render::Tile>& OrPlain(const core::ptr<render::Tile>& own,
                                       const core::ptr<render::Tile>& plain) {
    return own ? own : plain;
}

}  // namespace

// previous_state starts equal to state, so a new button shows its picture without a fade.
Button::Button(const std::string& window_name, const math::Rect& window_rect)
    : ClickableWindow(window_name, window_rect), previous_state(state) {}

Button::Button(const TiXmlElement* element) : ClickableWindow(element), previous_state(state) {
    Load(element);
}

Button::~Button() = default;

void Button::Register() {
    WindowFactory::Instance()->Register("button", &CreateFromElement<Button>);
}

void Button::Load(const TiXmlElement* element) {
    // Reset first, so a later Load whose element has no "text" hides the caption.
    has_caption = false;
    LoadImageAttributes(element, {{"default", &default_image},
                                  {"active", &active_image},
                                  {"pressed", &pressed_image},
                                  {"disabled", &disabled_image},
                                  {"shadow", &shadow_image}});
    if (const char* text = element->Attribute("switch1")) {
        switch_time1 = core::ParseUInt(text);
    }
    if (const char* text = element->Attribute("switch2")) {
        switch_time2 = core::ParseUInt(text);
    }
    if (const char* key = element->Attribute("text")) {
        caption = core::Localization::Instance()->GetMessage(key);
        has_caption = true;
    }
    // The style is applied only with a font: ApplyStyle builds the caption meshes from it, and the
    // offsets read those meshes.
    if (style && style->text_font) {
        ApplyStyle();
    }
}

void Button::ApplyStyle() {
    const ButtonStyle& s = *style;
    const math::Color colours[] = {s.text_color, s.text_color_active, s.text_color_pressed,
                                   s.text_color_disabled};
    // Meshes are indexed by click state, with the disabled colour last, in the order of the
    // colours array.
    for (size_t i = 0; i < caption_meshes.size(); ++i) {
        caption_meshes[i] = s.text_font->CreateText(caption, 0, colours[i]);
    }
    if (s.tile) {
        default_image = s.tile;
    }
    const std::pair<const core::ptr<render::Tile>*, core::ptr<render::Tile>*> states[] = {
        {&s.tile_active, &active_image},
        {&s.tile_pressed, &pressed_image},
        {&s.tile_disabled, &disabled_image},
    };
    for (const auto& [own, image] : states) {
        // A state without its own style picture takes the plain style tile; with neither, the
        // element's own picture stays.
        if (const core::ptr<render::Tile>& chosen = OrPlain(*own, s.tile)) {
            *image = chosen;
        }
    }
    // A zero style size keeps the element's size; the squared length needs no square root.
    if (s.size.x * s.size.x + s.size.y * s.size.y > 0.0f) {
        rect.SetSize(s.size);
    }
    if (s.shadow) {
        shadow_image = s.shadow;
    }
    if (s.switch_time1 != 0) {
        switch_time1 = s.switch_time1;
    }
    if (s.switch_time2 != 0) {
        switch_time2 = s.switch_time2;
    }
    const math::Vector2 adjusts[] = {s.text_adjust, s.text_adjust_active, s.text_adjust_pressed};
    // Taken after the size is set, since they centre the mesh in the final rect: a width of 100, a
    // mesh 60 wide and an adjust of 2 give x = 0.5 × 40 + 2 = 22.
    for (size_t i = 0; i < caption_offsets.size(); ++i) {
        const render::TextMesh& mesh = *caption_meshes[i];
        caption_offsets[i] = math::Vector2(0.5f * (rect.Width() - mesh.width) + adjusts[i].x,
                                           0.5f * (rect.Height() - mesh.height) + adjusts[i].y);
    }
}

void Button::Update() {
    Window::Update();
}

void Button::OnStateChange() {
    previous_state = state;
    state_change_time = core::Clock::Instance()->Now();
}

const core::ptr<render::Tile>& Button::StateImage(State of) const {
    // Static, so the returned reference stays valid after the call.
    static const core::ptr<render::Tile> kNone;
    switch (of) {
        case Default:
            return default_image;
        case Active:
            return active_image;
        case Pressed:
            return pressed_image;
    }
    return kNone;
}

void Button::DrawImage(const core::ptr<render::Tile>& image) {
    if (image) {
        device->DrawTile(rect, *image);
    }
}

void Button::Draw() {
    if (!BeginDraw()) {
        return;
    }
    if (device == nullptr) {
        EndDraw();
        return;
    }
    device->SetBlendMode(render::BlendMode::Alpha);
    DrawImage(shadow_image);
    device->PushModulation();
    // Without a disabled picture, a disabled button falls through and draws its click state like
    // an enabled one.
    if (!enabled && disabled_image) {
        DrawImage(disabled_image);
        device->PopModulation();
        EndDraw();
        return;
    }
    bool fading = false;
    if (state != previous_state) {
        // Pressed has no fade time, so its progress is 1 at once. With switch1 at 200 and 50
        // elapsed, progress is 0.25: the old picture at full alpha and the new one at a quarter
        // over it.
        const uint32_t fade_time = state == Default ? switch_time1
                                   : state == Active ? switch_time2
                                                     : 0;
        const uint32_t elapsed = core::Clock::Instance()->Now() - state_change_time;
        const float progress =
            fade_time == 0 ? 1.0f : static_cast<float>(elapsed) / static_cast<float>(fade_time);
        if (progress >= 1.0f) {
            // Ends the fade, so later frames take the steady path.
            previous_state = state;
        } else {
            fading = true;
            device->ModulateAlpha(1.0f);
            DrawImage(StateImage(previous_state));
            device->ClearAlphaModulation();
            device->ModulateAlpha(progress);
            DrawImage(StateImage(state));
            device->ClearAlphaModulation();
        }
    }
    if (!fading) {
        device->ModulateAlpha(1.0f);
        DrawImage(StateImage(state));
        EndSteadyImage();
    }
    // Drawn after either path, so the caption also shows over a fade.
    if (has_caption) {
        DrawCaption();
    }
    device->PopModulation();
    EndDraw();
}

void Button::EndSteadyImage() {
    device->ClearColorModulation();
}

void Button::DrawCaption() {
    // Only the three click states have an offset to index.
    if (state > Pressed || state < Default) {
        return;
    }
    const math::Vector2& offset = caption_offsets[state];
    device->PushWorld();
    device->MultiplyWorld(
        math::Matrix4::Translation(rect.left + offset.x, rect.top + offset.y, 0.0f));
    device->SetFiltering(render::FilterMode::Point);
    // A state's mesh stays empty when no style font built it.
    if (const core::ptr<render::TextMesh>& mesh = caption_meshes[state]) {
        device->DrawVertexBuffer(mesh->vertices, mesh->texture.get());
    }
    device->PopWorld();
}

}  // namespace gui
