/*
 * Builds small graphs of reps under the fixture's root, changes or destroys parts of them, and
 * checks which links, notifications and weak references remain. Add hangs a rep below root unless
 * another parent is passed. Reps declared on the stack appear where the graph must unlink a rep
 * without deleting it. A weak reference taken before a destruction shows the end of a rep without
 * touching its memory.
 */
#include <algorithm>
#include <functional>
#include <random>

#include "qor/scene/QOR2DBagRep.h"
#include "qor/scene/QORGraphicMaterial.h"
#include "qor/scene/QORModelForRep.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRepPath.h"
#include "qor/scene/QORVizBaseAbstractManager.h"
#include "qor/scene/QORVizSceneGraphIterator.h"
#include "qor/scene/QORVizSurfacicRepProxy.h"
#include "tests/platform/scene/GraphFixtures.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RepGraph = GraphTest;

// Adopting takes over the reference that GetRepWeakRef hands out. The result can outlive the rep,
// and its GetRep answers null once the rep is gone.
QORRef<QORRepWeakRef> Watch(const QORRep& rep) {
    return QORAdopt(rep.GetRepWeakRef());
}

// Installs itself as the manager on construction, after which dying reps reach onDying. That
// function must be set before the first of them dies, as calling an empty std::function throws.
struct Manager : QORVizBaseAbstractManager {
    Manager() { sSetVizBaseManager(this); }

    HRESULT RepIsDying(QORRep* rep, QORModelIdentificator& model, int use2D) override {
        onDying(*rep, model.GetId(), use2D);
        return S_OK;
    }
    HRESULT ViewpointIsDying(QORViewpoint*) override { return S_OK; }
    void ManipulatorIsDying(QORManipulator*) override {}

    std::function<void(QORRep&, QORBaseUnknown*, int)> onDying;
};

// Keeps the addresses of dying reps for counting. They must not be followed later, since the reps
// may be gone by then.
struct Observer : QORRepObserver {
    void OnRepDying(QORRep& rep) override { dead.push_back(&rep); }

    std::vector<QORRep*> dead;
};

TEST_F(RepGraph, RefusesRepeatedChildrenAndCycles) {
    auto& left = Add(new QOR3DBagRep);
    auto& right = Add(new QOR3DBagRep);
    auto& shared = Add(new QOR3DBagRep, &left);
    right.AddChild(shared);

    root.AddChild(left);
    // The three calls would each close a loop: shared below itself, then right and root below
    // shared, although both already lead down to it. Refusal leaves shared without children.
    shared.AddChild(shared);
    shared.AddChild(right);
    shared.AddChild(root);

    EXPECT_THAT(root.GetChildren()->Items(), ElementsAre(&left, &right));
    EXPECT_THAT(shared.GetChildren()->Items(), IsEmpty());
    EXPECT_THAT(shared.GetParents().Items(), ElementsAre(&left, &right));
}

TEST_F(RepGraph, DestroyLeavesAllParentsAndSparesSharedChildren) {
    auto& other = Add(new QOR3DBagRep);
    auto& doomed = Add(new QOR3DBagRep);
    other.AddChild(doomed);
    // The orphan has doomed as its single parent and dies with it, while shared also hangs below
    // other and keeps that one link.
    const auto orphan = Watch(Add(NewSquareRep(), &doomed));
    auto& shared = Add(NewSquareRep(), &doomed);
    other.AddChild(shared);

    doomed.Destroy();

    EXPECT_EQ(orphan->GetRep(), nullptr);
    EXPECT_THAT(root.GetChildren()->Items(), ElementsAre(&other));
    EXPECT_THAT(other.GetChildren()->Items(), ElementsAre(&shared));
    EXPECT_EQ(shared.GetNbParents(), 1);
}

