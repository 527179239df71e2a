/*
 * Checks that app::PreloadResource picks a cache by the name's last four characters: ".xml" goes
 * to the XML document cache, ".ogg" to the sample cache, and anything else to the texture manager.
 * A suffix counts only on a name longer than four characters and only as an exact, case-sensitive
 * match. Each case loads its name twice under a log capture and expects its cache's load line
 * first, and only once.
 */
#include "app/preload_resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/sample_cache.h"
#include "io/xml_document_cache.h"
#include "render/texture_manager.h"
#include "support/log_capture.h"

namespace {

// One name to preload and the cache that must take it.
struct CacheCase {
    const char* name;
    // The first line its cache logs when it loads the name.
    const char* loaded_by;
};

class PreloadResourceTest : public testing::TestWithParam<CacheCase> {
protected:
    // Empties all three caches, so every case loads its name afresh instead of finding it kept by
    // an earlier case.
    void TearDown() override {
        io::XmlDocumentCache::Destroy();
        audio::SampleCache::Destroy();
        render::TextureManager::Destroy();
    }
};

TEST_P(PreloadResourceTest, TheLastFourCharactersChooseTheCacheThatKeepsIt) {
    const std::string name = GetParam().name;
    std::vector<std::string> lines;
    {
        testsupport::LogCapture log;
        app::PreloadResource(name);
        app::PreloadResource(name);  // kept: the second request loads nothing
        lines = log.Lines();
    }
    ASSERT_FALSE(lines.empty());
    // The prefix is followed by the name exactly, as in "Loading sample click.ogg"; the first line
    // shows which cache ran.
    EXPECT_EQ(lines.front(), GetParam().loaded_by + name);
    // A second load of the same name would repeat this line.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), lines.front()), 1);
}

INSTANTIATE_TEST_SUITE_P(Names, PreloadResourceTest,
                         testing::Values(CacheCase{"data/gui/main.xml", "LOAD: "},
                                         CacheCase{"click.ogg", "Loading sample "},
                                         CacheCase{"a.ogg", "Loading sample "},
                                         CacheCase{"data/gfx/ball.png", "Loading texture "},
                                         CacheCase{"data/gfx/photo.jpg", "Loading texture "},
                                         // Four characters or fewer never have a suffix.
                                         CacheCase{".xml", "Loading texture "},
                                         CacheCase{".ogg", "Loading texture "},
                                         CacheCase{"ab", "Loading texture "},
                                         // Case counts, and nothing is trimmed.
                                         CacheCase{"data/gui/MAIN.XML", "Loading texture "},
                                         CacheCase{"click.OGG", "Loading texture "},
                                         CacheCase{"data/gui/main.xml ", "Loading texture "}));

}  // namespace
