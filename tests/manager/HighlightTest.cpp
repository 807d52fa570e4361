/*
 * Fills highlight and preselection sets and checks what the visualisation manager makes of them,
 * by the path names in a viewpoint's bag, by the colour of a drawn pixel and by the set's own
 * contents. The fixture attaches the model and both sets to the stage's camera, so a test can
 * start by selecting; a second viewpoint joins through Show. AddElement and RemoveElement take
 * effect at once, whereas AddElements and RemoveElements gather a batch that the matching End call
 * carries out. Model changes go through the nodes, and the manager has to bring the highlight
 * along.
 */
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/manager/QORMultiSelRepPathCache.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORSceneSettings.h"
#include "tests/manager/SelectionScene.h"
#include "tests/support/Capture.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Highlight : public SelectionScene {
protected:
    // Show asserts fatally, and GoogleTest skips the test body when a constructor has left a fatal
    // failure.
    Highlight() { Show(stage.camera); }

    // The paths are temporaries of the caller, so after the call they live on only through
    // references held by the set.
    void Select(std::initializer_list<QORRef<QORPathElement>> paths) {
        for (const auto& path : paths)
            highlight.AddElements(path.Get());
        highlight.EndAddElements();
    }
    /// Selects what is at those x as a trap does, and says whether the highlight has kept the picks.
    bool Trap(std::initializer_list<float> places) {
        // Owns the picks until the function returns; repPaths is given plain pointers to the same
        // objects, which stay put when the vector grows.
        std::vector<QORRef<QORPickPath>> picks;
        list<QORRepPath> repPaths;
        for (const float x : places) {
            repPaths.Append(picks.emplace_back(QORMake<QORPickPath>(PickAt(x, QORIndicationContext))).Get());
            // Each pick yields one model path in the same order, so places, rep paths and elements
            // correspond one to one.
            const auto path = QORMake<QORPathElement>();
            manager.DecodeGraphic(*picks.back(), *path);
            highlight.AddElements(path.Get());
        }
        // The cache has to be filled before EndAddElements, which is the call that uses it up.
        // Afterwards the camera's entry still exists but is empty.
        auto& cache = *QORMultiSelRepPathCache::Get();
        cache.Add(repPaths, &stage.camera);
        highlight.EndAddElements();
        EXPECT_TRUE(cache.GetIfKey(&stage.camera)->IsEmpty());
        // The vector holds one reference to the last pick, so a count above one means that the
        // highlight holds another.
        return picks.back()->GetRefCount() > 1;
    }
    // Blue is the model's own colour, so a shade of it means that no highlight is drawn at that
    // point.
    bool IsPlain(const QORMathPointf& point) { return IsShadeOf(stage.ColourAt(point), kBlue); }

    l_QORVisManager& letter = *l_QORVisManager::GetLetterVisManager();
};

// The two bolts are one object under two fathers, so only the path can tell which of them is to be
// lit.
TEST_F(Highlight, LightsOneInstanceOfASharedShapeUntilItLeavesTheSet) {
    const auto path = RightBolt();
    highlight.AddElement(path.Get());
    EXPECT_FALSE(IsPlain(kRight));
    EXPECT_TRUE(IsPlain(kLeft));

    // RightBolt makes a new path object on each call. The set must therefore compare paths by
    // content, both to ignore this repeat and to find the member to remove below.
    highlight.AddElement(RightBolt().Get());
    EXPECT_THAT(Lit(), ElementsAre("root/right/bolt"));

    highlight.RemoveElement(RightBolt().Get());
    EXPECT_TRUE(IsPlain(kRight));
    EXPECT_EQ(highlight.GetSize(), 0);
    // Only the local variable still holds the path, so set and viewpoint have both let go of it.
    EXPECT_EQ(path->GetRefCount(), 1u);
}

TEST_F(Highlight, ShowsInEveryViewpointOfTheSetThatIsConnected) {
    QOR2DViewpoint plan;
    Show(plan);
    Select({LeftBolt(), Nut()});
    EXPECT_THAT(ShownIn(plan.GetHighlightBag()), ElementsAre("root/left/bolt", "root/nut"));

    EXPECT_EQ(manager.DisconnectHSOFrom(&plan), S_OK);
    Select({RightBolt()});
    // The viewpoint is reconnected by way of the object attached to it, which is the root; a part
    // further down is refused.
    EXPECT_EQ(manager.ReconnectHSOTo(&nut, &plan), E_FAIL);
    EXPECT_EQ(manager.ReconnectHSOTo(&root, &plan), S_OK);
    highlight.RemoveElements(Nut().Get());
    highlight.RemoveElements(RightBolt().Get());
    // The path root/left is no member itself, and asking for its removal must not take away
    // root/left/bolt, which merely begins with it.
    highlight.RemoveElements(PathOf({&root, &left}).Get());
    highlight.EndRemoveElements();
    EXPECT_THAT(ShownIn(plan.GetHighlightBag()), ElementsAre("root/left/bolt"));
    EXPECT_THAT(Lit(), ElementsAre("root/left/bolt"));

    highlight.Empty();
    EXPECT_THAT(ShownIn(plan.GetHighlightBag()), IsEmpty());
    EXPECT_THAT(Lit(), IsEmpty());
}

