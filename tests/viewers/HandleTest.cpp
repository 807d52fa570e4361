/*
 * Runs each test in 2D and in 3D on handles that are dragged with a simulated pointer. In3D and
 * In2D supply the types, the knob and the positions in which the two differ, and the Handles
 * fixture builds on them. Make creates a handle with a knob of its own, Show also brings it into
 * the viewer, and Drag and Shows then move it and check the colour at a point. Handles and knobs
 * are held weakly, so tests can destroy them early.
 */
#include <gtest/gtest.h>

#include "qor/maths/QORMathConstants.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOR2DRectangleGP.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QOR2DVisuHandle.h"
#include "qor/viewers/QOR3DVisuHandle.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

struct In3D {
    using Viewer = QOR3DViewer;
    using Handle = QOR3DVisuHandle;
    static constexpr QORManipulationStyle kTurn = QORLineRotation;
    static QOR3DRep* NewKnob(QORRgba colour) { return NewBox(colour); }
    static QORMathAxis At(double x, double y) { return QORMathAxis({x, y, 0}); }
};

struct In2D {
    using Viewer = QOR2DViewer;
    using Handle = QOR2DVisuHandle;
    static constexpr QORManipulationStyle kTurn = QORFreeManipulation;
    static QOR2DRep* NewKnob(QORRgba colour) {
        return new QOR2DCustomRep(new QOR2DRectangleGP({-0.5f, -0.5f}, {0.5f, 0.5f}, QOR2DRectangleGP::Filled),
                                  Coloured(colour));
    }
    static QORMathAxis2D At(double x, double y) { return QORMathAxis2D({x, y}); }
};

template <class In>
struct Handles : testing::Test, Desk<typename In::Viewer> {
    using Handle = typename In::Handle;

    // Handles must go first, and Settle must carry out their deletion, because the knobs are then
    // expected alive, without a manipulator, and are destroyed here.
    ~Handles() override {
        for (const auto& handle : handles)
            QORCommandDeletion(handle.Get());
        Settle();
        for (const auto& knob : knobs) {
            EXPECT_TRUE(knob && !knob->GetManipulator()) << "the caller's rep is handed back";
            knob->Destroy();
        }
    }

    Handle& Make(QORCommand& father, int mode, QORManipulationStyle style, QORRgba colour) {
        auto* knob = In::NewKnob(colour);
        knobs.emplace_back(knob);
        return *handles.emplace_back(new Handle(&father, "handle", mode, style, knob)).Get();
    }

    /// Through the manager if the handle needs it, else straight into the viewpoint.
    Handle& Show(int mode, QORManipulationStyle style) {
        Handle& handle = Make(this->command, mode, style, kRed);
        // Relies on the order of the modes: from OnBothThroughEvents upwards the handle goes
        // through the manager.
        if (mode >= QORVisuHandle::OnBothThroughEvents)
            this->Attach(handle);
        else
            this->viewer.AddRep(handle.GetRep());
        return handle;
    }

    void Drag(const QORMathPointf& from, const QORMathPointf& to) {
        // The 7 is the number of moves in a drag, which a later test counts.
        this->user.Drag(this->PixelOf(from), this->PixelOf(to), QORLeftButton, 7);
    }
    testing::AssertionResult Shows(QORRgba colour, const QORMathPointf& at) {
        return IsShadeOf(this->ColourAt(at), colour);
    }

    std::vector<QORWeak<Handle>> handles;
    std::vector<QORWeak<QORRep>> knobs;
};
using Dimensions = testing::Types<In2D, In3D>;
TYPED_TEST_SUITE(Handles, Dimensions);

TYPED_TEST(Handles, FollowADragWithinTheirConstraintDirectlyAndThroughModelEvents) {
    // The drag goes from (4, 0) towards (0, 4). The line keeps only its x part and ends at (0, 0),
    // the plane follows to (0, 4). For the turn the pointer ends at (0, 3), yet the handle keeps
    // its distance of 4 from the origin.
    const std::pair<QORManipulationStyle, QORMathPointf> cases[] = {
        {QORLineTranslation, {0, 0, 0}}, {QORPlaneTranslation, {0, 4, 0}}, {TypeParam::kTurn, {0, 4, 0}}};
    for (const int mode : {QORVisuHandle::OnBoth, QORVisuHandle::OnBothThroughEvents}) {
        for (const auto& [style, expected] : cases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", style " << style);
            auto& handle = this->Show(mode, style);
            handle.SetPosition(TypeParam::At(4, 0));
            if constexpr (std::is_same_v<TypeParam, In3D>)
                if (style == QORLineRotation)
                    handle.SetRotationLine({{0, 0, 0}, {0, 0, 1}});

            this->Drag({4, 0, 0}, {0, style == TypeParam::kTurn ? 3.f : 4.f, 0});
            EXPECT_NEAR(handle.GetPosition().GetOrigin().x, expected.x, 0.01);
            EXPECT_NEAR(handle.GetPosition().GetOrigin().y, expected.y, 0.01);
            EXPECT_TRUE(this->Shows(kRed, expected));
            // Makes room for the next case, which starts at the same place.
            handle.DestroyNow();
        }
    }
}