TEST_F(RepGraph, ALocalBagUnlinksItselfAndDestroysNoChild) {
    QOR3DCustomRep child;
    Observer observer;
    {
        // The block ends the bag's life before the checks. The child is a stack object too, so the
        // bag's destructor has to unlink it and must not delete it.
        QOR3DBagRep bag;
        bag.AddObserver(observer);
        root.AddChild(bag);
        bag.AddChild(child);
    }
    EXPECT_EQ(observer.dead.size(), 1u);
    EXPECT_EQ(child.GetNbParents(), 0);
    EXPECT_TRUE(root.GetChildren()->IsEmpty());
}

TEST_F(RepGraph, EmptyKeepsTheRepsOfModelObjectsAndFreesTheRest) {
    QORBaseUnknown model;
    QOR3DCustomRep modelled(&model);
    auto& anonymous = Add(new QOR3DBagRep);
    anonymous.AddChild(modelled);
    const auto watched = Watch(anonymous);

    // Emptying root destroys anonymous, which has no model, whereas modelled carries one and is
    // merely unlinked.
    root.Empty();

    EXPECT_EQ(watched->GetRep(), nullptr);
    EXPECT_FALSE(modelled.IsDestroyed());
    EXPECT_EQ(modelled.GetNbParents(), 0);
}

TEST_F(RepGraph, TheManagerHearsOfWholeRepsAndMayDestroyOthersMeanwhile) {
    QORBaseUnknown groupModel, partModel;
    auto& group = Add(new QOR3DBagRep(&groupModel));
    auto& sibling = Add(NewSquareRep(), &group);
    Add(new QOR2DBagRep(&partModel), &group);
    std::vector<std::pair<QORBaseUnknown*, int>> heard;
    Manager manager;
    manager.onDying = [&](QORRep& rep, QORBaseUnknown* model, int use2D) {
        heard.emplace_back(model, use2D);
        // The report comes before the rep is unlinked, so its one parent still counts here.
        EXPECT_EQ(rep.GetNbParents(), 1);
        rep.SetNewId(0);
        // Destroying the group again from inside its own destruction must not report it twice:
        // heard ends with one entry for the group and one for the 2D bag. The sibling has no model
        // and adds none.
        group.Destroy();
        if (use2D)
            sibling.Destroy();
    };

    group.Destroy();

    EXPECT_THAT(heard, ElementsAre(std::pair(&groupModel, 0), std::pair(&partModel, 1)));
}

TEST_F(RepGraph, ADestroyedRepThatIsStillReferencedStaysOutOfTheGraph) {
    const QORRef<QORRep> held(&Add(NewSquareRep()));
    // The held reference keeps the object in memory after the first Destroy, so the second call
    // and AddChild still act on an existing object and must change nothing.
    held->Destroy();
    held->Destroy();
    root.AddChild(*held);

    EXPECT_TRUE(root.GetChildren()->IsEmpty());
    EXPECT_EQ(Watch(*held)->GetRep(), nullptr);
}

TEST_F(RepGraph, TheLiveListStaysExactThroughRemovalsReorderingAndAppendingByHand) {
    std::mt19937 random(1);
    list<QORRep>& live = *root.GetChildren();
    std::vector<QORRep*> expected;
    for (int step = 0; step < 5000; ++step) {
        // Below 200 children just the two adding actions are drawn, so the list grows. From 200
        // on, two of six actions add and the others mostly remove, which keeps the size near 200.
        // Swaps and removals therefore never meet an empty list.
        const unsigned action = expected.size() < 200 ? random() % 2 : random() % 6;
        const std::size_t at = expected.empty() ? 0 : random() % expected.size();
        if (action == 0) {
            expected.push_back(&Add(new QOR3DBagRep));
        } else if (action == 1) {
            expected.push_back(new QOR2DBagRep);
            // Append touches the list alone, so the link from the rep back to root has to be added
            // by hand afterwards.
            live.Append(expected.back());
            expected.back()->AddParent(root);
        } else if (action == 2 && step % 10 == 0) {
            live.Swap(0, static_cast<int>(at));
            std::swap(expected[0], expected[at]);
        } else {
            expected[at]->Destroy();
            expected.erase(expected.begin() + at);
        }
        ASSERT_EQ(live.Size(), static_cast<int>(expected.size()));
        // The size is compared at each step but the full order at every 97th, which keeps 5000
        // steps cheap.
        if (step % 97 == 0) {
            ASSERT_EQ(live.Items(), expected);
        }
    }
}

