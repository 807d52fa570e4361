/*
 * Drives manipulators with simulated mouse drags and checks where the dragged things end up. A
 * drag makes the manipulator notify its father, whose callbacks move the bag or note the position
 * reached. The bag moves just because a callback applies the step, so the callbacks must be in
 * place before the drag. Expected positions are worked out by hand from the start, the end and the
 * style.
 */
#include "qor/input/QOR2DManipulator.h"
#include "qor/input/QOR3DManipulator.h"
#include "tests/platform/input/Studio.h"

namespace qor::test {
namespace {

class DragManipulators : public Studio {
protected:
    /// Has each step of a drag of `dragged`, as `asked` states it, move `bag`.
    void MoveWith(QOR3DManipulator& dragged, QOR3DManipulator& asked, QOR3DBagRep& bag) {
        father.AddAnalyseNotificationCB(
            &dragged, QORManipulator::GetQORManipulate(), [&](QORCommand*, QORNotification* notification) {
                const auto step = QORAdopt(static_cast<QORTransformationNotification*>(
                    asked.SendCommandSpecificObject(QORTransformationNotification::ClassName(), notification)));
                ASSERT_TRUE(step);
                // The steps add up in the matrix, so each must hold the change since the one
                // before and not since the start. The callback refers to the manipulators and the
                // bag, which must live as long as drags are made.
                bag.SetMatrix(*bag.GetMatrix() * QOR4x4Matrix(step->GetTransformation()));
            });
    }

    QORCommand father;
};

TEST_F(DragManipulators, EachStyleKeepsTheGrabbedPointAsNearThePointerAsItMay) {
    const struct {
        int style;
        QORMathPointf expected;
    } cases[] = {
        {QORNoManipulation, {4, 0, 3}},   {QORLineTranslation, {2.4f, 4.8f, 3}}, {QORPlaneTranslation, {0, 4, 7}},
        {QORFreeManipulation, {0, 4, 3}}, {QORLineRotation, {0, 4, 3}},          {QORPointRotation, {0, 4, 3}},
    };
    for (const auto& [style, expected] : cases) {
        SCOPED_TRACE(style);
        auto& bag = Place(Square(), At(4, 0, 3));
        QOR3DManipulator manipulator(&father, "handle", &bag, style);
        manipulator.SetPosition(bag.GetMatrix()->GetAxis());
        manipulator.SetTranslationDirection(style == QORLineRotation ? QORMathVector(0, 0, 1)
                                                                     : QORMathVector(-1, 3, 0));
        manipulator.SetTranslationPlane({{}, {0, -1, 1}});
        MoveWith(manipulator, manipulator, bag);
        user.Drag(PixelOf({4, 0, 3}), PixelOf({0, 4, 3}), QORLeftButton, 4);
        EXPECT_TRUE(Near(bag.GetMatrix()->GetOrigin(), expected));
        EXPECT_TRUE(Near(manipulator.GetPosition().GetOrigin(), QORMathPoint(expected)));
        // The next style starts from the same place, where the old bag could be hit instead.
        camera.RemoveRep(&bag);
    }
}

TEST_F(DragManipulators, AFatherGetsItsChildsDragInItsOwnFrame) {
    camera.SetProjectionType(QOR3DViewpoint::Perspective);
    auto& assembly = Place(Make<QOR3DBagRep>(), QOR4x4Matrix::Scaling(2, 2, 2));
    auto& group = Place(Make<QOR3DBagRep>(), QOR4x4Matrix::Rotation(QORPI / 2, {0, 0, 1}), &assembly);
    auto& arrow = Place(Square(), At(1, 0), &group);
    QOR3DManipulator ofGroup(&father, "group", &group);
    QOR3DManipulator ofArrow(&father, "arrow", &arrow, QORLineTranslation);
    MoveWith(ofArrow, ofGroup, group);

    // The arrow at (1, 0) is turned to (0, 1) and scaled to (0, 2), where the drag begins. Six
    // units in the scene are three in the assembly's frame, so the group moves by (0, 3, 0). In
    // the group's own turned frame the same step is (3, 0, 0), which is what the arrow reports.
    user.Drag(PixelOf({0, 2, 0}), PixelOf({0, 8, 0}), QORLeftButton, 3);
    EXPECT_TRUE(Near(group.GetMatrix()->GetOrigin(), {0, 3, 0}));
    EXPECT_TRUE(Near(ofArrow.GetPosition().GetOrigin(), {3, 0, 0}));
}

TEST_F(DragManipulators, APositionSetAtTheActivationHoldsAndOneSetInMidDragDoesNot) {
    QOR2DManipulator manipulator(&father, "slider", &AddPanel({40, 40}, {60, 60}), QORLineTranslation,
                                 QORPointRotation);
    manipulator.SetTranslationDirection({0, 5});
    manipulator.SetRotationPoint({100, 100});
    QORMathPoint2D reached;
    father.AddAnalyseNotificationCB(&manipulator, QORManipulator::GetQORActivate(), [&] {
        manipulator.SetPosition(QORMathAxis2D({50, 50}));
    });
    father.AddAnalyseNotificationCB(&manipulator, QORManipulator::GetQORManipulate(), [&] {
        // The position is read before it is overwritten, so a reset that took hold would show in a
        // later step or drag.
        reached = manipulator.GetPosition().GetOrigin();
        manipulator.SetPosition({});
    });

    user.Drag({55, 150}, {80, 120});
    // Rows count down and the panel's y counts up, so the pointer rises by 30. The sideways 25 is
    // lost to the vertical direction, and 50 + 30 = 80.
    EXPECT_TRUE(Near(reached, {50, 80}));
    user.KeyDown(QORKeyShift);
    user.Drag({50, 150}, {120, 120});
    // With Shift the second style applies. Seen from (100, 100) the pointer goes from (-50, -50)
    // to (20, -20), a quarter turn whatever the distance, and that takes (50, 50) to (150, 50).
    EXPECT_TRUE(Near(reached, {150, 50}));
}

}  // namespace
}  // namespace qor::test
