#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/ptr.h"
#include "io/loader.h"
#include "support/temp_dir.h"

namespace testsupport {

// The loader reads through `source` alone, in place of the working folder.
void LoadThrough(const core::ptr<io::Loader::Source>& source);

// The loader reads from `folder` alone, as the game reads its working
// folder: names like "data/gfx/a.png" are found below it.
void LoadOnlyFrom(const std::string& folder);

// Each test reads documents from a temporary folder of its own, through the
// loader alone, and leaves no cached document or loader behind.
class LoaderFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempDir dir_;
};

}  // namespace testsupport
