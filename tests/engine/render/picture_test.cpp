// What cameras really put on the screen.

#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/resources.h"
#include "engine/base/random.h"
#include "engine/host/offscreen_display.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/renderers/ground_shadow.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/ribbon.h"
#include "engine/render/sprite.h"
#include "tests/support/built_content.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

constexpr int kWidth = 180, kHeight = 320;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// From -0.5 to 0.5, in the colour of its vertices.
std::shared_ptr<Mesh> Cube(Color color = kWhite) {
    MeshData cube;
    for (const Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Shifting the parts of an axis gives another axis at right angles to it: {1, 0, 0} gives
        // u = {0, 0, 1} and v = {0, -1, 0}. As v comes from the cross product, all six faces wind
        // the same way round.
        const Vec3 u(normal.y, normal.z, normal.x), v = glm::cross(normal, u);
        // Faces share no corners, since each corner carries the normal of its face; a cube has 24
        // vertices.
        const auto first = static_cast<uint32_t>(cube.vertices.size());
        for (const Vec3 corner : {-u - v, u - v, u + v, v - u})
            cube.vertices.push_back({(normal + corner) * 0.5f, normal, {}, color.Packed()});
        for (const uint32_t i : {0, 1, 2, 0, 2, 3}) cube.indices.push_back(first + i);
    }
    return std::make_shared<Mesh>(cube);
}

/// Stands in for a canvas.
struct Painter final : Renderer {
    void Draw(DrawList& list) override { paint(list); }
    // A null camera stands for the pass over all cameras. A painter shows either there or in the
    // cameras, not in both.
    bool ShowsIn(const Camera* camera) const override { return overlay == !camera; }

    // Has to be set before a frame is drawn, as calling an empty function throws.
    std::function<void(DrawList&)> paint;
    bool overlay = false;
};

// The largest gap in red, green or blue, with alpha left out: {10, 20, 30} against {12, 20, 25}
// gives 5.
int Difference(Pixel a, Pixel b) {
    const Vec4 d = glm::abs(ToVector(a) - ToVector(b));
    return static_cast<int>(std::max({d.r, d.g, d.b}));
}

// Gives the worst pixel rather than a mean, so one wrong spot is enough to fail a check. Both
// pictures must have the same size, as b is read at the indices of a.
int Difference(const ImageData& a, const ImageData& b) {
    int most = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        most = std::max(most, Difference(a.pixels[i], b.pixels[i]));
    return most;
}

class Picture : public testing::Test {
protected:
    explicit Picture(std::string assetDir = DefaultAssetDir()) : stage(std::move(assetDir)) {
        camera.backgroundColor = kBlack;
        // Ten units in front of the origin; many distances in the tests below are counted from
        // here.
        camera.GetTransform().SetPosition({0, 0, -10});
    }

    void LookDownAtOrigin() {
        camera.GetTransform().SetPosition({8, 12, -8});
        camera.GetTransform().LookAt({});
    }

    MeshRenderer& AddBox(Vec3 center, Vec3 size, Color color, Node* parent = nullptr) {
        auto& box = Node::Create("Box", parent).Add<MeshRenderer>();
        box.mesh = Cube();
        // Each box gets a material of its own, so colouring one leaves the others alone. Unlit, it
        // shows exactly this colour unless a test turns light or fog on.
        box.OwnMaterial().color = color;
        box.OwnMaterial().lit = false;
        box.GetTransform().SetPosition(center);
        box.GetTransform().SetLocalScale(size);
        return box;
    }

    /// Covers the whole view.
    Painter& AddSheet(int order, Color color) {
        auto& sheet = Node::Create("Sheet").Add<Painter>();
        sheet.sortingOrder = order;
        // The colour is captured by value, since the painter calls this long after AddSheet has
        // returned.
        sheet.paint = [color](DrawList& list) {
            // Used for its shape only; the quad is drawn without a texture, in the plain colour.
            const Sprite plain(Texture::MakeTarget(1, 1));
            list.AddQuads(nullptr, SpriteQuad(plain, {}, kRight * 50.f, kUp * 50.f), Mat4(1),
                          color);
        };
        return sheet;
    }

