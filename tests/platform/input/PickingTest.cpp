/*
 * Checks which paths a pick returns, in what order and with which points, for windows, rays and a
 * picking render. Pick() fills the shared `paths` list and returns the top rep of each path;
 * PickElements() returns the sub-element numbers instead, and tests read further details from
 * `paths` afterwards. In the basic setup the camera looks down on the origin, pixel (100, 100), at
 * ten pixels to the unit. Expected lists are compared with their order, since the order of hits is
 * part of what is tested.
 */
#include <cmath>
#include <functional>
#include <random>

#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPickingRender.h"
#include "qor/scene/QOR2DAnnotationTextGP.h"
#include "qor/scene/QOR2DImagePixelGP.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QORPixelImage.h"
#include "tests/platform/input/Studio.h"

namespace qor::test {
namespace {

using Reps = std::vector<QORRep*>;
using Elements = std::vector<int>;

class Picking : public Studio {
protected:
    /// The top rep of each path.
    Reps Pick(Pixel at, float half = 3, QORPickingStyle style = QORPickAll, const QORRepPath* within = nullptr) {
        // `half` reaches out to both sides: the default 3 covers 0.3 units around the point. The
        // call replaces what `paths` held, so references into it are good only until the next
        // pick.
        QORPickInWindow(viewer.GetSupport(), style, at.x, at.y, half, half, paths, within);
        return Tops();
    }
    Reps Tops() const {
        Reps tops;
        for (const QORPickPath* path : paths)
            tops.push_back(path->GetTopRep());
        return tops;
    }
    Elements PickElements(Pixel at) {
        Pick(at);
        Elements elements;
        // Elements are numbered in the order in which they were added to the rep, starting at 0.
        for (const QORPickPath* path : paths)
            elements.push_back(path->GetCurrentSubElement());
        return elements;
    }

