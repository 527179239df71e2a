/*
 * Builds a text effect from an XML element by turning a localized message into a font mesh once,
 * then draws that mesh at the effect's position with the chosen alignment. Copies share the
 * renderer, alignment, colour, font and mesh. CloneWithText replaces only the mesh. Without a
 * font, text or renderer, nothing is drawn.
 */
#include "effects/text_effect.h"

#include <tinyxml.h>

#include "core/text_convert.h"
#include "i18n/localization.h"
#include "math/clamp.h"
#include "math/matrix4.h"
#include "render/font_manager.h"
#include "render/irender.h"
#include "render/render.h"

namespace effects {

namespace {

// The size that run-time texts are prepared at.
constexpr int32_t kCloneTextSize = 10;

// Any other value, including a different letter case, gives centred text.
int32_t ReadAlign(const char* align) {
    const std::string value(align);
    if (value == "left") {
        return TextEffect::kLeft;
    }
    if (value == "right") {
        return TextEffect::kRight;
    }
    return TextEffect::kCentre;
}

}  // namespace

TextEffect::TextEffect(const TiXmlElement* element)
    : EffectKind(element), renderer_(render::Render::Instance()->GetImplementation()) {
    // Without a "size" attribute the text is prepared at 10; a parsed size is clamped into int32
    // range.
    float size = 10.0f;
    if (const char* size_text = element->Attribute("size")) {
        size = core::ParseFloat(size_text);
    }
    std::string text;
    const char* key = element->Attribute("text");
    if (key != nullptr) {
        text = core::Localization::Instance()->GetMessage(key);
    }
    if (const char* align = element->Attribute("align")) {
        align_ = ReadAlign(align);
    }
    if (const char* colour = element->Attribute("color")) {
        color_ = math::Color(std::string(colour));
    }
    if (const char* font = element->Attribute("font")) {
        font_ = render::FontManager::Instance()->Get(font);
    }
    // The element's own text is used only when "text" is absent, not when it names an empty
    // message.
    if (key == nullptr && element->GetText() != nullptr) {
        text = core::Localization::Instance()->GetMessage(element->GetText());
    }
    // Colour and font are read before this because the mesh is built with them.
    if (!text.empty() && font_) {
        mesh_ = font_->CreateText(text, math::ClampToInt32(size), color_);
    }
}

TextEffect::TextEffect(const TextEffect& source)
    : EffectKind(),
      renderer_(source.renderer_),
      align_(source.align_),
      color_(source.color_),
      font_(source.font_),
      mesh_(source.mesh_) {
    CopyPosition(source);
    active_ = source.active_;
}

Effect* TextEffect::CloneWithText(const std::string& text) const {
    TextEffect* copy = new TextEffect(*this);
    if (!text.empty() && font_) {
        // Clones are always prepared at kCloneTextSize, whatever "size" the source had.
        copy->mesh_ = font_->CreateText(text, kCloneTextSize, color_);
    }
    return copy;
}

void TextEffect::Draw() {
    if (!mesh_ || mesh_->vertices == nullptr || renderer_ == nullptr) {
        return;
    }
    // x_ is the anchor: for a mesh 80 wide at x_ 100, left is 100, 20 or 60 for kLeft, kRight and
    // kCentre.
    float left = x_;
    if (align_ == kRight) {
        left = x_ - mesh_->width;
    } else if (align_ == kCentre) {
        left = x_ - mesh_->width * 0.5f;
    }
    // Pushing and popping keeps the translation out of later draws.
    renderer_->PushWorld();
    renderer_->MultiplyWorld(math::Matrix4::Translation(left, y_, 0.0f));
    renderer_->DrawVertexBuffer(mesh_->vertices, mesh_->texture.get());
    renderer_->PopWorld();
}

}  // namespace effects
