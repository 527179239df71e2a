#pragma once

#include <map>
#include <string>

#include "core/ptr.h"
#include "core/singleton.h"

class TiXmlElement;

namespace gui {

class Window;

// Builds windows from elements of screen files by their tag. Each window
// class registers a creator under its tag at start-up; tags are exact,
// case included.
class WindowFactory : public core::Singleton<WindowFactory> {
public:
    // A new window built from the element, owned by the caller, or null.
    using Creator = Window* (*)(const TiXmlElement* element);

    // The last registration of a tag wins.
    void Register(const std::string& tag, Creator creator);
    // Empty, silently, for a tag without a creator. What a creator throws
    // passes on to the caller.
    core::ptr<Window> Create(const TiXmlElement* element) const;

private:
    friend class core::Singleton<WindowFactory>;
    WindowFactory() = default;
    ~WindowFactory() = default;

    std::map<std::string, Creator> creators_;
};

// The creator of every window class: its XML constructor on the element.
template <typename T>
Window* CreateFromElement(const TiXmlElement* element) {
    return new T(element);
}

}  // namespace gui
