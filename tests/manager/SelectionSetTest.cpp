/*
 * Drives a selection set through single and batched edits and compares the notifications it sends
 * with what really changed in it. The first tests edit highlight, and the fixture's callback turns
 * each notification it hears into a line of heard, the class followed by the names of the
 * elements. Batched calls gather changes until EndAddElements or EndRemoveElements reports them
 * together, while AddElement reports at once. The later tests take the parts separately: a plain
 * set, the interfaces of the set, two trees of paths and a list sorted by key.
 */
#include "qor/contract/QORCsoNotifications.h"
#include "qor/manager/QORIConnectionPointContainerInit.h"
#include "qor/manager/QORIObjectPathListImpl.h"
#include "qor/manager/QORIObjectSet.h"
#include "qor/manager/QORSelectPathTree.h"
#include "qor/manager/QORSortedList.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/scene/QORModelForSubElement.h"
#include "tests/manager/SelectionScene.h"

namespace qor::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SelectionSet : public SelectionScene {
protected:
    SelectionSet() {
        AddCallback(&listener, &highlight, QORXSO::GetConnexion(), [this](QORNotification* notification) {
            std::string line = notification->IsA();
            // The cast is unchecked, so it holds only while highlight sends nothing but batch
            // notifications over this connexion.
            for (const std::string& name : NamesOf(static_cast<QORCsoBatchNotification*>(notification)->elements))
                line += " " + name;
            heard.push_back(line);
        });
    }

    Names heard;
    QORBaseUnknown listener;
};

// The parameter says whether the scene is shown through the camera first. The expected values are
// the same either way.
class AttachedOrNot : public SelectionSet, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(SelectionSet, AttachedOrNot, testing::Bool());

TEST_P(AttachedOrNot, SubscribersHearWhatReallyChangedAndNoReferenceIsLeft) {
    if (GetParam())
        Show(stage.camera);
    const auto nutPath = Nut();
    const auto leftPath = LeftBolt();
    // This batch is still open when the single add comes. The first notification names the nut
    // alone, and the later batch lists the left bolt before this one.
    highlight.AddElements(RightBolt().Get());
    highlight.AddElement(nutPath.Get());
    // The identifier follows the contents: adding the nut again sends a notification without
    // elements and leaves it as it was, while the batch that brings in the bolts changes it.
    const QORUuid identifier = highlight.GetIdentifier();
    highlight.AddElement(Nut().Get());
    EXPECT_EQ(highlight.GetIdentifier(), identifier);

    for (const auto& path : {leftPath, Nut(), RightBolt()})
        highlight.AddElements(path.Get());
    highlight.EndAddElements();
    EXPECT_NE(highlight.GetIdentifier(), identifier);
    // The path of the root is no member, so only the right bolt and the nut are reported as
    // removed.
    for (const auto& path : {RightBolt(), PathOf({&root}), Nut()})
        highlight.RemoveElements(path.Get());
    highlight.EndRemoveElements();
    highlight.Empty();
    highlight.Empty();

    EXPECT_THAT(
        heard, ElementsAre("QORAddElements root/nut", "QORAddElements", "QORAddElements root/left/bolt root/right/bolt",
                           "QORRemoveElements root/right/bolt root/nut", "QORRemoveElements root/left/bolt"));
    EXPECT_EQ(nutPath->GetRefCount(), 1u);
    EXPECT_EQ(leftPath->GetRefCount(), 1u);
}

TEST_P(AttachedOrNot, ObjectsThatAreNoPathsAreMembersByIdentity) {
    if (GetParam())
        Show(stage.camera);
    highlight.AddElement(&nut);
    highlight.AddElements(&bolt);
    highlight.AddElements(Nut().Get());
    highlight.AddElements(&nut);
    highlight.EndAddElements();
    highlight.RemoveElement(&nut);
    EXPECT_THAT(NamesOf(highlight), ElementsAre("nothing", "root/nut"));
    EXPECT_TRUE(highlight.IsMember(&bolt));
}

TEST_P(AttachedOrNot, ASubscriberMayStartABatchOfItsOwn) {
    if (GetParam())
        Show(stage.camera);
    // The single add notifies, this callback then opens a batch with the left bolt, and the
    // EndAddElements below closes it. By the next notification the bolt is a member already, so
    // adding it again does not make the set grow.
    AddCallback(&listener, &highlight, QORXSO::GetConnexion(), [&] { highlight.AddElements(LeftBolt().Get()); });
    highlight.AddElement(Nut().Get());
    highlight.EndAddElements();
    EXPECT_THAT(NamesOf(highlight), ElementsAre("root/nut", "root/left/bolt"));
    RemoveSubscriberCallbacks(&listener, nullptr);
}

