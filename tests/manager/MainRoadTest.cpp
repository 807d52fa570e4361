/*
 * Takes a model through creation, rebuilding, repainting, moving, deletion and detachment, and
 * checks each step by the colour drawn and by the path picked. The root is attached to two viewers
 * first, so that a change sent once from a node has to reach both. The build counters tell a
 * change made in place from one that needed a new rep.
 */
#include "qor/contract/QORModifyMatrix.h"
#include "qor/manager/QORSOVisuEvents.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/manager/ManagerFixture.h"

namespace qor::test {
namespace {

/// Two viewers share the model, and both have drawn it.
class MainRoad : public ManagerFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(view.Attach(root), S_OK);
        ASSERT_EQ(other.Attach(root), S_OK);
        ExpectInBoth(kBoltPlace, kRed, "root/arm/bolt");
    }

    void ExpectInBoth(const QORMathPointf& point, QORRgba colour, const std::string& path) {
        for (View* each : {&view, &other}) {
            EXPECT_TRUE(each->Shows(colour, point));
            EXPECT_EQ(each->PathAt(point), path);
        }
    }

    void ExpectGoneFromBoth(const QORMathPointf& point, QORRgba colour) {
        for (View* each : {&view, &other}) {
            EXPECT_FALSE(each->Shows(colour, point));
            EXPECT_EQ(each->PathAt(point), "nothing");
        }
    }

    View other;
};

TEST_F(MainRoad, CreatedObjectAppears) {
    arm.Add(model.Part("pin", kGreen, {6, 0, 0}));
    ExpectInBoth({6, 2, 0}, kGreen, "root/arm/pin");
    // One build serves both viewers, and a new child does not cause its father to be rebuilt.
    EXPECT_EQ(arm.builds, 1);
}

TEST_F(MainRoad, ModifiedObjectIsRebuiltWhereItHung) {
    bolt.shape3D = [] { return NewBox(kGreen, 3); };
    bolt.Touch();
    ExpectInBoth({4, 3, 0}, kGreen, "root/arm/bolt");
    EXPECT_EQ(arm.builds, 1);
}

TEST_F(MainRoad, ColourAndShowChangeInPlace) {
    bolt.Paint(kGreen);
    ExpectInBoth(kBoltPlace, kGreen, "root/arm/bolt");
    bolt.Show(false);
    ExpectGoneFromBoth(kBoltPlace, kGreen);

    // Only the show attribute is set here, so the green painted earlier has to survive.
    QORVisPropertiesValues shown;
    shown.SetShow(QORShowAttr);
    bolt.Set(shown);
    ExpectInBoth(kBoltPlace, kGreen, "root/arm/bolt");
    EXPECT_EQ(bolt.builds, 1);
}

TEST_F(MainRoad, MovedObjectTakesItsChildrenAlong) {
    arm.MoveTo({1, -3, 0});
    ExpectGoneFromBoth(kBoltPlace, kRed);
    ExpectInBoth({4, -3, 0}, kRed, "root/arm/bolt");
    EXPECT_EQ(arm.builds + bolt.builds, 2);
}

TEST_F(MainRoad, RelativeMoveComesAfterThePresentMatrixOncePerSending) {
    // The turn takes x to y and y to -x, and it is applied to the place the nut already has: (-4,
    // 0) goes to (0, -4), then to (4, 0), then to (0, 4). Two viewers must not make it turn twice
    // per sending.
    QORModifyMatrix quarterTurn(&nut, QOR4x4Matrix({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, QORMathVectorf(0, 0, 0)), 1);
    nut.Send(std::move(quarterTurn));
    ExpectInBoth({0, -4, 0}, kBlue, "root/nut");
    nut.Send(std::move(quarterTurn));
    ExpectInBoth({4, 0, 0}, kBlue, "root/nut");

    QORModifyMatrix step(&bolt, QOR4x4Matrix::Translation({2, 0, 0}), 1);
    root.Send(QORSOVisuEvents({&quarterTurn, &step}));
    ExpectInBoth({0, 4, 0}, kBlue, "root/nut");
    // The step adds 2 to the bolt's own x of 3, and the arm still contributes y = 2.
    ExpectInBoth({5, 2, 0}, kRed, "root/arm/bolt");
}

TEST_F(MainRoad, DeletedObjectVanishesAndItsChildrenForgetTheirReps) {
    root.Remove(arm);
    ExpectGoneFromBoth(kBoltPlace, kRed);
    ExpectInBoth(kNutPlace, kBlue, "root/nut");
    EXPECT_EQ(bolt.Rep(), nullptr);
}

TEST_F(MainRoad, LastDetachmentLeavesNothingBehind) {
    // A weak reference, so that the test itself does not keep the rep alive.
    const QORWeak<QORRep> boltRep = bolt.Rep();
    ASSERT_EQ(Manager().DetachFrom(view.Camera()), S_OK);
    EXPECT_FALSE(view.Shows(kRed, kBoltPlace));
    // The remaining viewer must still follow the model, and with the rep it has, without a second
    // build.
    bolt.MoveTo({5, 0, 0});
    EXPECT_TRUE(other.Shows(kRed, {5, 2, 0}));
    EXPECT_EQ(bolt.builds, 1);

    const unsigned references = root.GetRefCount();
    ASSERT_EQ(Manager().DetachFrom(rootPath.Get(), other.Camera()), S_OK);
    ExpectGoneFromBoth({5, 2, 0}, kRed);
    EXPECT_FALSE(boltRep);
    EXPECT_EQ(root.GetRefCount(), references - 2) << "the cell's own, and that of its path";
    EXPECT_EQ(CellCount(), 0);
    EXPECT_EQ(Letter().GetCurrentCell(), nullptr);
}

}  // namespace
}  // namespace qor::test
