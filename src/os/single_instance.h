#pragma once

#include <string>

namespace os {

// Lets one copy of the game run per data folder. The first holds an exclusive
// lock on a file in that folder and listens on a local socket named after the
// lock file; a later copy finds the lock taken and asks the first, over that
// socket, to bring its window forward.
class SingleInstance {
public:
    // Tries to take the lock on folder + "instance.lock"; the folder ends
    // with a separator. When the lock file cannot be made at all the game is
    // let run, as without the check.
    explicit SingleInstance(const std::string& folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another copy holds the lock.
    bool IsFirst() const { return first_; }
    // In a later copy: asks the first to raise its window. True when it heard.
    bool AskFirstToRaise() const;
    // In the first copy: true once for each raise request that came in since
    // the last call. Never waits.
    bool TakeRaiseRequest();

private:
    void Listen();

    std::string socket_name_;
    int lock_fd_ = -1;
    int listen_fd_ = -1;
    bool first_ = true;
};

}  // namespace os
