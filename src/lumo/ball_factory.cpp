/*
 * Creates the balls of a level. Kinds are registered with a sprite, a weight and a threshold.
 * Random picks draw from a list that repeats each qualifying kind weight times, and the random
 * colour remover draws its colour from a like list limited to kinds up to kLastColourKind. Both
 * lists are built only when empty, so they reflect the counter and registrations at that moment
 * until they are cleared or rebuilt. Map letters turn into kinds, and MakeOfKind turns kinds into
 * Ball subclasses.
 */
#include "lumo/ball_factory.h"

#include <limits>

#include "effects/sprite.h"
#include "lumo/ball_kinds.h"
#include "math/random.h"

namespace lumo {

namespace {

// The colour-removing ball whose colour is drawn from the level's colours.
constexpr int32_t kRandomColourRemoverKind = 16;

// Map letters of preplaced balls and the kinds they make.
int32_t KindOfLetter(char letter) {
    // Letters '1' to '8' give colour kinds 1 to 8.
    if (letter >= '1' && letter <= '8') {
        return letter - '0';
    }
    switch (letter) {
        case 'a':
            return 11;
        case 'b':
            return 15;
        case 'c':
            return 13;
        case 'd':
            return 14;
        case 'e':
            return 12;
        case 'f':
            return kRandomColourRemoverKind;
        case 'g':
            return 23;
        case 'h':
            return 24;
        case 'i':
            return 18;
        case 'j':
            return 17;
        case 'k':
            return 19;
        case 'l':
            return 20;
        case 'm':
            return 21;
        case 'n':
            return 22;
        case 'o':
            return 26;
        case 'p':
            return 27;
        case 'q':
            return 25;
        case 'r':
            return 28;
        case 's':
            return 29;
        case 't':
            return 30;
        default:
            // Any other letter gives 0, which CreateFromLetter turns into no ball.
            return 0;
    }
}

Ball* MakeOfKind(int32_t kind, const core::ptr<game::Sprite>& sprite, const math::Vector2& size) {
    switch (kind) {
        case 11:
            return new BadBall(sprite, size, kind);
        case 12:
            return new RemoveRow(sprite, size, kind);
        case 13:
            return new RemoveCol(sprite, size, kind);
        case 14:
            return new RemoveCross(sprite, size, kind);
        case 15:
            return new RemoveBlock(sprite, size, kind);
        case 17:
            return new RemoveDiagonalLeft(sprite, size, kind);
        case 18:
            return new RemoveDiagonalRight(sprite, size, kind);
        case 19:
            return new RemoveDiagonalCross(sprite, size, kind);
        case 20:
            return new AddTime(sprite, size, kind);
        case 21:
            return new ReplaterBall(sprite, size, kind);
        case 22:
            return new MakeBadBall(sprite, size, kind);
        default:
            break;
    }
    // Kinds 23 to 30 become removers of colours 1 to 8; for example, kind 25 removes colour 3.
    if (kind >= 23 && kind <= 30) {
        return new RemoveColor(sprite, size, kind - 22);
    }
    // Colour kinds and every kind not listed above become plain balls, which match by kind.
    return new Ball(sprite, size, kind);
}

int32_t PickFrom(const std::vector<int32_t>& list) {
    // Uniform over the entries, so a kind's chance is its weight divided by the list size. The
    // callers check that the list is not empty first.
    return list[static_cast<size_t>(
        math::Random::Instance()->Int(0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

void BallFactory::Clear() {
    counter = 0;
    pick_list.clear();
    colour_list.clear();
    types.clear();
}

void BallFactory::RegisterType(int32_t kind, const core::ptr<game::Sprite>& sprite, uint32_t weight,
                               uint32_t threshold) {
    // operator[] creates the entry when needed, so registering a kind again replaces its settings.
    // The lists are not rebuilt here.
    BallType& type = types[kind];
    type.threshold = threshold;
    type.weight = weight;
    type.sprite = sprite;
}

std::vector<int32_t> BallFactory::Qualifying(int32_t last_kind) const {
    std::vector<int32_t> list;
    for (const auto& [kind, type] : types) {
        // The map is ordered by kind, so stopping at the first larger kind keeps only the kinds up
        // to last_kind.
        if (kind > last_kind) {
            break;
        }
        // A threshold of 0 means always; otherwise the kind qualifies once the counter reaches it.
        // Weight 3 with threshold 10 and counter 12 adds the kind three times, and weight 0 adds
        // it not at all.
        if (type.threshold == 0 || type.threshold <= counter) {
            list.insert(list.end(), type.weight, kind);
        }
    }
    return list;
}

void BallFactory::RebuildPickList() {
    pick_list = Qualifying(std::numeric_limits<int32_t>::max());
}

void BallFactory::RebuildColourList() {
    // Kinds below 0 are never registered; the colours are the kinds up to 10.
    colour_list.clear();
    for (int32_t kind : Qualifying(kLastColourKind)) {
        if (kind >= 0) {
            colour_list.push_back(kind);
        }
    }
}

void BallFactory::RebuildEmptyLists() {
    // Lists are rebuilt only when empty, so a change to the counter or the types takes effect only
    // through an explicit Rebuild call or Clear.
    if (pick_list.empty()) {
        RebuildPickList();
    }
    if (colour_list.empty()) {
        RebuildColourList();
    }
}

core::ptr<Ball> BallFactory::Create(int32_t kind) {
    RebuildEmptyLists();
    // operator[] inserts a default type for an unregistered kind, which has no sprite, so that
    // ball gets none.
    const BallType& type = types[kind];
    // The copy draws its time shift before a random colour is drawn, so a
    // seeded game draws in the same order on every run.
    core::ptr<game::Sprite> sprite;
    if (type.sprite) {
        sprite = type.sprite->Clone();
        // Resizing and hiding effects touch only the copy; the registered sprite is left as it
        // was.
        if (resize_sprites) {
            sprite->SetSize(sprite_size);
        }
        sprite->HideEffects(hide_effects);
    }
    if (kind == kRandomColourRemoverKind) {
        if (colour_list.empty()) {
            return core::ptr<Ball>();
        }
        return core::ptr<Ball>(new RemoveColor(sprite, cell_size, PickFrom(colour_list)));
    }
    return core::ptr<Ball>(MakeOfKind(kind, sprite, cell_size));
}

core::ptr<Ball> BallFactory::CreateFromLetter(char letter) {
    const int32_t kind = KindOfLetter(letter);
    return kind == 0 ? core::ptr<Ball>() : Create(kind);
}

core::ptr<Ball> BallFactory::CreateRandom() {
    RebuildEmptyLists();
    // Still empty after a rebuild means no registered kind has both a weight and a met threshold.
    if (pick_list.empty()) {
        return core::ptr<Ball>();
    }
    return Create(PickFrom(pick_list));
}

}  // namespace lumo