    testing::AssertionResult Shows(Vec3 point, Color color) {
        const Vec3 at = camera.WorldToScreen(point);
        // The camera counts y from the bottom of the screen, the picture counts rows from the top.
        const Pixel seen = display.Capture().At(at.x, kHeight - at.y);
        if (Difference(seen, std::bit_cast<Pixel>(color.Packed())) <= 4)
            return testing::AssertionSuccess();
        // The plus signs turn the bytes into ints, which would otherwise be printed as characters.
        return testing::AssertionFailure() << +seen.r << ", " << +seen.g << ", " << +seen.b;
    }

    // Members are built in this order, so the stage is up before the camera's node is created, and
    // it is torn down last.
    Stage stage;
    OffscreenDisplay display{kWidth, kHeight};
    Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(Picture, ThingsShowWhereTheCameraSaysTheyAre) {
    LookDownAtOrigin();
    const Vec3 place(1.5f, 2, -0.5f);
    AddBox(place, Vec3(0.3f), kRed);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_TRUE(Shows(place, kRed));
        // The box reaches only 0.15 from its centre, so one unit to the right there is background.
        EXPECT_TRUE(Shows(place + kRight, kBlack));
        const Vec3 onScreen = camera.WorldToScreen(place);
        // The z of a screen point holds its depth, without which the way back to the world would
        // be open.
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), place), 1e-3f);
        const Ray ray = camera.ScreenRay(onScreen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-2f);
    }
}

TEST_F(Picture, AMeshSeenSmallerIsDrawnFromACoarserModel) {
    // The material is white, so the colour seen is that of the vertices of whichever model was
    // drawn.
    MeshRenderer& box = AddBox({}, Vec3(1), kWhite);
    box.lowDetail = Cube(kRed);
    box.lowDetailBelow = 20;  // Pixels for one unit; at this size the camera sees 277 at 1 away.
    box.leastDetail = Cube(kBlue);
    box.leastDetailBelow = 10;
    // One unit takes 277 / 5 = 55 pixels at first, then 14, which is below 20, then 5.5, which is
    // below 10.
    for (const auto& [distance, color] : {std::pair{5.0f, kWhite}, {20.0f, kRed}, {50.0f, kBlue}}) {
        camera.GetTransform().SetPosition(Normalized(Vec3{1, 2, -1}) * distance);
        camera.GetTransform().LookAt({});
        EXPECT_TRUE(Shows({}, color)) << distance;
    }
}

TEST_F(Picture, LaterCamerasDrawTheirLayersOverEarlierOnes) {
    AddBox({0, 0, -5}, {4, 1, 1}, kRed);
    AddBox({0, 0, 50}, Vec3(6), kGreen).GetNode().layer = Layers::kUI;
    auto& second = camera.GetNode().Add<Camera>();
    camera.layers = LayerMask::Only(Layers::kDefault);
    second.layers = LayerMask::Only(Layers::kUI);
    // Keeps the colours already painted but forgets their depth, so the green box covers the red
    // one although it is 55 units farther away.
    second.clearMode = ClearMode::Depth;
    second.depth = 5;
    EXPECT_TRUE(Shows({}, kGreen));
    // Seen at the origin's distance, the green box reaches about 0.5 to each side and the red one
    // about 4, so 2 lies on red alone.
    EXPECT_TRUE(Shows({2, 0, 0}, kRed));
    // Now this camera draws first, and the other one clears its picture away before painting.
    second.depth = -5;
    EXPECT_TRUE(Shows({}, kRed));
}

