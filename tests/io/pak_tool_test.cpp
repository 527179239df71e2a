/*
 * Exercises the pak tool end to end in a temporary game folder. PackFolder builds an archive from
 * "data/", and the loader then reads its entries back through a FileSystemSource placed before a
 * PakFileSource, so loose files win. ListArchive and ExtractArchive are checked on both built and
 * hand-made archives. The fixture writes five files: an empty file, all 256 byte values, a file
 * over 300,000 bytes and a CRLF line ending, and every test works with relative paths from that
 * folder. Refusals are checked through their stderr text, their log lines and an old archive left
 * unchanged byte for byte.
 */
#include <gtest/gtest.h>
#include <sys/types.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "archive_bytes.h"
#include "io/file_system_source.h"
#include "io/loader.h"
#include "io/pak_file_source.h"
#include "pak/pak_commands.h"
#include "support/disk_budget.h"
#include "support/log_capture.h"
#include "support/sparse_file.h"
#include "support/stream_bytes.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

using testsupport::ReadAll;

// Bytes 0 through 255 in order, so zero bytes, CR, LF and high bytes all have to survive packing
// and reading unchanged.
std::string EveryByteValue() {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    return bytes;
}

// A game folder holding "data/" whose files the tests pack into "data.pak".
class PakToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, bytes] : files_) {
            dir_.Write(name, bytes);
        }
    }
    // Destroying the loader singleton drops the sources a test added, so each test starts from its
    // own ClearSources and AddSource calls.
    void TearDown() override { io::Loader::Destroy(); }

    // Packs "data/" quietly; the builder reports its progress on standard output.
    bool Pack(const std::string& folder, const std::string& archive) {
        ::testing::internal::CaptureStdout();
        // Only the result matters here; the captured progress text is fetched and dropped on the
        // next line, so it neither prints nor stays captured.
        bool packed = pak::PackFolder(folder, archive);
        ::testing::internal::GetCapturedStdout();
        return packed;
    }

    // The game's order: loose files first, then the archive.
    void UseFolderThenArchive() {
        // Sources are asked in the order they were added, which LooseFileWinsOverTheArchive relies
        // on.
        io::Loader* loader = io::Loader::Instance();
        loader->ClearSources();
        loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource()));
        loader->AddSource(core::ptr<io::Loader::Source>(new io::PakFileSource("data.pak")));
    }

    testsupport::TempDir dir_;
    testsupport::WorkingFolder here_{dir_.Path()};
    // SetUp writes each entry under the temporary folder, and each is the expected content when
    // read back. For example, big.lvl is 300000 + 256 = 300256 bytes, and defaults.cfg keeps its
    // "\r\n" for 14 bytes.
    const std::vector<std::pair<std::string, std::string>> files_ = {
        {"data/gui/game.xml", "<window/>"},
        {"data/gui/empty.txt", ""},
        {"data/sfx/every_byte.bin", EveryByteValue()},
        {"data/levels/big.lvl", std::string(300000, 'L') + EveryByteValue()},
        {"data/defaults.cfg", "fullscreen=0\r\n"},
    };
};

TEST_F(PakToolTest, PackedFolderReadsBackThroughTheLoader) {
    ASSERT_TRUE(Pack("data", "data.pak"));
    // With the loose folder renamed away, every read below can only come from data.pak.
    std::filesystem::rename("data", "unpacked");
    UseFolderThenArchive();
    for (const auto& [name, bytes] : files_) {
        SCOPED_TRACE(name);
        core::ptr<io::IStream> stream = io::Loader::Instance()->Load(name);
        ASSERT_TRUE(stream);
        EXPECT_EQ(stream->GetName(), name);
        // A freshly loaded entry reports position 0, even though its bytes come from inside the
        // archive.
        EXPECT_EQ(stream->Tell(), 0);
        EXPECT_EQ(ReadAll(stream), bytes);
        EXPECT_TRUE(stream->IsEof());
    }
}

