/*
 * Runs a handle: a command that shows a rep, lets a manipulator drag it and may have child handles
 * that appear on preactivation. Derived constructors call Start and then one Build method. A drag
 * passes through InterpretNotification, FollowDrag and Move, a change of visibility through
 * SwitchVisibilityOn or SwitchVisibilityOff. With throughModelEvents both are announced as events
 * and carried out by their receivers; otherwise the handle changes its bags itself. OpenHandle is
 * shared by all handles and links those of one dimension, so that opening one closes another.
 */
#include "qor/viewers/QORVisuHandle.h"

#include <algorithm>
#include <utility>

#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/input/QORTransformationNotification.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/input/QORVizViewer.h"
#include "qor/manager/QORVisManager.h"
#include "qor/viewers/QOR2DVisuHandle.h"
#include "qor/viewers/QOR3DVisuHandle.h"

QOR_IMPLEMENT_CLASS(QORVisuHandle, QORCommand)

namespace {

/// Of each dimension, the handle that showed its children last.
QORWeak<QORVisuHandle>& OpenHandle(bool is3D) {
    // Index 0 is for 2D and 1 for 3D. The pointers are weak, so a handle that has died reads as
    // null.
    static QORWeak<QORVisuHandle> handles[2];
    return handles[is3D];
}

void DestroyAlone(QORWeak<QORRep>& rep) {
    if (QORRep* doomed = std::exchange(rep, nullptr).Get()) {
        // Emptied first, so that a rep from the caller is out of the bag before the bag is
        // destroyed.
        doomed->RemoveAllChildren();
        doomed->Destroy();
    }
}

/// The manager redraws for a handle that is attached; one that was only added to a viewpoint sees to it itself.
void RedrawViewerOf(QORNotification* notification) {
    const QORViewerEvent* event = QORVueNotification::FindViewerEvent(notification);
    if (event && event->GetVizViewer())
        event->GetVizViewer()->Draw();
}

QOR3x3Matrix Flattened(const QOR4x4Matrix& m) {
    // Keeps the x and y parts of the first two axes and of the translation. With 5 in m(0, 3) and
    // 7 in m(1, 3), the last pair is {5, 7}.
    return {{m(0, 0), m(1, 0)}, {m(0, 1), m(1, 1)}, {m(0, 3), m(1, 3)}};
}

}  // namespace

QORVisuHandle::Behaviour QORVisuHandle::Behaviour::Of(int flag) {
    // The constructors that take an int cast it unchecked, so a value outside the range can
    // arrive; it gives the default behaviour.
    if (flag < NoUpdate || flag > OnSetPositionThroughEventsHidingChildren)
        return {};
    const bool hides = flag == OnBothThroughEventsHidingChildren || flag == OnSetPositionThroughEventsHidingChildren;
    // These comparisons depend on the order of the enumerators, so inserting or moving one can
    // change what others mean.
    return {.followsDrags = flag == OnManipulation || (flag >= OnBoth && flag < OnSetPositionThroughEvents),
            .followsSetPosition = flag >= OnSetPosition,
            .throughModelEvents = flag >= OnBothThroughEvents,
            .hidesChildren = hides};
}

QORVisuHandle::QORVisuHandle(QORCommand* father, const QORString& name) : QORCommand(father, name) {}

// Only a handle that was released without its logical death has anything left.
QORVisuHandle::~QORVisuHandle() {
    QORVisuHandle::CleanRep();
    if (m_manipulator)
        m_manipulator->Destroy();
}

int QORVisuHandle::LogicalDeath() {
    QORVisuHandle* father = QORKindCast<QORVisuHandle>(GetFather());
    // The father stops listening first, so that nothing sent during this death reaches it.
    if (father)
        father->RemoveAnalyseNotificationCB(this, QORManipulatorNotification::ClassName());
    CleanRep();
    // The list is emptied before the loop because a dying child calls RemoveChild on this handle,
    // which would otherwise erase from the vector being walked.
    for (const QORWeak<QORVisuHandle>& child : std::exchange(m_children, {})) {
        if (child && !IsUADC())
            child->LogicalDeath();
        QORCommandDeletion(child.Get());
    }
    if (father)
        father->RemoveChild(this);
    if (QORManipulator* manipulator = std::exchange(m_manipulator, nullptr).Get())
        manipulator->Destroy();
    return QORCommand::LogicalDeath();
}

