#include "art/widget_art.h"

#include <algorithm>
#include <cmath>

#include "art/bezel.h"
#include "art/palette.h"
#include "art/shapes.h"

namespace art {

namespace {

using namespace palette;

enum class WidgetLook { kNormal, kHover, kPressed, kDisabled };

struct LookName {
    WidgetLook look;
    const char* suffix;
};
const LookName kLooks[] = {{WidgetLook::kNormal, "normal"},
                           {WidgetLook::kHover, "hover"},
                           {WidgetLook::kPressed, "pressed"},
                           {WidgetLook::kDisabled, "disabled"}};

// A colour family for pressable things: light, middle and deep tones and
// the outline around them.
struct Family {
    Rgba light, mid, deep, edge;
};
const Family kHoneyFamily = {kHoneyLight, kHoney, kHoneyDeep, kUmber};
const Family kTealFamily = {kTealLight, kTeal, kTealDeep, kInk};
const Family kRoseFamily = {Hex(0xf6909f), kRose, kRoseDeep, kInk};
const Family kSteelFamily = {Hex(0x8d95b0), kSteel, kSteelDeep, Hex(0x3a4058)};

// How far a pressed button sinks, in pixels.
constexpr float kPressDepth = 2;

BoxLook PressableLook(const Family& family, WidgetLook look, float corner) {
    const Family& f = look == WidgetLook::kDisabled ? kSteelFamily : family;
    BoxLook box;
    box.corner = corner;
    box.outline = f.edge;
    box.outline_px = 2;
    box.rim_top = Mix(f.light, kCream, 0.6f);
    box.rim_bottom = f.deep;
    box.rim_px = 1.5f;
    box.body = {f.light, f.mid, f.deep};
    box.gloss = 0.3f;
    box.drop = {0.02f, 0.03f, 0.08f, 0.45f};
    box.drop_dy = 3;
    switch (look) {
        case WidgetLook::kHover:
            box.body = {Mix(f.light, kCream, 0.45f), Mix(f.mid, f.light, 0.5f), f.mid};
            box.gloss = 0.4f;
            box.drop = Hex(0xfff0c0, 0.55f);
            box.drop_dy = 1;
            break;
        case WidgetLook::kPressed:
            box.body = {f.deep, f.mid, Mix(f.mid, f.light, 0.4f)};
            box.rim_top = f.deep;
            box.rim_bottom = f.mid;
            box.gloss = 0.08f;
            box.inner_shadow = 0.4f;
            box.drop.a = 0.3f;
            box.drop_dy = 1;
            break;
        case WidgetLook::kDisabled:
            box.gloss = 0.1f;
            box.drop.a = 0.25f;
            break;
        case WidgetLook::kNormal:
            break;
    }
    return box;
}

// Buttons leave room below for their shadow; a pressed one sinks into it.
// A square button is round.
Canvas Button(int width, int height, const Family& family, WidgetLook look) {
    Canvas canvas(width, height);
    const float sink = look == WidgetLook::kPressed ? kPressDepth : 0;
    const bool round = width == height;
    const float box_w = static_cast<float>(width) - (round ? 8 : 6);
    const float box_h = round ? box_w : static_cast<float>(height) - 7;
    PaintBox(canvas, (static_cast<float>(width) - box_w) / 2, 2 + sink, box_w, box_h,
             PressableLook(family, look, width == height ? box_w / 2 : box_h * 0.42f));
    return canvas;
}

// Cream symbol with the family's outline, on a round button.
void PaintSymbol(Canvas& canvas, const Shape& symbol, const Family& family, WidgetLook look) {
    const float sink = look == WidgetLook::kPressed ? kPressDepth : 0;
    const float centre = canvas.Width() * 0.5f;
    const Family& f = look == WidgetLook::kDisabled ? kSteelFamily : family;
    const Rgba face = look == WidgetLook::kDisabled ? Hex(0xc9cedb) : kCream;
    FillOutlined(canvas, centre, centre - 2 + sink, 1, symbol, face,
                 Mix(f.edge, f.deep, 0.3f), 1.5f);
}

Shape PauseSymbol() {
    return [](Vec2 p) {
        return std::min(BoxDist(p, {-5, 0}, {2.6f, 8.5f}, 1.2f),
                        BoxDist(p, {5, 0}, {2.6f, 8.5f}, 1.2f));
    };
}

Shape CloseSymbol() {
    return [](Vec2 p) {
        return std::min(SegmentDist(p, {-7, -7}, {7, 7}, 2.6f), SegmentDist(p, {-7, 7}, {7, -7}, 2.6f));
    };
}

bool WriteButtons(const std::string& dir) {
    bool ok = true;
    for (const LookName& look : kLooks) {
        const std::string suffix = std::string("_") + look.suffix + ".png";
        ok &= Button(220, 56, kHoneyFamily, look.look).SavePng(dir + "button_wide" + suffix);
        ok &= Button(140, 44, kHoneyFamily, look.look).SavePng(dir + "button_small" + suffix);
        Canvas pause = Button(48, 48, kTealFamily, look.look);
        PaintSymbol(pause, PauseSymbol(), kTealFamily, look.look);
        ok &= pause.SavePng(dir + "button_pause" + suffix);
        Canvas close = Button(48, 48, kRoseFamily, look.look);
        PaintSymbol(close, CloseSymbol(), kRoseFamily, look.look);
        ok &= close.SavePng(dir + "button_close" + suffix);
    }
    return ok;
}

// A wooden frame around a slate body, for dialogs and menus.
BoxLook PanelLook(float corner, float rim) {
    BoxLook box;
    box.corner = corner;
    box.outline = kInk;
    box.outline_px = 2;
    box.rim_top = kWoodLight;
    box.rim_bottom = kWoodDark;
    box.rim_px = rim;
    box.seam = Hex(0xfff3d9, 0.35f);
    box.body = {Mix(kSlateLight, kSlate, 0.35f), kSlate, Mix(kSlate, kSlateDeep, 0.6f)};
    return box;
}

// A honey line with a diamond in its middle, under a panel's title.
void PaintDivider(Canvas& canvas, float y, float inset) {
    const float w = static_cast<float>(canvas.Width());
    const float mid = w * 0.5f;
    FillShapeIn(canvas, {0, static_cast<int>(y) - 8, canvas.Width(), static_cast<int>(y) + 8}, 0,
                y, 1,
                [&](Vec2 p) {
                    float line = SegmentDist(p, {inset, 0}, {w - inset, 0}, 0.8f);
                    float diamond = PolygonDist({p.x - mid, p.y}, {{0, -5}, {5, 0}, {0, 5}, {-5, 0}});
                    return std::min(line, diamond);
                },
                [&](Vec2 p, float) {
                    float fade = std::clamp(std::min(p.x - inset, w - inset - p.x) / 40, 0.0f, 1.0f);
                    return Rgba{kHoneyLight.r, kHoneyLight.g, kHoneyLight.b, 0.25f + 0.6f * fade};
                });
}

// Brass studs on the rim where it turns its corners of radius `corner`.
void PaintStuds(Canvas& canvas, float corner) {
    const float inset = 0.29f * corner + 3.5f;
    const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
    for (Vec2 at : {Vec2{inset, inset}, Vec2{w - inset, inset}, Vec2{inset, h - inset},
                    Vec2{w - inset, h - inset}}) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        FillShapeIn(
            canvas, {x - 8, y - 8, x + 9, y + 9}, at.x, at.y, 1,
            [](Vec2 p) { return CircleDist(p, {0, 0}, 4.5f); },
            [](Vec2 p, float) {
                float lit = std::clamp(0.5f - (p.x + p.y) / 9, 0.0f, 1.0f);
                return Mix(kHoneyDeep, kCream, lit);
            });
        FillShapeIn(canvas, {x - 8, y - 8, x + 9, y + 9}, at.x, at.y, 1,
                    [](Vec2 p) { return std::fabs(CircleDist(p, {0, 0}, 4.5f)) - 0.6f; }, kUmber);
    }
}

// A picture's name and size.
struct Size {
    const char* name;
    int w, h;
};

bool WritePanels(const std::string& dir) {
    bool ok = true;
    // The dialogs, the delete question that names a player of the longest
    // name, and the main menu with the dialogs that open over it.
    for (const Size& size : {Size{"panel_small", 400, 300}, Size{"panel_wide", 500, 300},
                             Size{"panel_large", 600, 400}}) {
        Canvas panel(size.w, size.h);
        PaintBox(panel, 0, 0, static_cast<float>(size.w), static_cast<float>(size.h),
                 PanelLook(18, 6));
        PaintDivider(panel, 56, 28);
        PaintStuds(panel, 18);
        ok &= panel.SavePng(dir + size.name + ".png");
    }
    Canvas screen(800, 600);
    BoxLook look = PanelLook(26, 9);
    look.body = {Hex(0x36426a, 0.94f), Hex(0x2c3552, 0.94f), Hex(0x1f2639, 0.94f)};
    PaintBox(screen, 0, 0, 800, 600, look);
    PaintDivider(screen, 72, 60);
    PaintStuds(screen, 26);
    ok &= screen.SavePng(dir + "panel_screen.png");
    return ok;
}

// A sunken slot in a thin wooden rim: edit box, list, tracks, check box.
BoxLook SunkenLook(float corner) {
    BoxLook box;
    box.corner = corner;
    box.outline = Hex(0x14182a);
    box.outline_px = 1;
    box.rim_top = kWoodDark;
    box.rim_bottom = kWoodLight;
    box.rim_px = 1.5f;
    box.seam = Hex(0x0e1120, 0.8f);
    box.body = {Hex(0x161b2c), kSlateDeep, Hex(0x283152)};
    box.inner_shadow = 0.45f;
    return box;
}

// The part that fills a sunken slot, `inset` pixels inside its rim.
BoxLook FillLook(const std::vector<Rgba>& body, float corner) {
    BoxLook box;
    box.corner = corner;
    box.outline = Hex(0x0e1120, 0.5f);
    box.outline_px = 1;
    box.body = body;
    box.gloss = 0.35f;
    return box;
}

constexpr float kSlotInset = 3.5f;

Canvas Sunken(int w, int h, float corner) {
    Canvas canvas(w, h);
    PaintBox(canvas, 0, 0, static_cast<float>(w), static_cast<float>(h), SunkenLook(corner));
    return canvas;
}

Canvas SlotFill(int w, int h, float corner, const std::vector<Rgba>& body) {
    Canvas canvas(w, h);
    PaintBox(canvas, kSlotInset, kSlotInset, w - 2 * kSlotInset, h - 2 * kSlotInset,
             FillLook(body, corner - kSlotInset));
    return canvas;
}

// Faint diagonal stripes over a fill, so a moving bar shows its motion.
void PaintStripes(Canvas& canvas) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            Rgba c = canvas.At(x, y);
            if (c.a > 0 && std::fmod(static_cast<float>(x + y), 16.0f) < 7) {
                canvas.Set(x, y, Over(c, {1, 1, 1, c.a}, 0.14f));
            }
        }
    }
}

