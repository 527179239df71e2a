/*
 * Tests core::ResourceCache through a subclass whose Load records each name requested. Get calls
 * Load once per name and keeps the result, failures included, while names added as exceptions are
 * loaded on every Get and not kept.
 */
#include "core/resource_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Resource {
    std::string name;
};

// Loads every name except "missing", and records each load.
class CountingCache : public core::ResourceCache<Resource> {
public:
    std::vector<std::string> loads;

protected:
    core::ptr<Resource> Load(const std::string& name) override {
        loads.push_back(name);
        if (name == "missing") {
            // An empty handle marks a failed load.
            return {};
        }
        return core::ptr<Resource>(new Resource{name});
    }
};

TEST(ResourceCacheTest, EachNameIsLoadedOnceAndSharedFailuresIncluded) {
    CountingCache cache;
    core::ptr<Resource> first = cache.Get("a.png");
    core::ptr<Resource> again = cache.Get("a.png");
    EXPECT_EQ(first.get(), again.get());
    EXPECT_FALSE(cache.Get("missing"));
    // The failure is kept too, so "missing" is loaded only once.
    EXPECT_FALSE(cache.Get("missing"));
    // Names are compared with case significant.
    EXPECT_NE(cache.Get("A.png").get(), first.get());
    EXPECT_EQ(cache.loads, (std::vector<std::string>{"a.png", "missing", "A.png"}));
}

TEST(ResourceCacheTest, ExceptionsAreLoadedEveryTimeAndSurviveClear) {
    CountingCache cache;
    cache.AddException("cursor.png");
    cache.AddException("");
    core::ptr<Resource> first = cache.Get("cursor.png");
    core::ptr<Resource> second = cache.Get("cursor.png");
    EXPECT_NE(first.get(), second.get());
    // Count 1: the cache keeps no handle to an exception's resource.
    EXPECT_EQ(first.UseCount(), 1);

    cache.Clear();
    cache.Get("cursor.png");
    cache.Get("");
    cache.Get("");
    EXPECT_EQ(cache.loads,
              (std::vector<std::string>{"cursor.png", "cursor.png", "cursor.png", "", ""}));
}

TEST(ResourceCacheTest, ClearReleasesKeptResourcesAndLoadsAgainLater) {
    CountingCache cache;
    core::ptr<Resource> held = cache.Get("a.png");
    // Count 2: one handle here and one kept by the cache.
    EXPECT_EQ(held.UseCount(), 2);
    cache.Clear();
    EXPECT_EQ(held.UseCount(), 1);
    EXPECT_EQ(held->name, "a.png");
    EXPECT_NE(cache.Get("a.png").get(), held.get());
    // "a.png" was loaded once before Clear and once after it.
    EXPECT_EQ(cache.loads.size(), 2u);
}

}  // namespace
