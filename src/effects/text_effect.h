#pragma once

#include <cstdint>
#include <string>

#include "core/ptr.h"
#include "effects/effect_kind.h"
#include "math/color.h"
#include "render/ifont.h"
#include "render/text_mesh.h"

namespace render {
class IRender;
}

namespace effects {

// One line of text in a bitmap font, prepared once when the effect is built
// and aligned left, right or centred on the position. Copies made with
// CloneWithText show a text given at run time, such as a score.
class TextEffect : public EffectKind<TextEffect> {
public:
    enum Align : int32_t { kLeft = 0, kRight = 1, kCentre = 2 };

    // "font", "color", "align", "size" and the message key in "text" or, when
    // that is absent, in the element's own text.
    explicit TextEffect(const TiXmlElement* element);

    // Prepares the given text as it is, without looking it up; an empty text
    // keeps the source's.
    Effect* CloneWithText(const std::string& text) const override;
    void Update() override {}
    void UpdateAt(uint32_t /*now*/) override {}
    void Draw() override;
    bool IsAlive() const override { return active_; }

    int32_t GetAlign() const { return align_; }
    const core::ptr<render::TextMesh>& GetMesh() const { return mesh_; }

private:
    friend class EffectKind<TextEffect>;
    static constexpr const char* kTags[] = {"text"};
    // Shares the font and the prepared text.
    explicit TextEffect(const TextEffect& source);

    render::IRender* renderer_ = nullptr;
    int32_t align_ = kCentre;
    math::Color color_;
    core::ptr<render::IFont> font_;
    core::ptr<render::TextMesh> mesh_;
};

}  // namespace effects
