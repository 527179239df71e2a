/*
 * Checks how a depth-stencil format is picked and described: ChooseDepthStencil asks a callback
 * about formats in its fallback order and returns the first one accepted, or nothing, while
 * BitsOf, HasStencil and DepthStencilLogLine describe each format.
 */
#include "render/depth_stencil.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using render::DepthStencil;

TEST(DepthStencilTest, TheBestOfferedBufferIsTakenInTheOrderOfTheFallbacks) {
    // Each case lists what the device offers, the exact queries expected in order, and the result;
    // in the second case D24X4S4 is offered but never asked, because D15S1 is accepted first and
    // asking stops there.
    struct Case {
        std::set<DepthStencil> offered;
        std::vector<DepthStencil> asked;
        std::optional<DepthStencil> chosen;
    };
    const Case cases[] = {
        {{DepthStencil::D24S8, DepthStencil::D15S1}, {DepthStencil::D24S8}, DepthStencil::D24S8},
        {{DepthStencil::D24X4S4, DepthStencil::D15S1},
         {DepthStencil::D24S8, DepthStencil::D15S1},
         DepthStencil::D15S1},
        {{DepthStencil::D24X4S4, DepthStencil::None},
         {DepthStencil::D24S8, DepthStencil::D15S1, DepthStencil::D24X4S4},
         DepthStencil::D24X4S4},
        {{DepthStencil::None},
         {DepthStencil::D24S8, DepthStencil::D15S1, DepthStencil::D24X4S4, DepthStencil::None},
         DepthStencil::None},
        {{},
         {DepthStencil::D24S8, DepthStencil::D15S1, DepthStencil::D24X4S4, DepthStencil::None},
         std::nullopt},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        std::vector<DepthStencil> asked;
        // The callback records every format it is asked about, so the test sees the order and that
        // nothing is asked after the first acceptance; with nothing offered all four are asked and
        // the result is empty.
        const std::optional<DepthStencil> chosen = render::ChooseDepthStencil([&](DepthStencil f) {
            asked.push_back(f);
            return c.offered.count(f) != 0;
        });
        EXPECT_EQ(c.asked, asked) << "case " << i;
        EXPECT_EQ(c.chosen, chosen) << "case " << i;
    }
}

TEST(DepthStencilTest, EachBufferAsksForItsBitsAndNamesItselfInTheLog) {
    struct Case {
        DepthStencil format;
        int depth, stencil;
        const char* line;
    };
    const Case cases[] = {
        {DepthStencil::D24S8, 24, 8, "Info: Set ZB format to D3DFMT_D24S8"},
        {DepthStencil::D15S1, 16, 1, "Info: Set ZB format to D3DFMT_D15S1"},
        {DepthStencil::D24X4S4, 24, 4, "Info: Set ZB format to D3DFMT_D24X4S4"},
        {DepthStencil::None, 0, 0, "Info: Disable ZB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.depth, render::BitsOf(c.format).depth) << c.line;
        EXPECT_EQ(c.stencil, render::BitsOf(c.format).stencil) << c.line;
        // HasStencil must agree with a nonzero stencil bit count, so None, with 0 and 0, reports
        // no stencil.
        EXPECT_EQ(c.stencil > 0, render::HasStencil(c.format)) << c.line;
        EXPECT_STREQ(c.line, render::DepthStencilLogLine(c.format));
    }
}

}  // namespace
