#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_xml/xml_element.h"

namespace content {

// Building blocks of the effect files. Colours are RRGGBB text; times are
// milliseconds; particle energies are in the particle system's units of
// 800 ms and speeds in pixels per such unit.

Element Sound(const std::string& sample, double volume);

struct Burst {
    std::string picture = "spark";  // under data/gfx/particles/
    std::string colour = "ffffff";
    double alpha = 1.0;  // at birth; particles fade to 0
    double size = 12;    // pixels at scale 1
    double start_size = 1.0;
    double end_size = 0.2;
    int count = 10;
    double energy_min = 0.4, energy_max = 0.7;
    double speed_min = 60, speed_max = 160;
    double direction = 0, spread = 360;  // degrees; spread is the cone's full width
    double spin = 0;                     // radians per unit, either way
    double gravity = 0;                  // downward acceleration
    double radial = 0, tangential = 0;
    double area_w = 0, area_h = 0;  // birth area, centred on the effect
    double area_dx = 0, area_dy = 0;  // the area's centre moved away from the effect
    int delay_ms = 0;
    int period_ms = 0;  // 0: one batch; else a batch every period, for as long as it runs
};
Element Particles(const Burst& burst);
// Several emitters feeding one system, all drawn with the first burst's look.
Element Particles(const Burst& look, const std::vector<Burst>& emitters);

struct Key {
    int tm;
    double scale_x = 1, scale_y = 1;
    double move_x = 0, move_y = 0;
    double angle = 0;  // degrees, clockwise on screen
    double alpha = 1;
    std::string tint = "ffffff";
};
// A key-frame animation about the effect's place, over its children; a
// looping one starts over after its last key and never ends by itself.
Element Affine(const std::vector<Key>& keys, std::vector<Element> children, bool loop = false);

// A picture centred on the effect: a whole texture, or frame `index` of a
// ball sheet (frames of a board cell, eight to a row, six rows).
Element Image(const std::string& texture, double w, double h);
Element BallFrame(const std::string& sheet, int index, int row);

// A line of text with a soft dark shadow, centred, its middle on the
// effect; `text` is what a template shows before a copy is given its own.
Element ShadowedText(const std::string& font, const std::string& colour, const std::string& text,
                     double height, int life_ms);

// A plain container of the given children.
Element Effect(std::vector<Element> children);
template <typename... Children>
Element Effect(Children... children) {
    std::vector<Element> list;
    (list.push_back(std::move(children)), ...);
    return Effect(std::move(list));
}
std::vector<Element> One(Element element);

// Bright sparks thrown out of a point.
Burst Sparks(const std::string& colour, int count, double speed);
// A few turning glints.
Burst Glints(const std::string& colour, int count, double speed);
// A glow that flares up and fades, stretched to w x h at its largest.
Element Flash(const std::string& colour, double w, double h, int life_ms);
// `shells` shells of sparks bursting one after another, every `period_ms`,
// at points about the effect (offsets) taken at random; they fall as they
// fade.
Element Fireworks(Burst shell, int period_ms, int shells,
                  const std::vector<std::pair<int, int>>& places);

// Effect files by name; each is written as <folder>/<name>.xml, false when
// one of them could not be.
using NamedEffects = std::vector<std::pair<std::string, Element>>;
bool WriteEffectFiles(const std::string& folder, const NamedEffects& files);

}  // namespace content
