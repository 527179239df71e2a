/*
 * Builds windows from XML elements: the constructor reads attributes, the creation animation,
 * handlers, style, states and tooltips, then resets the states and runs the on_init handler. Child
 * elements become windows through the factory, one at a time. A container that names a gui file
 * loads that file's gui element instead of its own inline children. Nested gui loads share one
 * stack of file names, so a file that is reached again while it is still loading is refused.
 * Failures to create a child or to read a file are logged, and loading carries on.
 */
#include <tinyxml.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/log.h"
#include "core/text_convert.h"
#include "gui/container.h"
#include "gui/style_library.h"
#include "gui/window.h"
#include "gui/window_factory.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"
#include "render/keyframe_animation.h"

namespace gui {

namespace {

// The element's document as the loader named it, for log lines.
std::string DocumentName(const TiXmlElement* element) {
    const TiXmlDocument* document = element->GetDocument();
    return document == nullptr ? std::string("?") : document->ValueStr();
}

// Catches anything the factory throws, so one bad element cannot stop its siblings from loading.
// The element's tag and document name go to the log, and the result is an empty handle.
core::ptr<Window> CreateChild(const TiXmlElement* element) {
    try {
        return WindowFactory::Instance()->Create(element);
    } catch (const std::exception& error) {
        core::Log::Instance()->Printf("Error creating window %s in %s: %s", element->Value(),
                                      DocumentName(element).c_str(), error.what());
    } catch (...) {
        core::Log::Instance()->Printf("Error creating window %s in %s", element->Value(),
                                      DocumentName(element).c_str());
    }
    return {};
}

}  // namespace

// ResetStates runs after Load has filled the states table, and on_init runs last, so the handler
// sees the window with its states already reset.
Window::Window(const TiXmlElement* element) {
    Load(element);
    ResetStates();
    CallHandler("on_init");
}

// An absent attribute leaves its field as it was, while the rect is always rebuilt from the
// element.
void Window::Load(const TiXmlElement* element) {
    if (const char* id = element->Attribute("id")) {
        name = id;
    }
    if (const char* text = element->Attribute("visible")) {
        visible = core::ParseBool(text);
    }
    if (const char* text = element->Attribute("lod")) {
        lod = core::ParseUInt(text);
    }
    if (const char* text = element->Attribute("max_lod")) {
        max_lod = core::ParseUInt(text);
    }
    if (const char* text = element->Attribute("state_switch_time")) {
        state_switch_time = core::ParseUInt(text);
    }
    if (const char* text = element->Attribute("tabstop")) {
        tabstop = static_cast<int32_t>(core::ParseUInt(text));
    }
    rect = math::Rect(element);
    if (const TiXmlElement* animation = element->FirstChildElement("on_create_animation")) {
        LoadCreationAnimation(animation);
    }
    transform = math::Matrix4::Identity;
    if (const TiXmlElement* list = element->FirstChildElement("handlers")) {
        LoadHandlers(list);
    }
    // The style is looked up by name in the shared library; without a style attribute the current
    // style stays.
    if (const char* style_name = element->Attribute("style")) {
        style = StyleLibrary::Instance()->Get(style_name);
    }
    if (const TiXmlElement* list = element->FirstChildElement("states")) {
        LoadStates(list);
    }
    if (const TiXmlElement* tip = element->FirstChildElement("tooltip")) {
        tooltip = core::ptr<Window>(new Container(tip));
    }
    if (const TiXmlElement* tip = element->FirstChildElement("disabled_tooltip")) {
        disabled_tooltip = core::ptr<Window>(new Container(tip));
    }
}

// Without a filename the element itself holds the keyframes. With one, the file's top animation
// element holds them, and a file without that element also leaves the window with no animation.
void Window::LoadCreationAnimation(const TiXmlElement* element) {
    const char* file_name = element->Attribute("filename");
    if (file_name == nullptr) {
        creation_animation = new render::KeyframeAnimation(element);
        return;
    }
    // A missing or broken file leaves the window without an animation.
    core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(file_name);
    if (!document || io::LogXmlParseError("Error loading animation: ", "animation", *document)) {
        return;
    }
    if (const TiXmlElement* animation = document->FirstChildElement("animation")) {
        creation_animation = new render::KeyframeAnimation(animation);
    }
}

// Every child element of the list is a state, whatever its tag; a later state with the same name
// replaces an earlier one.
void Window::LoadStates(const TiXmlElement* element) {
    for (const TiXmlElement* entry = element->FirstChildElement(); entry != nullptr;
         entry = entry->NextSiblingElement()) {
        const WindowState state = WindowState::FromElement(entry);
        states[state.name] = state;
        core::Log::Instance()->Printf("ading state %s for %s (alpha=%f)", state.name.c_str(),
                                      name.c_str(), static_cast<double>(state.alpha));
    }
}

// For each handler, inline code wins over a function name, which wins over the element's text. A
// handler with no name, or with none of the three, is skipped.
void Window::LoadHandlers(const TiXmlElement* element) {
    for (const TiXmlElement* handler = element->FirstChildElement("handler"); handler != nullptr;
         handler = handler->NextSiblingElement("handler")) {
        const char* event = handler->Attribute("name");
        if (event == nullptr) {
            continue;
        }
        if (const char* code = handler->Attribute("code")) {
            SetHandlerCode(event, code);
        } else if (const char* function = handler->Attribute("function")) {
            SetHandlerFunction(event, function);
        } else if (const char* text = handler->GetText()) {
            SetHandlerCode(event, text);
        }
    }
}

// Unless force is set, a filename attribute replaces the inline children with those of the named
// gui file, and on_load runs after it. LoadGui passes force for the file's gui element, so a
// filename on that element does not start the same file again.
void Window::LoadChildren(const TiXmlElement* element, bool force) {
    const char* file_name = element->Attribute("filename");
    if (file_name != nullptr && !force) {
        LoadGui(file_name);
        CallHandler("on_load");
        return;
    }
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        AddChild(CreateChild(child));
    }
}

void Window::LoadGui(const std::string& file_name) {
    // A file that names itself through a container's "filename", directly or
    // through others, would load forever.
    static std::vector<std::string> loading;
    // Example: a.xml holds a container that names b.xml, and b.xml names a.xml. When b.xml asks
    // for a.xml the stack is [a.xml, b.xml], so the request is logged and skipped.
    if (std::find(loading.begin(), loading.end(), file_name) != loading.end()) {
        core::Log::Instance()->Printf("Error loading gui: gui : loads itself (%s)", file_name.c_str());
        return;
    }
    core::ptr<TiXmlDocument> document = io::LoadXmlDocument(file_name);
    if (!document || io::LogXmlParseError("Error loading gui: ", "gui", *document)) {
        return;
    }
    if (const TiXmlElement* screen = document->FirstChildElement("gui")) {
        // The name is pushed only once the gui element is found, and the destructor pops it even
        // when loading throws. The stack therefore holds exactly the files still loading,
        // innermost last.
        struct Loading {
            explicit Loading(const std::string& name) { loading.push_back(name); }
            ~Loading() { loading.pop_back(); }
        } mark(file_name);
        LoadChildren(screen, true);
        // The gui element's own handlers are set after all of its children exist.
        LoadHandlers(screen);
    }
}

}  // namespace gui