TEST_F(RepGraph, ABagOfOneChildAnswersAsOneOfManyBeforeAndAfterItsListIsAskedFor) {
    auto& bag = Add(new QOR3DBagRep);
    auto& first = Add(new QOR3DBagRep, &bag);
    auto& second = Add(new QOR3DBagRep);
    bag.RemoveChild(first);
    bag.AddChild(second);
    EXPECT_FALSE(bag.HasChild(first));
    second.AddChild(bag);
    EXPECT_FALSE(second.HasChild(bag)) << "a cycle";

    // The reference is taken once and kept, so the same list must follow the bag from one child to
    // two, then to none and back to one.
    list<QORRep>& live = *bag.GetChildren();
    EXPECT_THAT(live.Items(), ElementsAre(&second));
    bag.AddChild(first);
    EXPECT_THAT(live.Items(), ElementsAre(&second, &first));
    bag.RemoveChild(second);
    bag.RemoveChild(first);
    EXPECT_THAT(live.Items(), IsEmpty());
    bag.AddChild(first);
    EXPECT_THAT(live.Items(), ElementsAre(&first));
}

TEST_F(RepGraph, AWalkByTheListCursorMayDestroyWhatItMeets) {
    for (int i = 0; i < 9; ++i)
        Add(new QOR3DBagRep);
    int met = 0;
    // Next continues from a cursor kept in the list, so the cursor is set to the start first.
    root.GetChildren()->Rewind();
    while (QORRep* const child = root.GetChildren()->Next()) {
        // Children 1, 2, 4, 5, 7 and 8 are destroyed just after the cursor has returned them. The
        // walk must still meet the others once, leaving 3, 6 and 9.
        if (++met % 3 != 0)
            child->Destroy();
    }
    EXPECT_EQ(met, 9);
    EXPECT_EQ(root.GetChildren()->Size(), 3);
}

// Anything quadratic, on the side of the children or of the parents, would run into the time limit.
TEST_F(RepGraph, AHundredThousandInstancesOfOneShapeComeAndGoOrAreRemovedFirst) {
    auto& shape = Add(NewSquareRep());
    std::vector<QORRep*> instances;
    for (int i = 0; i < 100'000; ++i) {
        instances.push_back(&Add(new QOR3DBagRep));
        instances.back()->AddChild(shape);
    }
    // Shuffling makes the removals hit places all over the lists rather than one end. With 100,000
    // instances, a linear search per removal would take billions of steps.
    std::ranges::shuffle(instances, std::mt19937(2));
    for (; instances.size() > 1; instances.pop_back()) {
        // At odd sizes the instance leaves root before it is destroyed; at even sizes Destroy has
        // to unlink it. RemoveChild does not free the instance, so the Destroy below still has a
        // rep to act on. The loop stops with instances[0] left.
        if (instances.size() % 2)
            root.RemoveChild(instances.back());
        instances.back()->Destroy();
    }

    EXPECT_THAT(shape.GetParents().Items(), testing::UnorderedElementsAre(&root, instances[0]));
    EXPECT_THAT(root.GetChildren()->Items(), ElementsAre(&shape, instances[0]));
}

TEST_F(RepGraph, OnlyTheFirstModelOfARepNamesItAndNoneOwnsIt) {
    auto& rep = Add(NewSquareRep());
    QORModelForRep last;
    {
        QORModelForRep first;
        first.SetRep(&rep);
        last.SetRep(&rep);
        // last was set second, so the identificator goes on naming first. When first dies the
        // identifier falls back to 0 instead of passing to last, though last still finds the rep.
        EXPECT_EQ(rep.GetIdentificator()->GetId(), &first);
    }
    EXPECT_EQ(rep.GetIdentificator()->GetIntId(), 0);
    EXPECT_EQ(last.GiveRep(), &rep);
    rep.Destroy();
    EXPECT_EQ(last.GiveRep(), nullptr);
}