bool WriteFields(const std::string& dir) {
    // The players' name field and list, as wide as the longest name.
    bool ok = Sunken(384, 40, 9).SavePng(dir + "editbox.png");
    ok &= Sunken(376, 272, 10).SavePng(dir + "listbox.png");
    Canvas bar(292, 26);
    // Teal like the bar a list box fills in its mark colour.
    BoxLook select = FillLook({kTeal, kTealDeep}, 8);
    select.outline = Hex(0x7fe0d2, 0.7f);
    PaintBox(bar, 0, 0, 292, 26, select);
    ok &= bar.SavePng(dir + "listbox_select.png");

    ok &= Sunken(240, 16, 8).SavePng(dir + "slider_track.png");
    ok &= SlotFill(240, 16, 8, {kTealLight, kTeal, kTealDeep}).SavePng(dir + "slider_fill.png");
    Canvas thumb(28, 28);
    PaintBox(thumb, 2, 1, 24, 24, PressableLook(kHoneyFamily, WidgetLook::kNormal, 12));
    FillShape(thumb, 14, 13, 1, [](Vec2 p) { return CircleDist(p, {0, 0}, 4); },
              [](Vec2 p, float) { return Mix(kHoneyDeep, kHoneyLight, std::clamp(0.5f + p.y / 8, 0.0f, 1.0f)); });
    ok &= thumb.SavePng(dir + "slider_thumb.png");

    ok &= Sunken(240, 24, 12).SavePng(dir + "progress_h_back.png");
    Canvas fill_h = SlotFill(240, 24, 12, {kHoneyLight, kHoney, kHoneyDeep});
    PaintStripes(fill_h);
    ok &= fill_h.SavePng(dir + "progress_h_fill.png");
    // The time bar: shows its lower part as time runs out, so it turns from
    // teal through honey to rose on its own.
    ok &= Sunken(28, 490, 12).SavePng(dir + "progress_v_back.png");
    Canvas fill_v = SlotFill(28, 490, 12, {kTealLight, kTeal, kTeal, kHoney, kRose, kRoseDeep});
    ok &= fill_v.SavePng(dir + "progress_v_fill.png");
    return ok;
}

