/*
 * Checks LevelView against a recording device that names each texture by its file's base name and
 * keeps vertex buffers in memory. With that device, DrawTiles maps the first corner of each
 * six-vertex quad to a grid cell and lists the picture drawn there. Tests compare these tables
 * with kSmallMapTiles and check several things: layer order, vertex positions and UVs, that layers
 * follow cells and alpha as of the last Update, that pictures load once, and that a missing
 * picture skips its layer with one log line. Other tests cover ball sizing and effects, a paused
 * board staying still, and a timed ball acting during drawing. The device is installed in the
 * fixture's constructor, before any view exists.
 */
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lumo/ball_kinds.h"
#include "lumo/level_view_fixture.h"
#include "io/stream.h"
#include "lumo/level_view_resources.h"
#include "render/render.h"
#include "support/fake_texture_render.h"
#include "support/memory_vertex_buffer.h"

namespace viewtest {
namespace {

using testsupport::MemoryVertexBuffer;

// The recording device with vertex buffers that keep their vertices; it
// knows each texture by the base name of its file.
class ViewDevice : public testsupport::FakeTextureRender {
public:
    render::ITexture* LoadTexture(const core::ptr<io::IStream>& stream) override {
        render::ITexture* texture = FakeTextureRender::LoadTexture(stream);
        // Only textures that loaded get a name; "data/gfx/board/board_02.png" is named "board_02".
        if (texture != nullptr) {
            names[texture] = std::filesystem::path(stream->GetName()).stem().string();
        }
        return texture;
    }
    render::IVertexBuffer* CreateVertexBuffer(uint32_t count) override {
        // The base call keeps the call log, but the returned buffer stores its vertices so tests
        // can read them back.
        RecordingRender::CreateVertexBuffer(count);
        return new MemoryVertexBuffer(count);
    }
    void DrawVertexBuffer(render::IVertexBuffer* buffer, render::ITexture* texture) override {
        RecordingRender::DrawVertexBuffer(buffer, texture);
        // Every buffer drawn comes from CreateVertexBuffer above, which is what the cast relies
        // on. A texture with no recorded name gets an empty name through operator[].
        layers.emplace_back(static_cast<MemoryVertexBuffer*>(buffer), names[texture]);
    }

    std::map<const render::ITexture*, std::string> names;
    // Every layer drawn, with the name of its picture.
    std::vector<std::pair<MemoryVertexBuffer*, std::string>> layers;
};

class LevelViewRecordingTest : public LevelViewTest {
protected:
    // Installing the device here, after the base constructor has cleared cached pictures, makes
    // every view of the test load through this device.
    LevelViewRecordingTest() { render::Render::Instance()->SetImplementation(&device_); }

    // Draws the view and reads back which picture each quad of its layers
    // showed where.
    Drawn DrawTiles() {
        // Clearing first leaves only this Draw's calls and layers.
        device_.calls.clear();
        device_.layers.clear();
        view_->Draw();
        Drawn drawn;
        for (const auto& [buffer, name] : device_.layers) {
            // Each quad is six vertices, two triangles, and any trailing partial quad is ignored.
            // The first vertex is the top-left corner, so a ring tile at x -20 maps to column -1,
            // and floor keeps a corner such as -10 at -1 instead of 0.
            for (int32_t i = 0; i + 6 <= buffer->count; i += 6) {
                const math::Vector3& corner = buffer->vertices[static_cast<size_t>(i)].position;
                drawn[{static_cast<int>(std::floor(corner.x / kCellPixels)),
                       static_cast<int>(std::floor(corner.y / kCellPixels))}]
                    .push_back(name);
            }
        }
        return drawn;
    }

    // Pictures of the layers in the order drawn.
    std::vector<std::string> LayerOrder() const {
        std::vector<std::string> order;
        for (const auto& layer : device_.layers) {
            order.push_back(layer.second);
        }
        return order;
    }

    // The alpha of every tile vertex drawn.
    std::vector<float> TileAlphas() const {
        std::vector<float> alphas;
        for (const auto& layer : device_.layers) {
            for (int32_t i = 0; i < layer.first->count; ++i) {
                const float alpha = layer.first->vertices[static_cast<size_t>(i)].colour.a;
                // Runs of equal alpha collapse into one entry, so a single-entry result means
                // every vertex had that alpha.
                if (alphas.empty() || alphas.back() != alpha) {
                    alphas.push_back(alpha);
                }
            }
        }
        return alphas;
    }

