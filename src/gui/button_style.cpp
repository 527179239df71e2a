/*
 * Builds a ButtonStyle from a style element through a table that maps each child tag to a reader
 * for one field. The readers are templates over a pointer to the field, so one function per kind
 * (tile, offset, colour, time) serves every field of that kind. Each reader returns whether the
 * element held its value. The set of tags read that way then decides which state colours and
 * offsets copy the plain ones.
 */
#include "gui/button_style.h"

#include <tinyxml.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "core/text_convert.h"
#include "render/font_manager.h"
#include "render/ifont.h"
#include "render/tile.h"

namespace gui {

namespace {

// How one tag of a style file sets its field; false when the element lacks
// the value it needs.
using FieldReader = bool (*)(ButtonStyle& style, const TiXmlElement* element);

template <core::ptr<render::Tile> ButtonStyle::*Field>
bool ReadTile(ButtonStyle& style, const TiXmlElement* element) {
    // Always counts as given, whatever the element holds.
    style.*Field = core::ptr<render::Tile>(new render::Tile(element));
    return true;
}

template <math::Vector2 ButtonStyle::*Field>
bool ReadOffset(ButtonStyle& style, const TiXmlElement* element) {
    style.*Field = math::Vector2(element);
    return true;
}

template <math::Color ButtonStyle::*Field>
bool ReadColor(ButtonStyle& style, const TiXmlElement* element) {
    // Without "value" the field keeps its earlier value and the tag is not counted as given, so
    // the plain colour can still fill it.
    const char* value = element->Attribute("value");
    if (value != nullptr) {
        style.*Field = math::Color(value);
    }
    return value != nullptr;
}

template <uint32_t ButtonStyle::*Field>
bool ReadTime(ButtonStyle& style, const TiXmlElement* element) {
    const char* value = element->Attribute("value");
    if (value != nullptr) {
        style.*Field = core::ParseUInt(value);
    }
    return value != nullptr;
}

bool ReadFont(ButtonStyle& style, const TiXmlElement* element) {
    const char* name = element->Attribute("name");
    if (name != nullptr) {
        // The font is looked up by name in the font manager, not built here.
        style.text_font = render::FontManager::Instance()->Get(name);
    }
    return name != nullptr;
}

const std::map<std::string, FieldReader>& Readers() {
    // Built once, on the first call; tags not in the table are ignored.
    static const std::map<std::string, FieldReader> readers = {
        {"size", &ReadOffset<&ButtonStyle::size>},
        {"tile", &ReadTile<&ButtonStyle::tile>},
        {"tile_active", &ReadTile<&ButtonStyle::tile_active>},
        {"tile_pressed", &ReadTile<&ButtonStyle::tile_pressed>},
        {"tile_disabled", &ReadTile<&ButtonStyle::tile_disabled>},
        {"text_color", &ReadColor<&ButtonStyle::text_color>},
        {"text_color_active", &ReadColor<&ButtonStyle::text_color_active>},
        {"text_color_pressed", &ReadColor<&ButtonStyle::text_color_pressed>},
        {"text_color_disabled", &ReadColor<&ButtonStyle::text_color_disabled>},
        {"text_font", &ReadFont},
        {"text_adjust", &ReadOffset<&ButtonStyle::text_adjust>},
        {"text_adjust_active", &ReadOffset<&ButtonStyle::text_adjust_active>},
        {"text_adjust_pressed", &ReadOffset<&ButtonStyle::text_adjust_pressed>},
        {"text_adjust_disabled", &ReadOffset<&ButtonStyle::text_adjust_disabled>},
        {"shadow", &ReadTile<&ButtonStyle::shadow>},
        {"switch_time1", &ReadTime<&ButtonStyle::switch_time1>},
        {"switch_time2", &ReadTime<&ButtonStyle::switch_time2>},
    };
    return readers;
}

template <typename T>
void FallBack(ButtonStyle& style, const std::set<std::string>& given, T ButtonStyle::*plain,
              std::initializer_list<std::pair<const char*, T ButtonStyle::*>> variants) {
    // With text_color_pressed and text_color given, the active and disabled colours become
    // text_color while pressed keeps its own.
    for (const auto& [tag, field] : variants) {
        if (given.count(tag) == 0) {
            style.*field = style.*plain;
        }
    }
}

}  // namespace

core::ptr<ButtonStyle> ButtonStyle::FromElement(const TiXmlElement* element) {
    // Fields no child names keep their defaults, such as empty tiles and font and zero times.
    core::ptr<ButtonStyle> style(new ButtonStyle());
    std::set<std::string> given;
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        // A tag repeated in the file sets its field again, so the last one wins.
        auto reader = Readers().find(child->ValueStr());
        if (reader != Readers().end() && reader->second(*style, child)) {
            // The table's own key is stored, so `given` holds only known tags.
            given.insert(reader->first);
        }
    }
    // The state variants fall back to the plain field wherever the file
    // placed it, before or after them.
    FallBack(*style, given, &ButtonStyle::text_color,
             {{"text_color_active", &ButtonStyle::text_color_active},
              {"text_color_pressed", &ButtonStyle::text_color_pressed},
              {"text_color_disabled", &ButtonStyle::text_color_disabled}});
    // Tiles get no fallback here; a button falls back to the plain tile when it applies the style.
    FallBack(*style, given, &ButtonStyle::text_adjust,
             {{"text_adjust_active", &ButtonStyle::text_adjust_active},
              {"text_adjust_pressed", &ButtonStyle::text_adjust_pressed},
              {"text_adjust_disabled", &ButtonStyle::text_adjust_disabled}});
    return style;
}

}  // namespace gui
