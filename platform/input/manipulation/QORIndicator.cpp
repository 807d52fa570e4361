/*
 * Reports mouse input as indications, which add the near and far model points under the pointer to
 * the viewer event, and can turn a drag into a trap that selects several things. With
 * multi-selection on, BeginManipulate opens a trap instead of telling the father, Manipulate
 * stretches it, and EndManipulate sends what it caught as one QORMultiSel. The choice is made at
 * the start of a drag and holds to its end. Input that does not come from a mouse in a viewer is
 * passed on unchanged.
 */
#include "qor/input/QORIndicator.h"

#include <utility>

#include "platform/input/manipulation/Trap.h"
#include "qor/input/QORPickPath.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QORViewpoint.h"

QOR_IMPLEMENT_CLASS(QORIndicator, QORManipulator)
QOR_IMPLEMENT_CLASS(QOR2DIndicator, QORIndicator)
QOR_IMPLEMENT_CLASS(QOR3DIndicator, QORIndicator)

namespace {

/// A notification that comes from the mouse of some viewer.
struct MouseInput {
    explicit MouseInput(QORNotification* notification) : event(QORVueNotification::FindViewerEvent(notification)) {
        // The pointer is set only if there is a viewer too, so a true MouseInput guarantees that
        // Viewer and Viewpoint have something to dereference. Test it before calling them.
        if (event && event->GetVizViewer())
            pointer = QORKindCast<QORMouseEvent>(event->GetDeviceEvent());
    }

    explicit operator bool() const { return pointer != nullptr; }
    QORVizViewer& Viewer() const { return *event->GetVizViewer(); }

    QORViewpoint& Viewpoint(QORViewpoint* preferred) const {
        return preferred ? *preferred : Viewer().GetViewpointAt(pointer->GetX(), pointer->GetY());
    }

    const QORViewerEvent* event;
    const QORMouseEvent* pointer = nullptr;
};

}  // namespace

QORIndicator::QORIndicator(QORCommand* father, const QORString& name, QORViewpoint* viewpoint,
                           QORVizBaseManipulatorMediator* mediator)
    : QORManipulator(father, name, nullptr, mediator ? mediator : CreateMediator("QORIndicatorMediator")),
      m_viewpoint(viewpoint) {}

QORIndicator::~QORIndicator() {
    CancelTrap();
}

QOR2DIndicator::QOR2DIndicator(QORCommand* father, const QORString& name, QORViewpoint* viewpoint)
    : QORIndicator(father, name, viewpoint, CreateMediator("QOR2DIndicatorMediator")) {}

QOR3DIndicator::QOR3DIndicator(QORCommand* father, const QORString& name, QORViewpoint* viewpoint)
    : QORIndicator(father, name, viewpoint, CreateMediator("QOR3DIndicatorMediator")) {}

const char* QORIndicator::GetQORMultiSel() {
    return QORMultiSel::ClassName();
}

void QORIndicator::Destroy() {
    // Destruction itself is delayed, so the outline and the trapping state have to go now.
    CancelTrap();
    QORManipulator::Destroy();
}

QORViewpoint* QORIndicator::GetViewpoint() const {
    return m_viewpoint.Get();
}

void QORIndicator::SetViewpoint(QORViewpoint* viewpoint) {
    m_viewpoint = viewpoint;
}

void QORIndicator::SetMultiSelBehavior(int on) {
    m_multiSelection = on != 0;
    if (!on)
        CancelTrap();
}

void QORIndicator::CancelTrap() {
    // The old trap is destroyed within the condition, which takes its outline off the screen
    // before the state changes. Without a trap the state is left alone, as it may belong to
    // another interaction. The flag m_dragIsTrap stays set, so the rest of a cancelled drag is
    // swallowed rather than reported as a drag without a beginning.
    if (std::exchange(m_trap, nullptr))
        SetInteractiveState(Pointing);
}

