#pragma once

#include <string>
#include <vector>

#include "core/ptr.h"
#include "gui/drawable_window.h"
#include "render/text_align.h"

namespace render {
class IFont;
struct TextMesh;
}  // namespace render

namespace gui {

// A localized text of several lines in a bitmap font: broken at blanks
// once, when loaded, so that each line fits the box's width then, and drawn
// line under line, `linespace` apart, from the box's top-left corner, each
// line placed by "align" within the width. A word wider than the box stands
// alone on its line. The box does not clip.
class TextBox : public DrawableWindow {
public:
    // The base vocabulary and the colour (the text's colour), then Load.
    explicit TextBox(const TiXmlElement* element);
    ~TextBox() override;
    static void Register();

    // "size", "linespace", "text" (a message key), "align", "font" and,
    // without "text", the element's own text as a message key; then Wrap.
    void Load(const TiXmlElement* element);
    // The lines anew from `text` and the box's width now.
    void Wrap();

    void Draw() override;

    core::ptr<render::IFont> font;
    render::TextAlign align = render::Left;
    float size = 0.0f;
    float linespace = 30.0f;
    std::string text;
    std::vector<core::ptr<render::TextMesh>> lines;
    // Each line's left edge from the box's, by the alignment.
    std::vector<float> line_starts;

private:
    void AddLine(const std::string& line);
};

}  // namespace gui
