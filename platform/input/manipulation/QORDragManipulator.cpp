/*
 * Turns the mouse or tracked-hand events of an interaction into moves of a position and passes
 * each on to the father as a drag notification. BeginManipulate sets up a mouse or a hand drag,
 * Manipulate feeds it, and EndManipulate discards it. Each notification made here also carries its
 * step, frame and author, from which SendCommandSpecificObject restates the step for a manipulator
 * that sits in another frame. Without a drag in progress, events go to the base class as they are.
 */
#include "qor/input/QORDragManipulator.h"

#include <cstring>
#include <optional>

#include "platform/input/manipulation/Drag.h"
#include "platform/input/manipulation/HandDrag.h"
#include "qor/input/QORDeviceEvent.h"
#include "qor/input/QORPickPath.h"
#include "qor/input/QORTrackedHand.h"
#include "qor/input/QORTransformationNotification.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/input/QORVizViewer.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORViewpoint.h"

QOR_IMPLEMENT_CLASS(QORDragManipulator, QORManipulator)

namespace {

/// One step of a drag with the frame that it is given in, so that another manipulator can restate it in its own.
struct Step {
    QORMathTransformation move;
    QORMathTransformation frame;
    const QORManipulator* author;
};

// The extra base lets a receiver that holds only a QORDragNotification reach the step by
// dynamic_cast. A failed cast tells it that the notification carries no step.
template <class Notification>
struct StepNotification final : Notification, Step {
    template <class Transformation>
    StepNotification(QORNotification* basic, const Transformation& transformation, const Step& step)
        : Notification(basic, transformation), Step(step) {}
};

QORRef<QORDragNotification> MakeNotification(bool is3D, QORNotification* basic, const Step& step) {
    if (is3D)
        return QORMake<StepNotification<QORTransformationNotification>>(basic, step.move, step);
    // The 2D form drops z from both axes and from the translation: (3, 4, 5) becomes (3, 4). The
    // attached step stays in 3D, so it can still be restated in full.
    const auto flat = [](const QORMathVector& v) { return QORMathVector2D(v.x, v.y); };
    const QORMathTransformation2D move(flat(step.move.GetU()), flat(step.move.GetV()), flat(step.move.GetVector()));
    return QORMake<StepNotification<QORTransformation2DNotification>>(basic, move, step);
}

QORDragNotification* FindDragNotification(QORNotification* notification) {
    while (auto* wrapper = QORKindCast<QORVueNotification>(notification))
        notification = wrapper->GetDataNotification();
    return QORKindCast<QORDragNotification>(notification);
}

const QORMouseEvent* PointerOf(const QORViewerEvent* event) {
    return event ? QORKindCast<QORMouseEvent>(event->GetDeviceEvent()) : nullptr;
}

/// Nothing when no rep of the path is the manipulator's.
std::optional<QORMathTransformation> FrameOf(const QORManipulator& manipulator, const QORPickPath* path) {
    for (int level = 0; path && level < path->Size(); ++level)
        if (const QORRep* rep = (*path)[level]; rep && rep->GetManipulator() == &manipulator)
            return path->ComputeMatrixAbove(level).GetTransformation();
    return std::nullopt;
}

/// A hand may drag a manipulator that it does not point at. The first place of one of its reps then counts.
QORMathTransformation FrameOf(const QORManipulator& manipulator, const QORTrackedHand& hand) {
    if (const auto pointed = FrameOf(manipulator, hand.GetPointedPath()))
        return *pointed;
    const auto& reps = manipulator.GetManipulatedReps();
    const QORRep* rep = reps.empty() ? nullptr : *reps.begin();
    QOR4x4Matrix frame;
    // The walk begins at the parent, so the rep's own placement is left out. It follows the first
    // parent at each level until there is none.
    while (rep && (rep = rep->GetRepParents(0)))
        if (QOR4x4Matrix placement; rep->GetPlacement(placement))
            frame = frame * placement;
    return frame.GetTransformation();
}

/// Where the manipulator sits for the mouse or the hand that made `step`.
std::optional<QORMathTransformation> FrameOf(const QORManipulator& manipulator, QORDragNotification& step) {
    if (const auto* hand = dynamic_cast<const QORTrackedHand*>(step.GetBasicNotification()))
        return FrameOf(manipulator, *hand);
    const QORViewerEvent* source = QORVueNotification::FindViewerEvent(&step);
    return FrameOf(manipulator, source ? source->GetPickPath() : nullptr);
}

}  // namespace

