/*
 * Reads a level's "background" option and returns it only when every character is a letter or
 * digit under std::isalnum, an underscore or a hyphen.
 */
#include "lumo_gui/background_stem.h"

#include <algorithm>
#include <cctype>

#include "core/log.h"
#include "lumo/level.h"

namespace lumo {

std::optional<std::string> BackgroundStem(const Level& level) {
    const std::string name = level.options.Get("background").ToString();
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        // The cast keeps bytes above 127 from reaching std::isalnum as negative values.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
    if (!plain) {
        core::Log::Instance()->Printf("Level %d: background \"%s\" is not a plain name, none shown",
                                      level.id, name.c_str());
        return std::nullopt;
    }
    return name;
}

}  // namespace lumo
