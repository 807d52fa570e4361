/*
 * Sends model notifications through the nodes of a small scene, or commits them by hand, and
 * checks the reps, the build and draw counters and the picked paths that result. The fixture
 * attaches the tree under root to one view before the test body runs. Several tests hand a piece
 * of code to a helper that runs it in the middle of a rebuild, so that sends, picks, detachments
 * and removals reach the manager from inside its own handler. A derived fixture commits a batch
 * along given paths and records when the changes are announced.
 */
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/manager/QORSOVisuEvents.h"
#include "qor/manager/QORShowNotif.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORSetOfObject.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/system/QORNotificationDispatcher.h"
#include "tests/manager/ManagerFixture.h"
#include "tests/support/Environment.h"

namespace qor::test {
namespace {

class Commit : public ManagerFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(view.Attach(root), S_OK);
        // Attaching may already have asked for a draw; from here on the counter holds only what
        // the test causes.
        view.drawRequests = 0;
    }

    /// Has `action` run inside the handler, when the bolt is next rebuilt.
    void TouchBoltAnd(std::function<void()> action) {
        // The lambda refers to the parameter, so it is replaced below before this call returns.
        // Emptying `action` before running it keeps a nested rebuild of the bolt from running it a
        // second time.
        bolt.shape3D = [&action] {
            if (const auto once = std::exchange(action, nullptr))
                once();
            return NewBox(kGreen);
        };
        bolt.Touch();
        bolt.shape3D = [] { return NewBox(kGreen); };
    }
};

/// An application's change that cannot be kept beyond its dispatch.
class Fleeting : public QORModifyGeometry {
public:
    using QORModifyGeometry::QORModifyGeometry;
    QORModelNotification* Clone() const override { return nullptr; }
};

TEST_F(Commit, BatchDrawsOnceAndSkipsItsNullMembers) {
    QORModifyGeometry first(&nut);
    QORModifyGeometry second(&bolt);
    Fleeting fleeting(&bolt);
    root.Send(QORSOVisuEvents({&first, nullptr, &fleeting, &second}));
    // Both parts were built once when the view was attached, and `first` and `second` rebuild one
    // each: 2 + 2 = 4. A build for `fleeting`, which has no clone, would make it 5.
    EXPECT_EQ(nut.builds + bolt.builds, 4);
    EXPECT_EQ(view.drawRequests, 1);
}

TEST_F(Commit, WhatCannotBeShownDrawsNothing) {
    QORBaseUnknown stranger;
    // The leaf is in the model but under no shown node, and `stranger` is in no tree at all, so
    // the sends that name them find no rep to change.
    ModelNode& leaf = model.Body("leaf", [] { return NewBox(kGreen); }, {});
    root.Send(QORNotification());
    root.Send(QORActivateCellNotif(&root));
    root.Send(QORCreate(&nut, &stranger));
    root.Send(QORCreate(&stranger, &root));
    root.Send(QORDelete(&leaf));
    root.Send(QORModifyGeometry(&stranger));
    root.Send(QORModifyMatrix(&leaf, QOR4x4Matrix()));
    root.Send(QORModifyMatrix(nullptr, QOR4x4Matrix()));
    EXPECT_EQ(view.drawRequests, 0);
    EXPECT_EQ(root.Rep()->GetChildren()->Size(), 2);
}

TEST_F(Commit, CreationMayGoFirst) {
    ModelNode& pin = model.Part("pin", kGreen);
    root.Send(QORCreate(&pin, &root, QORVisCreateFirst));
    EXPECT_THAT(root.Rep()->GetChildren()->Items(), testing::ElementsAre(pin.Rep(), nut.Rep(), arm.Rep()));
}

TEST_F(Commit, SortedCreationStopsBehindTheNearestLeaf) {
    // The variable is read once, so this runs in a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process starts with a copy of this environment, so the variable has to be set
    // before EXPECT_EXIT.
    const ScopedEnv sorted("QORSortRep", "1");
    const auto placeOfNewcomer = [this] {
        nut.Add(model.Part("washer", kGreen));
        ModelNode& pin = model.Part("pin", kGreen);
        nut.Send(QORCreate(&pin, &nut, QORVisCreateFirst));
        return nut.Rep()->GetChildren()->IndexOf(pin.Rep());
    };
    // Place 1 gives exit code 10 + 1 = 11. The offset keeps places 0 and 1 apart from the ordinary
    // exit codes 0 and 1.
    EXPECT_EXIT(std::_Exit(10 + placeOfNewcomer()), testing::ExitedWithCode(11), "");
}

