/*
 * Checks what a viewer answers about the things under the pointer while a click, a trap or a hover
 * is being handled, and how views and bounds are computed from a selection. OnClick turns a model
 * point into a pixel, clicks there and runs the test's questions inside the notification, where
 * sender and event are at hand. The tests share one small scene, seen along -z at ten pixels per
 * unit, and name results by their path from the root. The same scene serves both the 3D and the 2D
 * viewer.
 */
#include <gmock/gmock.h>

#include <utility>

#include "qor/contract/QORRequestNotification.h"
#include "qor/input/QORIndication.h"
#include "qor/input/QORIndicator.h"
#include "qor/manager/QORHSO.h"
#include "qor/manager/QORSOWithPickingData.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/manager/QORVisibleElement.h"
#include "qor/scene/QORGraphicElement.h"
#include "qor/viewers/QORReframe.h"
#include "qor/viewers/QORSelector.h"
#include "qor/viewers/QORVisViewerFeedbackEvent.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The set has to exist and hold nothing but path elements: it is dereferenced without a test, and
// its members are cast without a check. The order of the set is kept, so callers can check the
// order of picks.
std::vector<std::string> NamesOf(const QORRef<QORSO>& set) {
    std::vector<std::string> names;
    for (QORBaseUnknown* path : *set)
        names.push_back(NameOf(static_cast<QORPathElement*>(path)));
    return names;
}

/// "front" hides "back" on the left; "alone" stands on the right.
template <class Viewer>
struct Scene : testing::Test, Desk<Viewer> {
    // Runs after the members below are built, so the whole tree exists when it is attached.
    Scene() { this->Attach(root); }

    /// Clicks, and runs `ask` inside the activation.
    void OnClick(const QORMathPointf& point, const QORCommand::Handler& ask) {
        // Records that the activation came. Without it, a click that reached nothing would skip
        // the expectations in `ask` and the test would pass.
        bool asked = false;
        const int id = this->command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(),
                                                              [&](QORCommand* sender, QORNotification* sent) {
                                                                  ask(sender, sent);
                                                                  asked = true;
                                                              });
        this->user.Click(this->PixelOf(point));
        // The handler refers to local variables of this call, so it has to be gone before the call
        // returns. It would also run the old questions again at the next click.
        this->command.RemoveAnalyseNotificationCB(id);
        EXPECT_TRUE(asked);
    }

    ModelNode& front = this->model.Part("front", kRed, {0, 0, 2}, 3);
    ModelNode& alone = this->model.Part("alone", kGreen, {5, 0, 0}, 2);
    // In world terms the stack's position adds up with that of its children: "front" has its
    // centre at {-5, 0, 2} and, with side 3, its near face at z = 3.5. "back" has its centre at
    // {-5, 0, -2}.
    ModelNode& stack =
        this->model.Group("stack", {&this->model.Part("back", kBlue, {0, 0, -2}, 2), &front}, {-5, 0, 0});
    ModelNode& root = this->model.Group("root", {&stack, &alone});
};
using Mediator = Scene<QOR3DViewer>;
using Mediator2D = Scene<QOR2DViewer>;

TEST_F(Mediator, AnswersEverythingAboutAClick) {
    OnClick({-5, 0.5f, 0}, [&](QORCommand* sender, QORNotification* sent) {
        EXPECT_EQ(NameOf(Ask<QORPathElement>(sender, sent).Get()), "root/stack/front");
        EXPECT_EQ(Ask<QORViewer>(sender, sent), &viewer);
        // x = -5 lies 50 pixels left of the middle at 100.
        EXPECT_NEAR(Ask<QORMouseEvent>(sender, sent)->GetX(), 50, 1);
        EXPECT_LT(Ask<QORGraphicElementIntersection>(sender, sent)->GetPoint().DistanceTo({-5, 0.5, 3.5}), 0.1);
        // The groups only shift their children and do not turn them, so the local and the global
        // normal are the same.
        EXPECT_EQ(Ask<QORGraphicElementNormale>(sender, sent)->GetDirection().z, 1);
        EXPECT_EQ(Ask<QORGraphicElementGlobalNormale>(sender, sent)->GetDirection().z, 1);
        const auto ray = Ask<QORIndicationSegment>(sender, sent);
        EXPECT_GT(ray->GetFirstPoint().z, ray->GetSecondPoint().z);
        // The picks come ordered from the nearest to the farthest, which is why entry 1 below is
        // the hidden part.
        EXPECT_THAT(NamesOf(Ask<QORSO>(sender, sent, QORManipulator::PickAllUnder)),
                    ElementsAre("root/stack/front", "root/stack/back"));
        EXPECT_EQ(NameOf((*Ask<QORSOWithPickingData>(sender, sent))[1]), "root/stack/back");
        EXPECT_THAT(NamesOf(Ask<QORVisibleElement>(sender, sent)),
                    UnorderedElementsAre("root/stack/front", "root/alone"));
        // Unlike the visible elements above, this counts the hidden part as well.
        EXPECT_EQ(Ask<QORInsideVisibleElement>(sender, sent)->GetSize(), 3);
        // A 3D viewer gives no 2D point, and a type name that nobody knows yields null.
        EXPECT_FALSE(Ask<QOR2DIndication>(sender, sent));
        EXPECT_FALSE(Ask<QORBaseUnknown>(sender, sent, "Unknown"));
    });
}

