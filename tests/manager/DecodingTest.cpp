/*
 * Translates in both directions between picks, paths of objects and paths of reps, and compares
 * the results as text. The scene shows one bolt under both left and right, so an answer has to
 * name the instance and not just the object. Tests attach cells with different roots and
 * cross-highlight modes, then decode picks, generate rep paths or light paths in a set. Many
 * decode the same pick repeatedly, since a later answer may come from a cache filled by an earlier
 * one.
 */
#include "qor/contract/QORModelForRep3D.h"
#include "qor/contract/QORModelForTesselatedRep3D.h"
#include "qor/manager/ORVELObjectVisuController.h"
#include "qor/manager/QORSOWithPickingData.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QOR3DViewer.h"
#include "tests/manager/SelectionScene.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

class Decoding : public SelectionScene {
protected:
    // Gives an empty text for a pick that decodes to an empty path, which is a success and differs
    // from "failed".
    std::string Decode(const QORPickPath& pick) {
        QORPathElement path;
        return SUCCEEDED(manager.DecodeGraphic(pick, path)) ? NameOf(&path) : "failed";
    }

    /// The objects of the reps; "-" for a rep that has none.
    std::string Generate(const QORRef<QORPathElement>& path, QORGenerativeAttribute attribute) {
        QORRepPath repPath;
        if (FAILED(
                manager.GenerateRepPathFromPathElement(*path, &stage.camera, repPath, QORHighlightContext, attribute)))
            return "failed";
        std::string text;
        // The loop relies on the rep path giving null past its last rep.
        for (int level = 0; const QORRep* rep = repPath[level]; ++level) {
            const auto* node = QORKindCast<ModelNode>(rep->GetIdentificator()->GetId());
            text += (level ? "/" : "") + (node ? node->name : "-");
        }
        return text;
    }

    // The cell's root is `left`, although the path that leads to it starts at `root`.
    void AttachLeftWith(int crossHighlight) {
        manager.AttachTo(PathOf({&root, &left}).Get(), &stage.camera, Visu3D(), nullptr, 0, 0, 0, crossHighlight);
    }
};

TEST_F(Decoding, GivesThePathOfThePickedInstanceInEveryContext) {
    Show(stage.camera);
    // The indication context comes twice: the second round meets whatever the first one cached and
    // must give the same answers.
    for (const auto context : {QORNoContext, QORPreselectionContext, QORIndicationContext, QORIndicationContext}) {
        EXPECT_EQ(Decode(PickAt(kLeft.x, context)), "root/left/bolt");
        EXPECT_EQ(Decode(PickAt(0, context)), "root/nut");
        EXPECT_EQ(Decode(PickAt(kRight.x, context)), "root/right/bolt");
    }
}

TEST_F(Decoding, GoesDeeperThanItsCacheWhichADetachmentPurges) {
    ModelNode* top = &nut;
    std::string expected = "nut";
    for (int level = 0; level < 9; ++level) {
        top = &model.Group("g", {top});
        expected = "g/" + expected;
    }
    // Taken before the attachment, so that a reference still held by the cache after the
    // detachment shows as a difference.
    const unsigned references = top->GetRefCount();
    manager.AttachTo(PathOf({top}).Get(), &stage.camera, Visu3D());
    EXPECT_EQ(Decode(PickAt(0, QORIndicationContext)), expected);
    EXPECT_EQ(Decode(PickAt(0, QORIndicationContext)), expected);
    manager.DetachFrom(&stage.camera);
    EXPECT_EQ(top->GetRefCount(), references);
}

TEST_F(Decoding, StartsAtTheBagOrTheRootRepOfACellAndRefusesStalePicks) {
    Show(stage.camera);
    const auto pickOf = [&](std::initializer_list<QORRep*> reps) {
        QORPickPath pick(&stage.camera);
        pick.SetInteractiveContext(QORIndicationContext);
        for (QORRep* rep : reps)
            pick.AddRep(rep);
        return pick;
    };
    // The top rep is the cell's own bag, which stands for no object: the path is empty, but the
    // call succeeds.
    EXPECT_EQ(Decode(pickOf({PickAt(0).GetTopRep()})), "");
    EXPECT_EQ(Decode(pickOf({root.Rep(), nut.Rep()})), "root/nut");
    // The nut's rep is neither a cell's bag nor its root rep. The line after this one checks that
    // the failure has not spoilt the answer for a good pick.
    EXPECT_EQ(Decode(pickOf({nut.Rep()})), "failed");
    EXPECT_EQ(Decode(pickOf({root.Rep(), nut.Rep()})), "root/nut");

    const QORPickPath stale = PickAt(0);
    // The touch makes a new rep, while the pick still names the old one.
    nut.Touch();
    EXPECT_EQ(Decode(stale), "failed");
}