    const Pixel center{100, 100};
    QORPickPathList paths;
};

TEST_F(Picking, FindsEachInstanceOfASharedShapeThroughEveryKindOfCamera) {
    auto& shape = Square();
    auto& first = Place(shape, At(-4, 0));
    auto& outer = Place(Make<QOR3DBagRep>(), QOR4x4Matrix::Rotation(QORPI / 2, {0, 0, 1}));
    auto& inner = Place(shape, QOR4x4Matrix::Rotation(QORPI / 6, {1, 0, 0}) * At(4, 0, 1), &outer);
    const QORMathPointf local(0.5f, 0.25f, 0);
    // The inner matrix applies first. It tilts (0.5, 0.25, 0) by 30 degrees and shifts it to about
    // (4.5, 0.22, 1.13); the outer quarter turn then gives (-0.22, 4.5, 1.13).
    const QORMathPointf global = (*inner.GetMatrix() * *outer.GetMatrix()) * local;

    const std::function<void()> changes[] = {
        [] {},
        [&] { camera.SetProjectionType(QOR3DViewpoint::Perspective); },
        [&] { camera.SetGLViewport(20, 50, 170, 120); },
        [&] { viewer.GetSupport().SetMirrorMode(1); },
        [&] { viewer.GetSupport().SetRatioWH(1.3f); },
        [&] {
            camera.SetProjectionDirection({0, 0, -1});
            camera.SetSightDirection({0.05f, 0.02f, -1});
        },
    };
    // The changes add up: the last round runs with perspective, a smaller viewport, mirroring,
    // another ratio and a slanted sight at once.
    for (const auto& change : changes) {
        change();
        EXPECT_EQ(Pick(PixelOf({-4, 0, 0})), Reps{&first});
        EXPECT_EQ(Pick(PixelOf({0, 0, 0})), Reps{});
        ASSERT_EQ(Pick(PixelOf(global)), Reps{&outer});
        const QORPickPath& path = *paths[0];
        // Successive calls of NextChildRep walk down the path, and a braced list is evaluated from
        // left to right, so the order is certain.
        EXPECT_EQ((Reps{path.NextChildRep(), path.NextChildRep(), path.NextChildRep()}),
                  (Reps{&outer, &inner, &shape}));
        EXPECT_EQ(path.GetViewpoint(), &camera);
        EXPECT_TRUE(Near(path.GetIntersection(), local));
        EXPECT_TRUE(Near(path.GetGlobalIntersection(), global));
        EXPECT_TRUE(Near(path.GetGlobalNormal(), {0.5f, 0, std::sqrt(0.75f)}));
    }
}

TEST_F(Picking, ListsRealHitsNearestFirstAndGrazedFacesLast) {
    auto& low = Place(Square(), At(0, 0, -2));
    auto& high = Place(Square(), At(0, 0, 2));
    // Its left side is at x = 0.2, inside the window of 0.3 but beside the centre. It is therefore
    // listed after the two that are really hit, although at z = 5 it is the nearest to the eye.
    auto& beside = Place(Square(), At(1.2f, 0, 5));
    Place(Square(), QOR4x4Matrix::Rotation(QORPI / 4, {0, 0, 1}) * At(1.3f, 1.3f));  // Only its box is in the window.
    EXPECT_EQ(Pick(center), (Reps{&high, &low, &beside}));

    paths.SetMaximumPickLimit(1);
    EXPECT_EQ(Pick(center), Reps{&high});
    // Moving the winner away has to bring up the next one, and the limit must not keep the moved
    // rep from being found at its new place.
    high.SetMatrix(At(5, 5));
    EXPECT_EQ(Pick(center), Reps{&low});
    EXPECT_EQ(Pick(PixelOf({5, 5, 0})), Reps{&high});
}

TEST_F(Picking, TheNearestAloneIsTheFirstOfAll) {
    auto& shape = Square();
    const float corner[] = {1, 1, 0};
    shape.AddGP(new QOR3DMarkerGP(corner, 1), look);
    std::mt19937 random(2);
    const auto any = [&] { return std::uniform_real_distribution<float>(-8, 8)(random); };
    for (int i = 0; i < 300; ++i)
        Place(shape, QOR4x4Matrix::Rotation(any(), {any(), any(), any()}) * At(any(), any(), any()));
    camera.SetProjectionType(QOR3DViewpoint::Perspective);

    for (int i = 0; i < 100; ++i) {
        const Pixel pixel = PixelOf({any(), any(), 0});
        paths.SetMaximumPickLimit(0);
        Reps all = Pick(pixel);
        // Cuts the full list to its first entry, or leaves it empty: the size is 1 if there was a
        // hit and 0 if not.
        all.resize(!all.empty());
        paths.SetMaximumPickLimit(1);
        EXPECT_EQ(Pick(pixel), all);
    }
}

TEST_F(Picking, MarkersComeBeforeTheirLinesAndLinesBeforeTheirFaces) {
    auto& shape = Square(5);
    const float ends[] = {-5, 0, 0, 5, 0, 0};
    shape.AddGP(new QOR3DMarkerGP(ends, 2), look);
    shape.AddGP(new QOR3DLineGP(ends, 2), look);
    Place(shape, QOR4x4Matrix::Rotation(0.5, {1, 0, 0}));
    EXPECT_EQ(PickElements({149, 98}), (Elements{1, 2, 0}));
    EXPECT_EQ(PickElements({120, 98}), (Elements{2, 0}));
    // The pick was 0.2 units beside the line, but the reported point lies on the line itself.
    EXPECT_TRUE(Near(paths[0]->GetIntersection(), {2, 0, 0}));
    EXPECT_EQ(PickElements({120, 90}), Elements{0});
}

TEST_F(Picking, SkipsWhatTheUserCannotSeeOrPick) {
    auto& shape = Square();
    auto& bag = Place(shape, At(0, 0));
    QORGraphicWindow& window = viewer.GetSupport();
    const float point[] = {0, 0, 1}, up[] = {0, 0, 1};
    // Each switch makes the square impossible to pick with 1 and has to restore it completely with
    // 0, as the next one starts from there.
    const std::function<void(int)> switches[] = {
        [&](int on) { bag.SetShowMode(on); },
        [&](int on) { bag.SetPickMode(on); },
        [&](int on) { shape.GetAttribut(0)->SetPickMode(on); },
        [&](int on) { camera.SetShowSpace(!on); },
        [&](int on) { window.AddClippingPlane(on, point, up, 1); },
        [&](int on) { window.AddCullingBox(on, point, up); },
        [&](int on) { camera.SetGLViewport(0, 0, on * 50, 200); },
        [&](int on) {
            // The square is 40 units from the eye, beyond the far limit of 2.
            camera.SetClippingValue(1, 2);
            camera.SetClippingMode(on * QOR3DViewpoint::FarFixed);
        },
        [&](int on) {
            camera.SetProjectionType(on);
            // The eye is at z = 40, so a bag at z = 100 is behind it.
            bag.SetMatrix(At(0, 0, float(on) * 100));
        },
    };
    for (const auto& turn : switches) {
        SCOPED_TRACE(&turn - switches);
        turn(1);
        EXPECT_EQ(Pick(center), Reps{});
        turn(0);
        EXPECT_EQ(Pick(center), Reps{&bag});
    }
}

// The window reaches five units to each side. `astride` spans x from 4 to 6 and crosses its
// border, `covered` lies behind `cover`, `partlyOut` has a marker far outside, and the square at
// (8, 8) is not touched. The panel is within the window as well, yet only QORPickAll lists it.
TEST_F(Picking, WindowsCatchWhatIsTouchedEnclosedOrSeen) {
    auto& cover = Place(Square(2), At(0, 0, 1));
    auto& covered = Place(Square(), At(0, 0));
    auto& astride = Place(Square(), At(5, 0, -1));
    auto& split = Square(0.5f);
    const float farAway[] = {50, 0, 0};
    split.AddGP(new QOR3DMarkerGP(farAway, 1), look);
    auto& partlyOut = Place(split, At(0, 4, -2));
    Place(Square(), At(8, 8));
    auto& panel = AddPanel({90, 90}, {110, 110});

    EXPECT_EQ(Pick(center, 50), (Reps{&panel, &cover, &covered, &astride, &partlyOut}));
    EXPECT_EQ(Pick(center, 50, QORPickInside), (Reps{&cover, &covered}));
    for (int projection : {QOR3DViewpoint::Parallel, QOR3DViewpoint::Perspective}) {
        camera.SetProjectionType(projection);
        EXPECT_EQ(Pick(center, 50, QORPickVisible), (Reps{&cover, &astride, &partlyOut}));
    }

    QORRepPath within(&camera);
    within.AddRep(covered.GetChildren()->Items().front());
    // Naming the square inside the bag is enough to restrict the pick to paths through it. In the
    // visible style `cover` still hides it although the restriction leaves `cover` out of the
    // result, so the list is empty.
    EXPECT_EQ(Pick(center, 50, QORPickAll, &within), Reps{&covered});
    EXPECT_EQ(Pick(center, 50, QORPickVisible, &within), Reps{});
}

TEST_F(Picking, FlatThingsComeInTheReverseOfTheirDrawingOrder) {
    auto& panel = AddPanel({0, 0}, {200, 200});
    const auto image = QORMake<QORPixelImage>(20, 10, 3);
    panel.AddGP(new QOR2DRectangleGP({10, 110}, {90, 190}), look);
    panel.AddGP(new QOR2DAnnotationTextGP({50, 150}, "A word", QORAnchorCenter), look);
    panel.AddGP(new QOR2DImagePixelGP({150, 50}, image.Get()), look);
    panel.AddGP(new QOR2DImagePixelGP({160, 50}, image.Get(), 1), look);
    // Overlay y counts from the bottom and pick y from the top, so the rectangle covers y from 10
    // to 90 here. It is an outline: x = 12 is close to its left side, while (65, 75) finds just
    // the panel's filled background.
    EXPECT_EQ(PickElements({12, 50}), (Elements{1, 0}));
    EXPECT_EQ(PickElements({65, 50}), (Elements{2, 0}));
    EXPECT_EQ(PickElements({65, 75}), Elements{0});
    // Pick y 145 is overlay y 55, where the images overlap, and the one added later comes first.
    // At 155 the window covers 42 to 48, below them.
    EXPECT_EQ(PickElements({165, 145}), (Elements{4, 3, 0}));
    EXPECT_EQ(PickElements({165, 155}), Elements{0});

    // Raising the priority draws the background after the outline, so the order of the hits turns
    // round.
    panel.GetAttribut(0)->IncreasePriority(1);
    EXPECT_EQ(PickElements({12, 50}), (Elements{0, 1}));
    auto& furtive = AddPanel({0, 0}, {200, 200});
    viewer.RemoveRepOverlay(&furtive);
    viewer.AddRepFurtiveOverlay(&furtive);
    EXPECT_EQ(Pick({65, 75}), (Reps{&furtive, &panel}));
}

TEST_F(Picking, RaysIgnoreTheViewAndStopAtTheirEnds) {
    const QOR4x4Matrix upright = QOR4x4Matrix::Rotation(QORPI / 2, {0, 1, 0});
    Reps walls;
    for (float x : {995.f, 1020.f, 1010.f, 1040.f})
        walls.push_back(&Place(Square(), upright * At(x, 0)));
    AddPanel({0, 0}, {200, 200});
    paths += new QORPickPath;
    // The ray runs from x = 1000 to 1030. It misses the wall behind its start at 995 and the one
    // beyond its end at 1040, and it meets 1010 before 1020. The panel and the path put into the
    // list beforehand must not appear.
    QORPickAlongRay(viewer.GetSupport(), QORPickAll, {1000, 0.5f, 0}, {1, 0, 0}, 0.01f, 30, 3, 3, paths);
    ASSERT_EQ(Tops(), (Reps{walls[2], walls[1]}));
    EXPECT_TRUE(Near(paths[0]->GetGlobalIntersection(), {1010, 0.5f, 0}));
}

TEST_F(Picking, ASupportCanDrawViewpointsIntoAPickingRender) {
    auto& model = Place(Square(), At(0, 0));
    auto& panel = AddPanel({90, 90}, {110, 110});
    QORPickingRender render(viewer.GetSupport(), 100, 100, 5, 5, paths);
    // Drawing is what fills the list: the render was given `paths` and gets the overlay panel and
    // the model from one pass over the viewpoints.
    viewer.GetSupport().DrawWithRender(render, viewer.GetSupport().GetListOfViewpoint());
    EXPECT_EQ(Tops(), (Reps{&panel, &model}));
}

TEST_F(Picking, NoRaySlipsThroughALargeMeshEvenWithBrokenVertices) {
    constexpr int kSide = 41;
    const auto height = [](float x, float y) { return (x * x - y * y) / 20; };
    std::vector<float> vertices;
    std::vector<int> triangles;
    for (int i = 0; i < kSide * kSide; ++i) {
        const float x = float(i % kSide) / 2 - 10, y = float(i / kSide) / 2 - 10;
        // The vertices form a saddle from -10 to 10 in steps of 0.5, and the corner at (-10, -10)
        // has no valid height.
        vertices.insert(vertices.end(), {x, y, i == 0 ? NAN : height(x, y)});
        if (i % kSide > 0 && i >= kSide)
            for (int corner : {i, i - 1, i - kSide - 1, i, i - kSide - 1, i - kSide})
                triangles.push_back(3 * corner);
    }
    Place(Make<QOR3DCustomRep>(new QOR3DFaceGP({.vertices = vertices, .triangles = triangles}), look), {});

    // Every fifth pixel lies exactly on a side or a vertex.
    std::mt19937 random(1);
    for (int i = 0; i < 200; ++i) {
        // Runs from -9 to 8.9, which keeps clear of the border and of the cell with the broken
        // vertex.
        const float x = float(random() % 180) / 10 - 9, y = float(random() % 180) / 10 - 9;
        // The window can touch several triangles, but they belong to one rep and have to give a
        // single path.
        ASSERT_EQ(Pick(PixelOf({x, y, 0})).size(), 1u);
        EXPECT_TRUE(Near(paths[0]->GetIntersection(), {x, y, height(x, y)}, 0.01));
    }
}

}  // namespace
}  // namespace qor::test
