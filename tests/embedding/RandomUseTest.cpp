// Does at random whatever an application may do, also from inside callbacks, and holds the picks against a plain
// model of the scene. A failure names its seed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "qor/contract/QOREntityNotifications.h"
#include "qor/contract/QORManipulatorChanges.h"
#include "qor/contract/QORModifications.h"
#include "qor/contract/QORTransactionNotifications.h"
#include "qor/input/QORManipulator.h"
#include "qor/input/QORPickPathList.h"
#include "qor/manager/QORHSO.h"
#include "qor/manager/QORPSO.h"
#include "qor/manager/QORVisManagerTable.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORSurfacicRep.h"
#include "tests/support/library/Desk.h"

namespace qor::test {
namespace {

// Cells are 2 units apart. Columns run from x = -8 to 8, rows from y = -4 to 2, as 4 rows have no
// middle one.
constexpr int kColumns = 9;
constexpr int kRows = 4;
constexpr int kMaxDepth = 2;

/// Parts lie on a lattice, each at a depth of its own, in groups that shift them by whole cells.
class RandomUse {
public:
    /// `Unruly` adds the uses whose outcome the plain model does not predict, and acts from inside rep builds too.
    enum class Manners { Orderly, Unruly };

    RandomUse(unsigned seed, Manners manners) : m_random(seed), m_manners(manners) {
        for (int i = 0; i < 3; ++i)
            m_root.Add(m_model.Group("g" + std::to_string(i)));
        // These callbacks come while the library is still at work on a click or a change of the
        // highlighted set, and each may take a whole further step there.
        m_command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORActivate(), [this] { NestedStep(); });
        m_command.AddAnalyseNotificationCB(nullptr, QORManipulator::GetQORPreactivate(), [this] { NestedStep(); });
        m_command.AddCallback(&m_highlighted, QORXSO::GetConnexion(), [this] { NestedStep(); });
    }

    ~RandomUse() {
        // Makes NestedStep return at once, so that the callbacks set off by this teardown start no
        // new actions.
        m_depth = kMaxDepth;
        m_highlighted.Empty();
        m_preselected.Empty();
        for (Screen& screen : m_screens)
            QORCommandDeletion(screen.viewer.Get());
        Settle();
        m_manager.Commit();
        // With the sets emptied, the viewers deleted and the changes committed, the manager's
        // table must hold no cell for this scene.
        EXPECT_TRUE(l_QORVisManager::GetLetterVisManager()->GetTable().GetCells().IsEmpty());
    }

    void Step() {
        using Action = void (RandomUse::*)();
        // An action listed twice is twice as likely: Grip has 2 chances in 11 here, and Create 2
        // in 17 below. An unruly run tosses a coin between the two tables; an orderly one draws no
        // number for that choice.
        static constexpr Action kUnrulyActions[] = {
            &RandomUse::AttachPiece,    &RandomUse::DetachPiece, &RandomUse::Duplicate, &RandomUse::Suspend,
            &RandomUse::ChangeDrawMode, &RandomUse::Transact,    &RandomUse::Grip,      &RandomUse::Grip,
            &RandomUse::ReplaceGrip,    &RandomUse::Show,        &RandomUse::Share};
        static constexpr Action kActions[] = {
            &RandomUse::Create, &RandomUse::Create,    &RandomUse::Delete,    &RandomUse::Modify, &RandomUse::Move,
            &RandomUse::Shift,  &RandomUse::Highlight, &RandomUse::Highlight, &RandomUse::Clear,  &RandomUse::Attach,
            &RandomUse::Attach, &RandomUse::Detach,    &RandomUse::Click,     &RandomUse::Draw,   &RandomUse::Close,
            &RandomUse::Edit,   &RandomUse::Drag};
        if (m_manners == Manners::Unruly && Below(2))
            (this->*kUnrulyActions[Below(std::size(kUnrulyActions))])();
        else
            (this->*kActions[Below(std::size(kActions))])();
    }

