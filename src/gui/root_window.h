#pragma once

#include "core/singleton.h"
#include "gui/container.h"

namespace gui {

// The one window at the top of the live tree, an 800 x 600 container made on
// first use and destroyed at exit.
class RootWindow : public Container, public core::Singleton<RootWindow> {
public:
    // The tree, then the end of the frame: the tree counts as replaced only
    // until then.
    void Update() override;

    // Whether a screen was loaded into the root since the end of its last
    // Update; the child lists' update passes stop when it was.
    bool IsTreeReplaced() const { return tree_replaced; }

    bool tree_replaced = false;

private:
    friend class core::Singleton<RootWindow>;
    RootWindow();
    ~RootWindow() override = default;
};

}  // namespace gui
