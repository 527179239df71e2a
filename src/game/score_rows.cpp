/*
 * Reads a named high-score file and turns its first kShownScores places into display rows of name,
 * score and local time. Folder and table names are checked before any path is built. A refused
 * name or a missing file still gives kShownScores rows, because GetEntry fills places past the end
 * with empty entries.
 */
#include "game/score_rows.h"

#include <cctype>
#include <ctime>

#include "core/log.h"
#include "game/score_table.h"
#include "platform/platform.h"

namespace game {

namespace {

// Keeps script-given names inside the application-data folder.
bool IsPlainName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    // The cast to unsigned char keeps std::isalnum defined for bytes above 127; dots and path
    // separators fail.
    for (unsigned char c : name) {
        if (!std::isalnum(c) && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

std::string LocalTimeText(int32_t seconds) {
    const std::time_t when = seconds;
    std::tm local{};
    char text[49] = "";
    // When the time cannot be converted, the text stays empty.
    if (localtime_r(&when, &local) != nullptr) {
        std::strftime(text, sizeof(text), "%m/%d/%Y %H:%M", &local);
    }
    return text;
}

// The table's path below the application-data folder. Asking the platform for
// the folder itself would create it, so only the root is asked for.
std::string TablePath(const std::string& folder, const std::string& table) {
    std::string root = platform::Platform::Instance()->GetUserFolder(0, "");
    if (root.empty()) {
        return "";
    }
    // A one-character root such as "/" is kept, and "/data/" with folder "a" and table "b" gives
    // "/data/a/b.sc".
    while (root.size() > 1 && (root.back() == '/' || root.back() == '\\')) {
        root.pop_back();
    }
    return root + "/" + folder + "/" + table + ".sc";
}

}  // namespace

std::vector<ScoreRow> ReadScoreRows(const std::string& folder, const std::string& table) {
    ScoreTable scores;
    if (IsPlainName(folder) && IsPlainName(table)) {
        const std::string path = TablePath(folder, table);
        if (!path.empty()) {
            scores.Read(path);
        }
    } else {
        core::Log::Instance()->Printf("Refused score table name '%s' in folder '%s'", table.c_str(),
                                      folder.c_str());
    }
    std::vector<ScoreRow> rows;
    for (uint32_t index = 0; index < kShownScores; ++index) {
        const core::ptr<ScoreEntry> entry = scores.GetEntry(index);
        // A zero score marks an empty place, which shows only the name.
        if (entry->score == 0) {
            rows.push_back(ScoreRow{entry->name, "", ""});
        } else {
            rows.push_back(
                ScoreRow{entry->name, std::to_string(entry->score), LocalTimeText(entry->time)});
        }
    }
    return rows;
}

}  // namespace game