// A set can gain members while no viewpoint shows it. Attaching it later has to light those
// members and leave them as removable as any added afterwards.
TEST_F(Highlight, MembersFromBeforeTheAttachmentAreLitAndCanBeRemoved) {
    EXPECT_EQ(manager.DetachHSOFrom(&stage.camera), S_OK);
    Select({LeftBolt(), Nut()});
    EXPECT_THAT(Lit(), IsEmpty());

    // The second attachment finds the set there already.
    manager.AttachHSOTo(&highlight, &stage.camera);
    manager.AttachHSOTo(&highlight, &stage.camera);
    // The nut is a member already and must still be lit once, not twice.
    Select({Nut(), RightBolt()});
    highlight.RemoveElement(LeftBolt().Get());
    EXPECT_THAT(Lit(), ElementsAre("root/nut", "root/right/bolt"));
    EXPECT_THAT(NamesOf(highlight), ElementsAre("root/nut", "root/right/bolt"));
}

// Attaching a second set replaces the first in the viewpoint, and the first does not return when
// the second dies.
TEST_F(Highlight, AnotherSetTakesOverAndADyingSetLeavesTheViewpoint) {
    Select({Nut()});
    {
        QORHSO other;
        manager.AttachHSOTo(&other, &stage.camera);
        other.AddElement(LeftBolt().Get());
        EXPECT_THAT(Lit(), ElementsAre("root/left/bolt"));
        other.Empty();
    }
    // The viewpoint must still accept new objects after the death of its set. The failing
    // detachment then shows that no set is left there.
    EXPECT_EQ(manager.AttachTo(PathOf({&model.Part("late", kRed)}).Get(), &stage.camera, Visu3D()), S_OK);
    EXPECT_EQ(manager.DetachHSOFrom(&stage.camera), E_FAIL);
}

TEST_F(Highlight, FollowsItsPathWhenTheRepIsRebuilt) {
    Select({RightBolt()});
    bolt.Touch();
    // Makes sure that a new rep was really built; otherwise the colour checks would pass without
    // testing anything.
    EXPECT_GT(bolt.builds, 1);
    EXPECT_FALSE(IsPlain(kRight));
    EXPECT_TRUE(IsPlain(kLeft));

    highlight.RemoveElement(RightBolt().Get());
    EXPECT_TRUE(IsPlain(kRight));
}

// Both transactions cover root/left/bolt, one through its father and one through the bolt. The
// path is withdrawn while they are open and must come back once, not once for each end.
TEST_F(Highlight, OverlappingTransactionsPutBackEachPathOnceAndNoMereStartOfOne) {
    QOR3DViewpoint side;
    QORHSO other;
    Show(side);
    manager.AttachHSOTo(&other, &side);
    other.AddElement(PathOf({&root, &left}).Get());
    Select({LeftBolt(), Nut()});

    left.Send(QORBeginTransactionOn(&left));
    bolt.Send(QORBeginTransactionOn(&bolt));
    EXPECT_THAT(Lit(), ElementsAre("root/nut"));
    bolt.Touch();
    bolt.Send(QOREndTransactionOn(&bolt));
    left.Send(QOREndTransactionOn(&left));

    EXPECT_THAT(Lit(), UnorderedElementsAre("root/nut", "root/left/bolt"));
    // The other set holds the shorter path root/left, which must return to its own viewpoint and
    // must not turn up in the camera's bag.
    EXPECT_THAT(ShownIn(side.GetHighlightBag()), ElementsAre("root/left"));
    EXPECT_FALSE(IsPlain(kLeft));
    other.Empty();
}

TEST_F(Highlight, SurvivesAModelThatDetachesItselfWhileItIsAskedForItsRep) {
    // The node is not hung under the root, so its rep is first asked for when the selection
    // reaches it. It stands between two ordinary paths, so the detachment falls in the middle of
    // the batch.
    ModelNode& trap = model.Make("trap");
    trap.shape3D = [&] {
        manager.DetachFrom(&stage.camera);
        return nullptr;
    };
    Select({Nut(), PathOf({&root, &trap}), LeftBolt()});
    EXPECT_THAT(Lit(), IsEmpty());
    EXPECT_EQ(highlight.GetSize(), 3);
    if (trap.Rep())
        trap.Rep()->Destroy();
}

