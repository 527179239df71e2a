/*
 * Script body that returns, as Ruby text, the current language's message for the key given as its
 * only argument.
 */
#include "app/global_bodies.h"

#include "i18n/localization.h"
#include "script/global_arguments.h"
#include "script/ruby_text.h"

namespace app::globals {

VALUE Localize(const VALUE* arguments) {
    return script::NewRubyText(
        core::Localization::Instance()->GetMessage(script::TextArgument(arguments[0])));
}

}  // namespace app::globals