TEST_F(Commit, ByHandReachesTheCellsOfOneViewpointOrOfAll) {
    QOR2DViewpoint plan;
    QORModifyGeometry wholeModel(nullptr);
    // There is no cell for `plan` yet, so the commit reaches nothing and reports failure.
    EXPECT_EQ(Manager().Commit(&wholeModel, &plan), E_FAIL);
    Manager().AttachTo(rootPath.Get(), &plan, Visu2D());

    EXPECT_EQ(Manager().Commit(&wholeModel, &plan), S_OK);
    // Attaching the view and the plan built the root twice, and the commit for the plan alone adds
    // one build: 3. The commit for all viewpoints below adds one for each of the two cells: 5.
    EXPECT_EQ(root.builds, 3);
    EXPECT_EQ(view.drawRequests, 0);
    EXPECT_EQ(Manager().Commit(&wholeModel, nullptr), S_OK);
    EXPECT_EQ(root.builds, 5);

    nut.MoveTo({1, 2, 0});
    EXPECT_EQ(*static_cast<QOR2DBagRep*>(nut.Rep2D())->GetMatrix(),
              QOR3x3Matrix({1, 0}, {0, 1}, QORMathPoint2Df(1, 2)));
}

TEST_F(Commit, EmbeddedCellRedrawsTheViewpointsThatBorrowItsRep) {
    View host;
    ModelNode& frame = model.Group("frame");
    ModelNode& pin = model.Part("pin", kGreen);
    host.Attach(frame);
    Manager().AttachTo(PathOf({&pin}).Get(), view.Camera(), Visu3D(), nullptr, 0, 0, 0, 0, /*embedded=*/1);
    // The frame's rep borrows the pin's rep by hand; in the model the pin is no child of the
    // frame. The host's redraw therefore has to be found by way of the reps.
    frame.Rep()->AddChild(pin.Rep());

    host.drawRequests = 0;
    nut.MoveTo({-6, 0, 0});
    EXPECT_EQ(host.drawRequests, 0);
    pin.MoveTo({1, 0, 0});
    EXPECT_EQ(host.drawRequests, 1);
}

TEST_F(Commit, HandlerMaySendAgainAndPick) {
    View other;
    other.Attach(nut);
    TouchBoltAnd([&] {
        nut.Touch();
        EXPECT_EQ(other.PathAt(kNutPlace), "nut");
    });
    EXPECT_TRUE(view.Shows(kGreen, kBoltPlace));
    EXPECT_EQ(view.PathAt(kNutPlace), "root/nut");
}

TEST_F(Commit, RepThatIsRebuiltWhileItIsBuiltExistsOnce) {
    // The arm is rebuilt while the bolt below it is still being built, yet the bolt's rep may end
    // up under it only once.
    TouchBoltAnd([&] { arm.Touch(); });
    EXPECT_THAT(arm.Rep()->GetChildren()->Items(), testing::ElementsAre(bolt.Rep()));
    EXPECT_EQ(view.PathAt(kBoltPlace), "root/arm/bolt");
}

TEST_F(Commit, RelativeMoveIsAppliedOnceThoughAListenerSendsBetweenTwoCells) {
    QOREventSubscriber listener;
    listener.AddCallback(Query<QORIModelEvents>(root)->GetDispatcher(), QORNotificationDispatcher::GetConnexion(),
                         [&](QORNotification* notification) {
                             if (QORKindCast<QORModifyMatrix>(notification))
                                 nut.Touch();
                         });
    View other;
    other.Attach(root);
    bolt.Send(QORModifyMatrix(&bolt, QOR4x4Matrix::Translation({2, 0, 0}), /*relative=*/1));
    // Both cells show the same rep, so the move may be applied for one of them alone: 3 + 2 = 5 in
    // x, where applying it twice would give 7. The arm adds the 2 in y.
    EXPECT_EQ(other.PathAt({5, 2, 0}), "root/arm/bolt");
}

