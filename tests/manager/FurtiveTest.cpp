/*
 * Covers furtive cells, whose content is drawn apart from the normal scene and cannot be picked.
 * One way to get them is to attach a path as furtive. The other is to send a draw mode for an
 * object that is already shown and then commit: its rep leaves its fathers, is displayed by cells
 * of its own, and returns when the standard mode is committed. The tests follow the number of
 * cells and displays, the connection of the lending cell and the draws requested along the way.
 */
#include <utility>
#include <vector>

#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "tests/manager/ManagerFixture.h"

namespace qor::test {
namespace {

class Furtive : public ManagerFixture {
protected:
    void AttachFurtively(ModelNode& node) {
        ASSERT_EQ(Manager().AttachTo(PathOf({&node}).Get(), view.Camera(), Visu3D(), nullptr, /*furtive=*/1), S_OK);
    }
    int Displays() const { return view.Camera()->GetFurtiveRepList().Size(); }

    /// Each call builds its notification at the same address.
    static void SetDrawMode(ModelNode& node, QORVisDrawMode mode) { node.Send(QORModifyDrawMode(&node, mode)); }
    // The draw mode takes effect at the commit, so notifications sent between the two steps meet
    // an object that has not changed its place yet.
    static void CommitDrawMode(ModelNode& node, QORVisDrawMode mode) {
        SetDrawMode(node, mode);
        Manager().Commit();
    }
};

TEST_F(Furtive, CellsFollowTheirModelsWithoutFullRedrawsOrPicks) {
    view.drawRequests = 0;
    AttachFurtively(nut);
    AttachFurtively(arm);
    EXPECT_TRUE(view.Shows(kRed, kBoltPlace));
    EXPECT_EQ(view.PathAt(kBoltPlace), "nothing");

    bolt.MoveTo({5, 0, 0});
    nut.Touch();
    EXPECT_TRUE(view.Shows(kRed, {5, 2, 0}));
    arm.Remove(bolt);
    EXPECT_FALSE(view.Shows(kRed, {5, 2, 0}));
    EXPECT_TRUE(view.Shows(kBlue, kNutPlace)) << "a deletion takes every display away for a moment";
    EXPECT_EQ(Displays(), 2);
    EXPECT_EQ(view.drawRequests, 0);

    Manager().DetachFrom(view.Camera());
    EXPECT_EQ(Displays(), 0);
}

TEST_F(Furtive, ACellWhoseRootHasLostItsRepKeepsNoDisplay) {
    AttachFurtively(nut);
    AttachFurtively(arm);
    arm.Send(QORDelete(&arm));
    EXPECT_EQ(Displays(), 1);
    EXPECT_FALSE(view.Shows(kRed, kBoltPlace));
    EXPECT_TRUE(view.Shows(kBlue, kNutPlace));
}

TEST_F(Furtive, FlatCellIsWhite) {
    QOR2DViewpoint plan;
    ASSERT_EQ(Manager().AttachTo(rootPath.Get(), &plan, Visu2D(), nullptr, /*furtive=*/1), S_OK);
    ASSERT_EQ(plan.GetFurtiveRepList().Size(), 1);
    const QORRep* bag = Letter().GetGraphicModel(rootPath.Get(), &plan, nullptr);
    EXPECT_EQ(bag->GetGraphicAttributeSet().GetColorRGBA(), 0xFFFFFFFF);
    // With Color inheritance the white of the bag applies to what it holds.
    EXPECT_EQ(bag->GetInheritanceMode(), QORInheritance::Color);
}

TEST_F(Furtive, DrawModeLendsEachInstanceToACellOfItsOwn) {
    // The bolt now hangs under both arm and root, so lending it takes two cells: one shows it at y
    // = 2, the other at y = 0.
    root.Add(bolt);
    view.Attach(root);
    SetDrawMode(bolt, QORVisDrawFurtive);
    EXPECT_EQ(CellCount(), 1) << "it waits for a commit";
    Manager().Commit();
    EXPECT_EQ(Displays(), 2);
    // The lending cell is disconnected until the object is given back.
    EXPECT_EQ(Manager().IsConnectedTo(rootPath.Get(), view.Camera()), 0);

    bolt.MoveTo({6, 0, 0});
    EXPECT_TRUE(view.Shows(kRed, {6, 2, 0}));
    EXPECT_TRUE(view.Shows(kRed, {6, 0, 0}));
    EXPECT_EQ(view.PathAt({6, 2, 0}), "nothing");

    CommitDrawMode(bolt, QORVisDrawStandard);
    EXPECT_EQ(CellCount(), 1);
    EXPECT_EQ(Manager().IsConnectedTo(rootPath.Get(), view.Camera()), 1);
    EXPECT_EQ(view.PathAt({6, 2, 0}), "root/arm/bolt");
    EXPECT_EQ(view.PathAt({6, 0, 0}), "root/bolt");
    // The rep was lent, moved and given back without being built again.
    EXPECT_EQ(bolt.builds, 1);
}

TEST_F(Furtive, TheViewerIsDrawnAsSoonAsTheObjectHasLeftItsFathers) {
    view.Attach(root);
    std::vector<std::pair<int, int>> seen;  // the fathers of the bolt's rep, and the furtive displays
    // The pair (0, 0) stands for a draw made when the bolt's rep has no father any more and no
    // furtive display exists yet.
    view.onDraw = [&] { seen.emplace_back(bolt.Rep()->GetNbParents(), Displays()); };
    CommitDrawMode(bolt, QORVisDrawFurtive);
    // The callback refers to the local `seen`, while the view belongs to the fixture.
    view.onDraw = nullptr;
    EXPECT_THAT(seen, testing::Contains(std::pair(0, 0)));
    EXPECT_EQ(Displays(), 1);
}

TEST_F(Furtive, RootOfACellIsNeverLost) {
    view.Attach(nut);
    CommitDrawMode(nut, QORVisDrawFurtive);
    EXPECT_EQ(view.PathAt(kNutPlace), "nut");

    Manager().AttachTo(PathOf({&root, &arm}).Get(), view.Camera(), Visu3D());
    CommitDrawMode(arm, QORVisDrawFurtive);
    EXPECT_EQ(Displays(), 1);
    CommitDrawMode(arm, QORVisDrawStandard);
    // The path starts at arm, the root of the cell, although the cell was attached through root.
    EXPECT_EQ(view.PathAt(kBoltPlace), "arm/bolt");
}

TEST_F(Furtive, WhatFollowsAWaitingDrawModeIsNotLost) {
    view.Attach(root);
    SetDrawMode(bolt, QORVisDrawFurtive);
    bolt.Send(QORModifyMatrix(&bolt, QOR4x4Matrix::Translation({2, 0, 0}), /*relative=*/1));
    CommitDrawMode(bolt, QORVisDrawStandard);
    // The relative move sent between the two draw modes counts exactly once: 3 + 2 = 5 in x.
    EXPECT_EQ(view.PathAt({5, 2, 0}), "root/arm/bolt");

    // Both modes fall into one commit, after which the nut is in its old place and the root's cell
    // is connected.
    SetDrawMode(nut, QORVisDrawFurtive);
    CommitDrawMode(nut, QORVisDrawStandard);
    EXPECT_EQ(view.PathAt(kNutPlace), "root/nut");
    EXPECT_EQ(Manager().IsConnectedTo(rootPath.Get(), view.Camera()), 1);
}

TEST_F(Furtive, GivingBackRedrawsTheViewpointOfTheLender) {
    view.Attach(root);
    CommitDrawMode(bolt, QORVisDrawFurtive);
    view.drawRequests = 0;
    CommitDrawMode(bolt, QORVisDrawStandard);
    EXPECT_EQ(view.drawRequests, 2)
        << "the furtive cell is detached with a draw, then the lender's viewpoint is redrawn";
    EXPECT_EQ(Letter().GetCurrentCell(), nullptr);
}

TEST_F(Furtive, GivenBackRepReturnsToOtherTreesToo) {
    View other;
    view.Attach(root);
    other.Attach(model.Group("spares", {&nut}));
    CommitDrawMode(nut, QORVisDrawFurtive);
    CommitDrawMode(nut, QORVisDrawStandard);
    // The nut's one rep hung under two fathers in two viewpoints, and both have to get it back.
    EXPECT_EQ(view.PathAt(kNutPlace), "root/nut");
    EXPECT_EQ(other.PathAt(kNutPlace), "spares/nut");
}

TEST_F(Furtive, ObjectMayEndBeforeItIsTakenOrGivenBack) {
    view.Attach(root);
    // The node dies at the end of this statement, before its draw mode is committed; the next
    // commit has to cope with that.
    root.Send(QORModifyDrawMode(QORMake<ModelNode>().Get(), QORVisDrawFurtive));
    root.Add(bolt);
    CommitDrawMode(bolt, QORVisDrawFurtive);
    // Deleting the lent bolt ends both of its cells and connects the lender again.
    bolt.Send(QORDelete(&bolt));
    EXPECT_EQ(CellCount(), 1);
    EXPECT_EQ(Manager().IsConnectedTo(rootPath.Get(), view.Camera()), 1);
}

TEST_F(Furtive, SourceCellMayGoBeforeTheObjectIsGivenBack) {
    view.Attach(root);
    CommitDrawMode(bolt, QORVisDrawFurtive);
    Manager().DetachFrom(rootPath.Get(), view.Camera());
    // The lender is gone, so the rep has no cell to return to, but the furtive cell still has to
    // end.
    CommitDrawMode(bolt, QORVisDrawStandard);
    EXPECT_EQ(CellCount(), 0);
    EXPECT_EQ(Displays(), 0);
}

}  // namespace
}  // namespace qor::test
