/*
 * Attaches models and ready-made reps to viewpoints through the manager, then detaches,
 * disconnects or destroys them. Attaching a path makes a cell, which ties the path to a viewpoint
 * for a list of interfaces. The tests judge by return codes, cell counts, what a view shows or
 * picks, and how often a model was built. Order matters within a test, since later checks build on
 * the cells and counts that earlier calls left.
 */
#include <memory>
#include <vector>

#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORModifications.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/system/QORNotificationDispatcher.h"
#include "qor/viewers/QORSelector.h"
#include "tests/manager/ManagerFixture.h"

namespace qor::test {
namespace {

using Attach = ManagerFixture;

TEST_F(Attach, RefusesBadArgumentsAndRepeats) {
    EXPECT_EQ(Manager().AttachTo(rootPath.Get(), nullptr, Visu3D()), E_FAIL);
    EXPECT_EQ(Manager().AttachTo(nullptr, view.Camera(), Visu3D()), E_FAIL);
    EXPECT_EQ(Manager().AttachTo(PathOf({}).Get(), view.Camera(), Visu3D()), E_FAIL);
    EXPECT_EQ(Manager().DetachFrom(view.Camera()), E_FAIL);
    // -1 means that there is no cell at all; a cell answers 0 when disconnected and 1 when
    // connected, as tests further down show.
    EXPECT_EQ(Manager().IsConnectedTo(rootPath.Get(), view.Camera()), -1);

    EXPECT_EQ(view.Attach(root), S_OK);
    EXPECT_EQ(view.Attach(root), E_FAIL);
    EXPECT_EQ(CellCount(), 1);
}

TEST_F(Attach, TakesTheFirstInterfaceThatAnswersAndKeepsACellWithoutRep) {
    // Without an interface the call fails but still leaves a connected cell, which the detachment
    // below, with null for any viewpoint, has to remove too.
    EXPECT_EQ(Manager().AttachTo(rootPath.Get(), view.Camera(), {}), E_FAIL);
    EXPECT_EQ(Manager().IsConnectedTo(rootPath.Get(), view.Camera()), 1);

    IID unanswered = IID_QORIVisu;
    // One flipped bit gives an interface that the model does not answer. The list is tried in
    // order, so the 3D entry wins and no 2D rep is made.
    unanswered.Data1 ^= 1;
    EXPECT_EQ(Manager().AttachTo(rootPath.Get(), view.Camera(), {&unanswered, Visu3D()[0], Visu2D()[0]}), S_OK);
    EXPECT_TRUE(root.Rep() && !root.Rep2D());

    EXPECT_EQ(Manager().DetachFrom(rootPath.Get(), nullptr), S_OK);
    EXPECT_EQ(CellCount(), 0);
}

TEST_F(Attach, LocalMatrixPlacesTheRootAsItsFathersDo) {
    root.position = {1, 0, 0};
    const auto path = PathOf({&root, &arm, &bolt});
    // Only the bolt, the end of the path, is attached, so the blue nut must not show. The 1 in x
    // from root's position is part of the place where the red bolt is expected.
    ASSERT_EQ(Manager().AttachTo(path.Get(), view.Camera(), Visu3D(), nullptr, 0, /*localMatrix=*/1), S_OK);
    EXPECT_TRUE(view.Shows(kRed, {4, 2, 0}));
    EXPECT_FALSE(view.Shows(kBlue, {-3, 0, 0}));

    QORModifyGeometry aboveTheRoot(&arm);
    Manager().Commit(&aboveTheRoot, view.Camera());
    EXPECT_EQ(bolt.builds, 2);
    EXPECT_EQ(arm.builds, 1);
}

TEST_F(Attach, ReadyMadeRepStaysItsMakers) {
    QORRep* box = NewBox(kGreen);
    const QORWeak<QORRep> alive = box;
    const QORVisManagerCellState state = Letter().GetCurrentState();
    ASSERT_EQ(Manager().AttachTo(box, view.Camera()), S_OK);
    EXPECT_EQ(Letter().GetCurrentState(), state);
    EXPECT_TRUE(view.Shows(kGreen, {0, 0, 0}));
    // Unlike a path, the same rep may be attached to a viewpoint twice. One detachment ends both,
    // and the box lives on: the test itself has to destroy it.
    ASSERT_EQ(Manager().AttachTo(box, view.Camera(), nullptr, /*furtive=*/1), S_OK);

    EXPECT_EQ(Manager().DetachFrom(view.Camera()), S_OK);
    EXPECT_FALSE(view.Shows(kGreen, {0, 0, 0}));
    ASSERT_TRUE(alive);
    box->Destroy();
}

TEST_F(Attach, SelectorIsReplacedUnderTheSameFatherAndEndsWithTheCell) {
    QORCommand father;
    view.Attach(root, &father);
    QORRep* bag = Letter().GetGraphicModel(rootPath.Get(), view.Camera(), nullptr);
    // The references keep both selectors in memory, so that IsDestroyed can still be asked after
    // the manager has destroyed them.
    const QORRef first(bag->GetManipulator());
    ASSERT_TRUE(QORKindCast<QORSelector>(first.Get()));

    const QORRef second(new QORSelector(nullptr, "Mine", nullptr));
    ASSERT_EQ(Manager().SetSelector(second.Get(), rootPath.Get(), view.Camera(), Visu3D()), S_OK);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(bag->GetManipulator(), second.Get());
    EXPECT_EQ(second->GetFather(), &father);

    Manager().DetachFrom(view.Camera());
    EXPECT_TRUE(second->IsDestroyed());
}

TEST_F(Attach, DisconnectedCellMissesChangesAndStillUnsubscribes) {
    view.Attach(root);
    ASSERT_EQ(Manager().DisconnectFrom(rootPath.Get(), view.Camera()), S_OK);
    // Moves while the cell is not listening, and reconnecting does not catch up: the nut still
    // shows at its old place, while the bolt's later move comes through.
    nut.MoveTo({-7, 0, 0});
    ASSERT_EQ(Manager().ReconnectTo(view.Camera()), S_OK);
    bolt.MoveTo({5, 0, 0});
    EXPECT_TRUE(view.Shows(kBlue, kNutPlace));
    EXPECT_TRUE(view.Shows(kRed, {5, 2, 0}));

    ASSERT_EQ(Manager().DisconnectVisuFrom(view.Camera()), S_OK);
    EXPECT_FALSE(view.Shows(kBlue, kNutPlace));
    ASSERT_EQ(Manager().ReconnectVisuTo(rootPath.Get(), view.Camera(), Visu3D()), S_OK);
    EXPECT_TRUE(view.Shows(kBlue, kNutPlace));

    // Detaching a cell that is already disconnected must still take it off the dispatcher and
    // leave a single reference to that.
    Manager().DisconnectFrom(view.Camera());
    Manager().DetachFrom(view.Camera());
    const QORNotificationDispatcher* dispatcher = Query<QORIModelEvents>(root)->GetDispatcher();
    EXPECT_FALSE(dispatcher->HasSubscribers(QORNotificationDispatcher::GetConnexion()));
    EXPECT_EQ(dispatcher->GetRefCount(), 1u);
}

TEST_F(Attach, ShowModeAndConnectionConcernEveryCellNamedAndNoOther) {
    View other;
    const list<IID> both{Visu3D()[0], Visu2D()[0]};
    view.Attach(root);
    other.Attach(root);
    Manager().AttachTo(rootPath.Get(), view.Camera(), both);

    EXPECT_EQ(Manager().SetShowMode(view.Camera(), QORNoShow), S_OK);
    EXPECT_EQ(Manager().DisconnectFrom(rootPath.Get(), view.Camera()), S_OK);
    // Removes just the cell made with both interfaces, so the next two answers come from the first
    // cell and prove that the calls above reached it as well.
    Manager().DetachFrom(rootPath.Get(), view.Camera(), both);
    EXPECT_EQ(Manager().GiveShowMode(view.Camera()), QORNoShow);
    EXPECT_EQ(Manager().IsConnectedTo(rootPath.Get(), view.Camera()), 0);
    EXPECT_EQ(Manager().GiveShowMode(other.Camera()), QORShow);
    EXPECT_EQ(Manager().IsConnectedTo(rootPath.Get(), other.Camera()), 1);
}

TEST_F(Attach, DuplicateSharesTheRepsAndDoesNotListen) {
    View copy;
    EXPECT_EQ(Manager().DuplicateViewpoint(view.Camera(), copy.Camera()), E_FAIL);
    view.Attach(nut);
    view.Attach(arm);
    ASSERT_EQ(Manager().DuplicateViewpoint(view.Camera(), copy.Camera()), S_OK);
    EXPECT_EQ(copy.PathAt(kNutPlace), "nut");
    EXPECT_EQ(copy.PathAt(kBoltPlace), "arm/bolt");

    // Zeroed so that only the touch counts. The bolt is built once more, for the view alone, and
    // the copy can still pick it through the shared rep.
    copy.drawRequests = 0;
    bolt.Touch();
    EXPECT_EQ(bolt.builds, 2);
    EXPECT_EQ(copy.drawRequests, 0);
    EXPECT_EQ(copy.PathAt(kBoltPlace), "arm/bolt");
}

/// The viewpoint of the current cell, or null without one.
const QORViewpoint* CurrentViewpoint() {
    const QORCellTableVisManager* cell = l_QORVisManager::GetLetterVisManager()->GetCurrentCell();
    return cell ? cell->GetViewpoint() : nullptr;
}

TEST_F(Attach, AModelBuildsForTheCellBeingAttachedAndFindsTheFormerCellCurrentAfter) {
    view.Attach(root);
    ASSERT_EQ(view.PathAt(kNutPlace), "root/nut");  // The pick leaves the root's cell current.
    const QORCellTableVisManager* before = Letter().GetCurrentCell();
    ASSERT_NE(before, nullptr);

    View other;
    QOR2DViewpoint plan;
    std::vector<const QORViewpoint*> builtFor;
    ModelNode& probe = model.Make("probe");
    // Yields no shape, but records whose cell is current at each build: exactly one entry for each
    // attachment, in their order.
    const auto noteTheCurrentCell = [&] {
        builtFor.push_back(CurrentViewpoint());
        return nullptr;
    };
    probe.shape3D = noteTheCurrentCell;
    probe.shape2D = noteTheCurrentCell;
    const auto probePath = PathOf({&probe});
    ASSERT_EQ(other.Attach(probe), S_OK);
    ASSERT_EQ(Manager().AttachTo(probePath.Get(), &plan, Visu2D(), nullptr, 0, /*localMatrix=*/1), S_OK);
    EXPECT_THAT(builtFor, testing::ElementsAre(other.Camera(), &plan));
    EXPECT_EQ(Letter().GetCurrentCell(), before);

    // The rep dies while the cell of its path is current, and the models below forget it on that cell's behalf.
    EXPECT_EQ(Manager().DestroyRep(*probe.Rep(), probePath.Get(), other.Camera(), Visu3D()), S_OK);
    EXPECT_EQ(probe.Rep(), nullptr);
    EXPECT_EQ(Letter().GetCurrentCell(), before);
    Manager().DetachFrom(&plan);
}

TEST_F(Attach, ViewpointWithoutViewerFollowsTheModelAndDetachesAsItDies) {
    auto plan = std::make_unique<QOR2DViewpoint>();
    ASSERT_EQ(Manager().AttachTo(rootPath.Get(), plan.get(), Visu2D()), S_OK);
    bolt.Touch();
    bolt.Show(false);
    root.Remove(nut);
    // One build comes from the attachment and one from the touch; hiding does not build. With the
    // nut removed, the arm is root's one child.
    EXPECT_EQ(bolt.builds, 2);
    EXPECT_EQ(root.Rep2D()->GetChildren()->Size(), 1);

    // No detachment is called: the viewpoint's end alone removes the cell and makes the root
    // forget its 2D rep.
    plan.reset();
    EXPECT_EQ(CellCount(), 0);
    EXPECT_EQ(root.Rep2D(), nullptr);
}

TEST_F(Attach, DestroyRepMakesTheModelsBelowForget) {
    view.Attach(root);
    // The cell was made for 3D, so naming 2D has to fail and leave the rep alive for the next
    // call.
    EXPECT_EQ(Manager().DestroyRep(*arm.Rep(), rootPath.Get(), view.Camera(), Visu2D()), E_FAIL);
    EXPECT_EQ(Manager().DestroyRep(*arm.Rep(), rootPath.Get(), view.Camera(), Visu3D()), S_OK);
    EXPECT_EQ(bolt.Rep(), nullptr);

    // With no cell current the manager cannot ask the model, which must not keep the dead rep for all that.
    nut.Rep()->Destroy();
    EXPECT_EQ(nut.Rep(), nullptr);
}

}  // namespace
}  // namespace qor::test
