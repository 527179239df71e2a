#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "math/vector2.h"

class TiXmlElement;

namespace effects {

// A node of an effect tree. The kinds of effect derive from it; a plain node
// is a container that is alive while it has children. Nodes live on the heap
// and are held by core::ptr; a node owns its children through their handles.
class Effect {
public:
    // Inactive, at (0, 0), without children.
    Effect() = default;
    // The position from the attributes "x" and "y", then one child per child
    // element whose tag the factory knows. Stays inactive.
    explicit Effect(const TiXmlElement* element);
    virtual ~Effect();

    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    // A new plain node built from the element.
    static core::ptr<Effect> FromElement(const TiXmlElement* element);
    // A plain node holding the children of the first "effect" element of the
    // file. A missing file gives an empty node silently; a file that does not
    // parse gives an empty node and a log line.
    static core::ptr<Effect> FromFile(const std::string& name);
    // The creator of the tag "effect".
    static Effect* Create(const TiXmlElement* element);
    // Binds Create to the tag "effect".
    static void Register();

    // A copy of the node and its subtree, not started and without a parent;
    // the caller owns it.
    virtual Effect* Clone() const;
    // Like Clone, with the text handed down to the text nodes of the copy.
    virtual Effect* CloneWithText(const std::string& text) const;
    // UpdateAt with the game clock's time.
    virtual void Update();
    virtual void UpdateAt(uint32_t now);
    virtual void Draw();
    virtual bool IsSound() const { return false; }
    virtual bool IsAlive() const { return !children_.empty(); }
    // Runs when Start has just made the node active.
    virtual void OnStart() {}

    // The child is neither started nor moved.
    void AddChild(Effect* child);
    void LoadChildren(const TiXmlElement* element);
    void CopyChildren(const Effect& from);
    void CopyChildrenWithText(const Effect& from, const std::string& text);
    // Updates every child, then drops those that answered not alive right
    // after their own update, in the order they were found.
    void UpdateChildren(uint32_t now);
    void DrawChildren();

    // A sound node is left inactive, with its subtree, when skip_sounds is set.
    // Children that OnStart adds are not started again.
    void Start(bool skip_sounds);
    // OnStart on the whole subtree; active flags are left alone.
    void Restart();
    void Stop();
    // Every node of the subtree gets the same absolute point.
    void SetPosition(const math::Vector2& point);
    Effect* GetRoot();

    Effect* GetParent() const { return parent_; }
    const std::vector<core::ptr<Effect>>& GetChildren() const { return children_; }
    bool IsActive() const { return active_; }
    float GetX() const { return x_; }
    float GetY() const { return y_; }

protected:
    // Copies the position, not the active flag nor the parent.
    void CopyPosition(const Effect& from);

    Effect* parent_ = nullptr;
    std::vector<core::ptr<Effect>> children_;
    bool active_ = false;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace effects