TYPED_TEST(Handles, AChildDragsItsWholeGroupAlsoWhenThatIsTurned) {
    int steps = 0;
    auto& father = this->Show(QORVisuHandle::OnBothThroughEvents, QORPlaneTranslation);
    auto& child = this->Make(father, QORVisuHandle::OnBoth, QORPlaneTranslation, kBlue);
    this->command.AddAnalyseNotificationCB(&father, QORManipulator::GetQORManipulate(), [&] { ++steps; });
    child.SetPosition(TypeParam::At(3, 0));
    if constexpr (std::is_same_v<TypeParam, In3D>)
        father.SetPosition(QOR4x4Matrix::Rotation(QORPI / 2, {0, 0, 1}).GetAxis());
    else
        father.SetPosition(QOR3x3Matrix::Rotation(QORPI / 2).GetAxis());

    // The father's quarter turn carries the child from (3, 0) to (0, 3). The drag shifts the group
    // by (5, -1), so the child ends at (5, 2) and the father at (5, -1).
    this->Drag({0, 3, 0}, {5, 2, 0});
    EXPECT_TRUE(this->Shows(kBlue, {5, 2, 0}));
    EXPECT_TRUE(this->Shows(kRed, {5, -1, 0}));
    EXPECT_EQ(steps, 7);

    father.RequestDelayedDestruction();
    Settle();
    // The last handle made is the child, which dies with its father.
    EXPECT_FALSE(this->handles.back());
}

TYPED_TEST(Handles, OnlyTheLastOnePointedAtShowsItsChildrenEvenInTwoViewers) {
    Desk<typename TypeParam::Viewer> second;
    for (const float x : {-4.f, 4.f}) {
        auto& father = this->Show(QORVisuHandle::OnBothThroughEventsHidingChildren, QORPlaneTranslation);
        father.SetPosition(TypeParam::At(x, 0));
        this->Make(father, QORVisuHandle::OnBoth, QORPlaneTranslation, kBlue).SetPosition(TypeParam::At(0, 3));
        second.Attach(father);
    }
    EXPECT_EQ(this->Look().CountShadesOf(kBlue), 0);
    for (const float x : {-4.f, 4.f, -4.f}) {
        this->user.Hover(this->PixelOf({x, 0, 0}));
        EXPECT_TRUE(this->Shows(kBlue, {x, 3, 0}));
        EXPECT_FALSE(this->Shows(kBlue, {-x, 3, 0}));
    }
    // Deletes the handles while the second desk still lives; the fixture's destructor would come
    // only after it.
    for (const auto& handle : this->handles)
        QORCommandDeletion(handle.Get());
    Settle();
}

TYPED_TEST(Handles, ADirectOneShowsItsChildrenAndFollowsAChildOnAForeignRep) {
    auto& father = *this->handles
                        .emplace_back(new typename TypeParam::Handle(&this->command, "father", 1, 1, 1, nullptr,
                                                                     QORPlaneTranslation))
                        .Get();
    this->Make(father, QORVisuHandle::OnBoth, QORPlaneTranslation, kBlue).SetPosition(TypeParam::At(-4, 0));
    this->Attach(father);
    EXPECT_FALSE(this->Shows(kBlue, {-4, 0, 0}));
    // Resting on the father makes the child appear; only then can it be dragged, by (-2, 2).
    this->user.Hover(this->PixelOf(QORMathOf));
    this->Drag({-4, 0, 0}, {-6, 2, 0});
    EXPECT_TRUE(this->Shows(kBlue, {-6, 2, 0}));

    auto* foreign = TypeParam::NewKnob(kGreen);
    this->knobs.emplace_back(foreign);
    this->viewer.AddRep(foreign);
    this->handles.emplace_back(new typename TypeParam::Handle(&father, "grip", QORVisuHandle::OnBoth, 1,
                                                              QORLineTranslation, foreign, QORNoManipulation, nullptr));
    // The line lets only the x part of (3, 3) through: the blue child goes from -6 to -3 and stays
    // at y 2. The green rep is only a grip and remains at the origin.
    this->Drag(QORMathOf, {3, 3, 0});
    EXPECT_TRUE(this->Shows(kGreen, QORMathOf));
    EXPECT_TRUE(this->Shows(kBlue, {-3, 2, 0}));
}

TYPED_TEST(Handles, ADefaultMarkerIsDraggedUntilItsHandleDiesInMidDrag) {
    const QORWeak handle =
        new typename TypeParam::Handle(&this->command, "handle", 1, 1, 1, nullptr, QORPlaneTranslation);
    this->viewer.AddRep(handle->GetRep());
    this->user.Press(this->PixelOf(QORMathOf));
    this->user.Hover(this->PixelOf({3, 1, 0}));
    EXPECT_NE(this->ColourAt({3, 1, 0}), this->kBackground);

    // The button is still down here, so the next move and the release meet a handle that is gone.
    handle->DestroyNow();
    this->viewer.Draw();
    this->user.Hover(this->PixelOf({4, 1, 0}));
    this->user.Release();
    // Every pixel is background again, so the marker left no trace.
    EXPECT_EQ(this->Look().Count(this->kBackground), this->kWidth * this->kHeight);
}

TYPED_TEST(Handles, OutliveAViewerThatClosesInMidDrag) {
    auto& handle = this->Show(QORVisuHandle::OnBoth, QORPlaneTranslation);
    // Closes the viewer at the first step of the drag, with the remaining moves still to come.
    this->command.AddAnalyseNotificationCB(&handle, QORManipulator::GetQORManipulate(),
                                           [&] { this->viewer.DestroyNow(); });
    this->Drag(QORMathOf, {7, 0, 0});
    // The handle still takes a position with no viewer left to show it.
    handle.SetPosition(TypeParam::At(5, 0));
    EXPECT_EQ(handle.GetPosition().GetOrigin().x, 5);
}

}  // namespace
}  // namespace qor::test