TEST_F(Picture, AModelStandsBetweenCanvasesWhateverItsDepth) {
    // The nearest thing in the scene, yet the form's sheet is drawn over it.
    AddBox({0, 0, -4}, Vec3(2), kBlue);
    Painter& form = AddSheet(100, kGreen);
    Node& showcase = Node::Create("Showcase", &form.GetNode());
    showcase.Add<Showcase>();
    AddBox({0, 0, 5}, Vec3(2), kRed, &showcase);
    AddSheet(200, kBlack.WithAlpha(0.5f));
    // The red box is the farthest, but its showcase sits under the form: it is drawn after the
    // form at 100 and darkened to half by the sheet at 200.
    EXPECT_TRUE(Shows({}, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows({2, 0, 0}, {0, 0.5f, 0}));
    // The model moves along with its form, above the dark sheet, and so shows at full strength.
    form.sortingOrder = 300;
    EXPECT_TRUE(Shows({}, kRed));
}

TEST_F(Picture, LightFallsOnTheSideThatFacesItEvenOfAMirroredMesh) {
    LookDownAtOrigin();
    // The negative scale turns the winding of every face around; without allowing for that, the
    // wrong sides would be drawn or lit.
    AddBox({}, {-4, 4, 4}, kWhite).OwnMaterial().lit = true;
    auto& sun = Node::Create("Sun").Add<Light>();
    sun.ambient = kBlack;
    sun.color = kRed;
    // The light travels towards -x and so meets the side that faces +x.
    sun.GetTransform().LookAt(-kRight);
    EXPECT_TRUE(Shows({2, 0, 0}, {0.48f, 0, 0}));
    // This side is edge-on to the light, and with no ambient light it stays black.
    EXPECT_TRUE(Shows({0, 0, -2}, kBlack));
    // A quarter of the light halves the value shown, 0.48 to 0.24, so the value goes with the
    // square root of the light.
    sun.intensity /= 4;
    EXPECT_TRUE(Shows({2, 0, 0}, {0.24f, 0, 0}));
}

TEST_F(Picture, FogThickensAlongOneLongFaceAndEndsInTheSky) {
    camera.backgroundColor = Fog::color = {0, 0, 0.5f};
    camera.skyTop = Vec3(1.8f);
    camera.skyBottom = Vec3(0.2f);
    // Taken before the box and the fog exist, to compare with at the end.
    const ImageData sky = display.Capture();
    // The top lies at y = -2 and runs from z = -200 to 200 as one face, so fog worked out at its
    // corners alone would be wrong in between.
    AddBox({0, -3, 0}, {4, 2, 400}, kRed);
    Fog::enabled = true;
    Fog::start = 10;
    Fog::end = 30;
    // About 8 from the camera, short of the fog's start at 10.
    EXPECT_TRUE(Shows({0, -2, -2}, kRed));
    // About 20 away, halfway from 10 to 30: half the red is left. The blue is half of 0.43, not of
    // 0.5, because the fog takes the sky's shade at that height.
    EXPECT_TRUE(Shows({0, -2, 10}, {0.5f, 0, 0.215f}));
    // With no stretch left to thicken over, fog is complete everywhere and the box must vanish
    // into the shaded sky.
    Fog::start = Fog::end = 0;
    EXPECT_LE(Difference(display.Capture(), sky), 2);
}

TEST_F(Picture, AnOutlineLostInFogOfTheSkysColourIsNotSmoothed) {
    Quality::level = 1;
    camera.backgroundColor = Fog::color = {0, 0, 0.5f};
    const ImageData sky = display.Capture();
    AddBox({0, 0, 20}, Vec3(2), kRed);
    Fog::enabled = true;
    Fog::start = 0;
    Fog::end = 5;
    // The box is 29 away, far beyond the fog's end at 5. The count is kept to compare with the
    // same scene under another fog colour.
    const size_t inFog = display.Draw().indices.size();
    EXPECT_LE(Difference(display.Capture(), sky), 2);

    // Against another sky the outline shows, and so is smoothed on all four sides.
    Fog::color = kBlue;
    // Each side adds one quad of two triangles, six indices.
    EXPECT_EQ(display.Draw().indices.size(), inFog + 4 * 6);
}

TEST_F(Picture, ShadowsAndMarksEndAtTheEdgeOfTheGround) {
    LookDownAtOrigin();
    camera.backgroundColor = kBlue;
    // The ground fills x = 0 to 6 with its top at y = 0; the shadow spans x = -3 to 3 and so hangs
    // over the edge.
    AddBox({3, -0.5f, 0}, {6, 1, 20}, kWhite).OwnMaterial().surface = Surface::Ground;
    AddBox({1, 0.25f, 0}, Vec3(0.5f), kRed);
    auto& shadow = Node::Create("Shadow").Add<GroundShadow>();
    shadow.size = {6, 3};
    shadow.color = kBlack;
    EXPECT_TRUE(Shows({2, 0, 0}, kBlack));
    // The red box stands within the shadow, but its surface is not ground and keeps its colour.
    EXPECT_TRUE(Shows({1, 0.5f, 0}, kRed));
    // Inside the shadow's span, but with no ground below it.
    EXPECT_TRUE(Shows({-2, 0, 0}, kBlue));
    shadow.GetTransform().SetPosition({1, 5, 0});
    // Raised by 5, the shadow has lost half its strength.
    EXPECT_TRUE(Shows({2, 0, 0}, {0.5f, 0.5f, 0.5f}));
}

TEST_F(Picture, EdgesAreSmoothedButAbuttingTilesShowNoSeam) {
    LookDownAtOrigin();
    // The tiles meet at z = 0, in the middle of the view.
    MeshRenderer* tiles[] = {&AddBox({0, -0.5f, -100}, {3, 1, 200}, kWhite),
                             &AddBox({0, -0.5f, 100}, {3, 1, 200}, kWhite)};
    // Black and white are all the scene holds, so a pixel in between comes from a smoothed edge.
    const auto greys = [&] {
        return std::ranges::count_if(display.Capture().pixels,
                                     [](Pixel p) { return p.r > 30 && p.r < 225; });
    };
    for (const int level : {0, 1, 2}) {
        Quality::level = level;
        EXPECT_EQ(greys() > kWidth, level > 0) << Quality::Current().name;
    }

    Quality::level = 1;
    for (MeshRenderer* tile : tiles) tile->OwnMaterial().lit = true;
    // One capture serves all the lookups below.
    const ImageData picture = display.Capture();
    const auto at = [&](Vec3 point) {
        const Vec3 pixel = camera.WorldToScreen(point);
        return picture.At(pixel.x, kHeight - pixel.y);
    };
    // Walks across the joint in steps of 0.02 and compares with a spot well inside one tile;
    // smoothing the shared edge would let the background through here.
    for (float z = -0.2f; z < 0.2f; z += 0.02f)
        EXPECT_LE(Difference(at({0, 0, z}), at({0, 0, 2})), 1);
}

TEST_F(Picture, ATrailFollowsItsNodeAndFadesAway) {
    auto& trail = Node::Create("Trail").Add<TrailRenderer>();
    trail.width = 1;
    trail.lifetime = 1;
    for (int frame = 0; frame <= 30; ++frame) {
        trail.GetTransform().SetPosition({0, frame * 0.2f - 3, 0});
        stage.Frames();
    }
    // The last of the 31 frames puts the node at y = 3; it passed the origin 15 frames earlier,
    // and the trail there has faded to three quarters.
    EXPECT_TRUE(Shows({}, {0.75f, 0.75f, 0.75f}));
    // A width of 1 reaches only 0.5 to each side.
    EXPECT_TRUE(Shows({1, 0, 0}, kBlack));
    stage.Wait(1);
    // Even the part laid down near the end has outlived its second.
    EXPECT_TRUE(Shows({0, 2.5f, 0}, kBlack));
}

TEST_F(Picture, AScreenMaterialSeesDepthAndATargetTextureCanBeShown) {
    AddBox({0, 2, 0.5f}, {3, 3, 1}, kRed);
    // Copied, because the loaded material may be shared and is changed below.
    camera.screenMaterial = Resources::Load<Material>("Res/Materials/CameraFog")->Copy();
    camera.screenMaterial->colors["_Color"] = kGreen;
    camera.screenMaterial->numbers["_ChangeDis"] = 20;
    // The front of the box is 10 away, half of 20, so red and green mix evenly; the empty
    // background below is green throughout.
    EXPECT_TRUE(Shows({0, 2, 0}, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Shows({0, -2, 0}, kGreen));

    const ImageData direct = display.Capture();
    camera.targetTexture = Texture::MakeTarget(kWidth, kHeight);
    // The camera now draws into the texture, and the screen goes without its picture.
    EXPECT_GT(Difference(display.Capture(), direct), 100);
    auto& screen = Node::Create("Screen").Add<Painter>();
    screen.overlay = true;
    screen.paint = [&](DrawList& list) {
        const Sprite whole(camera.targetTexture);
        // The quad is centred at half its size, so its lower left corner falls on the screen's
        // origin.
        const Vec3 size(whole.size, 0);
        list.AddQuads(whole.texture.get(), SpriteQuad(whole, size / 2.f, kRight * size, kUp * size),
                      Mat4(1));
    };
    EXPECT_LE(Difference(display.Capture(), direct), 1);
}

TEST_F(Picture, ReorderingAndCuttingLeaveThePictureAsPainted) {
    // The null entry stands for quads without a texture.
    std::vector<std::shared_ptr<Sprite>> sprites{nullptr};
    for (const char* name :
         {"ui/card", "ui/background", "ui/panel_outline", "ui/coin", "ui/circle"})
        sprites.push_back(Resources::Load<Sprite>(name));

    bool oneByOne = false;
    auto& painter = Node::Create("Painter").Add<Painter>();
    painter.overlay = true;
    painter.paint = [&](DrawList& list) {
        // Seeded anew on each draw, so all the captures paint the same 200 quads.
        Random random(7);
        for (int i = 0; i < 200; ++i) {
            const Sprite plain(Texture::MakeTarget(1, 1));
            const Sprite* sprite = sprites[random.Next(sprites.size())].get();
            // Every twentieth quad may be far larger than the rest, big enough to hide whole quads
            // below it.
            const int most = i % 20 == 0 ? 100 : 14;
            const Vec3 center{random.Next(kWidth), random.Next(kHeight), 0};
            const Vec3 size = Vec3{random.Next(2, most), random.Next(2, most), 0} * 2.0f;
            // Every third quad lets what is below it show through, so nothing under it may be cut
            // away.
            const Color color{random.NextFloat(), 1, random.NextFloat(), i % 3 ? 1 : 0.6f};
            const auto quad =
                SpriteQuad(sprite ? *sprite : plain, center, kRight * size, kUp * size, color);
            const Texture* texture = sprite ? sprite->texture.get() : nullptr;
            const uint16_t corners[] = {0, 1, 2, 0, 2, 3};
            // A clip rectangle of its own keeps each quad from sharing a call. All of them are far
            // larger than the screen, so they cut nothing off.
            if (oneByOne)
                list.AddTriangles(texture, quad, corners, {{0, 0}, {1000, 1000 + i}});
            else
                list.AddQuads(texture, quad, Mat4(1));
        }
    };
    const ImageData batched = display.Capture();
    EXPECT_LT(display.Draw().batches.size(), 30u);
    oneByOne = true;
    EXPECT_GT(display.Draw().batches.size(), 190u);
    // Small rounding differences are let through; a quad painted in the wrong order or cut wrongly
    // would differ by far more.
    EXPECT_LE(Difference(display.Capture(), batched), 4);
}

TEST_F(Picture, PicturesFirstShownTogetherEachShowTheirOwnPixels) {
    const Pixel colors[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    std::vector<std::unique_ptr<Texture>> pictures;
    for (const Pixel color : colors)
        pictures.push_back(std::make_unique<Texture>(ImageData(8, 8, color)));
    auto& painter = Node::Create("Painter").Add<Painter>();
    painter.overlay = true;
    painter.paint = [&](DrawList& list) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            // Products come before the halving: i = 3 gives 1 * 180 / 2 = 90 and 1 * 320 / 2 =
            // 160, the upper right quarter.
            const Vec2 corner(i % 2 * kWidth / 2, i / 2 * kHeight / 2);
            const auto at = [&](Vec2 uv) {
                return FlatVertex{Vec3(corner + uv * Vec2(kWidth / 2, kHeight / 2), 0), uv};
            };
            const FlatVertex quad[] = {at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})};
            list.AddQuads(pictures[i].get(), quad, Mat4(1));
        }
    };
    // None of the four has been drawn before, so all of them have to reach the device within this
    // one frame.
    const ImageData shown = display.Capture();
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The middle of each quarter: 45 or 135 across, 80 or 240 up.
        const int x = kWidth / 4 + i % 2 * kWidth / 2, y = kHeight / 4 + i / 2 * kHeight / 2;
        EXPECT_EQ(shown.At(x, kHeight - y), colors[i]) << i;
    }
}

