/*
 * Tests PakFile in two roles. As a builder it collects files by name from the working folder and
 * writes an archive. As a reader it opens an archive's table and hands out entries as streams.
 * Expected archives come from archivebytes: Plain builds a name table followed by the data, and
 * Scrambled turns that into the bytes on disk. Tests cover the layout, offsets after removal and
 * clearing, reopening, preloading, exact name matching, independent entry positions, and damaged
 * tables, which must fail with one log line and leave no entries.
 */
#include "io/pak_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "archive_bytes.h"
#include "io/file.h"
#include "io/loader.h"
#include "io/pak_file_source.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace {

using archivebytes::Plain;
using archivebytes::PutInt;
using archivebytes::Scrambled;

// Asks for count bytes and keeps only as many as Read returned, so a short read gives a shorter
// string.
std::string Read(const core::ptr<io::IStream>& stream, uint32_t count) {
    std::string bytes(count, '\0');
    bytes.resize(static_cast<size_t>(stream->Read(bytes.data(), count)));
    return bytes;
}

// Two entries whose names are 1 and 2 bytes long and whose sizes are 3 and 5:
// the table fills bytes 0-30 and the data starts at 31.
const std::vector<archivebytes::Stored> kTwoEntries = {{"a", "xyz"}, {"bc", "12345"}};

class PakFileTest : public ::testing::Test {
protected:
    // Opens an archive file holding the given bytes as they lie on disk.
    core::ptr<io::IStream> Archive(const std::string& stored) {
        // Writes the bytes to data.pak and opens that file for reading, so damage messages name
        // its path.
        dir_.Write("data.pak", stored);
        return core::ptr<io::IStream>(new io::File(dir_.File("data.pak"), io::File::kRead));
    }

    // Files "a" and "bc" of kTwoEntries, added in that order to a builder
    // that reads them from the test's folder while `here` lives.
    void AddTwoEntries(io::PakFile& builder) {
        dir_.Write("a", "xyz");
        dir_.Write("bc", "12345");
        builder.AddEntry("a");
        builder.AddEntry("bc");
    }

    // The builder's archive as "out.pak" in the working folder; its progress
    // lines stay off the test's output.
    static bool WriteOut(io::PakFile& builder) {
        ::testing::internal::CaptureStdout();
        // out.pak is a relative path, so it lands in whatever working folder the caller has set;
        // the captured standard output is thrown away.
        const bool written =
            builder.Write(core::ptr<io::IStream>(new io::File("out.pak", io::File::kWrite)));
        ::testing::internal::GetCapturedStdout();
        return written;
    }

    testsupport::TempDir dir_;
};

TEST_F(PakFileTest, BuilderWritesTheLayoutTheReaderReads) {
    {
        // Switches the working folder for this block, so AddEntry finds a and bc and out.pak lands
        // in the test folder.
        testsupport::WorkingFolder here(dir_.Path());
        io::PakFile builder;
        AddTwoEntries(builder);
        EXPECT_TRUE(WriteOut(builder));
    }
    EXPECT_EQ(dir_.Read("out.pak"), Scrambled(Plain(kTwoEntries)));

    io::PakFile pak;
    // Reopens the built bytes through a file; false asks for no preloading, while the preload test
    // passes true.
    ASSERT_TRUE(pak.Open(Archive(dir_.Read("out.pak")), false));
    ASSERT_EQ(pak.GetEntries().size(), 2u);
    // Offsets count from the start of the data: bc follows the 3 bytes of a.
    EXPECT_EQ(pak.GetEntries()[1].offset, 3);
    core::ptr<io::IStream> second = pak.OpenEntry("bc");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetSize(), 5);
    EXPECT_EQ(second->GetName(), "bc");
    EXPECT_EQ(Read(second, 1), "1") << "the entry starts at byte 31 + 3 of the archive";
}

TEST_F(PakFileTest, RemovingAnEntryLaysTheRestOutAgain) {
    dir_.Write("a", "xyz");
    dir_.Write("bc", "12345");
    dir_.Write("d", "D");
    testsupport::WorkingFolder here(dir_.Path());
    io::PakFile builder;
    for (const char* name : {"a", "bc", "d"}) {
        builder.AddEntry(name);
    }
    // Removing a moves bc to offset 0 and d to 5, after bc's five bytes; removing a name that is
    // not in the table changes nothing.
    builder.RemoveEntry("a");
    builder.RemoveEntry("missing");
    ASSERT_EQ(builder.GetEntries().size(), 2u);
    EXPECT_EQ(builder.GetEntries()[0].offset, 0);
    EXPECT_EQ(builder.GetEntries()[1].offset, 5);
}

