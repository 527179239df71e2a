#include "art/title_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/orb.h"
#include "art/palette.h"
#include "art/scenery_art.h"
#include "art/shapes.h"
#include "fonts/truetype_face.h"

namespace art {

namespace {

using namespace palette;

const char* const kDisplayFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const kTitle = "Quillmere";
constexpr int kLogoW = 600, kLogoH = 180;

// The word arched gently upward in the middle: honey letters in a thick ink
// outline with a lit top edge, a soft cream halo and a cast shadow, and a
// string of the eight ball colours under it. Centred on (cx, cy).
void PaintLogo(Canvas& canvas, float cx, float cy, const fonts::DistanceField& field) {
    const float outline = 5.0f;
    const float arch = 14.0f;
    const float half_w = field.width * 0.5f;
    const float cap_top = field.baseline - field.height * 0.5f;
    const float ox = cx - half_w, oy = cy - field.height * 0.5f - 8;
    const int x0 = static_cast<int>(ox) - 10, x1 = static_cast<int>(ox + field.width) + 10;
    const int y0 = static_cast<int>(oy) - 10, y1 = static_cast<int>(oy + field.height) + 16;
    auto sample = [&](float x, float y) {
        const float u = (x - cx) / half_w;
        return field.At(x - ox, y - oy - arch * (u * u - 1));
    };
    for (int y = std::max(y0, 0); y < std::min(y1, canvas.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, canvas.Width()); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float shadow = sample(px - 3, py - 6) - outline;
            canvas.Blend(x, y, {0.05f, 0.04f, 0.1f, 0.45f}, 1 - Smooth(-2, 5, shadow));
            const float d = sample(px, py);
            canvas.Blend(x, y, Hex(0xfff3d9, 0.55f), 1 - Smooth(outline, outline + 7, d));
            if (d > outline + 0.5f) {
                continue;
            }
            // Letter height from the cap top, through the arch.
            const float u = (px - cx) / half_w;
            const float t = (py - oy - arch * (u * u - 1) - cap_top) / (field.baseline - cap_top);
            Rgba face = t < 0.45f ? Mix(kCream, kHoneyLight, t / 0.45f)
                                  : Mix(kHoneyLight, kHoneyDeep, std::min((t - 0.45f) / 0.55f, 1.0f));
            if (d > -5) {
                // The rim catches the light on edges that face up and left.
                const float gx = sample(px + 1, py) - sample(px - 1, py);
                const float gy = sample(px, py + 1) - sample(px, py - 1);
                const float len = std::max(std::hypot(gx, gy), 1e-4f);
                const float lit = (-0.5f * gx - 0.85f * gy) / len * (1 - (-d) / 5);
                face = lit > 0 ? Mix(face, kCream, 0.8f * lit) : Mix(face, kUmber, -0.45f * lit);
            }
            Rgba c = Mix(face, kInk, Smooth(-0.7f, 0.7f, d));
            canvas.Blend(x, y, c, Coverage(d - outline));
        }
    }
    // The colours of the board's balls strung along the word's foot.
    const float foot = oy + field.baseline + 22;
    for (int i = 0; i < 8; ++i) {
        const float u = (i - 3.5f) / 3.5f;
        const float bx = cx + u * half_w * 0.66f;
        PaintOrb(canvas, bx, foot + 6 * u * u, 10.5f, kBallColours[i]);
    }
}

fonts::DistanceField TitleField() {
    fonts::TrueTypeFace face;
    if (!face.Open(kDisplayFace)) {
        return {};
    }
    return face.LineField(kTitle, 92, 16);
}

}  // namespace

bool WriteTitleImages(const std::string& out) {
    const fonts::DistanceField title = TitleField();
    if (title.width == 0) {
        return false;
    }
    const std::string dir = out + "/gfx/gui/";
    Canvas logo(kLogoW, kLogoH);
    PaintLogo(logo, kLogoW * 0.5f, kLogoH * 0.5f, title);
    bool ok = logo.SavePng(dir + "logo.png");

    Canvas splash = Landscape(kSkies[0], 2024);
    PaintStillWater(splash, 515);
    PaintDriftingOrbs(splash, 77, 26, {150, 150, 650, 380});
    Vignette(splash, 0.35f);
    PaintLogo(splash, 400, 260, title);
    ok &= splash.SaveJpeg(dir + "splash.jpg");

    Canvas menu = Landscape(kSkies[0], 3031);
    PaintStillWater(menu, 525);
    PaintDriftingOrbs(menu, 91, 30, {130, 0, 670, 600});
    Vignette(menu, 0.45f);
    ok &= menu.SavePng(dir + "menu_background.png", true);

    return ok;
}

// The window icon: a teal ball with a cream Q on it.
bool WriteIcon(const std::string& path) {
    Canvas icon(64, 64);
    PaintOrb(icon, 32, 32, 30, kTeal);
    FillOutlined(
        icon, 32, 31, 1,
        [](Vec2 p) {
            float ring = std::fabs(CircleDist(p, {0, 0}, 13)) - 4.2f;
            float tail = SegmentDist(p, {5, 7}, {15, 18}, 4);
            return std::min(ring, tail);
        },
        kCream, Hex(0x1a1f30, 0.8f), 2);
    return icon.SavePng(path);
}

}  // namespace art
