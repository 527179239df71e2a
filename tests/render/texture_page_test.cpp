/*
 * Tests how BaseTexture packs rectangles into a square page and how ProxyTexture uses them, with
 * no graphics library. Allocate places each rectangle at the first free spot with a one-texel gap
 * to its neighbours and remembers failed sizes to refuse larger ones. Regions start uncounted; a
 * ProxyTexture counts its region, removes it from the page when destroyed, and maps UVs inside the
 * region's one-texel border by the fixed page side. DropFreeRegions removes uncounted regions and
 * keeps the rest in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "render/base_texture.h"
#include "render/bitmap.h"
#include "render/proxy_texture.h"
#include "support/rect_edges.h"

// Packing of images into texture pages, which needs no graphics library.
namespace {

using render::BaseTexture;
using Region = BaseTexture::Region;

// A page whose copies are only counted.
class CountingPage : public BaseTexture {
public:
    // Pages are 1024 texels a side unless a test asks otherwise.
    explicit CountingPage(uint32_t size = 1024) : BaseTexture(size) {}
    void Blit(const Region&, const render::Bitmap&, int32_t, int32_t, int32_t, int32_t) override {
        ++blits;
    }
    int blits = 0;
};

using testsupport::ExpectRect;

bool Apart(const math::Rect& a, const math::Rect& b) {
    // The tests are strict, so rectangles that share an edge count as overlapping; only the gap
    // keeps regions apart.
    return a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
}

TEST(TexturePageTest, PlacesAtTheCornerThenBesideWithAOneTexelGap) {
    struct Case {
        uint32_t first_w, first_h, second_w, second_h;
        float left, top;
    };
    const Case cases[] = {
        {34, 34, 34, 34, 35, 0},  // scan finds x 40, slides left to 35
        {100, 50, 20, 20, 101, 0},
        {1024, 30, 10, 10, 0, 31},  // the full-width first row pushes the next one down
    };
    for (const Case& c : cases) {
        CountingPage page;
        Region* first = page.Allocate(c.first_w, c.first_h);
        ASSERT_NE(first, nullptr);
        ExpectRect(first->rect, 0, 0, c.first_w, c.first_h);
        // A fresh region has no count: until a texture takes it, only the page holds it.
        EXPECT_EQ(first->refs, 0);
        Region* second = page.Allocate(c.second_w, c.second_h);
        ASSERT_NE(second, nullptr);
        ExpectRect(second->rect, c.left, c.top, c.left + c.second_w, c.top + c.second_h);
    }
}

TEST(TexturePageTest, ExactFitAndTooLarge) {
    CountingPage page;
    // One side over 1024 is refused whatever the other is.
    EXPECT_EQ(page.Allocate(1025, 10), nullptr);
    EXPECT_EQ(page.Allocate(10, 1025), nullptr);
    Region* whole = page.Allocate(1024, 1024);
    ASSERT_NE(whole, nullptr);
    ExpectRect(whole->rect, 0, 0, 1024, 1024);
    // Once the whole page is taken even a 1 x 1 request fails.
    EXPECT_EQ(page.Allocate(1, 1), nullptr);
}

TEST(TexturePageTest, FailureMemoryRefusesLargerRequestsUntilRoomIsFreed) {
    CountingPage page;
    ASSERT_NE(page.Allocate(500, 1024), nullptr);
    // The full-height column leaves 1024 - 500 - 1 = 523 texels across, too few for 600.
    EXPECT_EQ(page.Allocate(600, 600), nullptr);
    EXPECT_EQ(page.Allocate(700, 700), nullptr);  // refused without a scan
    EXPECT_NE(page.Allocate(500, 599), nullptr);  // smaller in one direction: scanned, fits

    page.DropFreeRegions();  // nothing used them
    EXPECT_TRUE(page.IsEmpty());
    EXPECT_NE(page.Allocate(600, 600), nullptr);  // freed room is found again
}

TEST(TexturePageTest, DropFreeRegionsKeepsUsedOnesInOrder) {
    CountingPage page;
    Region* a = page.Allocate(10, 10);
    Region* b = page.Allocate(10, 10);
    Region* c = page.Allocate(10, 10);
    // The counts are set by hand so b alone stays unused.
    a->refs = 1;
    c->refs = 2;
    page.DropFreeRegions();
    EXPECT_TRUE(page.Contains(a));
    EXPECT_FALSE(page.Contains(b));
    EXPECT_TRUE(page.Contains(c));
    ASSERT_EQ(page.GetRegions().size(), 2u);
    EXPECT_EQ(page.GetRegions()[0].get(), a);
    EXPECT_EQ(page.GetRegions()[1].get(), c);
    // No texture stands behind the counts, so the page keeps ownership.
    a->refs = 0;
    c->refs = 0;
}

TEST(TexturePageTest, RandomSizesNeverOverlapAndFreedRoomIsReused) {
    // A fixed seed keeps the sizes the same in every run.
    std::mt19937 random(1234);
    std::uniform_int_distribution<uint32_t> side(1, 200);
    CountingPage page;
    std::vector<std::unique_ptr<render::ProxyTexture>> textures;
    for (int i = 0; i < 400; ++i) {
        if (Region* region = page.Allocate(side(random), side(random))) {
            textures.push_back(std::make_unique<render::ProxyTexture>(region));
        }
    }
    ASSERT_GT(textures.size(), 20u);
    const auto check = [&page] {
        const auto& regions = page.GetRegions();
        for (size_t i = 0; i < regions.size(); ++i) {
            const math::Rect& r = regions[i]->rect;
            EXPECT_GE(r.left, 0.0f);
            EXPECT_GE(r.top, 0.0f);
            EXPECT_LE(r.right, 1024.0f);
            EXPECT_LE(r.bottom, 1024.0f);
            for (size_t j = i + 1; j < regions.size(); ++j) {
                EXPECT_TRUE(Apart(r, regions[j]->rect)) << i << " and " << j;
            }
        }
    };
    check();

    // Free every other texture; their regions go at once.
    const size_t before = page.GetRegions().size();
    for (size_t i = 0; i < textures.size(); i += 2) {
        textures[i].reset();
    }
    // Indices 0, 2, 4 and so on were reset, which is half the count rounded up.
    const size_t freed = (textures.size() + 1) / 2;
    // Each reset destroyed the last texture on its region, so the region left the page at once.
    EXPECT_EQ(page.GetRegions().size(), before - freed);
    for (int i = 0; i < 200; ++i) {
        if (Region* region = page.Allocate(side(random), side(random))) {
            textures.push_back(std::make_unique<render::ProxyTexture>(region));
        }
    }
    // New allocations find room that the freed regions left.
    EXPECT_GT(page.GetRegions().size(), before - freed);
    check();

    textures.clear();
    EXPECT_TRUE(page.IsEmpty());
}

TEST(TexturePageTest, RegionTexturesCountTheirRegion) {
    CountingPage page;
    Region* region = page.Allocate(34, 34);
    auto texture = std::make_unique<render::ProxyTexture>(region);
    EXPECT_EQ(region->refs, 1);
    // A region texture reports no size of its own; its texels live in the page.
    EXPECT_EQ(texture->GetWidth(), 0);
    EXPECT_EQ(texture->GetHeight(), 0);
    EXPECT_EQ(texture->GetDepth(), 0);
    EXPECT_EQ(texture->GetSizeInBytes(), 0);
    texture.reset();
    EXPECT_FALSE(page.Contains(region));
}

// Caches such as the font registry can hold region textures after the
// device has destroyed its pages; letting go of them then must be safe.
TEST(TexturePageTest, ARegionTextureOutlivesItsPage) {
    auto page = std::make_unique<CountingPage>();
    auto texture = std::make_unique<render::ProxyTexture>(page->Allocate(34, 34));
    // This neighbour is never counted, so only the page holds it and it goes with the page.
    auto unused_neighbour = page->Allocate(10, 10);
    ASSERT_NE(unused_neighbour, nullptr);
    EXPECT_EQ(texture->GetPage(), page.get());
    page.reset();
    // Destroying the page detaches the texture from it instead of leaving it pointing at the freed
    // page.
    EXPECT_EQ(texture->GetPage(), nullptr);
    // Mapping still works from the region's stored rectangle: the corner (0, 0) lands one border
    // texel in, at 1 / 1024.
    EXPECT_FLOAT_EQ(texture->MapUV(math::Vector2(0.0f, 0.0f)).x, 1.0f / 1024.0f);
    texture.reset();
}

TEST(TexturePageTest, UvMapsInsideTheOneTexelBorder) {
    CountingPage page;
    Region* first = page.Allocate(100, 50);
    // The first region is 100 wide, so with the gap this one starts at x 101; its 34 texels hold
    // the image plus a one-texel border on each side.
    Region* region = page.Allocate(34, 34);  // a 32 x 32 image at (101, 0)
    render::ProxyTexture unused(first);
    render::ProxyTexture texture(region);

    const math::Vector2 start = texture.MapUV(math::Vector2(0, 0));
    const math::Vector2 end = texture.MapUV(math::Vector2(1, 1));
    // Start is 101 + 1 = 102 across and 0 + 1 = 1 down; the far corner adds the 32-texel image,
    // giving 134 and 33.
    EXPECT_FLOAT_EQ(start.x, 102.0f / 1024);
    EXPECT_FLOAT_EQ(start.y, 1.0f / 1024);
    EXPECT_FLOAT_EQ(end.x, 134.0f / 1024);
    EXPECT_FLOAT_EQ(end.y, 33.0f / 1024);
    // Half the width maps to 102 + 16 = 118.
    ExpectRect(texture.MapUVRect(math::Rect(0, 0, 0.5f, 1)), 102.0f / 1024, 1.0f / 1024,
               118.0f / 1024, 33.0f / 1024);
    // The maximum U and V stay 1 because MapUV already confines them to the region.
    EXPECT_FLOAT_EQ(texture.GetMaxU(), 1.0f);
    EXPECT_FLOAT_EQ(texture.GetMaxV(), 1.0f);
}

TEST(TexturePageTest, UvDividesByTheFixedPageSide) {
    CountingPage small(256);
    render::ProxyTexture texture(small.Allocate(34, 34));
    const math::Vector2 end = texture.MapUV(math::Vector2(1, 1));
    // A 256 page still divides by 1024: the far edge is texel 33, giving 33 / 1024 rather than 33
    // / 256.
    EXPECT_FLOAT_EQ(end.x, 33.0f / 1024);
}

}  // namespace