    // The first probe may hit an empty cell, the other three aim at parts. A viewer without the
    // scene must pick nothing. A failed ASSERT only leaves this method, so the caller has to check
    // for it.
    void CheckPicks() {
        for (const Screen& screen : m_screens) {
            if (!screen.viewer || screen.viewer->IsDoomed())
                continue;
            for (int probe = 0; probe < 4; ++probe) {
                const QORMathVectorf cell = probe == 0 ? AnyCell() : SomeOccupiedCell();
                ASSERT_EQ(Picked(*screen.viewer.Get(), cell), screen.attached ? Expected(cell) : Names{});
            }
        }
    }

private:
    using Names = std::vector<std::string>;

    // The reference is weak, so it turns null when the viewer dies. `attached` can then be out of
    // date until Attach puts a new Screen in its place.
    struct Screen {
        QORWeak<QOR3DViewer> viewer;
        bool attached = false;
    };

    // The bound must not be 0. The plain remainder makes a seed replay alike with each standard
    // library, which the standard distributions do not promise. Below(2) serves as a coin toss.
    int Below(std::size_t bound) { return static_cast<int>(m_random() % bound); }
    QORMathVectorf AnyCell() {
        const int column = Below(kColumns), row = Below(kRows);
        return {2.f * static_cast<float>(column - kColumns / 2), 2.f * static_cast<float>(row - kRows / 2), 0};
    }
    ModelNode& AnyGroup() { return *m_root.children[Below(m_root.children.size())]; }
    ModelNode* AnyPartOf(const ModelNode& group) {
        return group.children.empty() ? nullptr : group.children[Below(group.children.size())];
    }
    // One time in six the path is the root alone. Otherwise it has a group, and two times in three
    // a part is tried for as well, which makes 10 in 18 for a part, 5 in 18 for a group and 3 in
    // 18 for the root. An empty group gives no part.
    QORRef<QORPathElement> AnyPath() {
        ModelNode* group = Below(6) ? &AnyGroup() : nullptr;
        return PathOf({&m_root, group, group && Below(3) ? AnyPartOf(*group) : nullptr});
    }
    ModelNode& AnyNode() { return static_cast<ModelNode&>(*AnyPath()->GetLeaf()); }
    // The result keeps the depth of the part. Expected compares x and y only, so the depth does
    // not matter there.
    QORMathVectorf SomeOccupiedCell() {
        const ModelNode& group = AnyGroup();
        const ModelNode* part = AnyPartOf(group);
        return part ? group.position + part->position : AnyCell();
    }
    Screen& AnyScreen() { return m_screens[Below(m_screens.size())]; }
    // Null if the chosen screen has no viewer or one that is waiting for its destruction, so
    // callers must test the result.
    QOR3DViewer* AnyLiveViewer() {
        QOR3DViewer* viewer = AnyScreen().viewer.Get();
        return viewer && !viewer->IsDoomed() ? viewer : nullptr;
    }
    QORViewpoint* AnyViewpoint() {
        QOR3DViewer* viewer = AnyLiveViewer();
        if (viewer && Below(4) == 0)
            return &viewer->GetMain2DViewpoint();
        return viewer ? &viewer->GetMain3DViewpoint() : nullptr;
    }

    // Bounds the recursion, since a step can set off the callback that leads back here. The outer
    // step runs at depth 0 and nested ones at 1 and 2; a callback inside the last does nothing.
    // Click, Draw and Close read m_depth to learn whether they run inside a callback.
    void NestedStep() {
        if (m_depth == kMaxDepth)
            return;
        ++m_depth;
        Step();
        --m_depth;
    }

