#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

#include "core/log.h"
#include "gui/root_window.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"
#include "render/render.h"
#include "render/texture_manager.h"
#include "script/engine.h"

// Whole screens: loading, clearing and the two kinds of screen stack.
namespace gui {

namespace {

void CompactTextures() {
    if (render::IRender* device = render::Render::Instance()->GetImplementation()) {
        device->CompactTextures();
    }
}

// Counts a screen change for as long as it runs. Loads, pushes and pops all
// run handlers that may start another change: without a bound, a screen that
// loads itself from its "on_load", or pushes and pops again from its "on_pop",
// nests until the interpreter's stack gives out.
class NestedChange {
public:
    NestedChange(int32_t& depth, const char* what)
        : depth_(depth), refused_(depth >= RootWindow::kMaxScreenLoadDepth) {
        if (refused_) {
            core::Log::Instance()->Printf("Screen %s refused: screen loads nested more than %d deep",
                                          what, RootWindow::kMaxScreenLoadDepth);
        } else {
            ++depth_;
        }
    }
    ~NestedChange() {
        if (!refused_) {
            --depth_;
        }
    }
    NestedChange(const NestedChange&) = delete;
    NestedChange& operator=(const NestedChange&) = delete;
    bool Refused() const { return refused_; }

private:
    int32_t& depth_;
    const bool refused_;
};

}  // namespace

bool RootWindow::LoadScreen(const std::string& file_name, bool clear) {
    const NestedChange change(screen_change_depth_, file_name.c_str());
    return !change.Refused() && LoadScreenWithin(file_name, clear);
}

bool RootWindow::LoadScreenWithin(const std::string& file_name, bool clear) {
    if (clear) {
        screen_names.clear();
        focus_list.clear();
        Clear();
        CompactTextures();
    }
    // Listed before reading, so a file that fails to load is listed too.
    screen_names.push_back(file_name);
    const core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(file_name);
    if (!document || io::LogXmlParseError("Error loading gui: ", *document)) {
        return false;
    }
    const TiXmlElement* screen = document->FirstChildElement("gui");
    if (screen == nullptr) {
        return false;
    }
    const math::Rect screen_size(screen);
    if (screen_size.Width() > 0.0f) {
        rect = screen_size;
    }
    LoadChildren(screen, false);
    // The root's handlers are always those of the last file loaded.
    handlers.clear();
    if (const TiXmlElement* list = screen->FirstChildElement("handlers")) {
        LoadHandlers(list);
    }
    RecomputeScreenRects();
    CallHandler("on_load");
    MarkTreeReplaced();
    return true;
}

void RootWindow::Clear() {
    screen_names.clear();
    // Script objects that nothing references let go of their windows first.
    script::Engine::Instance()->RunGC();
    RemoveAllChildren();
    render::TextureManager::Instance()->Clear();
    CompactTextures();
    // A handler may clear the tree while a pass walks it, as with a load.
    MarkTreeReplaced();
}

void RootWindow::PushScreens() {
    const NestedChange change(screen_change_depth_, "push");
    if (change.Refused()) {
        return;
    }
    handler_stack.push(handlers);
    screen_stack.push(screen_names);
}

// Both tops are taken before any screen loads: a screen's "on_init" or
// "on_load" may pop or switch screens again.
void RootWindow::PopScreens() {
    const NestedChange change(screen_change_depth_, "pop");
    if (change.Refused() || screen_stack.empty()) {
        return;
    }
    const std::vector<std::string> names = std::move(screen_stack.top());
    screen_stack.pop();
    HandlerMap saved_handlers = handlers;
    if (!handler_stack.empty()) {
        saved_handlers = std::move(handler_stack.top());
        handler_stack.pop();
    }
    Clear();
    CompactTextures();
    for (const std::string& name : names) {
        LoadScreen(name, false);
    }
    handlers = std::move(saved_handlers);
    hovered.reset();
    CallHandler("on_pop");
}

void RootWindow::PushTree() {
    const NestedChange change(screen_change_depth_, "tree push");
    if (change.Refused()) {
        return;
    }
    tree_stack.push(children);
    handler_stack.push(handlers);
}

void RootWindow::PopTree() {
    const NestedChange change(screen_change_depth_, "tree pop");
    if (change.Refused() || tree_stack.empty()) {
        return;
    }
    Clear();
    CompactTextures();
    children = tree_stack.top();
    tree_stack.pop();
    if (!handler_stack.empty()) {
        handlers = std::move(handler_stack.top());
        handler_stack.pop();
    }
    hovered.reset();
    CallHandler("on_pop");
}

}  // namespace gui
