/*
 * Places labelled cells in rows on 800 x 600 pages drawn through the GL device, reads each page
 * back into memory when it fills, and stitches all pages into one PNG on Save. Section, Cell and
 * EndRow move a cursor (x_, y_) and track the tallest cell of the current row in row_h_. NewRow
 * adds that height to y_ and closes the page when the next row won't fit. A page opens only when
 * the first heading or cell is drawn, so a sheet with nothing drawn keeps no pages and Save
 * returns false. FinishPage reads the back buffer before EndScene, so it must run inside the scene
 * StartPage began.
 */
#include "contact_sheet/sheet_layout.h"

#include <SDL_opengl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "math/matrix4.h"
#include "render/render_gl.h"
#include "render/text_mesh.h"

namespace sheet {

namespace {

constexpr int kPageW = 800;
constexpr int kPageH = 600;
// Save lays pages out this many to a row; for example 3 pages make a 1600 x 1200 image whose
// fourth slot stays black.
constexpr int kPagesPerRow = 2;
// Height kept at the bottom of each cell for its label; the picture area handed to `draw` ends
// this far above the cell bottom.
constexpr float kLabelH = 16;
constexpr float kHeadingH = 20;

}  // namespace

SheetLayout::SheetLayout(render::RenderGL& device, const core::ptr<render::IFont>& font)
    : device_(device), font_(font) {}

// The height given to NewRow includes the heading, so a heading is never left at the foot of a
// page while its first row goes to the next one.
void SheetLayout::Section(const std::string& title, float w, float h) {
    NewRow(kHeadingH + h);
    if (!page_open_) {
        StartPage();
    }
    Label(title, 4, y_ + 2, math::Color(1.0f, 0.85f, 0.4f, 1.0f));
    y_ += kHeadingH;
    // The heading's height is already in y_, so row_h_ is cleared to keep the next NewRow from
    // adding it again.
    row_h_ = 0;
    cell_w_ = w;
    cell_h_ = h;
}

void SheetLayout::EndRow() {
    // With x_ at 0 the row holds no cell, so calling EndRow twice adds no blank row.
    if (x_ > 0) {
        NewRow(cell_h_);
    }
}

float SheetLayout::CellWidthFor(const std::vector<std::string>& labels, float minimum) const {
    float width = minimum;
    for (const std::string& label : labels) {
        if (font_) {
            // The extra 10 pixels leave room for the label's 3-pixel indent and the clip that
            // stops 1 pixel short of the right edge; without a font, `minimum` comes back
            // unchanged.
            width = std::max(width, std::ceil(font_->GetTextWidth(label)) + 10);
        }
    }
    return width;
}

// Closes the page when a following row of `height` would pass the bottom; for example y_ 500 plus
// height 116 is over 600. The next Cell or Section then opens a new page at y_ 0.
void SheetLayout::NewRow(float height) {
    y_ += row_h_;
    x_ = 0;
    row_h_ = 0;
    if (page_open_ && y_ + height > kPageH) {
        FinishPage();
    }
}

void SheetLayout::Cell(const std::string& label,
                       const std::function<void(const math::Rect&)>& draw) {
    // Wraps when the cell would pass the right edge; with cell_w_ 150, five cells fit (750) and
    // the sixth wraps.
    if (x_ + cell_w_ > kPageW) {
        NewRow(cell_h_);
    }
    // Closes the page when this cell's bottom would pass 600, whatever moved the cursor here.
    if (page_open_ && y_ + cell_h_ > kPageH) {
        FinishPage();
    }
    if (!page_open_) {
        StartPage();
    }
    const math::Rect cell(x_, y_, x_ + cell_w_, y_ + cell_h_);
    // The 1-pixel inset leaves a visible gap between neighbouring cells.
    device_.FillRect(math::Rect(cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1),
                     math::Color(0.16f, 0.18f, 0.24f, 1.0f));
    const math::Rect picture(cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - kLabelH);
    device_.SetClipRect(picture);
    draw(picture);
    device_.DisableClip();
    // Blending is set back to alpha after `draw` so the label blends the same way in every cell.
    device_.SetBlendMode(render::BlendMode::Alpha);
    // A label too long for its cell is cut there rather than run into the next.
    device_.SetClipRect(math::Rect(cell.left, cell.bottom - kLabelH, cell.right - 1, cell.bottom));
    Label(label, cell.left + 3, cell.bottom - kLabelH, math::Color(0.85f, 0.9f, 1.0f, 1.0f));
    device_.DisableClip();
    x_ += cell_w_;
    row_h_ = std::max(row_h_, cell_h_);
}

void SheetLayout::Label(const std::string& text, float x, float y, const math::Color& colour) {
    if (!font_) {
        return;
    }
    const core::ptr<render::TextMesh> mesh = font_->CreateText(text, 14, colour);
    if (!mesh || mesh->vertices == nullptr) {
        return;
    }
    // The translation is pushed and popped so it doesn't carry over into later draws.
    device_.PushWorld();
    device_.MultiplyWorld(math::Matrix4::Translation(x, y, 0));
    device_.DrawVertexBuffer(mesh->vertices, mesh->texture.get());
    device_.PopWorld();
}

void SheetLayout::StartPage() {
    device_.BeginScene();
    device_.Clear();
    device_.FillRect(math::Rect(0, 0, kPageW, kPageH), math::Color(0.07f, 0.08f, 0.11f, 1.0f));
    device_.SetBlendMode(render::BlendMode::Alpha);
    page_open_ = true;
    x_ = y_ = row_h_ = 0;
}

void SheetLayout::FinishPage() {
    // Queued draws are flushed first so the read-back sees them on the back buffer.
    device_.FlushDraws();
    std::vector<unsigned char> rgba(static_cast<size_t>(kPageW) * kPageH * 4);
    glReadBuffer(GL_BACK);
    // Rows are read back packed tightly, matching the w x h x 4 buffer size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kPageW, kPageH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    device_.EndScene();
    pages_.push_back(std::move(rgba));
    page_open_ = false;
    x_ = y_ = row_h_ = 0;
}

bool SheetLayout::Save(const std::string& path) {
    if (page_open_) {
        FinishPage();
    }
    if (pages_.empty()) {
        return false;
    }
    // For example 3 pages give 2 columns and 2 rows, a 1600-wide image, and page 2 starts at left
    // 0, top 600.
    const int columns = std::min<int>(kPagesPerRow, static_cast<int>(pages_.size()));
    const int rows = (static_cast<int>(pages_.size()) + kPagesPerRow - 1) / kPagesPerRow;
    const int width = columns * kPageW;
    std::vector<unsigned char> image(static_cast<size_t>(width) * rows * kPageH * 4, 0);
    for (size_t p = 0; p < pages_.size(); ++p) {
        const int left = static_cast<int>(p % kPagesPerRow) * kPageW;
        const int top = static_cast<int>(p / kPagesPerRow) * kPageH;
        for (int y = 0; y < kPageH; ++y) {
            // GL rows run from the bottom up.
            const unsigned char* from =
                &pages_[p][static_cast<size_t>(kPageH - 1 - y) * kPageW * 4];
            unsigned char* to = &image[(static_cast<size_t>(top + y) * width + left) * 4];
            std::copy(from, from + kPageW * 4, to);
        }
    }
    // Alpha is forced to opaque, since read-back alpha need not be 255 and any empty page slot
    // would otherwise stay transparent.
    for (size_t i = 3; i < image.size(); i += 4) {
        image[i] = 255;
    }
    // The stride is one full image row; a failed write returns false.
    return stbi_write_png(path.c_str(), width, rows * kPageH, 4, image.data(), width * 4) != 0;
}

}  // namespace sheet
