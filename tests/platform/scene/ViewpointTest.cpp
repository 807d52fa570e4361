/*
 * Checks viewpoints as holders of reps, as members of a support and as cameras that turn model
 * points into pixels and back. The fixture takes its camera, support and overlay from Stage and
 * adds an event counter and two conversion helpers. The expected numbers fit a window of 200 by
 * 100 pixels, with pixel rows counted downwards from the top.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/scene/QORVizBaseAbstractManager.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Viewpoint : public testing::Test, public Stage {
protected:
    /// Counts from now on.
    const int& Counted(const char* event) {
        // The callback raises the member that the caller reads through the returned reference, so
        // the count stays current without asking again. A second call in one test would add to the
        // same count.
        m_listener.AddCallback(&camera, event, [this] { ++m_count; });
        return m_count;
    }

    QORMathPoint2Df PixelOf(const QORMathPointf& point) const {
        QORMathPoint2Df pixel;
        camera.ComputePixelFromModel(point, pixel.x, pixel.y, kWidth, kHeight, 1, 1);
        return pixel;
    }

    static QORMathPoint2Df ModelAt(const QOR2DViewpoint& viewpoint, float x, float y) {
        QORMathPoint2Df point;
        viewpoint.ComputeModelFromPixel(x, y, point, kWidth, kHeight, 4, 1);
        return point;
    }

private:
    // As a member it is destroyed before the Stage base, and so before the camera it listens to.
    QOREventSubscriber m_listener;
    int m_count = 0;
};

TEST_F(Viewpoint, KeepsItsThreeKindsOfRepsApartAndDestroysNone) {
    QORRep* const reps[] = {Keep(NewBox(kRed)), Keep(NewBox(kRed)), Keep(NewBox(kRed))};
    auto viewpoint = std::make_unique<QOR3DViewpoint>();
    viewpoint->AddRepForHighlight(reps[0]);
    viewpoint->AddRep(reps[1]);
    viewpoint->AddRep(reps[1]);
    viewpoint->AddRep(nullptr);
    viewpoint->AddFurtiveRep(reps[2]);
    // reps[1] is an ordinary rep, so removing it as a furtive one has no effect. The repeated and
    // the null additions above leave no trace either.
    viewpoint->RemoveFurtiveRep(reps[1]);
    // The highlighted rep was added first but is listed after the ordinary one.
    EXPECT_THAT(viewpoint->GetRepList().Items(), ElementsAre(reps[1], reps[0]));
    EXPECT_THAT(viewpoint->GetFurtiveRepList().Items(), ElementsAre(reps[2]));

    // Unlike RemoveFurtiveRep, RemoveRep also reaches a rep of another kind.
    viewpoint->RemoveRep(reps[2]);
    EXPECT_THAT(viewpoint->GetFurtiveRepList().Items(), IsEmpty());
    viewpoint.reset();
    for (const QORRep* rep : reps)
        EXPECT_EQ(rep->GetNbParents(), 0);
}

TEST_F(Viewpoint, LendsItsBagWhoeverDiesFirst) {
    QORRep* box = Add(NewBox(kRed));
    // Destroying the bag that the viewpoint lends out must not take its contents away: the box is
    // still listed.
    Moved(camera.GetBag(), {1, 0, 0})->Destroy();
    EXPECT_THAT(camera.GetRepList().Items(), ElementsAre(box));

    QOR3DViewpoint borrower;
    {
        QOR3DViewpoint lender;
        lender.AddRep(box);
        borrower.AddRep(lender.GetBag());
        // The borrower sees the box through the lender's bag. When the lender dies at the end of
        // the block, its bag leaves the borrower's list.
        EXPECT_TRUE(borrower.GetBoundingSphere().IsProper());
    }
    EXPECT_THAT(borrower.GetRepList().Items(), IsEmpty());
}

TEST_F(Viewpoint, TellsTheManagerWhileItIsWholeAndThenLeavesItsSupports) {
    struct Manager : QORVizBaseAbstractManager {
        HRESULT RepIsDying(QORRep*, QORModelIdentificator&, int) override { return S_OK; }
        void ManipulatorIsDying(QORManipulator*) override {}
        HRESULT ViewpointIsDying(QORViewpoint* viewpoint) override {
            // The call has to come while the viewpoint still answers as a 3D one and still holds
            // its rep, so before its destruction has taken either away.
            sawReps = viewpoint->Is3D() && viewpoint->GetRepList().Size() == 1;
            return S_OK;
        }
        bool sawReps = false;
    } manager;
    QORVizBaseAbstractManager::sSetVizBaseManager(&manager);
    {
        QOR3DViewpoint local;
        local.AddRep(Keep(NewBox(kRed)));
        support.AddViewpoint(&local);
    }
    EXPECT_TRUE(manager.sawReps);
    // The local viewpoint was never removed by hand, so its destruction must have taken it off the
    // support.
    EXPECT_THAT(support.GetViewpoints(), ElementsAre(&camera, &overlay));
}

TEST_F(Viewpoint, LiesOnItsSupportByPriorityAndThenByPlacement) {
    QOR3DViewpoint front;
    QOR3DViewpoint back;
    QOR2DViewpoint drawing;
    support.AddViewpoint(&drawing, QORSupport::Behind);
    support.AddViewpoint(&back, QORSupport::InFront);
    support.AddViewpoint(&front, QORSupport::InFront);
    // Adding a viewpoint again moves it instead of listing it twice. Before this call the order
    // was camera, back, front, drawing, overlay. Behind then takes back below the camera, whereas
    // drawing, also placed behind, stays above all the 3D viewpoints.
    support.AddViewpoint(&back, QORSupport::Behind);
    EXPECT_THAT(support.GetViewpoints(), ElementsAre(&back, &camera, &front, &drawing, &overlay));
}

TEST_F(Viewpoint, AnnouncesEachChangeOrOneForAGroup) {
    const int& changes = Counted(QORViewpoint::VIEWPOINT_MODIFIED());
    camera.SetTarget({1, 2, 3});
    camera.SetAngle(120);
    EXPECT_EQ(changes, 1);

    // Changes inside the pair are held back. Ending with 1 announces both as one event, and ending
    // with 0 announces none.
    camera.BeginModification();
    camera.SetOrigin({5, 5, 5});
    camera.SetFocus(3);
    EXPECT_EQ(changes, 1);
    camera.EndModification(1);
    EXPECT_EQ(changes, 2);

    camera.BeginModification();
    camera.SetFocus(4);
    camera.EndModification(0);
    EXPECT_EQ(changes, 2);
}

TEST_F(Viewpoint, AssignmentTakesTheCameraAndLeavesRepsAndSubscribers) {
    const int& changes = Counted(QORViewpoint::VIEWPOINT_MODIFIED());
    QORRep* box = Add(NewBox(kRed));
    QOR3DViewpoint other;
    other.SetOrigin({1, 2, 3});
    other.AddRep(Keep(NewBox(kRed)));
    // The assignment counts as one change for the camera's own subscribers. The rep held by other
    // is not taken over, and a clone starts without reps as well.
    camera = other;
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Near(camera.GetOrigin(), {1, 2, 3}));
    EXPECT_THAT(camera.GetRepList().Items(), ElementsAre(box));
    EXPECT_THAT(QORAdopt(camera.Clone())->GetRepList().Items(), IsEmpty());
}

TEST_F(Viewpoint, StaysASoundFrameWhateverItIsGiven) {
    // The new sight runs along the old up direction, so the camera has to choose another up, here
    // the z axis.
    camera.SetSightDirection({0, 1, 0});
    EXPECT_TRUE(Near<QORMathVectorf>(camera.GetUpDirection(), {0, 0, 1}));
    // The origin is taken, but a sight of zero length is not, and neither a target at the origin
    // nor an origin with NaN may change the frame.
    camera.Set({1, 2, 3}, {0, 0, 0}, {0, 1, 0});
    camera.SetTarget({1, 2, 3});
    camera.SetOrigin({NAN, 0, 0});
    // With sight along y and up along z, right is x. From the origin (1, 2, 3), one step right,
    // two up and three forward give (2, 5, 5).
    EXPECT_TRUE(Near(camera.GetMatrix() * QORMathPointf(1, 2, -3), {2, 5, 5}));
    EXPECT_TRUE(Near(camera.GetInverseMatrix() * QORMathPointf(2, 5, 5), {1, 2, -3}));
}

TEST_F(Viewpoint, PixelsAndRaysAgreeInEveryProjection) {
    // Ten pixels stand for one unit around the centre (100, 50), so x is 100 + 20 and y is 50 -
    // 10.
    EXPECT_TRUE(Near(PixelOf({2, 1, 0}), {120, 40}));
    Add(NewBox(kRed, 10));
    camera.Set({20, 10, 30}, {-2, -1, -3}, {0, 1, 0});
    // The steps add up, as each one changes the camera that the previous one left.
    const std::function<void()> steps[] = {
        [] {},
        [this] { camera.SetProjectionType(QOR3DViewpoint::Perspective); },
        [this] { camera.SetGLViewport(120, 10, 60, 70); },
        [this] {
            camera.SetProjectionDirection({0, 0, -1}), camera.SetSightDirection({-2, -1, -3});
        },
        [this] { camera.SetFrustum(-3, 1, -2, 1, 2, 50); },
    };
    for (const auto& step : steps) {
        step();
        QORMathPointf nearPoint;
        QORMathPointf farPoint;
        camera.ComputeModelFromPixel(150, 30, nearPoint, farPoint, kWidth, kHeight, 1, 1);
        EXPECT_TRUE(Near(PixelOf(nearPoint), {150, 30}, 0.01));
        EXPECT_TRUE(Near(PixelOf(farPoint), {150, 30}, 0.01));
        // The left factor applies first, taking the point from model to camera space before the
        // projection. The near plane must then land at z = -1 and the far plane at 1.
        const QOR4x4Matrix toClip = camera.GetInverseMatrix() * camera.ComputeProjectionMatrix(kWidth, kHeight, 1);
        EXPECT_NEAR(toClip.Project(nearPoint).z, -1, 1e-3);
        EXPECT_NEAR(toClip.Project(farPoint).z, 1, 1e-3);
    }
}

TEST_F(Viewpoint, OffAxisTheWindowStaysPutWhileTheEyeMoves) {
    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    for (const QORMathPointf& eye : {QORMathPointf(3, 1, 10), QORMathPointf(-6, 2, 20)}) {
        // The distance is measured along the viewing axis, not straight to the centre. For the eye
        // (3, 1, 10) it is 10, and a half height of 5 then gives an angle of about 26.6 degrees.
        const float focus = Dot(camera.GetSightDirection(), QORMathOf - eye);
        camera.SetOrigin(eye);
        camera.SetAngle(float(std::atan2(5, focus) * QORRadianToDegree));
        camera.SetFocus(focus);
        camera.SetProjectionDirection(camera.GetSightDirection());
        camera.SetSightDirection(QORMathOf - eye);
        // The point (10, 5, 0) is the upper right corner of the window and must stay there for
        // both eyes.
        EXPECT_TRUE(Near(PixelOf({10, 5, 0}), {kWidth, 0}, 0.01));
        EXPECT_TRUE(Near<QORMathVectorf>(camera.GetProjectionDirection(), (QORMathOf - eye).Normalized()));
    }
}

TEST_F(Viewpoint, ReframingFitsTheNarrowerSideAndFreePlanesFollowTheScene) {
    Add(Moved(NewBall(kRed, 3), {40, 0, -7}));
    camera.SetGLViewport(0, 0, 50, 100);
    camera.Reframe(kWidth, kHeight, 1, 1, QOR3DBoundingSphere({40, 0, -7}, 3));
    // The viewport is 50 pixels wide and 100 high, so the width decides. The ball's edge lies 25 /
    // 1.05 pixels from the centre at 25, which leaves a small margin.
    EXPECT_TRUE(Near(PixelOf({43, 0, -7}), {25 + 25 / 1.05f, 50}, 0.01));
    EXPECT_NEAR(camera.GetNearPlane(), camera.GetFocusDistance() - 3.1, 0.1);
    EXPECT_NEAR(camera.GetFarPlane(), camera.GetFocusDistance() + 3.1, 0.1);

    // An empty sphere gives nothing to frame, so the target stays where it was.
    camera.Reframe(kWidth, kHeight, 1, 1, QOR3DBoundingSphere());
    EXPECT_TRUE(Near(camera.GetTarget(), {40, 0, -7}));
}

TEST_F(Viewpoint, TheHeadingGrowsClockwiseFromNorth) {
    // The sight leans east over a z axis pointing up, which is a quarter turn from north along y.
    camera.Set({}, {1, 0, -1}, {0, 0, 1});
    EXPECT_NEAR(camera.GetCape({0, 0, 1}, {0, 1, 0}), QORPI / 2, 1e-5);
    // Looking straight down, the sight has no horizontal part, so the up direction gives the
    // heading, here south.
    camera.Set({}, {0, 0, -1}, {0, -1, 0});
    EXPECT_NEAR(camera.GetCape({0, 0, 1}, {0, 1, 0}), QORPI, 1e-5);
}

TEST_F(Viewpoint, In2DReframingFillsTheViewWithoutMarginForEveryAnchorAndZoomType) {
    for (int zoomType : {QOR2DViewpoint::Millimetre, QOR2DViewpoint::HalfHeight}) {
        for (int anchor = QOR2DViewpoint::Centre; anchor <= QOR2DViewpoint::BottomRight; ++anchor) {
            QOR2DViewpoint flat;
            flat.SetZoomType(zoomType);
            flat.SetAnchor(anchor);
            flat.ReframeOn(10, 20, 30, 50, kWidth, kHeight, 4, 1);
            // The rectangle spans x from 10 to 20 and y from 30 to 50. Its height of 20 fills the
            // view, so the width becomes 40 around the middle at 15, from -5 to 35. The top left
            // pixel is then (-5, 50).
            EXPECT_TRUE(Near(ModelAt(flat, 0, 0), {-5, 50}));

            float x1, x2, y1, y2;
            // The area is given by its centre and half its size in pixels, so these numbers cover
            // the whole window.
            flat.CreateViewportFrom(100, 50, 100, 50, kWidth, kHeight, 4, 1).GetParameter(x1, x2, y1, y2);
            EXPECT_TRUE(Near<QORMathPoint2Df>({x1, y1}, {-5, 30}));
            EXPECT_TRUE(Near<QORMathPoint2Df>({x2, y2}, {35, 50}));
        }
    }
}

TEST_F(Viewpoint, In2DZoomAndOriginStayWithinTheirBounds) {
    QOR2DViewpoint flat;
    // A rectangle without size cannot set a zoom, so the zoom stays 1 and just the origin moves.
    flat.ReframeOn(3, 3, 4, 4, kWidth, kHeight, 4, 1);
    EXPECT_EQ(flat.GetZoom(), 1);
    EXPECT_TRUE(Near(flat.GetOrigin(), {3, 4}));

    flat.SetZoomBounds(0.5f, 2);
    flat.SetTranslationBounds(0, 10, 0, 10);
    // Values beyond the bounds are moved to the nearest allowed one: 7 becomes 2, and (-4, 20)
    // becomes (0, 10).
    flat.SetZoom(7);
    flat.SetOrigin({-4, 20});
    EXPECT_EQ(flat.GetZoom(), 2);
    EXPECT_TRUE(Near(flat.GetOrigin(), {0, 10}));
}

}  // namespace
}  // namespace qor::test
