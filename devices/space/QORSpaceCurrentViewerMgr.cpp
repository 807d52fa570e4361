/*
 * Routes the space mouse's motions, brought in by a QORSpaceListenerVR, to the support of one
 * viewer. The instance is shared and counted: GetInstance makes it on demand and ReleaseInstance
 * deletes it with the last reference, both under instanceLock. Motions and the return to rest take
 * the same way, through MoveView.
 */
#include "devices/space/QORSpaceCurrentViewerMgr.h"

#include <cstdio>
#include <utility>

#include "devices/space/QORSpaceListenerVR.h"
#include "qor/input/QORGraphicWindow.h"
#include "qor/input/QORVizViewer.h"
#include "qor/maths/QOR4x4Matrix.h"
#include "qor/os/QORLocks.h"
#include "qor/vr/QORSpaceListenerBase.h"

namespace {

QORResourceLock instanceLock;
QORSpaceCurrentViewerMgr* instance = nullptr;

void MoveView(const QOR4x4Matrix& motion) {
    QORVizViewer* viewer = QORVizViewer::GetCurrentViewer();
    // The current viewer counts only while it has the space focus; otherwise the selected one
    // moves, and with neither the motion is dropped.
    if (!viewer || !viewer->GetSpaceFocus())
        viewer = QORVizViewer::GetSelectedViewer();
    if (viewer)
        viewer->GetSupport().HandleSpaceEvent(motion, 0, 0, 1);
}

// Rows start four terms apart and the fourth term is skipped: row 3 reads terms 12, 13 and 14.
QORMathVectorf Row(const double* matrix, int row) {
    const double* terms = matrix + 4 * row;
    return {static_cast<float>(terms[0]), static_cast<float>(terms[1]), static_cast<float>(terms[2])};
}

}  // namespace

QORSpaceCurrentViewerMgr::QORSpaceCurrentViewerMgr() : m_listener(QORMake<QORSpaceListenerVR>(*this)) {}

QORSpaceCurrentViewerMgr::~QORSpaceCurrentViewerMgr() = default;

QORSpaceCurrentViewerMgr* QORSpaceCurrentViewerMgr::GetInstance() {
    const std::scoped_lock lock(instanceLock);
    if (!instance)
        instance = new QORSpaceCurrentViewerMgr;
    ++instance->m_references;
    return instance;
}

void QORSpaceCurrentViewerMgr::ReleaseInstance() {
    const std::scoped_lock lock(instanceLock);
    // The pointer is cleared under the lock too, so the next GetInstance makes a new instance.
    if (--m_references == 0)
        delete std::exchange(instance, nullptr);
}

int QORSpaceCurrentViewerMgr::OnMotion(const QORVRDeviceEvent* event) {
    if (!event)
        return -1;
    // Any peer of the broker may call itself the space daemon, and declare fewer values.
    if (const double* terms = event->GetDoubleValue(); event->GetDoubleCount() >= std::ssize(QORSpaceMessage::kRest))
        MoveView(QOR4x4Matrix(Row(terms, 0), Row(terms, 1), Row(terms, 2), Row(terms, 3)));
    return 0;
}

int QORSpaceCurrentViewerMgr::OnLoseFocusEvent() {
    std::fputs("QORSpaceCurrentViewerMgr::OnLoseFocusEvent \n", stderr);
    MoveView(QOR4x4Matrix());
    return 0;
}