TEST_F(PakToolTest, LooseFileWinsOverTheArchive) {
    ASSERT_TRUE(Pack("data", "data.pak"));
    // After packing, the loose game.xml is changed and defaults.cfg is removed. The first must
    // read the loose copy; the second falls back to the archive.
    dir_.Write("data/gui/game.xml", "<loose/>");
    std::filesystem::remove("data/defaults.cfg");
    UseFolderThenArchive();
    EXPECT_EQ(ReadAll(io::Loader::Instance()->Load("data/gui/game.xml")), "<loose/>");
    EXPECT_EQ(ReadAll(io::Loader::Instance()->Load("data/defaults.cfg")), "fullscreen=0\r\n");
}

TEST_F(PakToolTest, ArchiveInTheLocalizedFolderIsTheOneUsed) {
    // de/data.pak is packed with the original "<window/>", and the root data.pak after the edit to
    // "<plain/>". With the loose data folder gone, the "<window/>" expected at the end can only
    // come from de/data.pak. So the PakFileSource finds its archive file through the sources added
    // before it, "de/" first.
    std::filesystem::create_directory("de");
    ASSERT_TRUE(Pack("data", "de/data.pak"));
    dir_.Write("data/gui/game.xml", "<plain/>");
    ASSERT_TRUE(Pack("data", "data.pak"));
    std::filesystem::rename("data", "unpacked");
    io::Loader* loader = io::Loader::Instance();
    loader->ClearSources();
    loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource("de/")));
    loader->AddSource(core::ptr<io::Loader::Source>(new io::FileSystemSource()));
    loader->AddSource(core::ptr<io::Loader::Source>(new io::PakFileSource("data.pak")));
    EXPECT_EQ(ReadAll(loader->Load("data/gui/game.xml")), "<window/>");
}

TEST_F(PakToolTest, PackingSkipsTheArchiveItWrites) {
    // The archive is written inside the folder being packed. The second run, with the folder
    // spelled "./data/", finds the first archive there and must not pack it into itself.
    ASSERT_TRUE(Pack("data", "data/data.pak"));
    ASSERT_TRUE(Pack("./data/", "data/data.pak")) << "a second run meets the first archive";
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(pak::ListArchive("data/data.pak"));
    // The listing has one "name size" line per entry, in name order. Names are relative to the
    // game folder whatever spelling of the folder was given, and data/data.pak is not among them.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "data/defaults.cfg 14\n"
              "data/gui/empty.txt 0\n"
              "data/gui/game.xml 9\n"
              "data/levels/big.lvl 300256\n"
              "data/sfx/every_byte.bin 256\n");
}

TEST_F(PakToolTest, PackingRefusesNamesTheGameCouldNotLoad) {
    ::testing::internal::CaptureStderr();
    // A folder given through dir_.File rather than as "data", and a folder that does not exist,
    // both fail; neither call leaves a data.pak behind.
    EXPECT_FALSE(Pack(dir_.File("data"), "data.pak"));
    EXPECT_FALSE(Pack("missing", "data.pak"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists("data.pak"));
}

// The names in the folder, without subfolders: what a failed pack left beside the archive.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order, so the names are sorted before they are compared
    // with a sorted expected list.
    std::sort(names.begin(), names.end());
    return names;
}

// Sizes and offsets are signed 32-bit in the format: what does not fit is
// refused before anything is read, and the archive already there stays.
TEST_F(PakToolTest, FilesAndArchivesPastTwoGibibytesAreRefusedAndTheOldArchiveStays) {
    // 2 GiB is 2147483648, one past the signed 32-bit maximum 2147483647. 4 GiB + 10 is
    // 4294967306, which would read as 10 if cut to 32 bits, so the check must use the full size.
    // Two 1 GiB files each fit alone, but the second ends at 2147483648, so it is refused by its
    // place in the archive.
    constexpr off_t kGiB = off_t{1} << 30;
    struct Case {
        std::vector<std::pair<std::string, off_t>> files;
        std::string message;
    };
    const Case cases[] = {
        {{{"data/huge.bin", 2 * kGiB}},
         "pak: data/huge.bin is 2147483648 bytes; an archive holds files of at most 2147483647\n"},
        {{{"data/huge.bin", 4 * kGiB + 10}},
         "pak: data/huge.bin is 4294967306 bytes; an archive holds files of at most 2147483647\n"},
        {{{"data/half1.bin", kGiB}, {"data/half2.bin", kGiB}},
         "pak: the archive would pass 2147483647 bytes at data/half2.bin; pack fewer files\n"},
    };
    // An archive packed from the plain folder is the old one that each refused pack must leave
    // intact.
    ASSERT_TRUE(Pack("data", "data.pak"));
    const std::string packed = dir_.Read("data.pak");
    for (const Case& c : cases) {
        for (const auto& [name, size] : c.files) {
            // Sparse files give these sizes without using the disk space; where the file system
            // cannot make them, the whole test is skipped.
            if (!testsupport::MakeSparse(name, size)) {
                GTEST_SKIP() << "the file system here keeps no sparse files";
            }
        }
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(Pack("data", "data.pak"));
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message);
        EXPECT_EQ(dir_.Read("data.pak"), packed) << c.message;
        // Removing this case's files means the next case meets only its own oversized files.
        for (const auto& [name, size] : c.files) {
            std::filesystem::remove(name);
        }
    }
    // No temporary or partial file is left next to the archive after any of the refusals.
    EXPECT_EQ(NamesIn("."), (std::vector<std::string>{"data", "data.pak"}));
}

