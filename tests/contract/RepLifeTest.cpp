/*
 * Follows a rep from the first request to its end, and checks who owns it at each stage. GetRep
 * builds on demand, GiveRep tells only of a rep that exists, SetRepNotUpToDate forces a new build
 * and ModifyRep tries to follow a change without one. The RepLife tests use a part that builds its
 * own rep; the others use models that are handed a rep from outside. Where a rep outlives its
 * object, the test has to destroy it.
 */
#include <gmock/gmock.h>

#include "qor/contract/QORLightModelForRep3D.h"
#include "qor/contract/QORModelForRep2D.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyAttribut.h"
#include "qor/input/QORManipulator.h"
#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORVizSurfacicRepProxy.h"
#include "tests/contract/Listener.h"
#include "tests/support/library/Model.h"

namespace qor::test {
namespace {

using testing::ElementsAre;

// The order of the members matters: `part` refers to a node made by `model`, and `visu` is queried
// from `part`, so each needs the ones before it.
struct RepLife : testing::Test {
    Model model;
    ModelNode& part = model.Part("part", kRed);
    QORRef<QORI3DGeoVisu> visu = Query<QORI3DGeoVisu>(part);
};

TEST_F(RepLife, ARepIsBuiltOnceAndDesignatesItsObject) {
    EXPECT_FALSE(visu->GiveRep());
    QORRep* rep = visu->GetRep();
    EXPECT_EQ(visu->GetRep(), rep);
    EXPECT_EQ(part.builds, 1);
    // One of the two references is the one that UnreferenceRep gives up in a later test, where the
    // count drops to 1.
    EXPECT_EQ(rep->GetRefNbr(), 2);
    EXPECT_EQ(rep->GetIdentificator()->GetId(), &part);
    EXPECT_FALSE(part.Rep2D());
}

TEST_F(RepLife, ARebuiltRepTakesOverParentsAndManipulatorAndSparesChildObjects) {
    auto& child = model.Part("child", kBlue);
    part.Add(child);
    QOR3DBagRep left, right;
    // A weak pointer, so that the test does not itself keep the old rep alive and can see it go.
    const QORWeak<QORRep> old(visu->GetRep());
    left.AddChild(old.Get());
    right.AddChild(old.Get());
    const auto manipulator = QORMake<QORManipulator>(nullptr, "grip", old.Get());

    visu->SetRepNotUpToDate();
    EXPECT_FALSE(visu->GiveRep());
    QORRep* rep = visu->GetRep();
    EXPECT_FALSE(old);
    EXPECT_THAT(rep->GetParents().Items(), ElementsAre(&left, &right));
    EXPECT_EQ(rep->GetManipulator(), manipulator.Get());
    // The child was built once, for the first rep, and the second takes the same child rep again.
    EXPECT_EQ(child.builds, 1);
    EXPECT_TRUE(rep->HasChild(*child.Rep()));
}

TEST_F(RepLife, ARebuildSurvivesABuildThatDestroysAParentAndTheManipulator) {
    QOR3DBagRep kept;
    // On the heap and without an owner, because the build below destroys it.
    auto* doomed = new QOR3DBagRep;
    doomed->AddChild(visu->GetRep());
    kept.AddChild(visu->GetRep());
    auto manipulator = QORMake<QORManipulator>(nullptr, "grip", visu->GetRep());
    // Runs inside the GetRep below, so a parent and the manipulator vanish in the middle of the
    // rebuild. Pointers to them gathered before the build must not be used after it unless they
    // are checked again.
    part.shape3D = [&] {
        doomed->Destroy();
        manipulator.Reset();
        return NewBox(kRed);
    };

    visu->SetRepNotUpToDate();
    QORRep* rep = visu->GetRep();
    EXPECT_THAT(rep->GetParents().Items(), ElementsAre(&kept));
    EXPECT_FALSE(rep->GetManipulator());
}

TEST_F(RepLife, ADeletedObjectWithholdsItsRepUntilItComesBackOrGoesAway) {
    const QORWeak<QORRep> rep(visu->GetRep());
    Listener listener(part);
    part.ChangeComponentState(kComponentInUse, kComponentDeleted);
    EXPECT_THAT(listener.Take(), ElementsAre("QORDelete"));
    // The rep is withheld, not destroyed: the same object is answered once the part is in use
    // again. Only the going away ends it.
    EXPECT_FALSE(visu->GetRep());

    part.ChangeComponentState(kComponentDeleted, kComponentInUse);
    EXPECT_EQ(visu->GetRep(), rep.Get());
    part.ChangeComponentState(kComponentInUse, kComponentGoingAway);
    EXPECT_FALSE(rep);
}

TEST_F(RepLife, ARepDestroyedBehindItsBackCountsAsNone) {
    visu->GetRep()->Destroy();
    EXPECT_FALSE(visu->GiveRep());
    // With no rep there is nothing to change, yet the answer is 1, and the rep built next is
    // hidden and unpickable: the changes are not lost.
    EXPECT_EQ(visu->ModifyRep(QORModifyShowAttribut(&part, QORNoShowAttr)), 1);
    EXPECT_EQ(visu->ModifyRep(QORModifyPickAttribut(&part, QORNoPickAttr)), 1);

    QORRep* rep = visu->GetRep();
    EXPECT_TRUE(rep->IsHidden());
    EXPECT_EQ(rep->GetPickMode(), QORRepUnpickable);
    rep->Destroy();
}

TEST_F(RepLife, AnUnreferencedRepLivesOnWithoutItsObject) {
    QORRep* rep = visu->GetRep();
    visu->UnreferenceRep();
    EXPECT_FALSE(visu->GiveRep());
    // The identity is cleared along with the reference, so the surviving rep does not point to an
    // object that may die first.
    EXPECT_EQ(rep->GetIdentificator()->GetIntId(), 0);
    EXPECT_EQ(rep->GetRefNbr(), 1);
    rep->Destroy();
}

TEST_F(RepLife, AHighlightIsValidOnceEveryObjectOfThePathHasARep) {
    auto& child = model.Part("child", kBlue);
    // Has no visualization, and so does not stand in the way: the path becomes valid as soon as
    // the child has its rep.
    QORBaseUnknown unseen;
    const auto path = PathOf({&unseen, &child});
    visu->GetRep();
    EXPECT_EQ(visu->IsHighlightValid(*path), E_FAIL);
    Query<QORI3DGeoVisu>(child)->GetRep();
    // Puts the path back to its top element, so that the second check starts from there as well.
    path->InitToTopElement();
    EXPECT_EQ(visu->IsHighlightValid(*path), S_OK);
}

TEST_F(RepLife, OnlyChangesOfLookAreFollowedInPlace) {
    visu->GetRep();
    // An answer of 1 means that the rep already follows the change, 0 that it does not. The reload
    // and the layer filter get 1; the geometry, the colour and a bare notification get 0.
    EXPECT_EQ(visu->ModifyRep(QORModifyReloadVisProperties(&part, 2)), 1);
    EXPECT_EQ(visu->ModifyRep(QORModifyLayerFilter(&part, IID_QORBaseUnknown)), 1);
    EXPECT_EQ(visu->ModifyRep(QORModifyGeometry(&part)), 0);
    EXPECT_EQ(visu->ModifyRep(QORModifyColor(&part, 1)), 0);
    EXPECT_EQ(visu->ModifyRep(QORNotification()), 0);
}

TEST(ReadyMadeModel, ShowsItsLatestRepAndLeavesItAliveAndAnonymous) {
    QOR2DBagRep first, second;
    auto model = QORMake<QORModelForRep2D>();
    model->SetRep(&first);
    model->SetRep(&second);
    // A null rep is ignored, so `second` stays in place.
    model->SetRep(nullptr);
    EXPECT_EQ(Query<QORI2DGeoVisu>(*model)->GetRep(), &second);
    // A part that builds its rep answers 0 to this notification; a model that was given its rep
    // answers 1.
    EXPECT_EQ(Query<QORI2DGeoVisu>(*model)->ModifyRep(QORModifyGeometry(model.Get())), 1);
    EXPECT_EQ(second.GetIdentificator()->GetId(), model.Get());

    model.Reset();
    EXPECT_FALSE(second.IsDestroyed());
    EXPECT_EQ(second.GetIdentificator()->GetIntId(), 0);
}

TEST(ReadyMadeModel, LeavesAnothersIdentityOnTheRep) {
    QOR3DBagRep rep;
    rep.SetNewId(&rep);
    // The model is a temporary and dies within this statement, so neither taking the rep nor the
    // model's end may touch an identity that was already there.
    QORMake<QORModelForRep3D>()->SetRep(&rep);
    EXPECT_EQ(rep.GetIdentificator()->GetId(), &rep);
}

TEST(ReadyMadeModel, NeverAnswersARepThatItsExtensionHasDestroyed) {
    QORModelForRep3D model;
    const auto visu = Query<QORI3DGeoVisu>(model);
    model.SetRep(NewBox(kRed));
    visu->SetRepNotUpToDate();
    // Nothing can be rebuilt here, since the model has no shape of its own, so the answer stays
    // empty until another rep is set.
    EXPECT_FALSE(visu->GetRep());

    model.SetRep(NewBox(kRed));
    model.ChangeComponentState(kComponentInUse, kComponentGoingAway);
    EXPECT_FALSE(model.GiveRep());
    EXPECT_FALSE(visu->GetRep());
}

TEST(LightModel, LoadsAProxyWhenItsRepIsFirstNeeded) {
    QORSurfacicRep* full = nullptr;
    QORLightModelForRep3D model;
    // The loader runs later and writes to `full`, which is therefore declared before the model.
    // Asking for the light rep leaves the proxy in place; GetRep calls the loader.
    model.SetRep(new QORVizSurfacicRepProxy([&] { return full = NewBox(kRed); }));
    EXPECT_STREQ(model.GiveLightRep()->IsA(), "QORVizSurfacicRepProxy");

    QORRep* shown = Query<QORI3DGeoVisu>(model)->GetRep();
    // Fatal on failure, because `full` is dereferenced at the end.
    ASSERT_TRUE(full);
    EXPECT_EQ(shown, full);
    EXPECT_EQ(model.GiveRep(), full);
    full->Destroy();
}

TEST(LightModel, HasNoRepOnceItsRepIsGone) {
    QORLightModelForRep3D model;
    EXPECT_FALSE(model.GiveRep());
    QORRep* rep = NewBox(kRed);
    model.SetRep(rep);
    rep->Destroy();
    EXPECT_FALSE(model.GiveRep());
}

}  // namespace
}  // namespace qor::test
