/*
 * Declares every global script function once, with its name, its arity and a built-in body or
 * nullptr, and defines them all in the interpreter through one compile-time entry per table slot.
 * Each entry reads its body from a mutable table seeded from the declarations, so SetGlobalBody
 * can fill or replace a body before or after DefineGlobalFunctions. A slot that is still empty
 * answers through NotAvailableYet. Calls run through RunGlobalBody, which turns C++ exceptions
 * into the interpreter's exceptions.
 */
#include "script/global_functions.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/log.h"
#include "script/global_bodies.h"

namespace script {

namespace {

struct Declaration {
    const char* name;
    int arity;
    GlobalBody body;
};

// A slot's index here is its identity: SlotEntry and DefineSlot look names and arities up by it.
// The arity must stay a constant expression because it fixes the entry's parameter count at
// compile time. SetGlobalBody matches the first entry with a given name.
constexpr Declaration kDeclarations[] = {
    {"log", 1, &globals::Log},
    {"require", 1, &globals::Require},
    {"gui_load", 1, nullptr},
    {"gui_load_nc", 1, nullptr},
    {"gui_clear", 0, nullptr},
    {"gui_push", 0, nullptr},
    {"gui_pop", 0, nullptr},
    {"gui_push2", 0, nullptr},
    {"gui_pop2", 0, nullptr},
    {"window_enable", 1, nullptr},
    {"window_disable", 1, nullptr},
    {"window_show", 1, nullptr},
    {"window_hide", 1, nullptr},
    {"window_set_handler_code", 3, nullptr},
    {"call_functor", 1, &globals::CallFunctor},
    {"change_levelset", 1, nullptr},
    {"user_add", 1, nullptr},
    {"user_exists?", 1, nullptr},
    {"user_delete", 1, nullptr},
    {"user_select", 1, nullptr},
    {"userlist_empty", 0, nullptr},
    {"userlist_size", 0, nullptr},
    {"userlist_selected", 0, nullptr},
    {"seluser_set_option", 2, nullptr},
    {"seluser_get_option", 1, nullptr},
    {"snd_set_volume", 1, nullptr},
    {"snd_get_volume", 0, nullptr},
    {"snd_mute", 0, nullptr},
    {"snd_unmute", 0, nullptr},
    {"sfx_set_volume", 1, nullptr},
    {"sfx_get_volume", 0, nullptr},
    {"music_set_volume", 1, nullptr},
    {"music_get_volume", 0, nullptr},
    {"music_play", 1, nullptr},
    {"music_play_nl", 1, nullptr},
    {"sound_play", 1, nullptr},
    {"sound_play_v", 2, nullptr},
    {"video_set_fullscreen", 1, nullptr},
    {"context_get", 1, &globals::ContextGet},
    {"context_set", 2, &globals::ContextSet},
    {"config_get", 1, nullptr},
    {"config_set", 2, nullptr},
    {"scores_get", 2, nullptr},
    {"localize", 1, nullptr},
    {"wallpaper_set", 2, nullptr},
    {"stop_mouse_effect", 0, nullptr},
};

constexpr size_t kCount = std::size(kDeclarations);

// The body each function runs now; starts as declared above.
std::array<GlobalBody, kCount>& Bodies() {
    // A function-local static is built on first use, so a library registering its body at start-up
    // finds the table seeded whatever order static initialisation runs in.
    static std::array<GlobalBody, kCount> bodies = [] {
        std::array<GlobalBody, kCount> declared{};
        for (size_t slot = 0; slot < kCount; ++slot) {
            declared[slot] = kDeclarations[slot].body;
        }
        return declared;
    }();
    return bodies;
}

// The interpreter's entry of one function: looks its body up on every call,
// so a body registered after the interpreter started is reached too.
template <size_t Slot, size_t... Index>
VALUE SlotEntry(VALUE /*self*/, detail::ArgumentWord<Index>... arguments) {
    // The trailing Qnil keeps the array non-empty for functions with no arguments, where an empty
    // array would not compile.
    const VALUE words[] = {arguments..., Qnil};
    const GlobalBody body = Bodies()[Slot];
    if (body == nullptr) {
        return NotAvailableYet(kDeclarations[Slot].name);
    }
    return RunGlobalBody(body, words);
}

template <size_t Slot, size_t... Index>
void DefineSlot(std::index_sequence<Index...>) {
    constexpr int kArity = sizeof...(Index);
    // The entry takes one VALUE parameter per argument after the receiver, matching the fixed
    // arity the interpreter is given.
    auto entry = &SlotEntry<Slot, Index...>;
    rb_define_global_function(kDeclarations[Slot].name, entry, kArity);
}

template <size_t... Slot>
void DefineSlots(std::index_sequence<Slot...>) {
    (DefineSlot<Slot>(std::make_index_sequence<kDeclarations[Slot].arity>()), ...);
}

}  // namespace

const std::vector<GlobalFunction>& GlobalFunctions() {
    static const std::vector<GlobalFunction> functions = [] {
        std::vector<GlobalFunction> listed;
        for (const Declaration& declaration : kDeclarations) {
            listed.push_back({declaration.name, declaration.arity});
        }
        return listed;
    }();
    return functions;
}

void DefineGlobalFunctions() {
    DefineSlots(std::make_index_sequence<kCount>());
}

void SetGlobalBody(const std::string& name, GlobalBody body) {
    // Searches linearly by name; a nullptr body makes the function unavailable again.
    for (size_t slot = 0; slot < kCount; ++slot) {
        if (name == kDeclarations[slot].name) {
            Bodies()[slot] = body;
            return;
        }
    }
    core::Log::Instance()->Printf("SetGlobalBody: no global function '%s'", name.c_str());
}

std::vector<std::string> GlobalFunctionsWithoutBody() {
    std::vector<std::string> missing;
    for (size_t slot = 0; slot < kCount; ++slot) {
        if (Bodies()[slot] == nullptr) {
            missing.push_back(kDeclarations[slot].name);
        }
    }
    return missing;
}

}  // namespace script
