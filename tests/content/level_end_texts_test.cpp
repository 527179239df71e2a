#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/content_fixture.h"

// The texts that float up at a level's end, read from the effect files.
namespace contenttest {

namespace {

// Milliseconds from an effect's start in which a text of it may show: it is
// hidden before `from` and after `to`.
struct Span {
    int from;
    int to;
};

int AlphaOf(const TiXmlElement& key) {
    const TiXmlElement* color = key.FirstChildElement("color");
    const char* value = color ? color->Attribute("value") : nullptr;
    return value != nullptr && std::string(value).size() == 8
               ? std::stoi(std::string(value).substr(6), nullptr, 16)
               : 255;
}

// An affine shows its children from the key before its first visible one
// (the fade in starts there) to the key after its last visible one.
Span AffineSpan(const TiXmlElement& affine) {
    std::vector<std::pair<int, int>> keys;  // time, alpha
    for (const TiXmlElement* key = affine.FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        keys.emplace_back(std::stoi(key->Attribute("tm")), AlphaOf(*key));
    }
    Span span{0, 0};
    const auto first = std::find_if(keys.begin(), keys.end(), [](auto k) { return k.second > 0; });
    if (first == keys.end()) {
        return span;
    }
    const auto last = std::find_if(keys.rbegin(), keys.rend(), [](auto k) { return k.second > 0; });
    span.from = first == keys.begin() ? first->first : std::prev(first)->first;
    span.to = last == keys.rbegin() ? last->first : std::prev(last)->first;
    return span;
}

void CollectTextSpans(const TiXmlElement& element, Span within, std::vector<Span>* spans) {
    if (element.ValueStr() == "affine") {
        const Span own = AffineSpan(element);
        within = Span{std::max(within.from, own.from), std::min(within.to, own.to)};
    }
    if (element.ValueStr() == "text") {
        spans->push_back(within);
    }
    for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        CollectTextSpans(*child, within, spans);
    }
}

std::vector<Span> TextSpans(const std::string& file) {
    TiXmlDocument document(file);
    std::vector<Span> spans;
    if (!document.LoadFile()) {
        ADD_FAILURE() << file << ": " << document.ErrorDesc();
        return spans;
    }
    CollectTextSpans(*document.RootElement(), Span{0, 1 << 30}, &spans);
    EXPECT_FALSE(spans.empty()) << file << " shows no text";
    return spans;
}

class LevelEndTextsTest : public ContentTest {};

// The winning click's praise and points float up where it was clicked,
// anywhere on the board, as the won level's banner rises in the middle and
// its time bonus by the time bar: the banner and the bonus figure wait until
// the praise and the points have gone, so the texts show one at a time.
TEST_F(LevelEndTextsTest, TheWinsTextsWaitForThePraiseOfTheWinningClick) {
    int click_texts_end = 0;
    for (const char* file : {"data/effects/wow1.xml", "data/effects/wow2.xml",
                             "data/effects/wow3.xml", "data/effects/score.xml"}) {
        for (const Span& span : TextSpans(file)) {
            click_texts_end = std::max(click_texts_end, span.to);
        }
    }
    EXPECT_GT(click_texts_end, 0);
    for (const char* file : {"data/effects/win.xml", "data/effects/bonus_score.xml"}) {
        for (const Span& span : TextSpans(file)) {
            EXPECT_GE(span.from, click_texts_end) << file;
            EXPECT_LT(span.from, span.to) << file << " never shows its text";
        }
    }
}

}  // namespace

}  // namespace contenttest
