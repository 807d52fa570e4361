/*
 * Puts manipulators on whole objects or on single paths and finds out by a real pick which one a
 * viewer elects at a point. The bolt hangs under both the arm and the root, which lets a test tell
 * one instance from the other. Further tests rebuild or delete the objects, open transactions, or
 * drop the last reference to a manipulator at an awkward moment, and then pick again.
 */
#include <memory>

#include "qor/contract/QORIManipulable.h"
#include "qor/contract/QORManipulatorChanges.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/input/QORManipulator.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPicking.h"
#include "qor/manager/QORHSO.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/manager/ManagerFixture.h"

namespace qor::test {
namespace {

/// The bolt shows a second time, at (3, 0), right under the root.
class ManipulatorEvents : public ManagerFixture {
protected:
    static constexpr QORMathPointf kSecondBoltPlace{3, 0, 0};

    void SetUp() override {
        root.Add(bolt);
        ASSERT_EQ(view.Attach(root), S_OK);
    }

    // Returns null when no manipulator answers at the point. The path that was chosen is dropped.
    static QORManipulator* ElectedAt(View& where, const QORMathPointf& point) {
        QORPickPathList picks;
        where.Pick(QORPickAll, where.PixelOf(point).x, where.PixelOf(point).y, 1, 1, picks);
        QORPickPath chosen;
        return where.ChooseManipulator(picks, chosen);
    }

    void PutOnPath(QORManipulator* manipulator) {
        Query<QORIManipulable>(bolt)->AddManipulatorOnPath(manipulator, *boltPath, IID_QORI3DGeoVisu);
    }
    void TakeOffPath(QORManipulator* manipulator) {
        Query<QORIManipulable>(bolt)->RemoveManipulatorOnPath(manipulator, *boltPath, IID_QORI3DGeoVisu);
    }