    void Create() {
        // The counter never goes back, so neither a name nor a depth is used again after a Delete.
        // Part 1 lies at z = -1.5, part 2 at -3, and no two parts tie in the order of the picks.
        ++m_created;
        const QORMathVectorf depth(0, 0, -1.5f * static_cast<float>(m_created));
        ModelNode& part = m_model.Part("p" + std::to_string(m_created), kRed, AnyCell() + depth);
        // The function runs whenever the library asks for the shape, so one build in three changes
        // the scene while a rep is being built.
        if (m_manners == Manners::Unruly)
            part.shape3D = [this] {
                if (Below(3) == 0)
                    NestedStep();
                return NewBox(kRed);
            };
        AnyGroup().Add(part);
    }
    void Delete() {
        ModelNode& group = AnyGroup();
        if (ModelNode* part = AnyPartOf(group))
            group.Remove(*part);
    }
    // Falls back to the group if it has no part. Neither notification changes a position, so the
    // expected picks stay as they are.
    void Modify() {
        ModelNode& group = AnyGroup();
        ModelNode* part = Below(2) ? AnyPartOf(group) : nullptr;
        ModelNode& node = part ? *part : group;
        Below(2) ? node.Touch() : node.Send(QORModifyWithHighlight(&node));
    }
    // Keeps z, on which the unique order of the parts rests.
    void Move() {
        if (ModelNode* part = AnyPartOf(AnyGroup()))
            part->MoveTo(AnyCell() + QORMathVectorf(0, 0, part->position.z));
    }
    // The group goes to x = 0 or 2, so its parts stay on whole cells. One in the last column then
    // lies at 10, which AnyCell never yields but SomeOccupiedCell does.
    void Shift() { AnyGroup().MoveTo({2.f * static_cast<float>(Below(2)), 0, 0}); }

    // Begin and end always come as a pair here, unlike in Transact, so an orderly run leaves no
    // transaction open.
    void Edit() {
        ModelNode& node = AnyNode();
        node.Send(QORBeginTransactionOn(&node));
        node.Touch();
        node.Send(QOREndTransactionOn(&node));
    }
    void Drag() {
        ModelNode* part = AnyPartOf(AnyGroup());
        if (!part)
            return;
        // The draw mode is furtive only during the move and back to standard before the commit, so
        // the part remains pickable for the plain model.
        part->Send(QORModifyDrawMode(part, QORVisDrawFurtive));
        part->MoveTo(AnyCell() + QORMathVectorf(0, 0, part->position.z));
        part->Send(QORModifyDrawMode(part, QORVisDrawStandard));
        m_manager.Commit();
    }

    void Highlight() {
        ModelNode& group = AnyGroup();
        const auto path = PathOf({&m_root, &group, AnyPartOf(group)});
        // The cast gives both branches the common base type. Three calls in four add, the fourth
        // removes, and the path to remove need not be in the set.
        QORXSO& set = Below(3) ? static_cast<QORXSO&>(m_highlighted) : m_preselected;
        Below(4) ? set.AddElement(path.Get()) : set.RemoveElement(path.Get());
    }
    void Clear() { Below(2) ? m_highlighted.Empty() : m_preselected.Empty(); }