TEST_F(Decoding, PutsTheTreeRootInFrontOnlyWhenAskedAndOnlyOnce) {
    AttachLeftWith(QORNoCrossHighlight);
    EXPECT_EQ(Decode(PickAt(kLeft.x)), "left/bolt");
    manager.DetachFrom(&stage.camera);
    AttachLeftWith(QORAddTreeRoot);
    EXPECT_EQ(Decode(PickAt(kLeft.x)), "root/left/bolt");
}

TEST_F(Decoding, LeavesCurrentTheCellThatThePickOrThePathLeadsTo) {
    AttachLeftWith(QORNoCrossHighlight);
    manager.AttachTo(PathOf({&root, &right}).Get(), &stage.camera, Visu3D());
    const auto current = [] {
        const auto* cell = l_QORVisManager::GetLetterVisManager()->GetCurrentCell();
        const auto* node = cell ? QORKindCast<ModelNode>(cell->GetRootModel()) : nullptr;
        return node ? node->name : "none";
    };
    // The last context is repeated so that an answer from the cache also has to switch the current
    // cell. Both cells share the bolt, so the side that was picked decides.
    for (const auto context : {QORHighlightContext, QORIndicationContext, QORIndicationContext}) {
        EXPECT_EQ(Decode(PickAt(kRight.x, context)), "right/bolt");
        EXPECT_EQ(current(), "right");
        EXPECT_EQ(Decode(PickAt(kLeft.x, context)), "left/bolt");
        EXPECT_EQ(current(), "left");
    }
    // The leading "-" is the bag of the cell, ahead of the reps of the path.
    EXPECT_EQ(Generate(RightBolt(), QORGenerateHighlightLook), "-/right/bolt");
    EXPECT_EQ(current(), "right");
    EXPECT_EQ(Generate(LeftBolt(), QORGenerateHighlightLook), "-/left/bolt");
    EXPECT_EQ(current(), "left");
}

TEST_F(Decoding, ARepThatIsItsOwnModelGetsOneReadyMadeModel) {
    nut.shape3D = [] {
        QORRep* box = NewBox(kRed);
        // The box becomes its own identifier, so there is no application object below the nut, and
        // decoding ends the path with a QORModelForRep3D instead.
        box->SetNewId(box);
        return box;
    };
    Show(stage.camera);
    EXPECT_EQ(Decode(PickAt(0)), "root/nut/QORModelForRep3D");
    EXPECT_EQ(Decode(PickAt(0, QORIndicationContext)), "root/nut/QORModelForRep3D");
}

TEST_F(Decoding, APickedFaceOfATessellatedModelIsPreselectedWithItsDepth) {
    const auto shape = QORMake<QORModelForTesselatedRep3D>();
    shape->SetRep(stage.Keep(Moved(NewBox(kBlue, 2), kRight.AsVector())));
    manager.AttachTo(PathOf({shape.Get()}).Get(), &stage.camera, Visu3D());
    manager.AttachPSOTo(&preselection, &stage.camera);
    const auto face = QORMake<QORPathElement>();
    ASSERT_EQ(manager.DecodeGraphic(PickAt(kRight.x), *face), S_OK);

    preselection.AddElement(face.Get());
    EXPECT_EQ(Lit(), Names{"QORModelForTesselatedRep3D/QORModelForRep3D/QORModelForSubElement"});
    preselection.RemoveElement(face.Get());
    EXPECT_EQ(Lit(), Names());
    // `shape` lives only in this body, while the camera belongs to the fixture, so the cell has to
    // go first.
    manager.DetachFrom(&stage.camera);
}

TEST_F(Decoding, RepPathsStartWhereTheAttributeAndTheCellSay) {
    AttachLeftWith(QORNoCrossHighlight);
    EXPECT_EQ(Generate(LeftBolt(), QORGenerateHighlightLook), "-/left/bolt");
    EXPECT_EQ(Generate(LeftBolt(), QORGenerateFromRoot), "-/left/bolt");
    EXPECT_EQ(Generate(RightBolt(), QORGenerateHighlightLook), "failed");
    EXPECT_EQ(Generate(PathOf({}), QORGenerateHighlightLook), "failed");

    Show(stage.camera);
    // With this attribute the path begins at the root's rep and leaves out the bag.
    EXPECT_EQ(Generate(RightBolt(), QORGenerateRepPath), "root/right/bolt");
}