QORIndicateEvent* QORIndicator::GetIndicateEvent(QORNotification* event) {
    const MouseInput input(event);
    if (!input)
        return nullptr;
    QORMathPointf nearPoint;
    QORMathPointf farPoint;
    input.Viewer().ComputeModelFromDeviceEvent(nearPoint, farPoint, input.Viewpoint(GetViewpoint()), *input.pointer);
    // The result lives in the indicator and is overwritten by the next call, so callers must not
    // keep the pointer.
    m_indicateEvent = QORIndicateEvent(*input.event, nearPoint, farPoint);
    return &m_indicateEvent;
}

QORNotification* QORIndicator::Indicated(QORNotification* event) {
    QORIndicateEvent* indicated = GetIndicateEvent(event);
    return indicated ? indicated : event;
}

MInfo QORIndicator::BeginManipulate(QORNotification* event, QORManipulator* other) {
    const MouseInput input(event);
    m_dragIsTrap = m_multiSelection && input;
    if (!m_dragIsTrap)
        return QORManipulator::BeginManipulate(Indicated(event), other);
    m_trap = std::make_unique<qor::Trap>(input.Viewer(), input.Viewpoint(GetViewpoint()), *input.pointer);
    SetInteractiveState(Trapping);
    return MInfoAccepted;
}

MInfo QORIndicator::Manipulate(QORNotification* event, QORManipulator* other) {
    if (!m_dragIsTrap)
        return QORManipulator::Manipulate(Indicated(event), other);
    if (const MouseInput input(event); input && m_trap)
        m_trap->StretchTo(*input.pointer);
    return MInfoAccepted;
}

MInfo QORIndicator::EndManipulate(QORNotification* event, QORManipulator* other) {
    // Clearing the flag here lets the next drag be judged afresh.
    if (!std::exchange(m_dragIsTrap, false))
        return QORManipulator::EndManipulate(Indicated(event), other);
    // Ownership moves to this method, so a father that switches multi-selection off while it
    // handles the catch cannot destroy the trap in use. A trap that never opened was a click and
    // sends nothing.
    const std::unique_ptr<qor::Trap> trap = std::move(m_trap);
    SetInteractiveState(Pointing);
    if (const MouseInput input(event); input && trap && trap->IsOpen())
        SendCatch(*input.event, *trap);
    return MInfoAccepted;
}

void QORIndicator::SendCatch(const QORViewerEvent& event, const qor::Trap& trap) {
    QORPickPathList caught;
    trap.Catch(m_trapStyle == IntersectingTrap ? QORPickVisible : QORPickInside, caught);

    // This path names just the viewpoint, from which a mediator's Prepare takes its
    // multi-selection key. All these objects are on the stack and serve only until Send returns.
    QORPickPath inViewpoint(trap.GetViewpoint());
    QORMultiSelEvent data(event, &caught);
    data.SetPickPath(&inViewpoint);
    QORMultiSel notification(&data);
    Send(&notification);
}

MInfo QORIndicator::Preactivate(QORNotification* event, QORManipulator* other) {
    return QORManipulator::Preactivate(Indicated(event), other);
}

MInfo QORIndicator::MoveOver(QORNotification* event, QORManipulator* other) {
    return QORManipulator::MoveOver(Indicated(event), other);
}

MInfo QORIndicator::Move(QORNotification* event, QORManipulator* other) {
    return QORManipulator::Move(Indicated(event), other);
}

MInfo QORIndicator::EndPreactivate(QORNotification* event, QORManipulator* other) {
    return QORManipulator::EndPreactivate(Indicated(event), other);
}

MInfo QORIndicator::Activate(QORNotification* event, QORManipulator* other) {
    return QORManipulator::Activate(Indicated(event), other);
}

MInfo QORIndicator::Edit(QORNotification* event, QORManipulator* other) {
    return QORManipulator::Edit(Indicated(event), other);
}

MInfo QORIndicator::Context(QORNotification* event, QORManipulator* other) {
    return QORManipulator::Context(Indicated(event), other);
}