TEST_F(PakFileTest, TheBuilderCopiesItsTableWithoutSourcesAndEmptiesIt) {
    testsupport::WorkingFolder here(dir_.Path());
    io::PakFile builder;
    AddTwoEntries(builder);
    // The copy holds names and sizes but leaves the offset at 0 and the source empty.
    const std::vector<io::PakFile::Entry> copy = builder.CopyTable();
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[1].name, "bc");
    EXPECT_EQ(copy[1].size, 5);
    EXPECT_EQ(copy[1].offset, 0) << "names and sizes only";
    EXPECT_FALSE(copy[0].source);

    builder.Clear();
    EXPECT_TRUE(builder.GetEntries().empty());
    builder.AddEntry("bc");
    EXPECT_EQ(builder.GetEntries()[0].offset, 0) << "laid out afresh after the old table";
    EXPECT_TRUE(WriteOut(builder));
    // Only bc was added after Clear, so the archive equals one built from that single entry.
    EXPECT_EQ(dir_.Read("out.pak"), Scrambled(Plain({{"bc", "12345"}})));
}

TEST_F(PakFileTest, OpeningASecondArchiveReplacesTheFirstsTable) {
    io::PakFile pak;
    ASSERT_TRUE(pak.Open(Archive(Scrambled(Plain({{"first", "AAAA"}}))), false));
    dir_.Write("other.pak", Scrambled(Plain({{"second", "BBBBBBBB"}, {"third", "CC"}})));
    ASSERT_TRUE(pak.Open(
        core::ptr<io::IStream>(new io::File(dir_.File("other.pak"), io::File::kRead)), false));
    // Kept beside the new table, "first" would read four bytes of the second
    // archive at its own offset.
    EXPECT_FALSE(pak.OpenEntry("first"));
    EXPECT_EQ(pak.GetEntries().size(), 2u);
    EXPECT_EQ(Read(pak.OpenEntry("third"), 2), "CC");
}

TEST_F(PakFileTest, WriteRefusesADestinationThatIsNotOpen) {
    io::PakFile builder;
    ::testing::internal::CaptureStdout();
    // A file opened with an empty name is not open. Write prints its two progress lines to
    // standard output and returns false.
    EXPECT_FALSE(builder.Write(core::ptr<io::IStream>(new io::File("", io::File::kWrite))));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "writing pak\ndst is not opened\n");
}

TEST_F(PakFileTest, AnEmptyArchiveOpensNothing) {
    io::PakFile pak;
    // An archive with no entries opens successfully yet has no entry to find, not even one with an
    // empty name.
    EXPECT_TRUE(pak.Open(Archive(Scrambled(Plain({}))), false));
    EXPECT_TRUE(pak.GetEntries().empty());
    EXPECT_FALSE(pak.OpenEntry(""));
}

TEST_F(PakFileTest, NamesMatchExactlyAndTheFirstOfARepeatedNameWins) {
    io::PakFile pak;
    // Two entries share one name and a third uses backslashes. Lookup compares the whole name,
    // case and separators included.
    ASSERT_TRUE(pak.Open(Archive(Scrambled(Plain({{"data/gui/a.xml", "first"},
                                                  {"data/gui/a.xml", "second"},
                                                  {"data\\gui\\b.xml", "back"}}))),
                         false));
    core::ptr<io::IStream> repeated = pak.OpenEntry("data/gui/a.xml");
    ASSERT_TRUE(repeated);
    EXPECT_EQ(Read(repeated, 100), "first");
    for (const char* other : {"DATA/gui/a.xml", "data\\gui\\a.xml", "data/gui/b.xml",
                              "data/gui/a.xm", "data/gui/a.xml "}) {
        EXPECT_FALSE(pak.OpenEntry(other)) << other;
    }
}

TEST_F(PakFileTest, EntriesReadInterleavedKeepTheirOwnPositions) {
    io::PakFile pak;
    ASSERT_TRUE(
        pak.Open(Archive(Scrambled(Plain({{"one", "0123456789"}, {"two", "abcdefghij"}}))), false));
    // Each entry stream keeps its own position, so reads that alternate between one and two do not
    // disturb each other.
    core::ptr<io::IStream> one = pak.OpenEntry("one");
    core::ptr<io::IStream> two = pak.OpenEntry("two");
    EXPECT_EQ(Read(one, 4), "0123");
    EXPECT_EQ(Read(two, 3), "abc");
    EXPECT_EQ(Read(one, 4), "4567");
    // Seeking two to 8 leaves only ij before that entry's end at 10.
    two->Seek(8);
    EXPECT_EQ(Read(two, 10), "ij") << "a read stops at the end of its own entry";
    EXPECT_TRUE(two->IsEof());
    EXPECT_EQ(Read(one, 10), "89");
    EXPECT_EQ(Read(one, 1), "");
    EXPECT_TRUE(one->IsEof());
}