TEST_F(SelectionSet, TheSwitchesSilenceAllButTheEmptying) {
    // Both switches are global, so they must go back to 0 for the tests that follow. With them on
    // the emptying comes as QOREmptyElements, where the first test heard QORRemoveElements.
    QORVisTrapSelectionGraphOptim = _QORVisShowOptimStep3 = 1;
    highlight.AddElement(Nut().Get());
    highlight.Empty();
    QORVisTrapSelectionGraphOptim = _QORVisShowOptimStep3 = 0;
    EXPECT_THAT(heard, ElementsAre("QOREmptyElements root/nut"));
}

TEST_F(SelectionSet, APlainSetKeepsOrderAndCursorWhenItIsLongEnoughForItsIndex) {
    const auto faceOf = [&](int index) {
        const auto face = QORMake<QORModelForSubElement>();
        face->SetIndex(index);
        return PathOf({&root, face.Get()});
    };
    QORSO set;
    // Indices 20 to 29 repeat 0 to 9 in newly made paths and are refused, so 20 paths and then the
    // nut make 21 members.
    for (int index = 0; index < 30; ++index)
        EXPECT_EQ(set.AddElement(faceOf(index % 20).Get()), index < 20 ? S_OK : E_FAIL);
    EXPECT_EQ(set.AddElement(&nut), S_OK);
    EXPECT_EQ(set.AddElement(Query<QORI3DGeoVisu>(nut).Get()), E_FAIL);

    // A walk may remove what it has just been given, even a path that somebody has changed.
    static_cast<QORPathElement*>(set[19])->AddFatherElement(&left);
    set.InitElementList();
    // Places 0, 2 and so on to 20 are removed, 11 of 21, which leaves 10. A cursor that shifted
    // with a removal would skip members.
    for (int index = 0; QORBaseUnknown* member = set.NextElement(); ++index)
        if (index % 2 == 0)
            set.RemoveElement(member);
    EXPECT_EQ(set.GetSize(), 10);
    for (int index = 0; index < 19; ++index)
        EXPECT_EQ(set.IsMember(faceOf(index).Get()), index % 2) << index;
}

TEST_F(SelectionSet, ObjectsMadeAnewAtEachPickMatchByTheirOwnEqualityInSetsOfAnySize) {
    struct Proxy : QORBaseUnknown {
        explicit Proxy(int number) : id(number) {}
        int IsEqual(const QORBaseUnknown* other) const override {
            // A null or foreign object fails the dynamic_cast and compares unequal.
            const auto* proxy = dynamic_cast<const Proxy*>(other);
            return proxy && proxy->id == id;
        }
        int id;
    };
    const auto toProxy = [&](int id) { return PathOf({&root, QORMake<Proxy>(id).Get()}); };
    const auto throughProxy = [&](int id) { return PathOf({&root, QORMake<Proxy>(id).Get(), &bolt}); };
    QORSO plain;
    for (int id = 0; id < 20; ++id) {
        highlight.AddElement(toProxy(id).Get());
        EXPECT_TRUE(highlight.IsMember(toProxy(id).Get())) << id;
        EXPECT_EQ(plain.AddElement(throughProxy(id).Get()), S_OK);
        EXPECT_EQ(plain.AddElement(throughProxy(id).Get()), E_FAIL) << id;
    }
    highlight.AddElement(toProxy(3).Get());
    highlight.RemoveElement(toProxy(4).Get());
    EXPECT_EQ(highlight.GetSize(), 19);
}

TEST_F(SelectionSet, ClientsOfTheInterfacesFillAndReadASet) {
    const auto set = Query<QORIObjectSet>(highlight);
    const auto first = Query<QORIObjectPath>(*Nut());
    QORIObjectPathListImpl paths;
    EXPECT_EQ(set->AddPaths(nullptr), S_OK);
    set->AddPaths(&paths);
    // Position 1 lies beyond the end of an empty list. Two inserts at 0 then put the nut before
    // the left bolt.
    EXPECT_EQ(paths.Add(1, first.Get()), E_FAIL);
    paths.Add(0, Query<QORIObjectPath>(*LeftBolt()).Get());
    paths.Add(0, first.Get());
    set->AddPaths(&paths);
    EXPECT_THAT(heard, ElementsAre("QORAddElements root/nut root/left/bolt"));

    QORIObjectPathListImpl* members = nullptr;
    ASSERT_EQ(set->GetPaths(&members), S_OK);
    // The list is separate from the set: without the nut it removes only the left bolt, and the
    // nut stays selected. The caller owns the list and gives back its one reference with Release.
    EXPECT_EQ(members->Remove(first.Get()), S_OK);
    EXPECT_EQ(members->Remove(first.Get()), E_FAIL);
    set->RemovePaths(members);
    EXPECT_EQ(members->Release(), 0u);
    EXPECT_THAT(NamesOf(highlight), ElementsAre("root/nut"));

    IID outgoing;
    const auto events = Query<QORIConnectionPointContainerInit>(highlight);
    EXPECT_EQ(events->GetConnectionPointId(0, &outgoing), S_OK);
    EXPECT_EQ(events->GetConnectionPointId(1, &outgoing), E_FAIL);
}

