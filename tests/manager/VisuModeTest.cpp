/*
 * Checks how the view follows an object that has more than one visualization mode or is hidden. A
 * test node keeps its modes and its show mode, one extension serves these and another builds a
 * second shape. The tests change the node, mostly by notification, and then count cells or pick at
 * the places of the two boxes. The gear's own box sits at the origin and the outline at (0, -3),
 * so the picked place tells which mode is drawn.
 */
#include <vector>

#include "qor/contract/QORExtIVisu.h"
#include "qor/contract/QORIGraphicProperties.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORModifyVisuMode.h"
#include "qor/manager/QORSOVisuEvents.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/scene/QORSetOfObject.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/manager/ManagerFixture.h"

namespace qor::test {

/// A node with visualization modes and a show mode.
class ModalNode : public ModelNode {
    QOR_DECLARE_CLASS(ModalNode)

public:
    std::vector<IID> modes;
    QORShowMode show = QORShow;
};

class ModalProperties : public QORBaseUnknown {
    QOR_DECLARE_CLASS(ModalProperties)

public:
    // Gives out the same list on each call, so a later call overwrites what an earlier one
    // returned.
    list<IID>* GetVisuModeList() {
        m_list.Clear();
        for (IID& id : Node().modes)
            m_list.Append(&id);
        return &m_list;
    }
    // A null identifier clears the list.
    void SetVisuMode(const IID* id) { Node().modes = id ? std::vector{*id} : std::vector<IID>(); }
    // Adds without looking for duplicates, so the sender has to hold back a repeated add. The test
    // that adds a mode twice relies on it.
    void AddVisuMode(const IID& id) { Node().modes.push_back(id); }
    void RemoveVisuMode(const IID& id) { std::erase(Node().modes, id); }
    QORShowMode GetShowMode() { return Node().show; }
    void SetShowMode(QORShowMode show) { Node().show = show; }

    void SetColor(int, int, int) {}
    void ResetColor() {}
    int GetColor(int&, int&, int&) { return 0; }
    void SetOpacity(int) {}
    int GetOpacity() { return 255; }
    void SetLineType(int) {}
    int GetLineType() { return 1; }
    void SetThickness(int) {}
    int GetThickness() { return 1; }
    void SetPointType(int) {}
    int GetPointType() { return 0; }
    void SetPickMode(QORPickMode) {}
    QORPickMode GetPickMode() { return QORPick; }

private:
    // The cast is right only because the extension is registered for ModalNode.
    ModalNode& Node() const { return *static_cast<ModalNode*>(GetImpl()); }

    list<IID> m_list;
};

/// The other mode: a box at (0, -3), served through the generic interface.
class OutlineVisu : public QORExtIVisu {
    QOR_DECLARE_CLASS(OutlineVisu)

public:
    QORRep* BuildRep() override { return Moved(NewBox(kGreen), {0, -3, 0}); }
};

QOR_IMPLEMENT_CLASS(ModalNode, ModelNode)
QOR_IMPLEMENT_DATA_EXTENSION(ModalProperties, QORBaseUnknown, ModalNode)
QOR_IMPLEMENT_DATA_EXTENSION(OutlineVisu, QORExtIVisu, ModalNode)
QOR_BIND(QORIGraphicProperties, ModalProperties)
QOR_BIND(QORIVisu, OutlineVisu)

namespace {

class VisuMode : public ManagerFixture {
protected:
    static constexpr QORMathPointf kOutlinePlace{0, -3, 0};

    VisuMode() {
        gear.shape3D = [] { return NewBox(kWhite); };
        root.Add(gear);
    }

    void Change(QORVisuModeType type) {
        gear.Send(QORModifyVisuMode(&gear, IID_QORIVisu, type, PathOf({&root, &gear}).Get()));
    }