TEST_F(Highlight, AModelBuildsTheHighlightOfEachCellWhileThatCellIsCurrent) {
    QOR2DViewpoint plan;
    Show(plan);
    ModelNode& late = model.Make("late");
    std::vector<const QORViewpoint*> askedIn;
    // Both shape functions share this recorder, so askedIn also gives the order in which the
    // viewpoints were served.
    const auto noteTheCurrentCell = [&] {
        const QORCellTableVisManager* cell = letter.GetCurrentCell();
        askedIn.push_back(cell ? cell->GetViewpoint() : nullptr);
        return nullptr;
    };
    late.shape3D = noteTheCurrentCell;
    late.shape2D = noteTheCurrentCell;
    const QORCellTableVisManager* before = letter.GetCurrentCell();
    Select({PathOf({&root, &late})});
    EXPECT_THAT(askedIn, ElementsAre(&stage.camera, &plan));
    // Building the highlight switches the current cell, and the former one has to be restored.
    EXPECT_EQ(letter.GetCurrentCell(), before);
}

TEST_F(Highlight, ALargeTrapSelectionUsesThePickedRepPathsOnlyWhenTheyPairUp) {
    // With the limit at 1, a batch of two already counts as large.
    QORSetMaxSelectionMove(1);
    EXPECT_TRUE(Trap({kLeft.x, 0}));
    highlight.Empty();
    Select({LeftBolt()});
    // Three places are picked, but the left bolt is a member already, so only two new elements
    // face three rep paths. They do not pair up, the picks are not kept, and the right bolt is lit
    // in the ordinary way.
    EXPECT_FALSE(Trap({kLeft.x, 0, kRight.x}));
    EXPECT_FALSE(IsPlain(kRight));
}

TEST_F(Highlight, AmongManyCellsEachPathLightsInThoseThatItLeadsThrough) {
    QORSetMaxSelectionMove(1);
    for (const char* name : {"a", "b", "c"})
        manager.AttachTo(PathOf({&model.Group(name)}).Get(), &stage.camera, Visu3D());
    ModelNode& washer = model.Part("washer", kBlue, {2, 0, 0});
    manager.AttachTo(PathOf({&washer}).Get(), &stage.camera, Visu3D());
    const auto deselectBoth = [&] {
        highlight.RemoveElements(Nut().Get());
        highlight.RemoveElements(PathOf({&washer}).Get());
        highlight.EndRemoveElements();
        EXPECT_THAT(Lit(), IsEmpty());
    };
    Select({PathOf({&washer}), Nut()});
    // The washer was selected first, yet the nut is listed first: the order follows the
    // attachments, root before washer.
    EXPECT_THAT(Lit(), ElementsAre("root/nut", "washer"));
    deselectBoth();

    // The first cell shows all that a large trap has caught.
    EXPECT_TRUE(Trap({0, 2}));
    EXPECT_THAT(Lit(), ElementsAre("root/nut", "washer"));
    deselectBoth();
}

TEST_F(Highlight, ShowsNothingOfAPartWhoseAssemblyIsHidden) {
    // Taken at x = 2, between the nut at 0 and the right bolt at 4, where only the background
    // shows.
    const auto background = stage.ColourAt({2, 0, 0});
    Select({RightBolt()});
    right.Show(false);
    EXPECT_EQ(stage.ColourAt(kRight), background);
    right.Show(true);
    EXPECT_NE(stage.ColourAt(kRight), background);
    EXPECT_FALSE(IsPlain(kRight));
}

TEST_F(Highlight, ASetAttachedInTheOtherRoleLeavesNoFreedPathBehind) {
    auto stray = QORMake<ModelNode>();
    // The path leads through left, so the transaction on left below would come across any trace of
    // it after the stray node is freed.
    Select({PathOf({&root, &left, stray.Get()})});
    manager.AttachPSOTo(&highlight, &stage.camera);
    highlight.Empty();
    stray.Reset();
    left.Send(QORBeginTransactionOn(&left));
    left.Send(QOREndTransactionOn(&left));
    EXPECT_THAT(Lit(), IsEmpty());
}

TEST_F(Highlight, PreselectionIsDrawnOverThePictureInItsOwnColour) {
    QORSetPreselectedElementRGB(0, 255, 0);
    preselection.AddElement(Nut().Get());
    EXPECT_THAT(Preselected(), ElementsAre("root/nut"));
    EXPECT_GT(stage.Draw().CountShadesOf(kGreen), 0);
    preselection.RemoveElement(Nut().Get());
    EXPECT_EQ(stage.Draw().CountShadesOf(kGreen), 0);

    // With this setting the preselection goes into the highlight bag. The setting is turned back
    // before the set is emptied, and the element must still be found and removed there.
    manager.SetPSOFaceZ(1);
    preselection.AddElement(Nut().Get());
    manager.SetPSOFaceZ(0);
    EXPECT_THAT(Lit(), ElementsAre("root/nut"));
    preselection.Empty();
    EXPECT_THAT(Lit(), IsEmpty());
}