void QORVisuHandle::CleanRep() {
    // The caller's rep is only withdrawn from the manipulator and forgotten; the loop below
    // destroys just what the handle made.
    if (m_manipulator)
        m_manipulator->RemoveRepToManipulate(m_callersRep.Get());
    m_shownRep = m_callersRep = nullptr;
    m_childrenShown = false;
    // The inner bags go before the main bag that may hold them.
    for (QORWeak<QORRep>* own : {&m_childrenBag, &m_styleBag, &m_defaultRep, &m_mainBag})
        DestroyAlone(*own);
}

// Building

void QORVisuHandle::Start(Dimension dimension, const Behaviour& behaviour, QORManipulator* manipulator) {
    // Has to be set before NewBag, which chooses the class of the bag by it.
    m_dimension = dimension;
    m_behaviour = behaviour;
    m_manipulator = manipulator;
    manipulator->SetFather(this);
    m_mainBag = NewBag();
    m_mainBag->SetNewId(QORModelIdentificator(this));
}

QORRep* QORVisuHandle::NewBag() const {
    if (m_dimension == Dimension::Two) {
        auto* bag = new QOR2DBagRep;
        bag->SetMatrix({});
        return bag;
    }
    auto* bag = new QOR3DBagRep;
    bag->SetMatrix({});
    return bag;
}

void QORVisuHandle::BuildAlone(QORRep* rep) {
    m_manipulator->AddRepToManipulate(GetRep());
    // A handle that hides its children needs something to point at, so it gets a marker when the
    // caller gives no rep.
    if (!rep && m_behaviour.hidesChildren)
        m_defaultRep = rep = BuildDefaultRepStyle(QORNoManipulation);
    Show(rep);
    Listen(*GetManipulator());
}

void QORVisuHandle::BuildStyled(ManipulationStyle style, QORRep* rep) {
    m_manipulator->AddRepToManipulate(GetRep());
    const auto* fatherHandle = QORKindCast<QORVisuHandle>(GetFather());
    // Without a father, or under a handle of the other dimension, building stops here: no rep is
    // shown and the manipulator is not listened to.
    if (!GetFather() || (fatherHandle && fatherHandle->GetManipulator() && fatherHandle->m_dimension != m_dimension))
        return;

    if (rep) {
        // Remembered so that CleanRep can withdraw it from the manipulator.
        m_callersRep = rep;
        m_manipulator->AddRepToManipulate(rep);
    } else {
        m_defaultRep = BuildDefaultRepStyle(style);
    }
    m_styleBag = NewBag();
    m_styleBag->AddChild(rep ? rep : m_defaultRep.Get());
    // A default marker stays out of the main bag when the handle goes through model events and
    // does not hide its children.
    if (rep || m_behaviour.hidesChildren || !m_behaviour.throughModelEvents)
        Show(m_styleBag.Get());
    Listen(*GetManipulator());

    if (QORVisuHandle* father = FatherOfOwnDimension()) {
        father->AddChild(this);
        // If the father hides its children this is its children bag, so the new handle appears
        // only while the father is open.
        if (QORRep* group = father->GetVisibleRep())
            group->AddChild(GetRep());
    }
}

void QORVisuHandle::BuildOnForeignRep(QORRep* rep) {
    m_manipulator->AddRepToManipulate(rep);
    Listen(*GetManipulator());
    if (QORVisuHandle* father = FatherOfOwnDimension())
        father->AddChild(this);
}

void QORVisuHandle::LeaveDragsToFather() {
    // A child in a handle of its own dimension passes drags up to it, but can still be placed by
    // SetMatrix.
    if (FatherOfOwnDimension()) {
        m_behaviour.followsDrags = false;
        m_behaviour.followsSetPosition = true;
    }
}

