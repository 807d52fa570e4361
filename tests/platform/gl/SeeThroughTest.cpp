/*
 * Compares see-through drawing with a blend worked out on the CPU. Each surface is first drawn
 * opaque and alone to learn its lit colour, and these layers are then mixed over a picture of the
 * background. The body is added to the camera after that, drawn see-through and checked pixel by
 * pixel near the middle. This order matters, since the layers and the background must be taken
 * while the body is not in the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

constexpr QORRgba kBallColour{230, 120, 40, 128};
constexpr QORRgba kBoxColour{60, 160, 230, 100};
constexpr QORRgba kWallColour{200, 200, 200};
constexpr float kBallRadius = 3;
constexpr float kPixelsPerUnit = 10;
/// Each channel of a blend may be off by the rounding of each layer.
constexpr int kTolerance = 3;

QOR3DFaceGP* NewBallFace(bool reversed) {
    // The full name is needed: the function here hides the outer one, and a plain call would turn
    // the radius into a bool and call itself.
    const QORRef<QOR3DFaceGP> ball = QORAdopt(qor::test::NewBallFace(kBallRadius));
    const QORFaceArrays arrays = ball->Get();
    std::vector<int> triangles(arrays.triangles.begin(), arrays.triangles.end());
    if (reversed) {
        std::vector<int> turned;
        // Whole triangles are copied from the last to the first, with the corners of each in their
        // old order, so the faces still look the same way: a b c d e f becomes d e f a b c. The
        // counter is unsigned, so the loop stops at 3 and does not step below zero.
        for (std::size_t first = triangles.size(); first >= 3; first -= 3)
            turned.insert(turned.end(), triangles.begin() + long(first) - 3, triangles.begin() + long(first));
        triangles = std::move(turned);
    }
    return new QOR3DFaceGP({.vertices = arrays.vertices, .normals = arrays.normals, .triangles = triangles});
}

/// A see-through surface as the picture shows it: its colour, lit, where it was drawn opaque and alone.
struct Layer {
    Picture picture;
    float alpha;
};

/// What the eye sees through `layers`, the nearest first, over `behind`.
QORRgba Blend(const std::vector<Layer>& layers, QORRgba behind, int x, int y) {
    float mix[3] = {float(behind.r), float(behind.g), float(behind.b)};
    // The mix starts from the background and takes the farthest layer first. With an alpha of 128
    // / 255, a channel of 230 over 100 gives 0.502 * 230 + 0.498 * 100, about 165. It stays in
    // floats until the end, so rounding happens once.
    for (const Layer& layer : std::views::reverse(layers)) {
        const QORRgba seen = layer.picture.At(x, y);
        const float own[3] = {float(seen.r), float(seen.g), float(seen.b)};
        for (int i = 0; i < 3; ++i)
            mix[i] = layer.alpha * own[i] + (1 - layer.alpha) * mix[i];
    }
    return {std::uint8_t(std::lround(mix[0])), std::uint8_t(std::lround(mix[1])), std::uint8_t(std::lround(mix[2]))};
}

/// Of the pixels less than `radius` from the middle of the picture.
int CountDifferencesWithin(const Picture& one, const Picture& other, float radius) {
    int count = 0;
    // Distances are taken from the middle of each pixel, which keeps the circle even on all sides.
    for (int y = 0; y < Stage::kHeight; ++y)
        for (int x = 0; x < Stage::kWidth; ++x)
            count += std::hypot(x + 0.5f - Stage::kWidth / 2, y + 0.5f - Stage::kHeight / 2) < radius &&
                     one.At(x, y) != other.At(x, y);
    return count;
}

// Alpha is not compared.
bool IsNear(QORRgba actual, QORRgba wanted) {
    return std::abs(actual.r - wanted.r) <= kTolerance && std::abs(actual.g - wanted.g) <= kTolerance &&
           std::abs(actual.b - wanted.b) <= kTolerance;
}

class SeeThrough : public testing::Test, public Stage {
protected:
    /// The surface of `body` that the eye meets first, or with `farSide` the one behind it.
    Layer LayerOf(QORSurfacicRep* body, QORRgba colour, bool farSide) {
        // The plane through the centre removes the half towards the eye, which leaves the inside
        // of the far side in view.
        const float centre[] = {0, 0, 0};
        const float away[] = {0, 0, -1};
        // The body is made opaque so that the picture holds its lit colour unmixed. The alpha goes
        // into the layer instead.
        body->SetColorRGBA(colour.r, colour.g, colour.b, 255);
        body->SetTransparentMode(0);
        camera.AddRep(body);
        if (farSide)
            support.AddClippingPlane(1, centre, away, 1);
        Layer layer{Draw(), colour.a / 255.f};
        support.RemoveClippingPlane();
        // The body is left out of the camera, see-through and in the given colour, ready for the
        // caller to add. It must not be in the camera when this is called.
        camera.RemoveRep(body);
        body->SetColorRGBA(colour.r, colour.g, colour.b, colour.a);
        body->SetTransparentMode(1);
        return layer;
    }

    /// Counts the pixels round the middle of the picture, where the ball is, that are not the blend of `layers`.
    int CountWrongBlends(const Picture& picture, const std::vector<Layer>& layers, const Picture& behind) {
        // The ball's radius is 30 pixels in the parallel view, and the corners of this square are
        // about 17 from the middle, so the outline is not touched.
        constexpr int kReach = 12;
        int wrong = 0;
        for (int y = kHeight / 2 - kReach; y < kHeight / 2 + kReach; ++y) {
            for (int x = kWidth / 2 - kReach; x < kWidth / 2 + kReach; ++x) {
                const QORRgba wanted = Blend(layers, behind.At(x, y), x, y);
                if (!IsNear(picture.At(x, y), wanted)) {
                    // The first wrong pixel is described and the rest are just counted, which
                    // keeps a bad picture from flooding the log.
                    if (wrong++ == 0)
                        ADD_FAILURE() << "at " << x << ", " << y << ": " << testing::PrintToString(picture.At(x, y))
                                      << " for " << testing::PrintToString(wanted);
                }
            }
        }
        return wrong;
    }
};

TEST_F(SeeThrough, ABallShowsItsFarSideBehindItsNearSideWhicheverWayItsTrianglesRun) {
    for (int antiAliasing : {0, 1}) {
        support.SetAntiAliasingMode(antiAliasing);
        std::vector<Picture> pictures;
        for (bool reversed : {false, true}) {
            QORSurfacicRep* ball = Keep(NewBody(NewBallFace(reversed), kBallColour));
            const std::vector<Layer> layers = {LayerOf(ball, kBallColour, false), LayerOf(ball, kBallColour, true)};
            // With the ball out of the camera, this is what lies behind it.
            const Picture background = Draw();
            camera.AddRep(ball);
            pictures.push_back(Draw());
            EXPECT_EQ(CountWrongBlends(pictures.back(), layers, background), 0)
                << "anti-aliasing " << antiAliasing << ", reversed " << reversed;
            ball->Destroy();
        }
        // The samples of a pixel are taken apart by the depths of one of them, which may lie off the ball.
        const float outline = antiAliasing ? kBallRadius * kPixelsPerUnit - 2 : kWidth;
        // Without anti-aliasing the radius is the width of the picture, so each pixel is compared.
        // With it, the circle ends at 3 * 10 - 2 = 28 pixels, inside the outline.
        EXPECT_EQ(CountDifferencesWithin(pictures[0], pictures[1], outline), 0) << "anti-aliasing " << antiAliasing;
    }
}

TEST_F(SeeThrough, AmongMoreTrianglesThanLayersCanTakeABallStillShowsItsFarSideBehindItsNearSide) {
    constexpr int kCrowd = 120;
    // The small balls stand in rows at y = -4 and 4, forty pixels from the middle. They add
    // triangles to the drawing but stay clear of both the large ball and the square that is
    // checked.
    for (int i = 0; i < kCrowd; ++i)
        Add(Moved(NewBody(qor::test::NewBallFace(0.3f), kBallColour),
                  {float(i % 40) / 2 - 9.75f, i < 40 ? -4.f : 4.f, 0}));
    QORSurfacicRep* ball = Keep(NewBody(NewBallFace(true), kBallColour));
    const std::vector<Layer> layers = {LayerOf(ball, kBallColour, false), LayerOf(ball, kBallColour, true)};
    const Picture background = Draw();
    camera.AddRep(ball);
    EXPECT_EQ(CountWrongBlends(Draw(), layers, background), 0);
}

TEST_F(SeeThrough, EachSurfaceIsBlendedOverWhatLiesBehindItWhateverTheOrderOfTheReps) {
    const struct {
        const char* name;
        bool wallBehind;
        bool boxAround;
        bool eyeInBox;
    } settings[] = {
        {"before an opaque wall", true, false, false},
        {"in a see-through box", false, true, false},
        {"seen from inside the box", false, true, true},
    };
    for (const auto& [name, wallBehind, boxAround, eyeInBox] : settings) {
        SCOPED_TRACE(name);
        camera.SetProjectionType(eyeInBox ? QOR3DViewpoint::Perspective : QOR3DViewpoint::Parallel);
        // The box reaches to z = 8 and the ball to 3, so an eye at 7 is inside the box and in
        // front of the ball.
        camera.Set({0, 0, eyeInBox ? 7.f : 30.f}, {0, 0, -1}, {0, 1, 0});
        // The front of the wall is at -12 + 8 = -4, just behind the ball, which ends at -3.
        QORRep* wall = wallBehind ? Add(Moved(NewBox(kWallColour, 16), {0, 0, -12})) : nullptr;
        QORSurfacicRep* ball = Keep(NewBody(NewBallFace(false), kBallColour));
        QORSurfacicRep* box = Keep(NewBody(NewBoxFace(16), kBoxColour));

        const Picture behind = Draw();
        std::vector<Layer> layers;
        // Layers go in from the nearest. The near side of the box is left out when the eye is
        // inside, because it is then behind the eye.
        if (boxAround && !eyeInBox)
            layers.push_back(LayerOf(box, kBoxColour, false));
        layers.push_back(LayerOf(ball, kBallColour, false));
        layers.push_back(LayerOf(ball, kBallColour, true));
        if (boxAround)
            layers.push_back(LayerOf(box, kBoxColour, true));

        std::vector<QORRep*> reps = {ball};
        if (boxAround)
            reps.push_back(box);
        std::vector<Picture> pictures;
        for (int turn = 0; turn < 2; ++turn) {
            for (QORRep* rep : reps)
                camera.AddRep(rep);
            pictures.push_back(Draw());
            EXPECT_EQ(CountWrongBlends(pictures.back(), layers, behind), 0) << "turn " << turn;
            for (QORRep* rep : reps)
                camera.RemoveRep(rep);
            // The second turn adds the same reps the other way round, and the two pictures must
            // match exactly, with no tolerance.
            std::ranges::reverse(reps);
        }
        EXPECT_EQ(pictures[0].CountDifferences(pictures[1]), 0);
        // The casts give the list one element type. The wall is null in the settings without one.
        for (QORRep* rep : {wall, static_cast<QORRep*>(ball), static_cast<QORRep*>(box)})
            if (rep)
                rep->Destroy();
    }
}

}  // namespace
}  // namespace qor::test