TEST_F(Commit, MoveNumbersTheNotificationsAfterItAsThoughTheQueueHadCopiedIt) {
    QORModifyMatrix move(&bolt, QOR4x4Matrix::Translation({2, 0, 0}));
    const int sent = move.GetId();
    bolt.Send(std::move(move));
    EXPECT_EQ(view.PathAt({2, 2, 0}), "root/arm/bolt");
    // One number is used up between the move and this notification, hence + 2 and not + 1.
    EXPECT_EQ(QORModelNotification().GetId(), sent + 2);
}

TEST_F(Commit, CellMayDieInItsHandler) {
    View other;
    other.Attach(root);
    TouchBoltAnd([&] { Manager().DetachFrom(view.Camera()); });
    EXPECT_EQ(view.PathAt(kBoltPlace), "nothing");
    EXPECT_TRUE(other.Shows(kGreen, kBoltPlace));

    TouchBoltAnd([&] { Manager().DetachFrom(other.Camera()); });
    // With the last cell gone, no pointer to it may remain as the current cell.
    EXPECT_EQ(Letter().GetCurrentCell(), nullptr);
    EXPECT_EQ(CellCount(), 0);
}

TEST_F(Commit, ViewerThatWaitsForItsRedrawMayDieInALaterHandler) {
    auto doomed = std::make_unique<View>();
    doomed->Attach(nut);
    QORModifyGeometry first(&nut);
    QORModifyGeometry second(&nut);
    nut.shape3D = [&] {
        if (nut.builds == 5)
            doomed.reset();
        return NewBox(kGreen);
    };
    nut.Send(QORSOVisuEvents({&first, &second}));
    // Proves that the fifth build was reached; otherwise the test would pass with nothing
    // destroyed.
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(view.Shows(kGreen, kNutPlace));
}

TEST_F(Commit, FatherRepMayDieWhileItsChildIsRebuilt) {
    TouchBoltAnd([&] { root.Remove(arm); });
    EXPECT_EQ(view.PathAt(kBoltPlace), "nothing");
}

class SearchAndCommit : public Commit {
protected:
    /// Answers, for each QORShowNotif that the root sends, whether both objects were hidden by then.
    std::vector<bool> HideBoth() {
        std::vector<bool> heard;
        QOREventSubscriber listener;
        listener.AddCallback(Query<QORIModelEvents>(root)->GetDispatcher(), QORNotificationDispatcher::GetConnexion(),
                             [&](QORNotification* notification) {
                                 if (QORKindCast<QORShowNotif>(notification))
                                     heard.push_back(nut.Rep()->IsHidden() && bolt.Rep()->IsHidden());
                             });
        QORModifyShowAttribut hideNut(&nut, QORNoShowAttr);
        QORModifyShowAttribut hideBolt(&bolt, QORNoShowAttr);
        QORSOVisuEvents changes({&hideNut, &hideBolt});
        QORSetOfObject paths;
        paths.AddElement(PathOf({&root, &nut}).Get());
        paths.AddElement(PathOf({&root, &arm, &bolt}).Get());
        // A single change is refused, because the call wants a set of events. It announces nothing
        // either: the lists expected below are filled by the batch alone.
        EXPECT_EQ(Manager().SearchAndCommit(hideNut, paths, view.Camera()), E_FAIL);
        EXPECT_EQ(Manager().SearchAndCommit(changes, paths, view.Camera()), S_OK);
        return heard;
    }
};

TEST_F(SearchAndCommit, InOneViewpointAnnouncesEachChangeAtOnce) {
    // The nut is announced before the bolt is hidden, so the first answer is false.
    EXPECT_THAT(HideBoth(), testing::ElementsAre(false, true));
    EXPECT_FALSE(view.Shows(kRed, kBoltPlace));
}

TEST_F(SearchAndCommit, InSeveralAnnouncesAfterwardsThroughEveryCell) {
    View other;
    other.Attach(root);
    ASSERT_TRUE(other.Shows(kRed, kBoltPlace));
    // Two changes times two cells make four announcements, all sent once both objects are hidden.
    EXPECT_THAT(HideBoth(), testing::ElementsAre(true, true, true, true));
    EXPECT_FALSE(other.Shows(kRed, kBoltPlace));
}

}  // namespace
}  // namespace qor::test