    ModalNode& gear = model.Make<ModalNode>("gear");
};

TEST_F(VisuMode, AddedModeGetsACellThatMindsOnlyItsObject) {
    view.Attach(root);
    Change(QORVisuModeAdd);
    Change(QORVisuModeAdd);
    EXPECT_EQ(CellCount(), 2);
    EXPECT_THAT(gear.modes, testing::ElementsAre(IID{}, IID_QORIVisu));
    EXPECT_EQ(view.PathAt(kOutlinePlace), "root/gear");
    EXPECT_EQ(view.PathAt({0, 0, 0}), "root/gear");

    // Removing another child changes the root but must leave the gear's second cell in place.
    root.Remove(nut);
    EXPECT_EQ(CellCount(), 2);

    Change(QORVisuModeRemove);
    EXPECT_EQ(CellCount(), 1);
    EXPECT_THAT(gear.modes, testing::IsEmpty());
    EXPECT_EQ(view.PathAt(kOutlinePlace), "nothing");
}

TEST_F(VisuMode, CellEndsWithItsObject) {
    view.Attach(root);
    Change(QORVisuModeAdd);
    root.Remove(gear);
    // The cell of the root remains, while that of the outline went with the gear.
    EXPECT_EQ(CellCount(), 1);
    EXPECT_EQ(view.PathAt(kOutlinePlace), "nothing");
}

TEST_F(VisuMode, StandardModeIsStoredAndTheRepRebuiltInPlace) {
    view.Attach(root);
    Change(QORVisuModeAsStandard);
    EXPECT_THAT(gear.modes, testing::ElementsAre(IID_QORIVisu));
    // One build at the attachment, one for the change.
    EXPECT_EQ(gear.builds, 2);
    EXPECT_EQ(view.PathAt({0, 0, 0}), "root/gear");
}

/// Hidden objects get no rep until they are needed, and the gear is hidden.
class NoshowSpace : public VisuMode {
protected:
    void SetUp() override {
        QORVisBaseEnv::SetRZLNoShow(1);
        view.Attach(nut);
        Manager().DetachFrom(view.Camera());  // The setting takes effect at a detachment.
        // The gear must be hidden before the root is attached, or its rep would be built at once.
        gear.show = QORNoShow;
        view.Attach(root);
        ASSERT_EQ(gear.Rep(), nullptr);
    }

    void TearDown() override {
        QORVisBaseEnv::SetRZLNoShow(0);
        Manager().SwapToNoshowSpace(view.Camera());
    }
};

TEST_F(NoshowSpace, SwapBuildsHiddenObjectsOnceAndSparesReadyMadeReps) {
    // Held weakly, so that the check below can tell whether the swaps destroyed it.
    const QORWeak<QORRep> box = NewBox(kGreen);
    Manager().AttachTo(box.Get(), view.Camera());
    EXPECT_EQ(Manager().SwapToNoshowSpace(view.Camera()), S_OK);
    EXPECT_EQ(Manager().SwapToNoshowSpace(view.Camera()), S_OK);
    EXPECT_NE(gear.Rep(), nullptr);
    // Built once at the attachment and once at the first swap; the second swap builds nothing.
    EXPECT_EQ(root.builds, 2);
    EXPECT_EQ(view.PathAt(kBoltPlace), "root/arm/bolt");
    ASSERT_TRUE(box);
    box->Destroy();
}

TEST_F(NoshowSpace, ShowingASelectionBuildsWhatWasSpared) {
    // Changing the node alone rebuilds nothing. The commit needs the event and the path that leads
    // to the gear.
    gear.show = QORShow;
    QORModifyShowAttribut show(&gear, QORShowAttr);
    QORSOVisuEvents changes({&show});
    QORSetOfObject paths;
    paths.AddElement(PathOf({&root, &gear}).Get());
    Manager().SearchAndCommit(changes, paths, view.Camera());
    EXPECT_EQ(view.PathAt({0, 0, 0}), "root/gear");
    EXPECT_EQ(Letter().GetCurrentState(), QORCellShownOnly);
}

}  // namespace
}  // namespace qor::test