    // The instance at (3, 2); the path root/bolt, at (3, 0), must stay unaffected.
    QORRef<QORPathElement> boltPath = PathOf({&root, &arm, &bolt});
    QORRef<QORManipulator> grip = QORMake<QORManipulator>(nullptr, "Grip");
};

TEST_F(ManipulatorEvents, OnAnObjectOutlivesRebuildAndDeletion) {
    // An addition that names an unknown interface must have no effect.
    nut.Send(QORAddManipulator(&nut, grip.Get(), "no interface"));
    EXPECT_EQ(ElectedAt(view, kNutPlace), nullptr);
    Query<QORIManipulable>(nut)->AddManipulator(grip.Get(), IID_QORI3DGeoVisu);
    // Rebuilding, then deleting and adding again, replaces the nut's rep each time, so the
    // manipulator has to be remembered for the object.
    nut.Touch();
    root.Remove(nut);
    root.Add(nut);
    EXPECT_EQ(ElectedAt(view, kNutPlace), grip.Get());

    Query<QORIManipulable>(nut)->RemoveManipulator(grip.Get(), IID_QORI3DGeoVisu);
    EXPECT_EQ(ElectedAt(view, kNutPlace), nullptr);
}

TEST_F(ManipulatorEvents, OneThatDiesWhileItsObjectsAreDeletedIsForgotten) {
    for (ModelNode* node : {&nut, &arm}) {
        Query<QORIManipulable>(node)->AddManipulator(grip.Get(), IID_QORI3DGeoVisu);
        root.Remove(*node);
    }
    // Both objects are out of the model when the manipulator dies, and adding them again must not
    // bring it back.
    grip.Reset();
    root.Add(nut);
    root.Add(arm);
    EXPECT_EQ(ElectedAt(view, kBoltPlace), nullptr);
}

TEST_F(ManipulatorEvents, OnAPathServesOneInstanceAndIsAddedOnce) {
    const auto second = QORMake<QORManipulator>(nullptr, "Second");
    PutOnPath(grip.Get());
    EXPECT_EQ(ElectedAt(view, kBoltPlace), grip.Get());
    EXPECT_EQ(ElectedAt(view, kSecondBoltPlace), nullptr);

    PutOnPath(second.Get());
    // Added twice and removed once, it must be gone, which leaves the first manipulator elected.
    PutOnPath(second.Get());
    TakeOffPath(second.Get());
    EXPECT_EQ(ElectedAt(view, kBoltPlace), grip.Get());
    TakeOffPath(grip.Get());
    EXPECT_EQ(ElectedAt(view, kBoltPlace), nullptr);
}

TEST_F(ManipulatorEvents, OnAPathComesBackInEveryViewerAfterATransaction) {
    auto other = std::make_unique<View>();
    other->Attach(root);
    PutOnPath(grip.Get());

    arm.Send(QORBeginTransactionOn(&arm));
    // An open transaction withdraws the manipulator from the viewers; its end has to put it on the
    // new rep in each of them.
    EXPECT_EQ(ElectedAt(*other, kBoltPlace), nullptr);
    arm.Touch();
    arm.Send(QOREndTransactionOn(&arm));
    arm.Send(QORModifyWithHighlight(&arm));
    EXPECT_EQ(ElectedAt(view, kBoltPlace), grip.Get());
    EXPECT_EQ(ElectedAt(*other, kBoltPlace), grip.Get());

    other.reset();
    arm.Touch();
    EXPECT_EQ(ElectedAt(view, kBoltPlace), nullptr) << "outside a transaction it goes with the rep";
}

TEST_F(ManipulatorEvents, OneThatDiesOnItsPathOrInATransactionIsForgotten) {
    // The only reference is a temporary that dies at the end of this statement, while the
    // manipulator is still on the path.
    PutOnPath(QORMake<QORManipulator>(nullptr, "Brief").Get());
    PutOnPath(grip.Get());
    arm.Send(QORBeginTransactionOn(&arm));
    // Dies while the transaction has it withdrawn, so the end finds nothing to put back.
    grip.Reset();
    arm.Send(QOREndTransactionOn(&arm));
    EXPECT_EQ(ElectedAt(view, kBoltPlace), nullptr);
}

TEST_F(ManipulatorEvents, OneThatDiesInsideItsHandlerIsForgotten) {
    View other;
    other.Attach(root);
    // Without a rep for the bolt, handling the addition has to build one, and that runs the
    // function below, which destroys the very manipulator being added.
    Manager().DestroyRep(*bolt.Rep(), rootPath.Get(), view.Camera(), Visu3D());
    bolt.shape3D = [this] {
        grip.Reset();
        return NewBox(kRed);
    };
    PutOnPath(grip.Get());
    EXPECT_FALSE(grip);
}

TEST_F(ManipulatorEvents, TransactionWithdrawsTheHighlightAndPutsItOnTheNewRep) {
    QORHSO highlighted;
    ASSERT_EQ(Manager().AttachHSOTo(&highlighted, view.Camera()), S_OK);
    highlighted.AddElement(boltPath.Get());
    const QORRgba lit = view.ColourAt(kBoltPlace);
    ASSERT_FALSE(IsShadeOf(lit, kRed));

    bolt.Send(QORBeginTransactionOn(&bolt));
    EXPECT_TRUE(view.Shows(kRed, kBoltPlace));
    bolt.shape3D = [] { return NewBox(kRed, 1.8f); };
    // A modification inside the transaction must not bring the highlight back before the end.
    bolt.Send(QORModifyWithHighlight(&bolt));
    EXPECT_TRUE(view.Shows(kRed, kBoltPlace));
    bolt.Send(QOREndTransactionOn(&bolt));
    // This point is 0.7 away from the bolt's centre and is checked against the enlarged box, so
    // the highlight must have the new shape.
    EXPECT_EQ(view.ColourAt({3.7f, 2, 0}), lit);
    EXPECT_TRUE(view.Shows(kRed, kSecondBoltPlace));
    highlighted.Empty();
}

}  // namespace
}  // namespace qor::test
