// Feeds arbitrary bytes to the "users.dat" reader: damaged counts and lengths
// must end in a damaged result, never in a crash, an overrun or a huge allocation.
#include <cstddef>
#include <cstdint>

#include "game/users_file.h"
#include "io/memory_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    core::ptr<io::IStream> stream(new io::MemoryStream(data, static_cast<uint32_t>(size)));
    game::UsersFile content = game::ReadUsersFile(stream);
    for (const core::ptr<game::User>& user : content.users) {
        user->GetOptions().Get(user->GetName());
    }
    return 0;
}
