/*
 * Maps each name to an entry with an optional creator and an optional shared functor. Create
 * splits a command text on ';', and CreateOne parses each part into a name and argument text and
 * looks the name up. Withdraw clears a shared functor only when the caller passes the very one
 * registered.
 */
#include "core/functor_factory.h"

#include <vector>

#include "core/functor_chain.h"
#include "core/strings.h"

namespace core {

namespace {

struct Call {
    std::string name;
    std::string arguments;
};

Call ParseCall(const std::string& text) {
    const size_t open = text.find('(');
    if (open == std::string::npos) {
        return {text, ""};
    }
    const size_t start = open + 1;
    // Arguments stop at the next parenthesis of either kind. So "a(b(c))" gives name "a" and
    // arguments "b". Without a closing parenthesis they run to the end of the text.
    const size_t end = text.find_first_of("()", start);
    const size_t length = end == std::string::npos ? std::string::npos : end - start;
    return {text.substr(0, open), text.substr(start, length)};
}

}  // namespace

void FunctorFactory::RegisterCreator(const std::string& name, Creator creator) {
    entries_[name].creator = std::move(creator);
}

void FunctorFactory::RegisterFunctor(const std::string& name, const ptr<Functor>& functor) {
    entries_[name].instance = functor;
}

void FunctorFactory::Withdraw(const std::string& name, const ptr<Functor>& functor) {
    auto found = entries_.find(name);
    if (found == entries_.end() || !functor || found->second.instance.get() != functor.get()) {
        return;
    }
    found->second.instance.reset();
    // An entry that still has a creator stays, so the name keeps resolving through that creator.
    if (!found->second.creator) {
        entries_.erase(found);
    }
}

ptr<Functor> FunctorFactory::CreateOne(const std::string& text) {
    const Call call = ParseCall(text);
    auto found = entries_.find(call.name);
    if (found == entries_.end()) {
        return ptr<Functor>();
    }
    if (found->second.creator) {
        // Copied: a creator may re-register its own name while it runs.
        Creator creator = found->second.creator;
        return ptr<Functor>(creator(call.arguments));
    }
    return found->second.instance;
}

ptr<Functor> FunctorFactory::Create(const std::string& commands) {
    const std::vector<std::string> parts = SplitString(commands, ";");
    // A single part is built directly, without wrapping it in a chain.
    if (parts.size() == 1) {
        return CreateOne(commands);
    }
    auto* chain = new FunctorChain;
    ptr<Functor> handle(chain);
    for (const std::string& part : parts) {
        chain->Add(CreateOne(part));
    }
    return handle;
}

}  // namespace core