TEST_F(Picture, ADamagedPictureIsToldOfOnceAndShowsAsClear) {
    TextureData stored;
    // Only the first bytes are those of a PNG.
    const std::string_view damaged = "\x89PNG and then nothing of the kind";
    stored.levels.push_back({8, 8, 1, Bytes(damaged.begin(), damaged.end())});
    const Bytes bytes = stored.Encode();
    std::vector<std::unique_ptr<Texture>> pictures;
    for (int i = 0; i < 2; ++i) {
        pictures.push_back(std::make_unique<Texture>());
        // Different names let the log tell the two apart.
        pictures.back()->name = "ui/damaged" + std::to_string(i);
        ByteReader reader(bytes);
        ReadContext links;
        pictures.back()->Decode(reader, links);
    }
    // A sound picture next to the damaged ones shows that the failure stays with them.
    pictures.push_back(std::make_unique<Texture>(ImageData(8, 8, {0, 255, 0, 255})));
    auto& painter = Node::Create("Painter").Add<Painter>();
    painter.overlay = true;
    painter.paint = [&](DrawList& list) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            const Vec2 corner(0, i * kHeight / 3);
            const auto at = [&](Vec2 uv) {
                return FlatVertex{Vec3(corner + uv * Vec2(kWidth, kHeight / 3), 0), uv};
            };
            const FlatVertex quad[] = {at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})};
            list.AddQuads(pictures[i].get(), quad, Mat4(1));
        }
    };
    // Several frames, since a message repeated with each draw would be counted three times below.
    for (int frame = 0; frame < 3; ++frame) {
        const ImageData shown = display.Capture();
        for (int i = 0; i < 3; ++i) {
            // A clear picture leaves the black background as it is.
            const Pixel expected = i < 2 ? Pixel{0, 0, 0, 255} : Pixel{0, 255, 0, 255};
            EXPECT_EQ(shown.At(kWidth / 2, kHeight - (2 * i + 1) * kHeight / 6), expected) << i;
        }
    }
    for (const char* name : {"'ui/damaged0'", "'ui/damaged1'"})
        EXPECT_EQ(stage.log.Take(name), 1) << name;
}