TEST_F(PakFileTest, PreloadKeepsEachEntrysBytesInMemory) {
    core::ptr<io::IStream> preloaded;
    {
        io::PakFile pak;
        // true preloads, so each entry's source holds that entry's own bytes.
        ASSERT_TRUE(pak.Open(Archive(Scrambled(Plain(kTwoEntries))), true));
        preloaded = pak.GetEntries()[1].source;
        ASSERT_TRUE(preloaded);
        EXPECT_EQ(preloaded->GetName(), "bc");
        core::ptr<io::IStream> window = pak.OpenEntry("bc");
        EXPECT_NE(window.get(), preloaded.get()) << "entries still open as windows";
        EXPECT_EQ(Read(window, 5), "12345");
    }
    // preloaded was taken from the table while pak lived, and it still reads after pak is gone.
    EXPECT_EQ(Read(preloaded, 10), "12345") << "the bytes outlive the archive object";
}

struct Damage {
    const char* what;
    std::string stored;
};

// Damage is made by cutting Plain(kTwoEntries) short or by overwriting one 4-byte int. By the
// layout above kTwoEntries, the count sits at 0, and a's name length and offset at 4 and 9. bc's
// name length, offset and size sit at 17, 23 and 27. The data, 3 plus 5 bytes, fills 31 to 38.
std::vector<Damage> DamagedArchives() {
    const std::string good = Plain(kTwoEntries);
    auto with_int = [&good](size_t position, int32_t value) {
        std::string bytes = good;
        PutInt(bytes, position, value);
        return Scrambled(bytes);
    };
    // Cutting at 22 ends inside bc's name, and cutting at 36 ends inside bc's data. Setting bc's
    // offset to 4 makes 4 + 5 run past the 8 data bytes. INT_MAX as an offset or a size overflows
    // once the other is added to it.
    return {
        {"empty file", ""},
        {"cut inside the count", Scrambled(good.substr(0, 2))},
        {"cut inside the table", Scrambled(good.substr(0, 22))},
        {"cut inside the data", Scrambled(good.substr(0, 36))},
        {"negative count", with_int(0, -1)},
        {"count far beyond the file", with_int(0, INT_MAX)},
        {"count beyond the entries", with_int(0, 3)},
        {"negative name length", with_int(4, -5)},
        {"name length beyond the file", with_int(17, 1000)},
        {"negative offset", with_int(9, -1)},
        {"negative size", with_int(27, -1)},
        {"entry past the end", with_int(23, 4)},
        {"offset that overflows", with_int(23, INT_MAX)},
        {"size that overflows", with_int(27, INT_MAX)},
        {"garbage", "this is not an archive, only some text in a file"},
    };
}

TEST_F(PakFileTest, DamagedTablesAreLoggedAndLeaveTheArchiveEmpty) {
    for (const Damage& damage : DamagedArchives()) {
        SCOPED_TRACE(damage.what);
        testsupport::LogCapture log;
        io::PakFile pak;
        EXPECT_FALSE(pak.Open(Archive(damage.stored), true));
        EXPECT_TRUE(pak.GetEntries().empty());
        EXPECT_FALSE(pak.OpenEntry("a"));
        // Each damage must give exactly one line, starting with Damaged archive, the file's path
        // and a colon.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].rfind("Damaged archive " + dir_.File("data.pak") + ": ", 0), 0u)
            << log.Lines()[0];
    }
}

TEST_F(PakFileTest, ADamagedArchiveGivesTheLoaderAnEmptySource) {
    std::string bytes = Plain(kTwoEntries);
    // A count of -1 damages the table.
    PutInt(bytes, 0, -1);
    dir_.Write("data.pak", Scrambled(bytes));
    testsupport::WorkingFolder here(dir_.Path());
    testsupport::LogCapture log;
    io::Loader* loader = io::Loader::Instance();
    // The archive is opened by name from the working folder set just above.
    loader->AddSource(core::ptr<io::Loader::Source>(new io::PakFileSource("data.pak")));
    EXPECT_FALSE(loader->Load("a"));
    EXPECT_EQ(log.Lines().size(), 3u) << "loading the archive, its damage, loading the entry";
    // PakFileTest has no TearDown, so the singleton is destroyed here to drop the added source.
    io::Loader::Destroy();
}

}  // namespace
