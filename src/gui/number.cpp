/*
 * Shows the bound value and, when it changes, rolls the number shown towards it from frame to
 * frame inside Draw. Draw reads the clock, restarts or continues the roll, and rebuilds the digit
 * mesh whenever the shown number moves. LayOut sizes the window to the digits and places them
 * against anchor, the rect saved by Load, so Load must run before the first Draw.
 */
#include "gui/number.h"

#include <tinyxml.h>

#include "core/clock.h"
#include "core/text_convert.h"
#include "gui/widget_font.h"
#include "gui/window_factory.h"
#include "math/clamp.h"
#include "math/matrix4.h"
#include "render/ifont.h"
#include "render/irender.h"
#include "render/text_mesh.h"

namespace gui {

Number::Number(const TiXmlElement* element)
    : DrawableWindow(element), core::Context::Link(element) {
    Load(element);
}

Number::~Number() = default;

void Number::Register() {
    WindowFactory::Instance()->Register("number", &CreateFromElement<Number>);
}

void Number::Load(const TiXmlElement* element) {
    // The loaded rect is saved, because LayOut replaces rect with the size of the digits each time
    // it runs.
    anchor = rect;
    rolling = false;
    roto_time = 1000;
    shown = 0;
    to = 0;
    from = 0;
    if (const char* text = element->Attribute("size")) {
        size = core::ParseFloat(text);
    }
    if (const char* text = element->Attribute("roto_time")) {
        roto_time = core::ParseUInt(text);
    }
    if (const char* text = element->Attribute("value")) {
        to = core::ParseUInt(text);
        // Since shown is 0 here, the next Draw rolls from 0 up to this value.
        SetValue(core::Value(to));
    }
    align = render::ParseTextAlign(element->Attribute("align"));
    font = LoadWidgetFont(*this, element, "Number", "");
}

uint32_t Number::RolledValue(uint32_t now) const {
    // Unsigned subtraction keeps the elapsed time right when the millisecond clock wraps.
    const uint32_t elapsed = now - roll_start;
    // Past its time the roll is over: no step to compute, none to overflow.
    if (elapsed >= roto_time) {
        return to;
    }
    // In 64 bits the straight line from `from` to `to` never leaves them,
    // also for values from 2^31 up.
    const int64_t delta = static_cast<int64_t>(to) - static_cast<int64_t>(from);
    // From 100 to 40 with roto_time 1000, after 250 ms: delta -60, step -15, shown 85.
    const auto step = static_cast<int64_t>(static_cast<long double>(elapsed) * delta / roto_time);
    return static_cast<uint32_t>(static_cast<int64_t>(from) + step);
}

void Number::LayOut() {
    digits = font->CreateText(core::IntToString(shown), math::ClampToInt32(size), color);
    rect = anchor;
    rect.SetSize(digits->width, digits->height);
    rect.MoveTo(render::AlignedStart(align, anchor.left, digits->width), anchor.top);
}

void Number::Draw() {
    if (!font || device == nullptr || !BeginDraw()) {
        return;
    }
    const uint32_t now = core::Clock::Instance()->Now();
    const uint32_t value = GetValue().AsUInt32();
    // relayout forces the first layout even when the value is 0 and already equals shown.
    if (value != shown || relayout) {
        relayout = false;
        // A new target restarts the roll from the number now shown; the same target keeps the roll
        // under way and its start time.
        if (!rolling || value != to) {
            roll_start = now;
            from = shown;
            to = value;
            rolling = true;
        }
        shown = RolledValue(now);
        LayOut();
    } else {
        // The roll ends once shown reaches the value, so a later change starts a fresh one.
        rolling = false;
    }
    if (digits) {
        device->PushWorld();
        device->MultiplyWorld(math::Matrix4::Translation(rect.left, rect.top, 0.0f));
        device->SetFiltering(render::FilterMode::Point);
        device->DrawVertexBuffer(digits->vertices, digits->texture.get());
        device->PopWorld();
    }
    EndDraw();
}

}  // namespace gui
