/*
 * Builds a player's options map by reading the play screen's layout file. Each titled panel inside
 * the "hint" container is marked as seen, except the one passed in.
 */
#include "support/play_hints.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace testsupport {

std::map<std::string, std::string> HintsSeenBut(const std::string& not_seen) {
    std::map<std::string, std::string> options;
    // The path is relative, so it is resolved against the working folder of the test.
    TiXmlDocument screen("data/gui/game.xml");
    EXPECT_TRUE(screen.LoadFile()) << screen.ErrorDesc();
    const TiXmlElement* root = screen.RootElement();
    for (const TiXmlElement* dialog = root ? root->FirstChildElement("container") : nullptr;
         dialog != nullptr; dialog = dialog->NextSiblingElement("container")) {
        // Only containers whose id is exactly "hint" count. Containers with no id are skipped
        // without building a string from a null pointer.
        if (dialog->Attribute("id") == nullptr || std::string(dialog->Attribute("id")) != "hint") {
            continue;
        }
        for (const TiXmlElement* panel = dialog->FirstChildElement("container"); panel != nullptr;
             panel = panel->NextSiblingElement("container")) {
            // A hint's panel has its title; the dialog's buttons have none.
            if (panel->FirstChildElement("text") == nullptr) {
                continue;
            }
            // A panel with no id gets an empty name. With the default empty not_seen, that panel
            // is left out.
            const std::string name = panel->Attribute("id") ? panel->Attribute("id") : "";
            if (name != not_seen) {
                // For panels "a" and "b" with not_seen "a", the result is {"hint_seen_b": "1"}.
                options["hint_seen_" + name] = "1";
            }
        }
    }
    // A failure here is reported but does not stop the function, so the caller still gets the
    // empty map.
    EXPECT_FALSE(options.empty()) << "no hint panels in data/gui/game.xml";
    return options;
}

}  // namespace testsupport