QORDragManipulator::QORDragManipulator(QORCommand* father, const QORString& name, QORRep* rep, int style,
                                       int secondStyle, bool is3D)
    : QORManipulator(father, name, rep, CreateMediator(is3D ? "QOR3DManipulatorMediator" : "QOR2DManipulatorMediator")),
      m_style(style),
      m_secondStyle(secondStyle),
      m_is3D(is3D) {}

QORDragManipulator::~QORDragManipulator() = default;

MInfo QORDragManipulator::BeginManipulate(QORNotification* event, QORManipulator* other) {
    m_drag.reset();
    m_handDrag.reset();
    const QORViewerEvent* source = QORVueNotification::FindViewerEvent(event);
    const QORMouseEvent* press = PointerOf(source);
    const QORPickPath* path = press && source->GetVizViewer() ? source->GetPickPath() : nullptr;
    if (path && path->GetViewpoint()) {
        // The style is chosen here alone, so pressing or releasing Shift later in the drag does
        // not select the other one.
        const bool second = m_secondStyle != QORNoManipulation && press->GetModifiers() & QORShiftModifier;
        m_drag = std::make_unique<qor::Drag>(GetConstraint(second ? m_secondStyle : m_style),
                                             path->GetViewpoint()->GetProjection(source->GetVizViewer()->GetSupport()),
                                             FrameOf(*this, path).value_or(QORMathTransformation()),
                                             path->GetGlobalIntersection(), *press);
    } else if (const auto* hand = dynamic_cast<const QORTrackedHand*>(event); hand && m_is3D) {
        m_handDrag =
            std::make_unique<qor::HandDrag>(GetConstraint(m_style), FrameOf(*this, *hand), hand->GetHandPose());
    }
    // The father may still set the position that the drag starts from.
    const MInfo answer = QORManipulator::BeginManipulate(event, other);
    m_startPosition = m_position;
    return answer;
}

MInfo QORDragManipulator::Manipulate(QORNotification* event, QORManipulator* other) {
    const auto follow = [&](auto& drag, const auto& place) {
        // MoveTo must run first, as it advances the drag that GetTotal then reads; the braces
        // guarantee evaluation from left to right. The position is built from the total and the
        // start position, not from the previous position, so whatever the father sets during the
        // drag is replaced at the next step. It is updated before the father is told, who can thus
        // read the new value.
        const Step step{drag.MoveTo(place), drag.GetFrame(), this};
        m_position = drag.GetTotal() * m_startPosition;
        return QORManipulator::Manipulate(MakeNotification(m_is3D, event, step).Get(), other);
    };
    if (const QORMouseEvent* pointer = PointerOf(QORVueNotification::FindViewerEvent(event)); pointer && m_drag)
        return follow(*m_drag, *pointer);
    if (const auto* hand = dynamic_cast<const QORTrackedHand*>(event); hand && m_handDrag)
        return follow(*m_handDrag, hand->GetHandPose());
    return QORManipulator::Manipulate(event, other);
}

MInfo QORDragManipulator::EndManipulate(QORNotification* event, QORManipulator* other) {
    m_drag.reset();
    m_handDrag.reset();
    return QORManipulator::EndManipulate(event, other);
}

void* QORDragManipulator::SendCommandSpecificObject(const char* key, QORNotification* notification) {
    const char* ownKey =
        m_is3D ? QORTransformationNotification::ClassName() : QORTransformation2DNotification::ClassName();
    // Only the kind of notification that this manipulator itself produces is handled here. Keys
    // are compared by content, and the others go to the mediator through the base class.
    if (!key || std::strcmp(key, ownKey) != 0)
        return QORManipulator::SendCommandSpecificObject(key, notification);

    QORDragNotification* told = FindDragNotification(notification);
    if (!told || !told->IsAKindOf(ownKey))
        return nullptr;
    const auto* step = dynamic_cast<const Step*>(told);
    const auto frame = FrameOf(*this, *told);
    // The notification itself is the answer when it needs no restating or cannot be restated. As
    // with the new one below, the caller receives a reference of its own.
    if (!step || step->author == this || !frame)
        return QORRef(told).Detach();

    // Conjugation with the change of frame carries the move over. If the frames differ only by a
    // translation, a translating move stays as it is; if they differ by a half turn about z, a
    // translation of (2, 0, 0) becomes (-2, 0, 0). The new step names this manipulator as its
    // author, so asking it again returns the same notification.
    const QORMathTransformation toOwn = step->frame * frame->GetInverse();
    const Step restated{toOwn.GetInverse() * step->move * toOwn, *frame, this};
    return MakeNotification(m_is3D, told->GetBasicNotification(), restated).Detach();
}