TEST_F(RepGraph, ARepPathPassesThroughRepsThatTheModelPathSkips) {
    auto& between = Add(new QOR3DBagRep);
    auto& leaf = Add(NewSquareRep(), &between);
    QORPathElement path(&leaf);
    QORRepPath repPath;

    // The path names the leaf alone, and the bag between is filled in from the graph. The path is
    // put back to its top element before each build.
    path.InitToTopElement();
    ASSERT_EQ(root.BuildRepPath(path, repPath), S_OK);
    EXPECT_THAT((std::vector{repPath[0], repPath[1], repPath[2]}), ElementsAre(&root, &between, &leaf));

    // stranger does not hold the leaf. The failure also clears the three reps left from the build
    // before.
    QOR3DBagRep stranger;
    path.InitToTopElement();
    EXPECT_EQ(stranger.BuildRepPath(path, repPath), E_FAIL);
    EXPECT_EQ(repPath.Size(), 0);
}

TEST_F(RepGraph, AFullRepTakesThePlaceAndTheWeakReferenceOfItsProxy) {
    QORSurfacicRep* loaded = nullptr;
    // The loader captures loaded by reference, so the same proxy first gets null and stays in
    // place, then gets the full rep.
    auto& proxy = Add(new QORVizSurfacicRepProxy([&] { return loaded; }));
    auto& after = Add(NewSquareRep());
    const auto watched = Watch(proxy);

    EXPECT_EQ(proxy.SwitchToFull(), nullptr);
    loaded = new QORSurfacicRep;
    proxy.SwitchToFull();

    EXPECT_EQ(watched->GetRep(), loaded);
    EXPECT_THAT(root.GetChildren()->Items(), ElementsAre(loaded, &after));
}

TEST_F(RepGraph, AMaterialTellsOfChangesAndLivesAsLongAsAHolderOrARep) {
    auto* const material = new QORGraphicMaterial;
    const QORWeak<QORGraphicMaterial> watched(material);
    int changes = 0;
    AddCallback(&root, material, QORMaterialNotification::ClassName(), [&] { ++changes; });
    material->SetParameters({.shininess = 1});
    // Equal parameters are no change, so the second call sends nothing and the count stays at 1.
    material->SetParameters({.shininess = 1});
    EXPECT_EQ(changes, 1);

    root.SetGraphicMaterial(material);
    // Root still holds the material, so this Destroy does not end it. The added reference then
    // takes over from root and holds off the second Destroy. After SubReference no holder is left,
    // and the last Destroy ends it.
    material->Destroy();
    material->AddReference();
    root.SetGraphicMaterial(nullptr);
    material->Destroy();
    ASSERT_TRUE(watched);
    material->SubReference();
    material->Destroy();
    EXPECT_FALSE(watched);
}

TEST_F(RepGraph, TheIteratorFactoryOfTheNearestClassServesWhileItIsRegistered) {
    auto& rep = Add(NewSquareRep());
    {
        // While this registration lives, its factory is chosen for the rep's class and yields
        // null, so Create fails. After the block the same rep gets an iterator.
        const QORVizBaseCodeExtensionID none("None", "QOR3DCustomRep", "QORVizSceneGraphIteratorFactory",
                                             []() -> QORVizBaseCodeExtension* { return nullptr; });
        EXPECT_FALSE(QORVizSceneGraphIterator::Create(rep));
    }
    EXPECT_FALSE(QORVizSceneGraphIterator::Create(root));
    const auto iterator = QORVizSceneGraphIterator::Create(rep);
    ASSERT_TRUE(iterator);
    EXPECT_EQ(iterator->Next(), rep.GetGP(0));
    EXPECT_EQ(iterator->Next(), nullptr);
    // The iterator outlives its rep, and even after Reset it must yield null rather than the
    // primitive of a dead rep.
    rep.Destroy();
    iterator->Reset();
    EXPECT_EQ(iterator->Next(), nullptr);
}

}  // namespace
}  // namespace qor::test