TEST_F(PakToolTest, AnArchiveThatCannotBeWrittenWholeLeavesTheOldOneAndNoTemporary) {
    ASSERT_TRUE(Pack("data", "data.pak"));
    const std::string packed = dir_.Read("data.pak");
    dir_.Write("data/gui/game.xml", "<changed/>");
    testsupport::LogCapture log;
    ::testing::internal::CaptureStderr();
    {
        // Under DiskBudget(1000), held only for this block, the new archive cannot be written
        // whole, since big.lvl alone is 300256 bytes.
        testsupport::DiskBudget disk(1000);
        EXPECT_FALSE(Pack("data", "data.pak"));
    }
    // The failure shows as one stderr line and one log line. The old archive's bytes, and a folder
    // with no temporary file, show that the failed write replaced nothing.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "pak: data.pak not written\n");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(dir_.Read("data.pak"), packed);
    EXPECT_EQ(NamesIn("."), (std::vector<std::string>{"data", "data.pak"}));
}

TEST_F(PakToolTest, ExtractWritesEveryEntryAndNothingOutsideTheDestination) {
    // The hand-made archive holds a duplicate name, a name climbing out with "..", an absolute
    // name and a plain one. Extraction keeps the first of the duplicates, skips and reports the
    // two outside names, still writes the rest, and returns false overall.
    dir_.Write("hostile.pak", archivebytes::Scrambled(archivebytes::Plain({
                                  {"data/a.txt", "first"},
                                  {"data/a.txt", "second"},
                                  {"../escaped.txt", "no"},
                                  {"/tmp/absolute.txt", "no"},
                                  {"data/b.txt", "bee"},
                              })));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(pak::ExtractArchive("hostile.pak", "out"));
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("skipped ../escaped.txt"), std::string::npos) << errors;
    EXPECT_NE(errors.find("skipped /tmp/absolute.txt"), std::string::npos) << errors;
    EXPECT_EQ(dir_.Read("out/data/a.txt"), "first");
    EXPECT_EQ(dir_.Read("out/data/b.txt"), "bee");
    // Nothing lands in the folder above "out".
    EXPECT_FALSE(std::filesystem::exists("escaped.txt"));

    // An archive made by the pak tool itself extracts every fixture file byte for byte, so
    // ExtractArchive returns true.
    ASSERT_TRUE(Pack("data", "data.pak"));
    EXPECT_TRUE(pak::ExtractArchive("data.pak", "copy"));
    for (const auto& [name, bytes] : files_) {
        EXPECT_EQ(dir_.Read("copy/" + name), bytes) << name;
    }
}

TEST_F(PakToolTest, ListingADamagedArchiveFails) {
    // Text that is no archive gives a false result and one log line; a missing file instead
    // reports "cannot open" on stderr.
    dir_.Write("bad.pak", "not an archive");
    testsupport::LogCapture log;
    EXPECT_FALSE(pak::ListArchive("bad.pak"));
    EXPECT_EQ(log.Lines().size(), 1u);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(pak::ListArchive("missing.pak"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "pak: cannot open missing.pak\n");
}

}  // namespace
