#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contact_sheet/sheet_layout.h"
#include "math/color.h"
#include "render/irender.h"

namespace sheet {

extern const std::string kGui;  // "data/gfx/gui/"

// Caption colours of the palette, as the screens give them.
extern const math::Color kCream;
extern const math::Color kUmberText;
extern const math::Color kMist;
extern const math::Color kHoneyText;
extern const math::Color kSoftText;

enum class Align { kLeft, kCentre };

// Draws pictures, texts and buttons as the screens will, for sample screens.
class Painter {
public:
    explicit Painter(render::IRender& device) : device_(device) {}

    void Picture(const std::string& file, float x, float y, float w, float h);
    // Only the left `fraction` of a picture, cut, as bars and sliders show their fill.
    void PictureCut(const std::string& file, float x, float y, float w, float h, float fraction);
    // Only the bottom `fraction`, as a vertical bar fills.
    void PictureFromBottom(const std::string& file, float x, float y, float w, float h, float fraction);
    void Text(const std::string& font, const std::string& text, float x, float y, const math::Color& colour,
              Align align = Align::kLeft);
    // A button as the game draws it: its look stretched over it, the caption
    // centred, lowered with the button when pressed.
    void Button(const std::string& kind, const std::string& look, float x, float y, float w, float h,
                const std::string& caption);
    void Bar(float left, float top, float right, float bottom, const math::Color& colour);
    void Veil();
    void Title(const std::string& text, float centre_x, float y);

    render::IRender& Device() { return device_; }

private:
    render::IRender& device_;
};

// A picture of w x h pixels, shown on the sheet at `scale` of its size.
struct Piece {
    std::string file;
    float w, h;
    float scale = 1;
};

// One section of pictures, each labelled with its file name and size.
void AddPieces(SheetLayout& layout, Painter& paint, const std::string& title, const std::vector<Piece>& pieces);

// Whole screens drawn at 93 % of 800 x 600 under a section of their own,
// each labelled with what it shows.
using SampleScreen = std::pair<std::string, std::function<void(Painter&)>>;
void AddSampleScreens(SheetLayout& layout, Painter& paint, const std::vector<SampleScreen>& screens);

}  // namespace sheet
