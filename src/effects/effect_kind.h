#pragma once

#include <string>

#include "effects/effect.h"
#include "effects/effect_factory.h"

class TiXmlElement;

namespace effects {

// What the kinds of effect have alike: the factory's creator, which is the
// kind's XML constructor, its registration under the tags the kind lists in
// T::kTags, and a copy made by the kind's copy constructor, so the copy
// constructor alone decides what a copy keeps. The text of CloneWithText
// reaches no node unless the kind overrides it. A kind whose copy constructor
// or tag list is private names its EffectKind a friend.
template <typename T, typename Base = Effect>
class EffectKind : public Base {
public:
    static Effect* Create(const TiXmlElement* element) { return new T(element); }
    // Binds the creator to each of the kind's tags, in the list's order.
    static void Register() {
        for (const char* tag : T::kTags) {
            EffectFactory::Instance()->Register(tag, &Create);
        }
    }

    Effect* Clone() const override { return new T(static_cast<const T&>(*this)); }
    Effect* CloneWithText(const std::string& /*text*/) const override { return Clone(); }

protected:
    using Base::Base;
};

// A kind whose copy gets clones of the children, with the text handed down.
template <typename T>
class EffectTreeKind : public EffectKind<T> {
public:
    Effect* Clone() const override {
        Effect* copy = EffectKind<T>::Clone();
        copy->CopyChildren(*this);
        return copy;
    }
    Effect* CloneWithText(const std::string& text) const override {
        Effect* copy = EffectKind<T>::Clone();
        copy->CopyChildrenWithText(*this, text);
        return copy;
    }

protected:
    using EffectKind<T>::EffectKind;
};

}  // namespace effects
