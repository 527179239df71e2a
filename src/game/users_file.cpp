/*
 * Reads and writes the users list: generation and count, the user records in turn, then the
 * selected name. Reading keeps what it got: it returns the records read intact with `damaged` set.
 * Writing takes the count from the vector, not from `count`, so the written count always matches
 * the records written.
 */
#include "game/users_file.h"

#include "io/binary.h"

namespace game {

namespace {

constexpr int32_t kHeaderSize = 8;

}  // namespace

UsersFile ReadUsersFile(const core::ptr<io::IStream>& stream) {
    UsersFile content;
    if (!stream || !stream->IsOpen()) {
        content.damaged = true;
        return content;
    }
    stream->Seek(0);
    // Eight bytes hold the two header integers; anything shorter cannot even give a count.
    if (stream->GetSize() < kHeaderSize) {
        content.damaged = true;
        return content;
    }
    content.generation = static_cast<uint32_t>(io::ReadInt(stream));
    content.count = static_cast<uint32_t>(io::ReadInt(stream));
    // A count from a damaged header may be huge, but each record is read and checked before the
    // next, so the loop stops at the first record that runs past the data.
    for (uint32_t index = 0; index < content.count; ++index) {
        core::ptr<User> user(new User(""));
        if (!user->Read(stream)) {
            content.damaged = true;
            return content;
        }
        content.users.push_back(user);
    }
    // Only a list without users may end here; every other file names its
    // selection, and a length cut short would read as an empty name.
    const int64_t left = int64_t{stream->GetSize()} - stream->Tell();
    if (left == 0) {
        content.damaged = !content.users.empty();
    } else if (left < 4 || !io::ReadString(stream, content.selected_name)) {
        content.damaged = true;
    }
    return content;
}

void WriteUsersFile(const core::ptr<io::IStream>& stream, const UsersFile& content) {
    stream->Seek(0);
    io::WriteInt(stream, static_cast<int32_t>(content.generation));
    io::WriteInt(stream, static_cast<int32_t>(content.users.size()));
    for (const core::ptr<User>& user : content.users) {
        user->Write(stream);
    }
    // Matches the reader: an empty list ends right after the header, with no name.
    if (!content.users.empty()) {
        io::WriteString(stream, content.selected_name);
    }
}

}  // namespace game
