/*
 * Hands an indicator's drag to a QORViewpointEditor as a left button stroke, then lets
 * QORIndicator do its own part. m_dragging notes that this object began the drag; without it the
 * editor is neither moved nor ended from here.
 */
#include "qor/input/QORViewpointIndicator.h"

#include <utility>

#include "qor/input/QORDeviceEvent.h"
#include "qor/input/QORViewpointEditor.h"
#include "qor/input/QORVizViewer.h"

QOR_IMPLEMENT_CLASS(QORViewpointIndicator, QORIndicator)

namespace {

// Null unless the event has both a viewer and a mouse event, so callers may use the viewer after
// this one test.
const QORMouseEvent* PointerOf(const QORViewerEvent* event) {
    return event && event->GetVizViewer() ? QORKindCast<QORMouseEvent>(event->GetDeviceEvent()) : nullptr;
}

}  // namespace

QORViewpointIndicator::QORViewpointIndicator(QORCommand* father, const QORString& name, QORViewpoint* viewpoint,
                                             QORViewpointEditor* editor)
    : QORIndicator(father, name, viewpoint), m_editor(editor) {}

QORViewpointIndicator::~QORViewpointIndicator() {
    EndDrag();
}

MInfo QORViewpointIndicator::BeginManipulate(QORNotification* event, QORManipulator* other) {
    const QORViewerEvent* source = QORVueNotification::FindViewerEvent(event);
    if (const QORMouseEvent* press = PointerOf(source); press && m_editor) {
        m_dragging = true;
        m_editor->BeginDrag(QORLeftButton, *press, *source->GetVizViewer());
    }
    return QORIndicator::BeginManipulate(event, other);
}

MInfo QORViewpointIndicator::Manipulate(QORNotification* event, QORManipulator* other) {
    const QORMouseEvent* pointer = PointerOf(QORVueNotification::FindViewerEvent(event));
    if (pointer && m_dragging && m_editor)
        m_editor->Drag(*pointer);
    return QORIndicator::Manipulate(event, other);
}

MInfo QORViewpointIndicator::EndManipulate(QORNotification* event, QORManipulator* other) {
    const QORViewerEvent* source = QORVueNotification::FindViewerEvent(event);
    // EndDrag comes first so that the drag ends even when no pointer event is at hand.
    if (EndDrag() && PointerOf(source))
        source->GetVizViewer()->EndViewpointManipulation();
    return QORIndicator::EndManipulate(event, other);
}

// Clearing the flag first makes a second call, such as the destructor's after EndManipulate, leave
// the editor alone.
bool QORViewpointIndicator::EndDrag() {
    return std::exchange(m_dragging, false) && m_editor && m_editor->EndDrag();
}
