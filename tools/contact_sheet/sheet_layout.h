#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "math/rect.h"
#include "render/ifont.h"

namespace render {
class RenderGL;
}

namespace sheet {

// Lays labelled cells out left to right, top to bottom, on 800 x 600
// pages drawn by the GL device; each full page is read back and kept, and
// the pages are saved side by side, two to a row, as one PNG.
class SheetLayout {
public:
    SheetLayout(render::RenderGL& device, const core::ptr<render::IFont>& font);

    // Starts a new row of cells w x h under a section heading; the heading
    // goes to a new page with the first row when both don't fit.
    void Section(const std::string& title, float w, float h);
    // Draws one cell: `draw` gets the cell's picture area (above its label).
    void Cell(const std::string& label, const std::function<void(const math::Rect&)>& draw);
    // The next cell starts a row of its own.
    void EndRow();
    // A cell width, at least `minimum`, that fits every one of the labels.
    float CellWidthFor(const std::vector<std::string>& labels, float minimum) const;
    // Reads back the last page and writes every page; false on failure.
    bool Save(const std::string& path);

private:
    void NewRow(float height);
    void StartPage();
    void FinishPage();
    void Label(const std::string& text, float x, float y, const math::Color& colour);

    render::RenderGL& device_;
    core::ptr<render::IFont> font_;
    float cell_w_ = 100, cell_h_ = 100;
    float x_ = 0, y_ = 0, row_h_ = 0;
    bool page_open_ = false;
    std::vector<std::vector<unsigned char>> pages_;
};

}  // namespace sheet