Shape CheckSymbol() {
    return [](Vec2 p) {
        return std::min(SegmentDist(p, {-8, 0}, {-2.5f, 6}, 2.6f), SegmentDist(p, {-2.5f, 6}, {9, -8}, 2.6f));
    };
}

bool WriteCheckbox(const std::string& dir) {
    bool ok = true;
    for (const LookName& look : kLooks) {
        if (look.look == WidgetLook::kDisabled) {
            continue;
        }
        Canvas box(32, 32);
        BoxLook sunken = SunkenLook(7);
        if (look.look == WidgetLook::kHover) {
            sunken.rim_top = kHoneyLight;
            sunken.rim_bottom = kHoneyLight;
            sunken.drop = Hex(0xfff0c0, 0.5f);
            sunken.drop_dy = 0;
            sunken.drop_px = 3;
        } else if (look.look == WidgetLook::kPressed) {
            sunken.inner_shadow = 0.75f;
        }
        PaintBox(box, 3, 3, 26, 26, sunken);
        ok &= box.SavePng(dir + "checkbox_" + look.suffix + ".png");
    }
    Canvas mark(32, 32);
    FillOutlined(mark, 16, 15, 1, CheckSymbol(), kTealLight, kInk, 1.6f);
    ok &= mark.SavePng(dir + "checkbox_mark.png");
    return ok;
}