    // Lines of a table without the named picture.
    static std::vector<std::string> Without(std::vector<std::string> lines,
                                            const std::string& name) {
        for (std::string& line : lines) {
            const size_t at = line.find(" " + name);
            // Only the first " name" of each line is cut, so "0,0: board_01 board_02 t_01h"
            // without t_01h keeps its other names.
            if (at != std::string::npos) {
                line.erase(at, name.size() + 1);
            }
        }
        std::vector<std::string> kept;
        for (const std::string& line : lines) {
            // A line left as just "x,y:", such as "-1,0:" once outside_left is cut, drew nothing
            // and is dropped.
            if (line.back() != ':') {
                kept.push_back(line);
            }
        }
        return kept;
    }

    size_t LogLines(const std::string& text) const {
        size_t count = 0;
        for (const std::string& line : log_.Lines()) {
            // Only whole lines equal to the text are counted.
            count += line == text ? 1 : 0;
        }
        return count;
    }

    ViewDevice device_;
};

TEST_F(LevelViewRecordingTest, SmallMapDrawsItsFrameAndPlateTilesInLayerOrder) {
    ShowSmallMap();
    view_->Update();
    EXPECT_EQ(kSmallMapTiles, Lines(DrawTiles()));
    // Filtering is set once before any layer, so it applies to all of them.
    EXPECT_EQ("SetFiltering 1", device_.calls.front()) << "point filtering before the layers";
    EXPECT_EQ((std::vector<std::string>{"inside_block", "inside_corner_right_top",
                                        "outside_corner_down_left", "outside_corner_down_right",
                                        "outside_corner_top_left", "outside_corner_top_right",
                                        "outside_down", "outside_left", "outside_right",
                                        "outside_top", "board_01", "board_02", "board_03",
                                        "board_04", "t_01h", "t_02h", "t_03h"}),
              LayerOrder())
        << "frame kinds by index, then the board, the plates and their overlays";
}

TEST_F(LevelViewRecordingTest, CellsSitAtTheirPlaceWhateverTheRectanglesCorner) {
    data_.Write("data/sprites/ball0.xml",
                "<sprite w='4' h='4'><animation name='default' default='true' loop='true'>"
                "<frame length='100'/></animation></sprite>");
    // The rectangle is read by its corners: 760 - 100 = 660 over 22 columns and 530 - 50 = 480
    // over 16 rows both give 30-pixel cells.
    board_ = std::make_unique<lumo::Board>(22, 16);
    view_ = std::make_unique<lumo::LevelView>(math::Rect(100.0f, 50.0f, 760.0f, 530.0f),
                                              board_.get(), false);
    std::string cells(22 * 16, '1');
    std::string balls(22 * 16, '0');
    // Index 2 * 22 + 3 puts the ball in cell (3, 2).
    balls[2 * 22 + 3] = '1';
    board_->SetLevel(boardtest::MakeLevel(
        {{"colors", "1"},
         {"map", cells + ";" + std::string(cells.size(), '0') + ";;" + balls}}));
    view_->Update();
    EXPECT_EQ(30.0f, view_->cell_width);
    EXPECT_EQ(30.0f, view_->cell_height);
    device_.calls.clear();
    device_.layers.clear();
    view_->Draw();

    // A full board shows only the outer ring, and the eight frame kinds drawn come before the
    // board.
    ASSERT_EQ("board_01", device_.layers.at(8).second) << "after the ring's eight frame kinds";
    const MemoryVertexBuffer& base = *device_.layers[8].first;
    ASSERT_EQ(22 * 16 * 6, base.count);
    // The quads run row by row; cell (3, 2) is the 47th.
    const size_t first = (2 * 22 + 3) * 6;
    // The board picture spans the whole board, so each cell takes its fraction of the UVs; cell
    // (3, 2) has u from 3/22 to 4/22.
    const float l = 3.0f / 22.0f, t = 2.0f / 16.0f, r = 4.0f / 22.0f, b = 3.0f / 16.0f;
    // Positions are 3 * 30 and 2 * 30 from the view's own origin, not offset by the rectangle's
    // corner at (100, 50). The corners go top-left, top-right, bottom-right, bottom-right,
    // bottom-left, top-left.
    const std::vector<std::vector<float>> corners = {
        {90, 60, l, t}, {120, 60, r, t}, {120, 90, r, b},
        {120, 90, r, b}, {90, 90, l, b}, {90, 60, l, t}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const MemoryVertexBuffer::Vertex& v = base.vertices[first + i];
        EXPECT_EQ(corners[i], (std::vector<float>{v.position.x, v.position.y, v.uv.x, v.uv.y}))
            << "corner " << i;
        EXPECT_EQ(0.0f, v.position.z);
    }
    // A ball the board makes after the view takes the view's cell size.
    EXPECT_EQ("DrawTile 90 60 120 90", device_.calls.back().substr(0, 21));
}

TEST_F(LevelViewRecordingTest, LayersShowTheCellsAndAlphaOfTheLastUpdate) {
    ShowSmallMap();
    EXPECT_TRUE(DrawTiles().empty()) << "no layer before the first update";

    view_->Update();
    // Changes made after an Update must not show until the next one.
    board_->cells.At(0, 0).plates = 0;
    board_->cells.At(4, 3).plates = 2;  // the only cell with three plates
    view_->tile_alpha = 0.5f;
    EXPECT_EQ(kSmallMapTiles, Lines(DrawTiles()));
    EXPECT_EQ(std::vector<float>{1.0f}, TileAlphas());

    view_->Update();
    std::vector<std::string> changed = kSmallMapTiles;
    changed[8] = "0,0: board_01";
    changed[33] = "4,3: board_01 board_03 t_02h";
    EXPECT_EQ(changed, Lines(DrawTiles()));
    EXPECT_EQ(std::vector<float>{0.5f}, TileAlphas());
    // No cell has three plates any more, so the third plate layer and its overlay are gone.
    EXPECT_FALSE(view_->plate_layers[2]);
    EXPECT_FALSE(view_->plate_overlay_layers[2]);

    // The hole grows downwards: its frame becomes the two ends of a slot.
    board_->cells.At(2, 2).exists = false;
    view_->Update();
    const std::vector<std::string> grown = Lines(DrawTiles());
    EXPECT_EQ("2,1: inside_vertical_u_top", grown[17]);
    EXPECT_EQ("2,2: inside_vertical_u_bottom", grown[24]);
}

TEST_F(LevelViewRecordingTest, PicturesLoadOnceForEveryView) {
    ShowSmallMap();
    // The second call builds a new board and view over the same resources.
    ShowSmallMap();
    EXPECT_EQ(1u, LogLines("LevelView::Preload"));
    size_t texture_loads = 0;
    for (const std::string& line : log_.Lines()) {
        texture_loads += line.rfind("Loading texture ", 0) == 0 ? 1 : 0;
    }
    // The total is one load per picture written by the fixture, so the second view loaded none.
    EXPECT_EQ(24u, texture_loads);
    // Registered once: the mask that rows 33, 36 and 59 of the table make.
    const uint8_t mask = 0b10101001;  // top-left, left, bottom-left, bottom-right
    EXPECT_EQ((std::vector<int32_t>{15, 11, 15, 11, 11, 15}),
              lumo::LevelViewResources::Get().mask_rules.TilesOf(mask));
}

TEST_F(LevelViewRecordingTest, APictureThatDoesNotLoadSkipsItsLayerAndIsLoggedOnce) {
    for (const char* missing : {"t_02h", "outside_left"}) {
        // The files go before the first view, so neither picture ever loads.
        std::filesystem::remove(data_.File(std::string("data/gfx/board/") + missing + ".png"));
    }
    ShowSmallMap();
    view_->Update();
    EXPECT_EQ(Without(Without(kSmallMapTiles, "t_02h"), "outside_left"), Lines(DrawTiles()));
    // A second view over the same failed pictures must not log again.
    ShowSmallMap();
    for (const char* missing : {"t_02h", "outside_left"}) {
        EXPECT_EQ(1u, LogLines(std::string("LevelView: no picture data/gfx/board/") + missing +
                               ".png, its layer is not drawn"));
    }
}

// The sprite every ball of kind 1 copies: an untextured 4 x 4 frame with a
// one-pixel effect over it.
constexpr char kBallWithEffect[] =
    "<sprite w='4' h='4'><animation name='default' default='true' loop='true'>"
    "<frame length='100'/><over_effect><image w='1' h='1'/></over_effect>"
    "</animation></sprite>";

TEST_F(LevelViewRecordingTest, BallsTakeTheCellSizeAndHideTheirEffectsWhenAsked) {
    data_.Write("data/sprites/ball0.xml", kBallWithEffect);
    struct Case {
        bool hide;
        std::vector<std::string> tiles;
    };
    const Case cases[] = {
        {false, {"DrawTile 20 0 40 20", "DrawTile 29.5 9.5 30.5 10.5"}},
        {true, {"DrawTile 20 0 40 20"}},
    };
    for (const Case& c : cases) {
        // Each case replaces the board and view, so the hide flag is read fresh.
        Show("111/111", "", "010/000", c.hide);
        DrawTiles();
        std::vector<std::string> tiles;
        for (const std::string& call : device_.calls) {
            if (call.rfind("DrawTile ", 0) == 0) {
                // The final field of each DrawTile call is cut, leaving the rectangle.
                tiles.push_back(call.substr(0, call.rfind(' ')));
            }
        }
        EXPECT_EQ(c.tiles, tiles) << "hide " << c.hide;
    }
}

TEST_F(LevelViewRecordingTest, APausedQuietBoardDrawsItsLevelWithoutActing) {
    // The ball at (1, 0) raises plates every 5 seconds while its board runs.
    board_ = std::make_unique<lumo::Board>(3, 2);
    board_->quiet = true;
    // 60 by 40 gives 20-pixel cells for the 3 x 2 board.
    view_ = std::make_unique<lumo::LevelView>(math::Rect(0, 0, 60, 40), board_.get(), true);
    // The plate layer puts one plate at (0, 0), and the ball layer puts 'm' at (1, 0).
    board_->SetLevel(boardtest::MakeLevel(
        {{"colors", "1"}, {"map", "111111;000000;100000;0m0000"}}));
    board_->Update();
    board_->Pause();
    // The layers are rebuilt from the board as it stands once paused, and every later draw must
    // match them.
    view_->Rebuild();
    const std::vector<std::string> shown = Lines(DrawTiles());
    for (uint32_t t = 1000; t <= 60000; t += 1000) {
        At(t);
        view_->Update();
        EXPECT_EQ(shown, Lines(DrawTiles())) << t;
    }
    // The one plate of the level is all there is, so the ball raised none over the minute.
    EXPECT_EQ(1, board_->cells.At(0, 0).plates + board_->cells.At(1, 0).plates +
                     board_->cells.At(2, 0).plates + board_->cells.At(0, 1).plates +
                     board_->cells.At(1, 1).plates + board_->cells.At(2, 1).plates);
    EXPECT_EQ(0u, board_->effects.Count());
}

TEST_F(LevelViewRecordingTest, ATimedBallActsWhileTheViewWalksTheGrid) {
    // The spreader at (0, 0) turns the ball at (1, 0), the one its walk comes
    // to next, into a spreader; that one is drawn in the same walk and first
    // acts two periods later.
    Setting("makebadball_action_period", 1000);
    board_ = std::make_unique<lumo::Board>(2, 1);
    view_ = std::make_unique<lumo::LevelView>(math::Rect(0, 0, 40, 20), board_.get(), false);
    // 'n' at (0, 0) is the spreader, and (1, 0) holds a ball of kind 1.
    board_->SetLevel(boardtest::MakeLevel({{"colors", "1"}, {"map", "11;00;00;n1"}}));
    uint32_t t = 0;
    // Only At and DrawTiles run here, so the ball's change comes while drawing. The loop stops
    // after 100 seconds if the change never happens.
    while (board_->balls.At(1, 0)->kind != lumo::kMakeBadBallKind && t < 100000) {
        t += 1000;
        At(t);
        DrawTiles();
    }
    ASSERT_EQ(lumo::kMakeBadBallKind, board_->balls.At(1, 0)->kind);
    EXPECT_EQ(0, board_->cells.At(1, 0).plates);
    At(t + 1000);
    DrawTiles();
    // A freshly turned spreader does not act in its first period.
    EXPECT_EQ(0, board_->cells.At(1, 0).plates) << "one period later";
    At(t + 2000);
    DrawTiles();
    EXPECT_EQ(1, board_->cells.At(1, 0).plates) << "two periods later";
}

}  // namespace
}  // namespace viewtest
