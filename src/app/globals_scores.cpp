#include "app/global_bodies.h"

#include <string>
#include <vector>

#include "game/score_rows.h"
#include "script/global_arguments.h"
#include "script/ruby_text.h"

// High-score tables for display; nothing here writes a score.
namespace app::globals {

// The table of a game mode sits in the folder of the same name, so only the
// second argument is read.
VALUE ScoresGet(const VALUE* arguments) {
    const std::string table = script::TextArgument(arguments[1]);
    const std::vector<game::ScoreRow> rows = game::ReadScoreRows(table, table);
    VALUE result = rb_ary_new();
    for (const game::ScoreRow& row : rows) {
        VALUE shown = rb_ary_new();
        for (const std::string& text : row) {
            rb_ary_push(shown, script::NewRubyText(text));
        }
        rb_ary_push(result, shown);
    }
    return result;
}

}  // namespace app::globals