using PathTree = SelectionScene;

TEST_F(PathTree, TellsStoredPathsFromTheirStartsAndPrunesItself) {
    const auto stored = LeftBolt();
    QORPathTree tree;
    EXPECT_EQ(tree.Add(stored.Get()), 1);
    EXPECT_EQ(tree.Add(LeftBolt().Get()), 0);
    EXPECT_EQ(tree.Find(PathOf({&root, &left}).Get()), QORPathTree::Within);
    EXPECT_EQ(tree.Find(PathOf({&root, &left, &bolt, &nut}).Get()), QORPathTree::Beyond);
    EXPECT_EQ(tree.Find(Nut().Get()), QORPathTree::Elsewhere);
    // A start of a stored path is not itself stored, so nothing is removed.
    EXPECT_EQ(tree.Remove(PathOf({&root, &left}).Get()), -1);

    QORPathElement* removed = nullptr;
    EXPECT_EQ(tree.Remove(LeftBolt().Get(), &removed), 1);
    EXPECT_EQ(removed, stored.Get());
    EXPECT_THAT(NamesOf(*QORAdopt(tree.Dump())), ElementsAre(""));
}

TEST_F(PathTree, ExtractsThePathsThroughAnObject) {
    const QORRef<QORPathElement> paths[] = {LeftBolt(), RightBolt(), Nut(), PathOf({&root, &left})};
    QORPathTree tree;
    for (const auto& path : paths)
        tree.Add(path.Get());
    EXPECT_THAT(NamesOf(*QORAdopt(tree.Extract(&left))), UnorderedElementsAre("root/left", "root/left/bolt"));
    EXPECT_THAT(NamesOf(*QORAdopt(tree.Extract(&bolt))), UnorderedElementsAre("root/left/bolt", "root/right/bolt"));
    EXPECT_EQ(tree.Extract(&highlight), nullptr);

    tree.Remove(paths[0].Get());
    EXPECT_THAT(NamesOf(*QORAdopt(tree.Extract(&left))), ElementsAre("root/left"));
    tree.Add(paths[0].Get());
    tree.Remove(paths[1].Get());
    EXPECT_THAT(NamesOf(*QORAdopt(tree.Extract(&bolt))), ElementsAre("root/left/bolt"));
    // A null path removes everything that is left.
    tree.Remove(nullptr);
    EXPECT_EQ(tree.Extract(&root), nullptr);
}

TEST_F(PathTree, InASelectionAShorterPathCoversLongerOnesAndASecondAddDeselects) {
    const auto longer = LeftBolt();
    const auto shorter = PathOf({&root, &left});
    QORSelectPathTree tree;
    QORSO displaced;
    EXPECT_EQ(tree.Add(longer.Get(), displaced), 1);
    EXPECT_EQ(tree.Add(shorter.Get(), displaced), 1);
    // Once root/left is in, it covers root/left/bolt, and adding that again gives 0. A second add
    // of root/left takes it out; Find answers 1 for a stored path and 2 for these others.
    EXPECT_EQ(tree.Add(longer.Get(), displaced), 0);
    EXPECT_THAT(NamesOf(displaced), ElementsAre("root/left/bolt"));
    EXPECT_EQ(tree.Find(shorter.Get()), 1);
    EXPECT_EQ(tree.Add(shorter.Get(), displaced), 0);
    EXPECT_THAT(NamesOf(displaced), ElementsAre("root/left/bolt", "root/left"));
    EXPECT_EQ(tree.Find(PathOf({&root}).Get()), 2);

    // A flagged path only ever deselects.
    const auto flagged = LeftBolt();
    flagged->SetFlag(1);
    tree.Add(longer.Get(), displaced);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(tree.Add(flagged.Get(), displaced), 0);
        EXPECT_EQ(tree.Find(longer.Get()), 2);
    }
}

TEST(SortedListOfPairs, KeepsEqualKeysInTheirOrderOfAddition) {
    SortedList pairs;
    // Each value is the size at the moment of adding, so keys 5, 3, 5, -1 get 0, 1, 2, 3. Sorted
    // by key the values read 3, 1, 0, 2, with the two fives in their old order.
    for (const std::int64_t key : {5, 3, 5, -1})
        pairs.Add({key, pairs.Size()}, 1);
    std::vector<std::int64_t> values;
    for (int index = 0; pairs[index]; ++index)
        values.push_back(pairs[index]->value);
    EXPECT_THAT(values, ElementsAre(3, 1, 0, 2));
    EXPECT_EQ(pairs.Find(3), 1);
    EXPECT_EQ(pairs.Find(4), -1);
}

}  // namespace
}  // namespace qor::test
