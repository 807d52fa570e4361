#include "qor/input/QORViewerEvent.h"

#include "qor/input/QORDevice.h"

void QORViewerEvent::InitPickPathList() {
    if (m_device)
        m_device->InitPickPathList();
}

int QORViewerEvent::MoveToNextPickPath() {
    if (!m_device)
        return 0;
    const int moved = m_device->MoveToNextPickPath();
    // This may be an indicator's copy of the event that the device has just changed.
    if (const QORViewerEvent* original = m_device->GetCurrentViewerEvent())
        m_pickPathUnder = original->m_pickPathUnder;
    return moved;
}
