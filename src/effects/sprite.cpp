/*
 * Builds sprites from XML, keeps their named states and child sprites, and chooses which state
 * shows. Loading by name goes through the document cache, with a static set of the names being
 * read that refuses nested loads of the same file. Read fills the states, picks the default, adds
 * the children and draws a random time shift. Drawing adds the shift to the clock and hands the
 * state the time since that state began. Updating returns to the default state once a state that
 * does not loop has run its length.
 */
#include "effects/sprite.h"

#include <tinyxml.h>

#include <set>

#include "core/clock.h"
#include "core/log.h"
#include "core/text_convert.h"
#include "effects/sprite_state.h"
#include "io/xml_document.h"
#include "io/xml_document_cache.h"
#include "math/random.h"

namespace game {

namespace {

// The sprite files being read: one that names itself through the sprite
// effects of its states, directly or round a cycle of files, would be read
// again without end.
std::set<std::string>& FilesBeingRead() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

Sprite::Sprite(const std::string& name) {
    // insert fails when the name is already in the set, that is, when this load was reached from
    // inside the loading of the same file.
    if (!FilesBeingRead().insert(name).second) {
        core::Log::Instance()->Printf("Sprite %s names itself; that copy of it stays empty",
                                      name.c_str());
        return;
    }
    const core::ptr<TiXmlDocument> document = io::XmlDocumentCache::Instance()->Get(name);
    if (document && !io::LogXmlParseError("Error loading sprite: ", *document)) {
        if (const TiXmlElement* element = document->FirstChildElement("sprite")) {
            Read(element);
            // The rectangle is set from the element here, after Read, since this constructor has
            // no element to give the base.
            static_cast<math::Rect&>(*this) = math::Rect(element);
        }
    }
    // Erased after loading, so later loads of the same file, such as siblings naming it, go ahead
    // normally.
    FilesBeingRead().erase(name);
}

Sprite::Sprite(const TiXmlElement* element) : math::Rect(element) {
    Read(element);
}

Sprite::~Sprite() {
    children_.clear();
    fallback_.reset();
    current_.reset();
    states_.clear();
}

void Sprite::Read(const TiXmlElement* element) {
    // Reset so a repeated Read without "max_shift" keeps no old bound.
    max_shift_ = 0;
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        if (child->ValueStr() == "animation") {
            const core::ptr<State> state(new State(child));
            AddState(state);
            // With several default states the last one wins, since each overwrites current_ and
            // fallback_.
            if (state->IsDefault()) {
                current_ = state;
                fallback_ = state;
            }
        } else if (child->ValueStr() == "sprite") {
            children_.push_back(core::ptr<Sprite>(new Sprite(child)));
        }
    }
    state_start_ = core::Clock::Instance()->Now();
    if (const char* max_shift = element->Attribute("max_shift")) {
        max_shift_ = static_cast<int32_t>(core::ParseUInt(max_shift));
        if (max_shift_ != 0) {
            // A "max_shift" of 300 draws a shift from 0 to 300, which Draw adds to the clock time.
            time_shift_ = math::Random::Instance()->Int(0, max_shift_);
        }
    }
}

Sprite* Sprite::Clone() const {
    Sprite* copy = new Sprite();
    static_cast<math::Rect&>(*copy) = *this;
    copy->max_shift_ = max_shift_;
    copy->time_shift_ = time_shift_;
    for (const auto& [name, state] : states_) {
        const core::ptr<State> state_copy(state->Clone());
        copy->states_[name] = state_copy;
        // current_ and fallback_ are matched by identity, so the copy's pointers lead to its own
        // cloned states, not to the template's.
        if (current_.get() == state.get()) {
            copy->current_ = state_copy;
        }
        if (fallback_.get() == state.get()) {
            copy->fallback_ = state_copy;
        }
    }
    copy->state_start_ = core::Clock::Instance()->Now();
    // Redrawn, so clones of one template start out of step; the copied shift remains only when
    // max_shift_ is 0.
    if (max_shift_ != 0) {
        copy->time_shift_ = math::Random::Instance()->Int(0, max_shift_);
    }
    for (const core::ptr<Sprite>& child : children_) {
        copy->children_.push_back(core::ptr<Sprite>(child->Clone()));
    }
    return copy;
}

void Sprite::SetState(const std::string& name) {
    const auto found = states_.find(name);
    if (found == states_.end()) {
        return;
    }
    current_ = found->second;
    for (const core::ptr<Sprite>& child : children_) {
        child->SetState(name);
    }
    state_start_ = core::Clock::Instance()->Now();
}

void Sprite::AddState(const core::ptr<State>& state) {
    states_[state->GetName()] = state;
}

void Sprite::HideEffects(bool hidden) {
    for (const auto& entry : states_) {
        entry.second->HideEffects(hidden);
    }
}

void Sprite::Draw() {
    // Now 5000, shift 120 and a state begun at 4000 make the state draw its frame for 1120.
    const uint32_t time = core::Clock::Instance()->Now() + static_cast<uint32_t>(time_shift_);
    DrawAt(time);
}

void Sprite::DrawAt(uint32_t time) {
    if (current_) {
        current_->Draw(*this, time - state_start_);
    }
    for (const core::ptr<Sprite>& child : children_) {
        child->DrawAt(time);
    }
}

void Sprite::UpdateAt(uint32_t time) {
    // Only a sprite with a default state ever reverts; the check reads the game clock, not `time`.
    if (fallback_ && IsFinished()) {
        current_ = fallback_;
        state_start_ = core::Clock::Instance()->Now();
    }
    for (const core::ptr<Sprite>& child : children_) {
        child->UpdateAt(time);
    }
}

void Sprite::Update() {
    UpdateAt(core::Clock::Instance()->Now());
}

void Sprite::MoveTo(float x, float y) {
    Rect::MoveTo(x, y);
    for (const core::ptr<Sprite>& child : children_) {
        child->MoveTo(x, y);
    }
}

bool Sprite::IsFinished() const {
    if (!current_) {
        return true;
    }
    if (current_->IsLooping()) {
        return false;
    }
    // A state 600 long begun at 1000 counts as finished from 1601 on; the unsigned subtraction
    // keeps this right when the clock wraps.
    return core::Clock::Instance()->Now() - state_start_ > current_->GetLength();
}

}  // namespace game