TEST_F(Mediator, EmptySpaceAnswersTheRayUnderThePointerButNoModel) {
    // Above all parts: the tallest reaches only y = 1.5.
    OnClick({0, 4, 0}, [&](QORCommand* sender, QORNotification* sent) {
        EXPECT_EQ(sender, viewer.GetDefaultBackgroundIndicator());
        EXPECT_EQ(Ask<QORViewer>(sender, sent), &viewer);
        const auto ray = Ask<QORIndicationSegment>(sender, sent);
        // A failure here leaves only this handler, before the null ray is used; OnClick still goes
        // on to clean up.
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->GetFirstPoint().y, 4, 0.1);
        EXPECT_GT(ray->GetFirstPoint().z, ray->GetSecondPoint().z);
        EXPECT_FALSE(Ask<QORPathElement>(sender, sent));
        EXPECT_FALSE(Ask<QORGraphicElementIntersection>(sender, sent));
        EXPECT_EQ(Ask<QORSO>(sender, sent, QORManipulator::PickAllUnder), nullptr)
            << "an indicator answers only what it knows";
    });
}

TEST_F(Mediator2D, AnswersTheIndicatedPoint) {
    OnClick({5, 0.5f, 0}, [&](QORCommand* sender, QORNotification* sent) {
        EXPECT_EQ(NameOf(Ask<QORPathElement>(sender, sent).Get()), "root/alone");
        EXPECT_LT(Ask<QOR2DIndication>(sender, sent)->GetPoint().DistanceTo({5, 0.5}), 0.1);
    });
}

// Both requests have exactly one visible element as their answer, so a result reused because the
// count matched would show up as the wrong name.
TEST_F(Mediator, VisibleElementsAreThoseOfTheRequestedPathEvenWhenTheCountIsTheSame) {
    OnClick({5, 0, 0}, [&](QORCommand* sender, QORNotification* sent) {
        const auto visibleBelow = [&](ModelNode& node) {
            const auto path = PathOf({&root, &node});
            QORRequestNotification request(QORVueNotification::FindViewerEvent(sent), path.Get());
            return NamesOf(Ask<QORVisibleElement>(sender, &request));
        };
        EXPECT_THAT(visibleBelow(stack), ElementsAre("root/stack/front"));
        EXPECT_THAT(visibleBelow(alone), ElementsAre("root/alone"));
    });
}

TEST_F(Mediator, TheSemanticLevelClimbsThePathAndStaysWithinIt) {
    // The path has three nodes, with level 0 at the leaf and level 2 at the root. A step of 5
    // therefore stops at 2, and a step of -1 stays at 0.
    const std::tuple<int, const char*, int> cases[] = {
        {1, "root/stack", 1}, {5, "root", 2}, {-1, "root/stack/front", 0}};
    for (const auto& [step, expected, levelAfter] : cases) {
        OnClick({-5, 0, 0}, [&](QORCommand* sender, QORNotification* sent) {
            auto& selector = *QORKindCast<QORSelector>(sender);
            // Each case has to start from level 0. If level 2 were left over from the step of 5,
            // the step of -1 would end at 1.
            selector.SemanticMove(0);
            selector.SemanticMove(step);
            EXPECT_EQ(NameOf(Ask<QORPathElement>(sender, sent).Get()), expected);
            int level = 0, size = 0;
            selector.GetSemanticData(&level, &size);
            EXPECT_EQ(std::pair(level, size), std::pair(levelAfter, 3));
        });
    }
}

TEST_F(Mediator, ARequestGoesUpToTheSelectorButNeverInCircles) {
    // The manipulator on the part becomes the sender, but does not know the path itself; the
    // answer comes from further up.
    QORManipulator inner(&command, "inner", front.Rep());
    OnClick({-5, 0, 0}, [&](QORCommand* sender, QORNotification* sent) {
        EXPECT_EQ(sender, &inner);
        EXPECT_EQ(NameOf(Ask<QORPathElement>(sender, sent).Get()), "root/stack/front");
    });
    QORManipulator between(&command, "between", stack.Rep());
    // Closes a circle along the path: "front" belongs to inner, "stack" to between and "root" to
    // inner again. A question that nobody can answer has to end with null instead of going round.
    inner.AddRepToManipulate(root.Rep());
    OnClick({-5, 0, 0}, [&](QORCommand* sender, QORNotification* sent) {
        EXPECT_FALSE(Ask<QORBaseUnknown>(sender, sent, "Unknown"));
    });
}