TEST_F(Decoding, TheCrossHighlightModeDecidesWhichPathsConcernACell) {
    // Without cross highlighting a path has to start at the cell's root: left/bolt is lit, bolt
    // alone is not. QORTestTreeRoot wants the tree root in front, so left/bolt stays dark and
    // root/left/bolt is lit. QORAlwaysCallHighlight lights even the lone bolt.
    const struct {
        int mode;
        QORRef<QORPathElement> path;
        bool lit;
    } cases[] = {
        {QORNoCrossHighlight, PathOf({&left, &bolt}), true}, {QORNoCrossHighlight, PathOf({&bolt}), false},
        {QORTestTreeRoot, PathOf({&left, &bolt}), false},    {QORTestTreeRoot, LeftBolt(), true},
        {QORAlwaysCallHighlight, PathOf({&bolt}), true},
    };
    for (const auto& each : cases) {
        AttachLeftWith(each.mode);
        manager.AttachHSOTo(&highlight, &stage.camera);
        highlight.AddElement(each.path.Get());
        EXPECT_EQ(!Lit().empty(), each.lit) << each.mode << ' ' << NameOf(each.path.Get());
        // The set is emptied and the cell detached, so that nothing lit in this case counts for
        // the next.
        highlight.Empty();
        manager.DetachFrom(&stage.camera);
    }
}

TEST_F(Decoding, APickingSetTurnsTheDistinctOfferedPathsBackIntoPicks) {
    Show(stage.camera);
    const auto hit = QORMake<QORPickPath>(PickAt(kLeft.x));
    QORSOWithPickingData set;
    EXPECT_EQ(set.AddInitialElement(nullptr, hit.Get()), E_FAIL);
    set.AddInitialElement(LeftBolt().Get(), hit.Get());
    set.AddInitialElement(LeftBolt().Get(), hit.Get());
    set.AddElement(PathOf({&root, &left}).Get(), 0);
    set.AddElement(PathOf({&root, &left}).Get(), 1);
    set.AddElement(PathOf({&bolt}).Get(), 1);
    set.AddElement(&nut, 1);
    set.AddElement(Nut().Get(), 2);
    set.EndAddElements();
    EXPECT_EQ(set.GetSize(), 3u);

    QORPickPathList picks;
    set.FillPickPathList(picks);
    ASSERT_EQ(picks.Size(), 1);
    // Just root/left, a leading part of the picked root/left/bolt, gives a pick, and it keeps the
    // intersection point of that hit.
    EXPECT_EQ(Decode(*picks[0]), "root/left");
    EXPECT_EQ(picks[0]->GetGlobalIntersection(), hit->GetGlobalIntersection());
}

TEST_F(Decoding, AnObjectControllerDecodesOnceItIsLinkedToTheManager) {
    // The using-declarations open inherited members, so that the test can link the manager and the
    // viewers by hand.
    struct Controller : ORVELObjectVisuController {
        using ORVELObjectVisuController::m_manager;
        using ORVELObjectVisuController::m_viewers;
        using ORVELObjectVisuController::ORVELObjectVisuController;
    } controller(&root, IID_QORI3DGeoVisu);
    Show(stage.camera);
    QORPathElement path;
    controller.DecodeGraphic(PickAt(0), path);
    // Without a manager the call leaves the path empty, yet the controller is already the current
    // one.
    EXPECT_EQ(path.GetSize(), 0);
    EXPECT_EQ(QORVisuController::GetCurrentController(), &controller);

    controller.m_manager = l_QORVisManager::GetLetterVisManager();
    controller.DecodeGraphic(PickAt(0), path);
    EXPECT_EQ(NameOf(&path), "root/nut");
    EXPECT_EQ(controller.GetRep(&nut), nut.Rep());

    Desk<QOR3DViewer> desk;
    QORViewpoint& camera = desk.viewer.GetMain3DViewpoint();
    Show(camera);
    preselection.AddElement(Nut().Get());
    controller.m_viewers.Append(&desk.viewer);
    // The desk's viewer is the one entry in m_viewers, so its furtive bag is emptied, while
    // Preselected() still reports the nut.
    controller.DetachFromPSO(nullptr);
    EXPECT_EQ(ShownIn(camera.GetFurtiveBag()), Names());
    EXPECT_EQ(Preselected(), Names{"root/nut"});
}

}  // namespace
}  // namespace qor::test