    void Attach() {
        Screen& screen = AnyScreen();
        if (!screen.viewer)
            screen = {Open()};
        // The exchange sets the flag before anything is attached, so a step nested in the calls
        // below finds the screen taken and does not attach the scene twice. A doomed viewer is
        // left out before its flag is touched.
        if (screen.viewer->IsDoomed() || std::exchange(screen.attached, true))
            return;
        QORViewpoint* viewpoint = &screen.viewer->GetMain3DViewpoint();
        m_manager.AttachTo(PathOf({&m_root}).Get(), viewpoint, Visu3D(), &m_command);
        m_manager.AttachHSOTo(&m_highlighted, viewpoint);
        m_manager.AttachPSOTo(&m_preselected, viewpoint);
    }
    void Detach() {
        if (Screen& screen = AnyScreen(); screen.viewer && std::exchange(screen.attached, false))
            m_manager.DetachFrom(&screen.viewer->GetMain3DViewpoint());
    }
    // Nothing here owns the viewer: the Screen holds it weakly, and it lives until Close or the
    // destructor of RandomUse ends it. Its updates take nested steps too.
    QOR3DViewer* Open() {
        auto* viewer = new QOR3DViewer(nullptr, "Viewer", QORDlgFramePlain, 200, 100);
        viewer->GetMain3DViewpoint().SetZoom(1.f / 5);
        viewer->Realize();
        m_command.AddCallback(viewer, QORViewer::VIEWER_UPDATE(), [this] { NestedStep(); });
        return viewer;
    }
    void Close() {
        QOR3DViewer* viewer = Below(3) == 0 ? AnyLiveViewer() : nullptr;
        // At depth 0 no callback is running, so the viewer can go at once. Deeper down it may be
        // the very one whose callback is on the stack, so its destruction is put off and IsDoomed
        // keeps the other actions away from it.
        if (viewer)
            m_depth == 0 ? viewer->DestroyNow() : viewer->RequestDelayedDestruction();
    }

    void AttachPiece() {
        // Drawn in separate declarators, which run in order, whereas the order in which function
        // arguments are evaluated is left open.
        const int furtive = Below(2), localMatrix = Below(2), crossHighlight = Below(5), embedded = Below(2);
        QORViewpoint* viewpoint = AnyViewpoint();
        m_manager.AttachTo(AnyPath().Get(), viewpoint, viewpoint && !viewpoint->Is3D() ? Visu2D() : Visu3D(),
                           &m_command, furtive, localMatrix, 0, crossHighlight, embedded);
    }
    void DetachPiece() { m_manager.DetachFrom(AnyPath().Get(), AnyViewpoint()); }
    void Duplicate() {
        QORViewpoint *from = AnyViewpoint(), *to = AnyViewpoint();
        // Only viewpoints of the same dimension are paired. Both draws may give the same one.
        if (from && to && from->Is3D() == to->Is3D())
            m_manager.DuplicateViewpoint(from, to);
    }
    void Suspend() {
        // Three cases in five reconnect, so that suspended viewpoints tend to come back.
        switch (QORViewpoint* viewpoint = AnyViewpoint(); Below(5)) {
            case 0: m_manager.DisconnectFrom(viewpoint); break;
            case 1: m_manager.DisconnectVisuFrom(viewpoint); break;
            default: m_manager.ReconnectVisuTo(viewpoint);
        }
    }
    void ChangeDrawMode() {
        ModelNode& node = AnyNode();
        node.Send(QORModifyDrawMode(&node, Below(3) ? QORVisDrawStandard : QORVisDrawFurtive));
    }
    // Begin and end are drawn independently, so transactions may stay open, nest, or end without
    // having begun.
    void Transact() {
        ModelNode& node = AnyNode();
        Below(2) ? node.Send(QORBeginTransactionOn(&node)) : node.Send(QOREndTransactionOn(&node));
    }
    void Grip() {
        // Held in a variable because the notifications below take the path by reference. The grips
        // start out null and stay so until ReplaceGrip fills their slots.
        const auto path = AnyPath();
        auto& node = static_cast<ModelNode&>(*path->GetLeaf());
        QORManipulator* grip = m_grips[Below(m_grips.size())].Get();
        switch (Below(5)) {
            case 0: return node.Send(QORAddManipulator(&node, grip, IID_QORI3DGeoVisu));
            case 1: return node.Send(QORRemoveManipulator(&node, grip, IID_QORI3DGeoVisu));
            case 2: return node.Send(QORRemoveManipulatorOnPath(*path, grip, IID_QORI3DGeoVisu));
            default: return node.Send(QORAddManipulatorOnPath(*path, grip, IID_QORI3DGeoVisu));
        }
    }
    // The manipulator that is dropped here may still be on a node, so this also tries what happens
    // when the last outside reference goes.
    void ReplaceGrip() { m_grips[Below(m_grips.size())] = QORMake<QORManipulator>(&m_command, "Grip"); }
    void Show() { AnyNode().Show(Below(3)); }
    void Share() {
        ModelNode& group = AnyGroup();
        // Puts one part under two groups, but never twice under the same one.
        if (ModelNode* part = AnyPartOf(AnyGroup()); part && !std::ranges::count(group.children, part))
            group.Add(*part);
    }

