/*
 * Checks that boxes and spheres of a scene graph stay right while reps move, come, go, are shared
 * or change their show mode, and that an extent filter can pick children by those boxes. A typical
 * test builds a graph under the fixture's root, asks for its bounds, changes something beneath and
 * asks again, so that a stale answer would show. Probe hooks itself into the recorder, which makes
 * a drawing of the root return the reps that one line meets.
 */
#include <cmath>
#include <functional>
#include <random>

#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DLineRep.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QOR3DBoundingBoxRender.h"
#include "qor/scene/QOR3DCylinderRep.h"
#include "qor/scene/QORGroundRep.h"
#include "tests/platform/scene/GraphFixtures.h"
#include "tests/support/Near.h"

namespace qor::test {
namespace {

using Bounds = GraphTest;

/// Lets through what a line along z meets.
struct Probe : QORExtentFilter {
    explicit Probe(Recorder& recorder) : render(recorder) { render.SetExtentFilter(this); }

    // Undoes nothing but the translation of the world matrix, so the answer holds only for reps
    // that are placed without rotation or scaling. Edges count as met, and z is ignored because
    // the line runs along it.
    bool Accepts(const QORExtent& extent) override {
        ++questions;
        const QORMathVectorf local = at - render.GetWorldMatrix().GetOrigin();
        return local.x >= extent.box.min.x && local.x <= extent.box.max.x && local.y >= extent.box.min.y &&
               local.y <= extent.box.max.y;
    }