TEST_F(Picture, APictureLetGoOfWhileHiddenShowsAsBeforeWhenItReturns) {
    const auto noise = [](int size, uint64_t seed) {
        ImageData image(size, size);
        Random random(seed);
        // Different noise for each seed, so a mix-up of two pictures, or of parts of one, would
        // show.
        for (Pixel& pixel : image.pixels)
            pixel = {static_cast<uint8_t>(random.Next(256)), 0, 255, 255};
        return std::make_unique<Texture>(image);
    };
    // Together more than the device keeps of pictures that are not drawn.
    std::vector<std::unique_ptr<Texture>> pictures;
    for (uint64_t seed = 1; seed <= 4; ++seed) pictures.push_back(noise(1024, seed));
    const Texture* shown = pictures[0].get();
    auto& painter = Node::Create("Painter").Add<Painter>();
    painter.overlay = true;
    // The pointer is captured by reference: setting it below changes what the next frame draws.
    painter.paint = [&](DrawList& list) {
        const auto corner = [](Vec2 uv) {
            return FlatVertex{Vec3(uv * Vec2(kWidth, kHeight), 0), uv};
        };
        const FlatVertex quad[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
        list.AddQuads(shown, quad, Mat4(1));
    };
    const ImageData first = display.Capture();
    for (int frame = 0; frame < 30; ++frame) {
        // Goes round pictures 1, 2 and 3, so picture 0 stays undrawn for 30 frames.
        shown = pictures[1 + frame % 3].get();
        display.Capture();
    }
    shown = pictures[0].get();
    // Compared for equality, with no tolerance: the picture has to come back pixel for pixel.
    EXPECT_EQ(display.Capture(), first);
}

TEST_F(Picture, APictureDrawnSmallComesFromACoarserLevelUntilItIsDrawnLarger) {
    // One colour to each level, made for screens of 360, 180 and 90 pixels; this one is 180 wide.
    TextureData stored;
    const Pixel colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int level = 0; level < 3; ++level) {
        const int size = 32 >> level;
        // Sizes 32, 16 and 8 go with scales 0.5, 0.25 and 0.125; size over scale is 64 for each,
        // so the levels stand for one picture of one size.
        const float scale = 0.5f / static_cast<float>(1 << level);
        stored.levels.push_back({size, size, scale, ImageData(size, size, colors[level]).ToPng()});
    }
    const Bytes bytes = stored.Encode();
    Texture texture;
    ByteReader reader(bytes);
    ReadContext links;
    texture.Decode(reader, links);

    float pixels = 0;  // Of the square's side.
    auto& painter = Node::Create("Painter").Add<Painter>();
    painter.overlay = true;
    painter.paint = [&](DrawList& list) {
        const auto corner = [&](Vec2 uv) { return FlatVertex{Vec3(uv * pixels, 0), uv}; };
        const FlatVertex quad[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
        list.AddQuads(&texture, quad, Mat4(1));
    };
    // At 8 pixels the 8-pixel level is enough; 16 asks for the next one. Back at 8, that finer
    // level stays in use. At 64 it is still green, as the red level is meant for wider screens
    // than this.
    const struct {
        float pixels;
        Pixel shown;
    } steps[] = {{8, colors[2]}, {16, colors[1]}, {8, colors[1]}, {64, colors[1]}};
    for (const auto& step : steps) {
        pixels = step.pixels;
        // Two pixels in from the lower left corner, inside even the smallest square.
        EXPECT_EQ(display.Capture().At(2, kHeight - 3), step.shown) << step.pixels;
    }
}

TEST_F(Picture, WarmingUpTheDeviceShowsNothingAndLeavesLaterFramesAsTheyWere) {
    LookDownAtOrigin();
    AddBox({}, Vec3(1), kRed);
    AddSheet(1, {0, 0, 1, 0.5f});
    GraphicsDevice& device = display.Device();
    EXPECT_TRUE(device.WarmUp()) << "It waits for a frame to learn the screen's pixel format.";

    const ImageData drawn = display.Capture();
    // The limit turns a warm-up that does not end into a failed test instead of a hang.
    int calls = 0;
    while (device.WarmUp()) ASSERT_LT(++calls, 100);
    EXPECT_FALSE(device.WarmUp());
    // Reads the screen without drawing again, so anything painted by the warm-up would be seen.
    EXPECT_EQ(device.ReadPixels(), drawn);
    // Draws anew, now with everything that was prepared.
    EXPECT_EQ(display.Capture(), drawn);
}

TEST_F(Picture, MeshesShareCallsAndWhatIsCoveredOrOutOfSightCostsNothing) {
    for (int i = 0; i < 50; ++i) AddBox({0, 0, i}, Vec3(0.5f), {i / 50.0f, 1, 1});
    const size_t vertices = display.Draw().vertices.size();
    // Fifty boxes with fifty materials still take two calls, so a colour of its own does not cost
    // a box a call.
    EXPECT_EQ(display.Draw().batches.size(), 2u);
    // At 10 away the view reaches little more than 3 to each side, so x = 40 is well outside.
    AddBox({40, 0, 0}, Vec3(1), kRed);
    EXPECT_EQ(display.Draw().vertices.size(), vertices);
    AddSheet(1, kGreen);
    // The opaque sheet hides every box, which leaves its own two triangles.
    EXPECT_EQ(display.Draw().indices.size(), 6u);
}

TEST_F(Picture, OnlyCornersOfFacesThatShowReachTheDevice) {
    // A row of cubes far wider than the view, as one mesh.
    MeshData row;
    const MeshData cube = Cube()->Data();
    // 51 cubes at a spacing of 2, from x = -50 to 50. Being one mesh, they cannot be dropped cube
    // by cube as separate renderers could.
    for (int i = -25; i <= 25; ++i) {
        const auto first = static_cast<uint32_t>(row.vertices.size());
        for (MeshVertex vertex : cube.vertices) {
            vertex.position.x += 2.0f * i;
            row.vertices.push_back(vertex);
        }
        for (const uint32_t index : cube.indices) row.indices.push_back(first + index);
    }
    AddBox({}, Vec3(1), kRed).mesh = std::make_shared<Mesh>(row);

    for (const int level : {0, 1}) {
        Quality::level = level;
        const Frame& frame = display.Draw();
        std::vector<bool> used(frame.vertices.size());
        // Checks both ways: at() throws on an index past the vertices, and a vertex no index names
        // stays false.
        for (const uint32_t index : frame.indices) used.at(index) = true;
        EXPECT_TRUE(std::ranges::all_of(used, std::identity{})) << Quality::Current().name;
        // The fronts of the few cubes in sight, and their outlines.
        EXPECT_GT(frame.indices.size(), 0u);
        // Room for five cubes: one front of six indices each makes 30, and four outline quads more
        // per front make 150.
        EXPECT_LE(frame.indices.size(), (level ? 5u : 1u) * 6 * 5) << Quality::Current().name;
    }
    EXPECT_TRUE(Shows({0, 0, -0.5f}, kRed));
}

struct TileContent {
    BuiltContent content{{
        {"tile.model.yaml",
         "{u: [0.25, 0, 0, 0.5], v: [0, 0.25, 0, 0.5], "
         "parts: [{box: [4, 4, 0.1], color: '#ffffff'}]}"},
        {"corner.texture.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
         "<rect width='32' height='32' fill='#00f'/><rect width='16' height='16' "
         "fill='#f00'/></svg>"},
        {"paint.asset.yaml", "{type: Material, texture: corner, lit: false}"},
    }};
};

// The content is the first base, so its files are there before the stage is given their directory,
// and they outlive it.
struct TexturedPicture : TileContent, Picture {
    TexturedPicture() : Picture(content.AssetDir()) {}
};

TEST_F(TexturedPicture, ATextureStandsUprightAndRepeatsAsTheRenderersOwnMaterialSays) {
    const auto shared = Resources::Load<Material>("paint");
    auto& tile = Node::Create("Tile").Add<MeshRenderer>();
    tile.mesh = Resources::Load<Mesh>("tile");
    tile.materials = {shared};
    // The tile reaches from -2 to 2, so this point has u = 0.25 and v = 0.75, in the red upper
    // left quarter of the picture.
    EXPECT_TRUE(Shows({-1, 1, 0}, kRed));
    EXPECT_TRUE(Shows({-1, -1, 0}, kBlue));

    // Works on a copy made for this renderer; the last check confirms that the shared material
    // kept its scale.
    tile.OwnMaterial().textureScale = {2, 1};
    tile.OwnMaterial().textureOffset = {0, -1.5f};
    // Here u = 0.625 * 2 = 1.25 and v = 0.25 - 1.5 = -1.25, which repeat as 0.25 and 0.75: red
    // again. At x = -0.5, u is 0.75 and falls in the blue half.
    EXPECT_TRUE(Shows({0.5f, -1, 0}, kRed));
    EXPECT_TRUE(Shows({-0.5f, -1, 0}, kBlue));
    EXPECT_EQ(shared->textureScale, Vec2(1));
}

}  // namespace
}  // namespace engine