    static Pixel PixelOf(const QOR3DViewer& viewer, const QORMathVectorf& cell) {
        return viewer.GetVizViewer()->ComputePixelFromModel(viewer.GetMain3DViewpoint(), QORMathPointf(cell));
    }
    void Click() {
        // Left out inside callbacks, so a click never starts while another is being handled.
        if (QOR3DViewer* viewer = m_depth == 0 ? AnyLiveViewer() : nullptr)
            User(viewer->GetSupport()).Click(PixelOf(*viewer, SomeOccupiedCell()));
    }
    void Draw() {
        if (QOR3DViewer* viewer = AnyLiveViewer())
            viewer->Draw();
        // Settles only from the outermost step; a nested Draw may itself run inside an update of a
        // viewer.
        if (m_depth == 0)
            Settle();
    }

    Names Picked(QOR3DViewer& viewer, const QORMathVectorf& cell) {
        const Pixel pixel = PixelOf(viewer, cell);
        QORPickPathList picks;
        // Asks for everything under one pixel, not just the front part, so that hidden parts and
        // their order are compared as well.
        viewer.Pick(QORPickAll, pixel.x, pixel.y, 1, 1, picks);
        Names names;
        for (const QORPickPath* pick : picks) {
            QORPathElement path;
            m_manager.DecodeGraphic(*pick, path);
            names.push_back(NameOf(&path));
        }
        return names;
    }

    Names Expected(const QORMathVectorf& cell) const {
        // The key is -z, so nearer parts come first: z = -1.5 and -3 give 1.5 and 3. Comparing x
        // and y with == is exact, as they are small even numbers.
        std::map<float, std::string> byDepth;
        for (const ModelNode* group : m_root.children)
            for (const ModelNode* part : group->children)
                if (const QORMathVectorf at = group->position + part->position; at.x == cell.x && at.y == cell.y)
                    byDepth[-at.z] = "root/" + group->name + "/" + part->name;
        Names names;
        for (const auto& [depth, name] : byDepth)
            names.push_back(name);
        return names;
    }

    TestClock m_clock;
    std::mt19937 m_random;
    Manners m_manners;
    QORVisManager& m_manager = *QORVisManager::GetVisManager();
    // Must stay above m_root, which is made from it. The command, sets and grips below are
    // destroyed before the model.
    Model m_model;
    ModelNode& m_root = m_model.Group("root");
    QORCommand m_command;
    QORHSO m_highlighted;
    QORPSO m_preselected;
    std::array<Screen, 3> m_screens;
    std::array<QORRef<QORManipulator>, 2> m_grips;
    int m_created = 0;
    int m_depth = 0;
};

TEST(RandomUse, PicksAgreeWithAPlainModelOfTheScene) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        RandomUse use(seed, RandomUse::Manners::Orderly);
        for (int step = 0; step < 400; ++step) {
            use.Step();
            // No draw or commit comes between the step and the picks, so a pick has to take
            // pending changes into account by itself.
            ASSERT_NO_FATAL_FAILURE(use.CheckPicks()) << "seed " << seed << ", step " << step;
        }
    }
}

/// The sanitizers are the judge.
TEST(RandomUse, AnyUseInAnyOrderLeavesNothingBehind) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        // Declared after the trace and so destroyed before it, which means that a failure in the
        // destructor still names its seed.
        RandomUse use(seed, RandomUse::Manners::Unruly);
        for (int step = 0; step < 400; ++step)
            use.Step();
    }
}

}  // namespace
}  // namespace qor::test