    Recorder& render;
    QORMathPointf at;
    // Grows over every drawing and is not set back, so a test has to divide it by the number of
    // its drawings.
    int questions = 0;
};

TEST_F(Bounds, FollowAChangeOfASharedRepIntoEveryParent) {
    auto& shape = *NewBagAt({0, 0, 0}, NewSquareRep());
    Add(NewBagAt({10, 0, 0}, &shape));
    Add(NewBagAt({-10, 0, 0}, &shape));
    // The two square spheres have radius sqrt(2) and centres at x = -10 and 10, so the sphere
    // around both reaches 10 + sqrt(2).
    EXPECT_NEAR(root.GetBoundingElement().GetRadius(), 10 + std::sqrt(2), 1e-4);
    EXPECT_TRUE(Near(root.GetExtent().box.max, {11, 1, 0}));

    // The moved bag has two parents, and both must learn of it: the boxes shift to y 4..6 while x
    // still runs from -11 to 11.
    shape.SetMatrix(QOR4x4Matrix::Translation({0, 5, 0}));

    EXPECT_TRUE(Near(root.GetBoundingElement().GetCenter(), {0, 5, 0}));
    EXPECT_TRUE(Near(root.GetExtent().box.min, {-11, 4, 0}));
}

TEST_F(Bounds, ABagOfAFewChildrenFollowsEveryChangeBeneathItAfterItsOwnMove) {
    struct Case {
        const char* change;
        std::function<void(QOR3DBagRep& bag, QOR3DBagRep& inner)> make;
        QORMathPointf min, max;
    };
    // With the bag at x = 100 its own square spans 99..101 and the inner one, 2 further on, spans
    // 101..103. The expected corners follow from there: a child at -6 brings the minimum down to
    // 93, and without the inner bag the maximum falls back to 101.
    const Case cases[] = {
        {"none", [](QOR3DBagRep&, QOR3DBagRep&) {}, {99, -1, 5}, {103, 1, 5}},
        {"a grandchild moves",
         [](QOR3DBagRep&, QOR3DBagRep& inner) {
             inner.SetMatrix(QOR4x4Matrix::Translation({2, 4, 0}));
         },
         {99, -1, 5},
         {103, 5, 5}},
        {"a child comes",
         [](QOR3DBagRep& bag, QOR3DBagRep&) {
             bag.AddChild(NewBagAt({-6, 0, 0}, NewSquareRep()));
         },
         {93, -1, 5},
         {103, 1, 5}},
        {"a child takes the bag as parent",
         [](QOR3DBagRep& bag, QOR3DBagRep&) {
             // The link is made from the child's side here, and the bag has to notice it just as
             // it does with AddChild.
             NewBagAt({0, -8, 0}, NewSquareRep())->AddParent(bag);
         },
         {99, -9, 5},
         {103, 1, 5}},
        {"a child goes", [](QOR3DBagRep&, QOR3DBagRep& inner) { inner.Destroy(); }, {99, -1, 5}, {101, 1, 5}},
    };
    for (const auto& [change, make, min, max] : cases) {
        auto& top = Add(new QOR3DBagRep);
        auto& bag = Add(NewBagAt({100, 0, 0}, NewSquareRep()), &top);
        auto& inner = Add(NewBagAt({2, 0, 0}, NewSquareRep()), &bag);
        // Bounds are asked for before and after the bag's own move, so that the change below meets
        // bounds that have already been worked out and then shifted once.
        top.GetExtent();
        bag.SetMatrix(QOR4x4Matrix::Translation({100, 0, 5}));
        top.GetExtent();

        make(bag, inner);

        EXPECT_TRUE(Near(top.GetExtent().box.min, min)) << change;
        EXPECT_TRUE(Near(top.GetExtent().box.max, max)) << change;
    }
}

TEST_F(Bounds, EachSpaceIsFramedAroundWhatItShows) {
    Add(NewSquareRep());
    auto& far = Add(NewBagAt({10, 0, 0}, NewSquareRep()), &Add(new QOR3DBagRep));
    // Mode 1 takes the rep out of the shown space: GetVisibleSphere(1) then frames the square at
    // the origin and GetVisibleSphere(0) the one at x = 10.
    far.SetShowMode(1);
    EXPECT_TRUE(Near(root.GetVisibleSphere(1).GetCenter(), {0, 0, 0}));
    EXPECT_TRUE(Near(root.GetVisibleSphere(0).GetCenter(), {10, 0, 0}));

    far.SetMatrix(QOR4x4Matrix::Translation({20, 0, 0}));
    // Brings the bounds up to date after the move, so that the next step changes the show mode and
    // nothing else. The shown squares then lie at 0 and 20, which puts the centre at 10.
    root.GetBoundingElement();
    far.SetShowMode(0);
    EXPECT_TRUE(Near(root.GetVisibleSphere(1).GetCenter(), {10, 0, 0}));
    EXPECT_TRUE(root.GetVisibleSphere(0).IsEmpty());
}

TEST_F(Bounds, GroundsAndInfiniteRepsDoNotCountForReframingYetAreNeverLost) {
    Add(NewSquareRep());
    Add(new QORGroundRep({0, 0, -5}, {0, 0, 1}, 100));
    // Were the cursor counted by its place, the radius would be about 250 rather than sqrt(2).
    auto& cursor = Add(NewSquareRep(), &Add(NewBagAt({-500, 0, 0})));
    QOR3DBoundingSphere everywhere;
    everywhere.SetInfinite();
    cursor.SetBoundingElement(everywhere);
    EXPECT_NEAR(root.GetBoundingElement().GetRadius(), std::sqrt(2), 1e-4);

    Probe probe(recorder);
    // The line passes 1500 units from the cursor's square, yet the cursor must be drawn: its
    // infinite sphere has to keep any filter from dropping it.
    probe.at = {1000, 0, 0};
    EXPECT_THAT(recorder.RepsOf(root), testing::ElementsAre(&cursor));
}

TEST_F(Bounds, A2DCustomRepCountsOnlyOnceItHasABox) {
    auto& bag = Add(new QOR2DBagRep);
    bag.SetMatrix(QOR3x3Matrix::Translation({1, 1}));
    Add(new QOR2DLineRep({0, 0}, {2, 3}), &bag);
    auto& frame = Add(new QOR2DCustomRep(new QOR2DRectangleGP({0, 0}, {50, 50}), {}), &bag);
    // The frame has no bounding element yet, so the line alone counts: from (0, 0) to (2, 3),
    // moved by (1, 1), it gives x 1..3 and y 1..4. The extent asked for next does include the
    // rectangle, up to 50 + 1.
    EXPECT_EQ(bag.GetBoundingElement(), QOR2DBoundingBox(1, 3, 1, 4));
    EXPECT_TRUE(Near(bag.GetExtent().box.max, {51, 51, 0}));

    frame.SetBoundingElement({0, 9, 0, 9});
    EXPECT_EQ(bag.GetBoundingElement(), QOR2DBoundingBox(1, 10, 1, 10));
}

TEST_F(Bounds, AFilterFindsExactlyTheRightChildrenOfALargeChangingBagWithFewQuestions) {
    // The fixed seed gives the same numbers on each run, so the step named by a failure can be
    // reached again.
    std::mt19937 random(3);
    const auto anywhere = [&] { return QORMathVectorf(random() % 200, random() % 200, 0); };
    std::vector<QOR3DBagRep*> bags;
    while (bags.size() < 1000)
        bags.push_back(&Add(NewBagAt(anywhere(), NewSquareRep())));
    Probe probe(recorder);

    constexpr int kSteps = 1500;
    for (int step = 0; step < kSteps; ++step) {
        // A reference to the slot, so that a replacement bag takes the place of the destroyed one
        // and the list never keeps a dead pointer.
        QOR3DBagRep*& bag = bags[random() % bags.size()];
        if (step % 3 == 0) {
            bag->Destroy();
            bag = &Add(NewBagAt(anywhere(), NewSquareRep()));
        } else {
            bag->SetMatrix(QOR4x4Matrix::Translation(anywhere()));
        }

        // Odd steps look at the bag that has just changed, where a stale index would show at once;
        // even steps look at one chosen at random.
        probe.at = (step % 2 ? bag : bags[random() % bags.size()])->GetMatrix()->GetOrigin();
        std::vector<QORRep*> expected;
        for (const QOR3DBagRep* each : bags) {
            // Terms 12 and 13 are the x and y of the translation. Places are whole numbers and a
            // square reaches 1 to each side, so the comparison includes 1, as Probe does at the
            // edges.
            const float* const terms = each->GetMatrix()->GetMatrix();
            if (std::abs(terms[12] - probe.at.x) <= 1 && std::abs(terms[13] - probe.at.y) <= 1)
                expected.push_back((*each->GetChildren())[0]);
        }
        ASSERT_THAT(recorder.RepsOf(root), testing::UnorderedElementsAreArray(expected)) << step;
    }
    // Asking each of the 1000 bags would take at least 1000 questions a step, so this bound fails
    // if the search falls back to going through them one by one.
    EXPECT_LT(probe.questions / kSteps, 200);
}

TEST_F(Bounds, ALargeBagLeavesOutAChildThatMovedAndWentBeforeTheNextQuestion) {
    std::vector<QOR3DBagRep*> bags;
    for (int index = 0; index < 40; ++index)
        bags.push_back(&Add(NewBagAt({3.f * index, 0, 0}, NewSquareRep())));
    root.GetExtent();

    // The last child moves and is destroyed with no question in between, so any note of its move
    // must not outlive it. The remaining children end at x = 114, which makes the maximum 115 and
    // not 1001.
    bags.back()->SetMatrix(QOR4x4Matrix::Translation({1000, 0, 0}));
    bags.back()->Destroy();
    bags.front()->SetMatrix(QOR4x4Matrix::Translation({-50, 0, 0}));

    EXPECT_TRUE(Near(root.GetExtent().box.min, {-51, -1, 0}));
    EXPECT_TRUE(Near(root.GetExtent().box.max, {115, 1, 0}));
}

TEST_F(Bounds, TheBoxRenderMeasuresShownGeometryAfterItsTransformation) {
    Add(NewBagAt({0, 0, 10}, new QOR3DCylinderRep({0, 0, 0}, {0, 0, 4}, 1)));
    // This hidden square lies at z = 0 and would pull the minimum down from 10 if it were
    // measured.
    Add(NewSquareRep()).SetShowMode(1);
    // The translation by 100 applies on top of the bag's matrix: the cylinder of radius 1 spans x
    // 99..101, and its z range 0..4 becomes 10..14.
    QOR3DBoundingBoxRender render(support, QORMathTransformation(QORMathVector(100, 0, 0)));

    root.Draw(render);

    EXPECT_TRUE(Near(render.GetBoundingBox().min, {99, -1, 10}, 0.01));
    EXPECT_TRUE(Near(render.GetBoundingBox().max, {101, 1, 14}, 0.01));
}

}  // namespace
}  // namespace qor::test
