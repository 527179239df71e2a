/*
 * Gives the lumo tests one shared power-up table, read from the fixed XML text below rather than
 * from the game's data. LoadPowerupKinds clears the table and the XML cache, writes the text to a
 * temp folder, loads it from there, then clears the cache again. The text holds the odd cases the
 * tests read back: a price with trailing letters, a kind defined twice, a level with two
 * filling_time lists, a time without its attribute, a kind without levels, an unnamed kind, and an
 * element that is not a powerup.
 */
#include "powerup_fixture.h"

#include "io/xml_document_cache.h"
#include "lumo/powerup_table.h"
#include "support/temp_dir.h"
#include "support/working_folder.h"

namespace lumotest {

namespace {

// recolor appears twice and the second entry replaces the first. The price -1 of unbuyable_top
// reads as the largest value.
const char kPowerups[] = R"(<?xml version="1.0"?>
<powerups>
<powerup name="remove_row">
<level price="12abc">
<option name="count" value="1"/><option name="count" value="9"/>
<filling_time><level time="9000"/><level time="6000"/><level time="4000"/></filling_time>
<filling_time><level time="1"/></filling_time>
</level>
<level price="20">
<option name="count" value="2"/>
<filling_time><level time="7000"/><level time="5000"/></filling_time>
</level>
<level price="30">
<option name="count" value="3"/><option name="halfwidth" value="1"/>
<filling_time><level time="3000"/></filling_time>
</level>
</powerup>
<powerup name="recolor"><level price="5"/></powerup>
<powerup name="recolor">
<level price="7"><filling_time><level time="5000"/><level time="3000"/></filling_time></level>
<level price="8"/>
</powerup>
<powerup name="remove_col">
<level price="10"><filling_time><level time="1000"/></filling_time></level>
<level price="30"><filling_time><level time="2000"/></filling_time></level>
</powerup>
<powerup name="remove_color"><level price="abc"/></powerup>
<powerup name="remove_rb"><level price="50"><filling_time><level/><level time="2000"/></filling_time></level>
<level price="500"><option name="count" value="3"/></level></powerup>
<powerup name="rnd_bombs"><level price="1000"><option name="count" value="2"/>
<filling_time><level time="100"/></filling_time></level></powerup>
<powerup name="remove_block"/>
<powerup name="unbuyable_top"><level price="10"/><level price="-1"/></powerup>
<powerup><level price="1"/></powerup>
<shop name="skipped"/>
</powerups>
)";

}  // namespace

void LoadPowerupKinds() {
    // A table of its own, read from this text alone: the game's own file
    // has the same name, and another test may have read it or its kinds.
    lumo::PowerupTable::Destroy();
    // The cache is cleared as well, so the load cannot reuse a document read earlier under the
    // same path.
    io::XmlDocumentCache::Destroy();
    testsupport::TempDir dir;
    dir.Write("data/powerups.xml", kPowerups);
    // The folder goes back when this function returns; folder is destroyed before dir, so the temp
    // dir is removed only after that.
    testsupport::WorkingFolder folder(dir.Path());
    lumo::PowerupTable::Instance()->Load("data/powerups.xml");
    // Cleared again after the load, so no later read of this path gets this text from the cache.
    io::XmlDocumentCache::Destroy();
}

}  // namespace lumotest