// The frame down the board's right: a wooden panel with the time bar's
// sunken slot, which the bar itself (progress_v_*) fills; a plaque for a
// line of text; and the level map's frame for a level preview of 220 x 160
// under a title.
bool WriteFrames(const std::string& dir) {
    Canvas side(96, 540);
    PaintBox(side, 0, 0, 96, 540, PanelLook(16, 5));
    PaintBox(side, 32, 23, 32, 494, SunkenLook(14));
    PaintStuds(side, 16);
    bool ok = side.SavePng(dir + "panel_side.png");
    // A plaque for the score or the tokens, one for the level's name and
    // one for the two lines of figures under the board.
    for (const Size& size : {Size{"plaque", 180, 40}, Size{"plaque_level", 272, 40},
                             Size{"plaque_figures", 170, 46}}) {
        Canvas plaque(size.w, size.h);
        PaintBox(plaque, 0, 0, static_cast<float>(size.w), static_cast<float>(size.h),
                 PanelLook(12, 3));
        ok &= plaque.SavePng(dir + size.name + ".png");
    }
    Canvas preview(240, 200);
    PaintBox(preview, 0, 0, 240, 200, PanelLook(14, 4));
    PaintBox(preview, 8, 30, 224, 164, SunkenLook(4));
    PaintStuds(preview, 14);
    ok &= preview.SavePng(dir + "map_preview_frame.png");
    return ok;
}

}  // namespace

bool WriteWidgetImages(const std::string& out) {
    const std::string dir = out + "/gfx/gui/";
    bool ok = WriteButtons(dir);
    ok &= WritePanels(dir);
    ok &= WriteFields(dir);
    ok &= WriteCheckbox(dir);
    ok &= WriteFrames(dir);
    return ok;
}

}  // namespace art