TEST_F(Mediator, ATrapAnswersThePathsInsideIt) {
    std::vector<std::string> caught;
    command.AddAnalyseNotificationCB(nullptr, QORIndicator::GetQORMultiSel(),
                                     [&](QORCommand* from, QORNotification* sent) {
                                         caught = NamesOf(Ask<QORSO>(from, sent, QORPathElement::ClassName()));
                                     });
    // Both settings of the global switch have to give the same result. The trap ends at x = 5, in
    // the middle of "alone", which spans 4 to 6 and so is not caught; "back" is caught although it
    // is hidden.
    for (const int withoutDecoding : {1, 0}) {
        QORVisTrapSelectionOptim = withoutDecoding;
        user.Drag(PixelOf({-8, 3, 0}), PixelOf({5, -3, 0}));
        // Emptying the list keeps the second pass from succeeding with the first one's result.
        EXPECT_THAT(std::exchange(caught, {}), UnorderedElementsAre("root/stack/front", "root/stack/back"));
    }
}

TEST_F(Mediator, FeedbackComesUntilItIsSwitchedOffAsOftenAsOn) {
    // -1 tells "no event yet" from an event with nothing under the pointer.
    int stacked = -1;
    command.AddCallback(&viewer, QORViewer::VIEWER_FEEDBACK_UPDATE(), [&](QORNotification* event) {
        // The caller owns the returned set, so it is adopted to be released at the end of the
        // handler.
        const auto under = QORAdopt(static_cast<QORVisViewerFeedbackEvent*>(event)->GetElementsUnder());
        stacked = under ? under->GetSize() : 0;
    });
    // Switched on twice and off once, so the feedback is still on.
    for (const int on : {1, 1, 0})
        viewer.SetFeedbackMode(on);
    user.Hover(PixelOf({-5, 0, 0}));
    EXPECT_EQ(stacked, 2);
    user.Hover(PixelOf({0, 0, 0}));
    EXPECT_EQ(stacked, 0);
    viewer.SetFeedbackMode(0);
    // With feedback on, "alone" would give 1; the count left at 0 shows that no event came.
    user.Hover(PixelOf({5, 0, 0}));
    EXPECT_EQ(stacked, 0);
}

TEST_F(Mediator, TheViewIsReframedOnTheSelectionWhereItsFathersPlaceIt) {
    QORHSO selection;
    // An empty selection leaves the view alone, so the origin stays in the middle.
    QORReframeOn(selection, &viewer);
    EXPECT_NEAR(PixelOf(QORMathOf).x, kWidth / 2, 0.01);

    selection.AddElement(PathOf({&root, &stack, &front}).Get());
    // {-5, 0, 2} is the stack's shift plus the part's own position; the part's position alone
    // would give x = 0.
    EXPECT_LT(Get3DBoundingSphereOn(selection, &viewer.GetMain3DViewpoint()).GetCenter().DistanceTo({-5, 0, 2}), 0.01);
    QORReframeOn(selection, &viewer);
    EXPECT_NEAR(PixelOf({-5, 0, 2}).x, kWidth / 2, 0.01);
    selection.Empty();
}

TEST_F(Mediator, TheBoundsOfAPathComeFromItsNearestShapeAndThoseOfASetUniteAllPaths) {
    ModelNode& empty = model.Make("empty");
    stack.Add(empty);
    Settle();
    QORHSO selection;
    selection.AddElement(PathOf({&root, &stack, &empty}).Get());
    const QOR3DBoundingSphere stacked = Get3DBoundingSphereOn(selection);
    // Ends the test here, as later checks mean nothing without a proper sphere.
    ASSERT_TRUE(stacked.IsProper()) << "the stack's, as the empty node has none";
    EXPECT_NEAR(stacked.GetCenter().x, -5, 0.01);

    selection.AddElement(PathOf({&root, &alone}).Get());
    const QOR3DBoundingSphere both = Get3DBoundingSphereOn(selection);
    EXPECT_TRUE(both.Contains(stacked));
    EXPECT_TRUE(both.Contains(QOR3DBoundingSphere({5, 0, 0}, 1)));
    // The centres are 10 apart, so the smallest sphere around both has a radius of half of 10 plus
    // the two radii. The limit is loose, but it rejects a union that grows beyond need.
    EXPECT_LT(both.GetRadius(), stacked.GetRadius() + 10);
    selection.Empty();
}

TEST_F(Mediator2D, TheViewIsReframedOnTheSelection) {
    QORHSO selection;
    selection.AddElement(PathOf({&root, &stack, &front}).Get());
    EXPECT_NEAR(Get3DBoundingSphereOnXSO(selection, &viewer.GetMain2DViewpoint()).GetCenter().x, -5, 0.01);
    QORReframeOn(selection, &viewer);
    // The top edge of "front", at y = 1.5, lands on the top row of the window: the part fills the
    // height exactly.
    EXPECT_LT(PixelOf({-5, 1.5f, 0}).DistanceTo({kWidth / 2, 0}), 0.1);
    selection.Empty();
}

}  // namespace
}  // namespace qor::test
