#pragma once

#include <cstdint>
#include <string>

#include "support/temp_dir.h"

// Sends the mixer's output to a file through SDL's "disk" audio driver, which
// writes it at the pace it would play, and measures what was written.
class DiskOutput {
public:
    DiskOutput();
    ~DiskOutput();

    // The loudest sample written while waiting the given time, after first
    // letting what is already queued drain.
    int PeakDuring(int milliseconds) const;

private:
    testsupport::TempDir dir_;
    std::string path_;
};

// Makes devices fail to open any output while it lives.
class MissingAudioDriver {
public:
    MissingAudioDriver();
    ~MissingAudioDriver();
};
