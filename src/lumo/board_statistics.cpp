#include <string>

#include "core/clock.h"
#include "core/file_work.h"
#include "core/log.h"
#include "core/text_convert.h"
#include "game/user.h"
#include "game/users.h"
#include "io/file.h"
#include "lumo/board.h"
#include "lumo/level.h"
#include "platform/platform.h"

namespace lumo {

namespace {

const char kStatisticsFile[] = "playing_stat.csv";
const char kHeader[] = "username;level_id;level_uid;level_revision;score;play_time;win\r\n";

// Every number of the file is written as signed 32-bit text.
std::string Signed(uint32_t value) {
    return std::to_string(static_cast<int32_t>(value));
}

// A name is the one free text in the line; its separators would shift the
// columns or split the line.
std::string CleanField(std::string text) {
    for (char& c : text) {
        if (c == ';' || c == '\r' || c == '\n') {
            c = '_';
        }
    }
    return text;
}

}  // namespace

void Board::WriteStatistics() {
    // The play screen may ask again while the finished level stays on screen;
    // one play is one line.
    if (statistics_written) {
        return;
    }
    statistics_written = true;
    core::Log* log = core::Log::Instance();
    const core::ptr<game::User> user = game::Users::Instance()->GetSelected();
    if (!user) {
        log->Write("Playing statistics not written: no user is selected");
        return;
    }
    if (!level) {
        log->Write("Playing statistics not written: no level is being played");
        return;
    }
    std::string folder = platform::Platform::Instance()->GetUserFolder(0, "Quillmere");
    if (folder.empty()) {
        log->Write("Playing statistics not written: there is no user folder");
        return;
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    const std::string path = folder + kStatisticsFile;
    // A player's file: its write is file work as much as its open.
    const core::FileWork waiting;
    io::File file(path, io::File::kAppend);
    if (!file.IsOpen()) {
        log->Printf("Playing statistics not written: can't open %s", path.c_str());
        return;
    }
    const uint32_t elapsed = core::Clock::Instance()->Now() - start_time;
    const uint32_t play_time = elapsed > paused_total ? elapsed - paused_total : 0;
    const int32_t size_before = file.GetSize();
    std::string text = size_before == 0 ? kHeader : "";
    text += CleanField(user->GetName()) + ";" + Signed(static_cast<uint32_t>(level->id)) + ";" +
            Signed(level->uid) + ";" + Signed(level->revision) + ";" + Signed(score) + ";" +
            Signed(play_time) + ";" + core::BoolToString(won) + ";\r\n";
    file.Write(text.data(), static_cast<uint32_t>(text.size()));
    // The file reports no failed write; the file growing by less tells it.
    if (file.GetSize() - size_before != static_cast<int32_t>(text.size())) {
        log->Printf("Playing statistics: writing %s failed", path.c_str());
    }
}

}  // namespace lumo