void QORVisuHandle::Show(QORRep* rep) {
    m_mainBag->AddChild(rep);
    if (!m_behaviour.hidesChildren)
        return;
    m_shownRep = rep;
    m_childrenBag = NewBag();
    // The bag holds the handle's own rep too, so the handle stays visible when the bag takes that
    // rep's place.
    m_childrenBag->AddChild(rep);
    AddAnalyseNotificationCB(GetManipulator(), QORManipulator::GetQORPreactivate(), &QORVisuHandle::SwitchVisibilityOn);
}

void QORVisuHandle::Listen(QORCommand& sender) {
    AddAnalyseNotificationCB(&sender, QORManipulatorNotification::ClassName(), &QORVisuHandle::InterpretNotification);
}

QORRep* QORVisuHandle::BuildDefaultRepStyle(ManipulationStyle) {
    return nullptr;
}

// Children

QORVisuHandle* QORVisuHandle::FatherOfOwnDimension() const {
    auto* father = QORKindCast<QORVisuHandle>(GetFather());
    // A father of the other dimension, or one that has lost its manipulator, does not count.
    return father && father->GetManipulator() && father->m_dimension == m_dimension ? father : nullptr;
}

QORRep* QORVisuHandle::GetVisibleRep() const {
    return m_behaviour.hidesChildren ? m_childrenBag.Get() : GetRep();
}

void QORVisuHandle::AddChild(QORVisuHandle* child) {
    // A second entry would also mean a second callback, and the father would then follow each drag
    // of the child twice.
    if (!child || std::ranges::count(m_children, child, &QORWeak<QORVisuHandle>::Get) > 0)
        return;
    if (m_behaviour.throughModelEvents)
        Query<QORIModelEvents>(*this)->ConnectTo(child);
    m_children.emplace_back(child);
    Listen(*child);
}

void QORVisuHandle::RemoveChild(QORVisuHandle* child) {
    // Compared by address, as the child calls this in the middle of its own death.
    std::erase_if(m_children, [child](const QORWeak<QORVisuHandle>& each) { return each.Address() == child; });
    if (const auto events = Query<QORIModelEvents>(*this); events && m_behaviour.throughModelEvents)
        events->DeconnectFrom(child);
}

void QORVisuHandle::SetChildrenShown(bool shown) {
    if (shown == m_childrenShown || !m_mainBag)
        return;
    QORWeak<QORVisuHandle>& open = OpenHandle(m_dimension == Dimension::Three);
    // The recorded handle may be this one from an earlier showing; it is closed by now, so the
    // call does nothing.
    if (shown && open)
        open->SwitchVisibilityOff();
    // Checked again because closing the other handle may send events whose receivers clean this
    // one.
    if (!m_mainBag || !m_shownRep || !m_childrenBag)
        return;
    // The main bag holds either the rep alone or the bag with the children, so one must leave as
    // the other enters.
    m_mainBag->RemoveChild(shown ? m_shownRep.Get() : m_childrenBag.Get());
    m_mainBag->AddChild(shown ? m_childrenBag.Get() : m_shownRep.Get());
    m_childrenShown = shown;
    if (shown)
        open = this;
}

void QORVisuHandle::SwitchRepOn() {
    // This is the answer to an announced switch. A handle without model events has switched
    // directly and ignores it.
    if (m_behaviour.throughModelEvents)
        SetChildrenShown(true);
}

void QORVisuHandle::SwitchRepOff() {
    if (m_behaviour.throughModelEvents)
        SetChildrenShown(false);
}

void QORVisuHandle::SwitchVisibilityOn(QORCommand*, QORNotification* notification, void*) {
    if (m_childrenShown)
        return;
    if (m_behaviour.throughModelEvents)
        return AnnounceSwitch();
    SetChildrenShown(true);
    // Names the base interface and not the handle's class, so HandleVisu::ModifyRep does not take
    // it for another switch.
    Announce(QORModify(this, IID_QORBaseUnknown));
    RedrawViewerOf(notification);
}