TEST_F(Highlight, WhilePreselectionIsOffAdditionsAreDroppedAndRemovalsWait) {
    preselection.AddElement(Nut().Get());
    QORSetPreSelectionMode(0);
    preselection.AddElement(LeftBolt().Get());
    preselection.RemoveElement(Nut().Get());
    EXPECT_THAT(NamesOf(preselection), ElementsAre("root/nut"));

    QORSetPreSelectionMode(1);
    // The left bolt was dropped, so there is nothing to add; the nut's removal was kept and is
    // carried out by EndRemoveElements, which leaves 0 members.
    preselection.EndAddElements();
    preselection.EndRemoveElements();
    EXPECT_EQ(preselection.GetSize(), 0);
    EXPECT_THAT(Preselected(), IsEmpty());
}

TEST_F(Highlight, TheManagerRefusesUnknownSetsAndNullPathsWithoutHarm) {
    Select({Nut()});
    const TraceCapture trace("VisuHSO");
    QORHSO unknown;
    QORBaseUnknown* out = nullptr;
    EXPECT_EQ(letter.RemoveFromHSO(Nut().Get(), &unknown, &out), E_FAIL);
    EXPECT_THAT(trace.Text(), HasSubstr(" for SetCurrentXSO failed\n"));
    // The casts choose among the overloads, which a bare nullptr would not. A null set of
    // additions is an error for a highlight but not for a preselection.
    EXPECT_EQ(letter.RemoveFromHSO(static_cast<QORPathElement*>(nullptr), &highlight, &out), E_FAIL);
    EXPECT_EQ(letter.AddInHSO(static_cast<QORSO*>(nullptr), &highlight, nullptr), E_FAIL);
    EXPECT_EQ(letter.AddInPSO(static_cast<QORSO*>(nullptr), &preselection, nullptr), S_OK);

    Select({Nut(), LeftBolt()});
    // The nut is a member already and is reported as not added. The left bolt is drawn, and its
    // dump has three StyledNode entries, for root, left and bolt.
    EXPECT_THAT(trace.Text(), HasSubstr("      < PathElement non ajoute dans GlobalHSOPathElement (0x"));
    EXPECT_THAT(trace.Text(), HasSubstr("dump du reppath a dessiner : /0/StyledNode/StyledNode/StyledNode\n"));
}

TEST_F(Highlight, TheDiagnosticViewFollowsTheRegistry) {
    const auto drawnTrees = [&] { return stage.overlay.GetRepList()[0]->GetChildren()->Size(); };
    letter.BuildGlobalHSO(&stage.overlay, 10, 90);
    EXPECT_EQ(drawnTrees(), 0);
    Select({LeftBolt(), Nut()});
    // Two selected paths share the root, so they make one tree.
    EXPECT_EQ(drawnTrees(), 1);
    letter.BuildGlobalHSO(nullptr, 0, 0);
    EXPECT_TRUE(stage.overlay.GetRepList().IsEmpty());
}

TEST_F(Highlight, TheRepsOfASetCanBeHadApartWhereTheirFathersPlaceThem) {
    root.MoveTo({0, 1, 0});
    Select({RightBolt()});
    const std::unique_ptr<list<QORRep>> bags(QORHSO3DRep(highlight));
    ASSERT_EQ(bags->Size(), 1);
    QOR4x4Matrix placement;
    stage.Keep((*bags)[0])->GetPlacement(placement);
    // The fathers' placements add up: the root's (0, 1, 0) and right's (4, 0, 0) give (4, 1, 0).
    // The bag holds the bolt's own rep, not a copy.
    EXPECT_EQ(placement, QOR4x4Matrix::Translation({kRight.x, 1, 0}));
    EXPECT_TRUE((*bags)[0]->HasChild(*bolt.Rep()));

    // So far the model hangs in the camera alone; the overlay is attached before the 2D reps are
    // asked for.
    Show(stage.overlay);
    const std::unique_ptr<list<QORRep>> flatBags(QORHSO2DRep(highlight));
    stage.Keep((*flatBags)[0])->GetPlacement(placement);
    EXPECT_EQ(placement, QOR4x4Matrix::Translation({kRight.x, 1, 0}));
    EXPECT_TRUE((*flatBags)[0]->HasChild(*bolt.Rep2D()));
}

}  // namespace
}  // namespace qor::test
