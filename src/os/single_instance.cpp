#include "os/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>

namespace os {

namespace {

// Abstract socket names vanish with their process, so a crash leaves nothing
// behind. The name follows the lock file, so copies with different data
// folders never meet.
std::string SocketNameFor(const std::string& lock_path) {
    char name[64];
    std::snprintf(name, sizeof(name), "quillmere-%zx", std::hash<std::string>()(lock_path));
    return name;
}

socklen_t FillAddress(const std::string& name, sockaddr_un* address) {
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    // A leading zero byte puts the name in the abstract namespace.
    std::memcpy(address->sun_path + 1, name.data(), name.size());
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

}  // namespace

SingleInstance::SingleInstance(const std::string& folder) {
    const std::string lock_path = folder + "instance.lock";
    socket_name_ = SocketNameFor(lock_path);
    lock_fd_ = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_fd_ < 0) {
        return;
    }
    if (flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
        first_ = false;
        return;
    }
    Listen();
}

SingleInstance::~SingleInstance() {
    if (listen_fd_ >= 0) {
        close(listen_fd_);
    }
    if (lock_fd_ >= 0) {
        close(lock_fd_);
    }
}

void SingleInstance::Listen() {
    listen_fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listen_fd_ < 0) {
        return;
    }
    sockaddr_un address;
    const socklen_t length = FillAddress(socket_name_, &address);
    if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listen_fd_, 4) != 0) {
        close(listen_fd_);
        listen_fd_ = -1;
    }
}

bool SingleInstance::AskFirstToRaise() const {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address;
    const socklen_t length = FillAddress(socket_name_, &address);
    const bool heard = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    close(fd);
    return heard;
}

bool SingleInstance::TakeRaiseRequest() {
    if (listen_fd_ < 0) {
        return false;
    }
    const int fd = accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // The connection itself is the request; nothing is read, so a caller
    // that never writes cannot stall the game.
    close(fd);
    return true;
}

}  // namespace os