void QORVisuHandle::SwitchVisibilityOff() {
    if (m_childrenShown)
        m_behaviour.throughModelEvents ? AnnounceSwitch() : SetChildrenShown(false);
}

void QORVisuHandle::AnnounceSwitch() {
    // Holds the target state during the dispatch. If three viewpoints bring the event to open the
    // children, each reads true, where plain toggling would give true, false, true.
    m_switchUnderWay = !m_childrenShown;
    // Must be the class ID that the matching extension was built with, or ModifyRep ignores the
    // event.
    Announce(QORModify(this, m_dimension == Dimension::Two ? QOR2DVisuHandle::ClassId() : QOR3DVisuHandle::ClassId()));
    // Cleared so that a later modification from elsewhere toggles again.
    m_switchUnderWay.reset();
}

void QORVisuHandle::Announce(QORNotification&& notification) {
    if (const auto events = Query<QORIModelEvents>(*this))
        events->Dispatch(notification);
}

// Moving

void* QORVisuHandle::SendCommandSpecificObject(const char* key, QORNotification* notification) {
    return m_manipulator ? m_manipulator->SendCommandSpecificObject(key, notification) : nullptr;
}

void QORVisuHandle::InterpretNotification(QORCommand*, QORNotification* notification, void*) {
    // Only the topmost handle of a dimension follows a drag. A child's drag goes to its father,
    // which listens to it and moves the bag that the child's rep may be in.
    const bool moves =
        QORKindCast<QORManipulate>(notification) && m_behaviour.followsDrags && m_mainBag && !FatherOfOwnDimension();
    // A drag that should move the handle but yields no transformation is not passed on.
    if (!moves || FollowDrag(*notification))
        SendNotification(GetFather(), notification);
}

bool QORVisuHandle::FollowDrag(QORNotification& drag) {
    const auto ask = [&]<class Step>(QORRef<Step>& step) {
        // The answer is untyped and comes with a reference that is adopted here; the key and the
        // cast both come from Step, so they agree.
        step = QORAdopt(static_cast<Step*>(SendCommandSpecificObject(Step::ClassName(), &drag)));
        return static_cast<bool>(step);
    };
    QORRef<QORTransformation2DNotification> flat;
    QORRef<QORTransformationNotification> solid;
    if (m_dimension == Dimension::Two ? !ask(flat) : !ask(solid))
        return false;
    // The drag supplies a step and not a position, hence the relative move.
    Move(flat ? QOR3x3Matrix(flat->GetTransformation()).To4x4() : QOR4x4Matrix(solid->GetTransformation()), true);
    RedrawViewerOf(&drag);
    return true;
}

QOR4x4Matrix QORVisuHandle::GetMatrix() const {
    QOR4x4Matrix matrix;
    if (m_mainBag)
        m_mainBag->GetPlacement(matrix);
    return matrix;
}

void QORVisuHandle::SetMatrix(const QOR4x4Matrix& position) {
    if (m_behaviour.followsSetPosition && m_mainBag)
        Move(position, m_behaviour.throughModelEvents);
}

void QORVisuHandle::Move(const QOR4x4Matrix& matrix, bool relative) {
    if (m_behaviour.throughModelEvents) {
        // The handle does not touch its own bag here; it announces the matrix and commits, and
        // leaves the change to whoever receives the event.
        Announce(QORModifyMatrix(this, matrix, relative));
        QORVisManager::GetVisManager()->Commit();
        return;
    }
    // The step stands on the right, so it is applied in the handle's own axes. For an unrotated
    // handle at x 10, a relative 5 gives 15 and an absolute 5 gives 5.
    const QOR4x4Matrix position = relative ? GetMatrix() * matrix : matrix;
    // The casts hold because NewBag chose the class of the main bag by the same dimension.
    if (m_dimension == Dimension::Two)
        static_cast<QOR2DBagRep*>(GetRep())->SetMatrix(Flattened(position));
    else
        static_cast<QOR3DBagRep*>(GetRep())->SetMatrix(position);
}
