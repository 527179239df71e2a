/*
 * Tests core::Property, which binds an object to a getter and a setter member pointer, and
 * core::PropertyMap, which looks properties up by name and keeps them alive through shared
 * handles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/property.h"
#include "core/property_map.h"

namespace {

using core::Value;

// A window-like object with one read-write and one read-only state.
class Label {
public:
    virtual ~Label() = default;
    // Virtual, so a property bound to &Label::GetText calls the ShoutingLabel override and returns
    // the text with "!".
    virtual Value GetText() { return Value(text); }
    void SetText(const Value& value) { text = value.ToString(); }
    Value GetWidth() { return Value(static_cast<int>(text.size())); }

    std::string text;
};

class ShoutingLabel : public Label {
public:
    Value GetText() override { return Value(text + "!"); }
};

// Tells when it is deleted.
class WatchedProperty : public core::Property<Label> {
public:
    WatchedProperty(Label* label, bool& deleted)
        : core::Property<Label>(label, &Label::GetText, &Label::SetText), deleted_(deleted) {}
    ~WatchedProperty() override { deleted_ = true; }

private:
    bool& deleted_;
};

TEST(PropertyTest, NamedPropertiesReadAndWriteThroughTheirAccessors) {
    ShoutingLabel label;
    core::PropertyMap map;
    map.Register("text", new core::Property<Label>(&label, &Label::GetText, &Label::SetText));
    // No setter, so writing "width" below leaves the text alone.
    map.Register("width", new core::Property<Label>(&label, &Label::GetWidth, nullptr));
    // No getter, so reading "sink" gives UNSET.
    map.Register("sink", new core::Property<Label>(&label, nullptr, &Label::SetText));

    map.Set("text", Value("hello"));
    EXPECT_EQ(label.text, "hello");
    EXPECT_EQ(map.Get("text").ToString(), "hello!");
    EXPECT_EQ(map.Get("width").AsInt32(), 5);

    map.Set("width", Value(1));
    EXPECT_EQ(label.text, "hello");
    map.Set("sink", Value("bye"));
    EXPECT_EQ(label.text, "bye");
    EXPECT_EQ(map.Get("sink").type, Value::UNSET);

    // An unregistered name is ignored by Set and gives UNSET from Get.
    map.Set("missing", Value("x"));
    EXPECT_EQ(map.Get("missing").type, Value::UNSET);
    EXPECT_EQ(label.text, "bye");
}

TEST(PropertyTest, RegisteringOverANameReleasesTheOldProperty) {
    Label label;
    bool first_deleted = false;
    bool second_deleted = false;
    auto map = std::make_unique<core::PropertyMap>();
    auto* first = new WatchedProperty(&label, first_deleted);
    map->Register("text", first);
    // Registering the same property again under its own name must not delete it.
    map->Register("text", first);
    EXPECT_FALSE(first_deleted);
    map->Set("text", Value("still here"));
    EXPECT_EQ(label.text, "still here");

    // A different property under the name deletes the one it replaces.
    map->Register("text", new WatchedProperty(&label, second_deleted));
    EXPECT_TRUE(first_deleted);
    EXPECT_FALSE(second_deleted);

    // Destroying the map deletes the properties it still holds.
    map.reset();
    EXPECT_TRUE(second_deleted);
}

TEST(PropertyTest, APropertyHeldElsewhereOutlivesItsMap) {
    Label label;
    bool deleted = false;
    auto* property = new WatchedProperty(&label, deleted);
    // The map shares this handle's count, so the property stays alive after the map is gone.
    core::ptr<core::BaseProperty> kept(property);
    {
        core::PropertyMap map;
        map.Register("text", property);
    }
    EXPECT_FALSE(deleted);
    kept->Set(Value("kept"));
    EXPECT_EQ(label.text, "kept");
}

}  // namespace
