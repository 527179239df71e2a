/*
 * Writes the level set as XML text. LevelSetXml walks episodes and levels in order, and LevelXml
 * turns each plan into options and bonuses, both gathered in std::map so they come out sorted by
 * name.
 */
#include "levels/levelset_writer.h"

#include <map>

namespace levels {

namespace {

std::string Option(const std::string& name, const std::string& value) {
    return "<option name=\"" + name + "\" value=\"" + value + "\"/>\n";
}

std::string Bonus(const std::string& name, int prob) {
    return "<bonus name=\"" + name + "\" prob=\"" + std::to_string(prob) + "\" delay=\"0\" />\n";
}

std::string LevelXml(const LevelPlan& level, int id, int uid) {
    // map holds all five layers joined by ';'.
    std::map<std::string, std::string> options = {
        {"background", level.background},
        {"map", level.map.Text()},
        {"time_limit", std::to_string(level.time_limit)},
    };
    const std::pair<const char*, int> tokens[] = {
        {"tokens_count", level.tokens1},
        {"tokens5_count", level.tokens5},
        {"tokens10_count", level.tokens10},
    };
    // A zero count leaves its option out entirely.
    for (const auto& [name, count] : tokens) {
        if (count > 0) {
            options[name] = std::to_string(count);
        }
    }
    // Each colour joins the specials as bonus c_N with weight 1.
    std::map<std::string, int> bonuses = level.specials;
    for (int colour : level.colours) {
        bonuses["c_" + std::to_string(colour)] = 1;
    }

    std::string xml = "<level id=\"" + std::to_string(id) + "\" name=\"" + level.name +
                      "\" uid=\"" + std::to_string(uid) + "\" revision=\"1\">\n";
    xml += "<options>\n";
    // Name order puts tokens10_count before tokens5_count before tokens_count, since '1' < '5' <
    // '_'.
    for (const auto& [name, value] : options) {
        xml += Option(name, value);
    }
    xml += "</options>\n<bonuses>\n";
    for (const auto& [name, prob] : bonuses) {
        xml += Bonus(name, prob);
    }
    xml += "</bonuses>\n</level>\n";
    return xml;
}

}  // namespace

std::string LevelSetXml(const std::string& set_name, const std::vector<EpisodePlan>& episodes) {
    std::string body;
    // id counts levels across all episodes from 0, and uid is id + 1, so last_uid equals the
    // number of levels. With four episodes of six levels, uids run 1 to 24 and last_uid is 24;
    // with none it is 0.
    int id = 0;
    for (const EpisodePlan& episode : episodes) {
        body +=
            "<episode id=\"" + std::to_string(episode.id) + "\" name=\"" + episode.name + "\">\n";
        for (const LevelPlan& level : episode.levels) {
            body += LevelXml(level, id, id + 1);
            ++id;
        }
        body += "</episode>\n";
    }
    return "<?xml version=\"1.0\"?>\n<levelset name=\"" + set_name + "\" last_uid=\"" +
           std::to_string(id) + "\">\n" + body + "</levelset>\n";
}

}  // namespace levels
