/*
 * Implements the tree node behind every effect: building children from XML through the factory,
 * cloning subtrees, and passing update, draw, start, stop and position calls down. Children are
 * held by core::ptr in children_ and point back through a raw parent_, which the destructor and
 * dead-child removal clear. UpdateChildren walks by index with its own handle to each child and
 * removes the dead ones afterwards, so a child may add siblings during its update.
 */
#include "effects/effect.h"

#include <tinyxml.h>

#include <algorithm>

#include "core/clock.h"
#include "effects/effect_factory.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"

namespace effects {

Effect::Effect(const TiXmlElement* element) {
    const math::Vector2 position(element);
    x_ = position.x;
    y_ = position.y;
    LoadChildren(element);
}

Effect::~Effect() {
    // Children kept alive by other handles must not point back at a dead node.
    for (const core::ptr<Effect>& child : children_) {
        if (child->parent_ == this) {
            child->parent_ = nullptr;
        }
    }
}

core::ptr<Effect> Effect::FromElement(const TiXmlElement* element) {
    return core::ptr<Effect>(new Effect(element));
}

core::ptr<Effect> Effect::FromFile(const std::string& name) {
    // Returned on every path, so a caller always gets a node, empty when loading fails.
    core::ptr<Effect> effect(new Effect());
    core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
    if (!document) {
        return effect;
    }
    if (io::LogXmlParseError("Error loading effect: ", *document)) {
        return effect;
    }
    // LoadChildren accepts null, so a file without an "effect" element also gives an empty node.
    effect->LoadChildren(document->FirstChildElement("effect"));
    return effect;
}

Effect* Effect::Create(const TiXmlElement* element) {
    return new Effect(element);
}

void Effect::Register() {
    EffectFactory::Instance()->Register("effect", &Create);
}

Effect* Effect::Clone() const {
    // Default-constructed, so the copy starts inactive and without a parent; only the position and
    // the children are carried over.
    Effect* copy = new Effect();
    copy->CopyPosition(*this);
    copy->CopyChildren(*this);
    return copy;
}

Effect* Effect::CloneWithText(const std::string& text) const {
    Effect* copy = new Effect();
    copy->CopyPosition(*this);
    copy->CopyChildrenWithText(*this, text);
    return copy;
}

void Effect::Update() {
    UpdateAt(core::Clock::Instance()->Now());
}

void Effect::UpdateAt(uint32_t now) {
    UpdateChildren(now);
}

void Effect::Draw() {
    DrawChildren();
}

void Effect::AddChild(Effect* child) {
    child->parent_ = this;
    // The handle takes ownership of the raw child.
    children_.push_back(core::ptr<Effect>(child));
}

void Effect::LoadChildren(const TiXmlElement* element) {
    if (element == nullptr) {
        return;
    }
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        // Elements whose tags have no creator are skipped.
        if (Effect* created = EffectFactory::Instance()->Create(child)) {
            AddChild(created);
        }
    }
}

void Effect::CopyChildren(const Effect& from) {
    for (const core::ptr<Effect>& child : from.children_) {
        AddChild(child->Clone());
    }
}

void Effect::CopyChildrenWithText(const Effect& from, const std::string& text) {
    for (const core::ptr<Effect>& child : from.children_) {
        AddChild(child->CloneWithText(text));
    }
}

void Effect::UpdateChildren(uint32_t now) {
    std::vector<core::ptr<Effect>> dead;
    // By index: a child's update may add children to this node.
    for (size_t i = 0; i < children_.size(); ++i) {
        // A handle of its own keeps the child alive whatever its update does.
        core::ptr<Effect> child = children_[i];
        child->UpdateAt(now);
        if (!child->IsAlive()) {
            dead.push_back(child);
        }
    }
    // Removal waits until after the loop so the indices above stay valid. Each dead child is found
    // by pointer because erasures shift positions.
    for (core::ptr<Effect>& child : dead) {
        auto found =
            std::find_if(children_.begin(), children_.end(),
                         [&](const core::ptr<Effect>& c) { return c.get() == child.get(); });
        if (found != children_.end()) {
            children_.erase(found);
        }
        // Only a back pointer to this node is cleared.
        if (child->parent_ == this) {
            child->parent_ = nullptr;
        }
        // Drops this list's handle; the node is destroyed here unless another handle still holds
        // it.
        child.reset();
    }
}

void Effect::DrawChildren() {
    // The size is read on each pass, so children added while drawing are drawn too.
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->Draw();
    }
}

void Effect::Start(bool skip_sounds) {
    // A skipped sound node returns before setting active_ or starting its children.
    if (skip_sounds && IsSound()) {
        return;
    }
    active_ = true;
    // Children that OnStart adds were started as they were made; a second
    // start would play their sounds twice.
    const size_t existing = children_.size();
    OnStart();
    for (size_t i = 0; i < existing; ++i) {
        children_[i]->Start(skip_sounds);
    }
}

void Effect::Restart() {
    // Unlike Start, there is no skip_sounds check and no guard for children that OnStart adds;
    // those are restarted as well.
    OnStart();
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->Restart();
    }
}

void Effect::Stop() {
    active_ = false;
    for (const core::ptr<Effect>& child : children_) {
        child->Stop();
    }
}

void Effect::SetPosition(const math::Vector2& point) {
    x_ = point.x;
    y_ = point.y;
    for (const core::ptr<Effect>& child : children_) {
        // Children get the same point, not an offset: a child at (10, 0) under a parent moved to
        // (100, 50) ends at (100, 50).
        child->SetPosition(point);
    }
}

Effect* Effect::GetRoot() {
    Effect* node = this;
    // Climbs parent_ until a node has none; a detached node is its own root.
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return node;
}

void Effect::CopyPosition(const Effect& from) {
    x_ = from.x_;
    y_ = from.y_;
}

}  // namespace effects
