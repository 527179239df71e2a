/*
 * Wraps a folder source so that chosen files sleep once when opened and again before every read,
 * counting each sleep per name under a mutex. Open returns the folder's stream unchanged for
 * missing files and for names outside the set. For a named file it stalls, wraps the stream in
 * StallingStream, whose Read calls back into Stall, and hands that out through a ProxyStream
 * spanning the whole file.
 */
#include "support/stalling_source.h"

#include <functional>
#include <thread>
#include <utility>

#include "io/proxy_stream.h"

namespace testsupport {

namespace {

// A stream that waits before every read.
class StallingStream : public io::IStream {
public:
    StallingStream(core::ptr<io::IStream> file, std::function<void()> stall)
        : file_(std::move(file)), stall_(std::move(stall)) {}

    bool IsOpen() override { return file_->IsOpen(); }
    bool CanRead() override { return file_->CanRead(); }
    // Writing is refused and Write does nothing, so the wrapped file can only be read through this
    // stream.
    bool CanWrite() override { return false; }
    int32_t GetSize() override { return file_->GetSize(); }
    bool IsEof() override { return file_->IsEof(); }
    int32_t Seek(int32_t position) override { return file_->Seek(position); }
    int32_t Tell() override { return file_->Tell(); }
    // The wait comes before the read, so a reader blocks for the whole stall on every call,
    // however small the read.
    int32_t Read(void* buffer, uint32_t count) override {
        stall_();
        return file_->Read(buffer, count);
    }
    void Write(const void*, uint32_t) override {}
    std::string GetName() override { return file_->GetName(); }

private:
    core::ptr<io::IStream> file_;
    std::function<void()> stall_;
};

}  // namespace

StallingSource::StallingSource(std::set<std::string> names, std::chrono::milliseconds stall,
                               std::string folder)
    : folder_(std::move(folder)), names_(std::move(names)), stall_(stall) {}

core::ptr<io::IStream> StallingSource::Open(const std::string& path) {
    core::ptr<io::IStream> file = folder_.Open(path);
    // A file that could not be opened, or that is not in the set, comes back unwrapped and never
    // adds to the counts.
    if (!file || names_.count(path) == 0) {
        return file;
    }
    // This open-time wait counts as one stall, so a named file opened and read twice shows 3.
    Stall(path);
    // The size is taken before wrapping so the window covers the file from byte 0 to its end.
    const uint32_t size = static_cast<uint32_t>(file->GetSize());
    // The lambda captures this, so reads through the returned stream must happen while this source
    // still exists.
    const core::ptr<io::IStream> stalling(new StallingStream(file, [this, path] { Stall(path); }));
    return core::ptr<io::IStream>(new io::ProxyStream(stalling, 0, size, path));
}

int StallingSource::Stalls(const std::string& name) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = stalls_.find(name);
    return found == stalls_.end() ? 0 : found->second;
}

void StallingSource::Stall(const std::string& name) {
    // The sleep happens before the lock is taken, so stalls on several threads overlap instead of
    // queuing one behind another.
    std::this_thread::sleep_for(stall_);
    const std::lock_guard<std::mutex> lock(mutex_);
    ++stalls_[name];
}

}  // namespace testsupport
