/*
 * Passes windows on to the space listener, which it fetches at the first registration and releases
 * at its own end. The reference to QORSpaceCurrentViewerMgr is taken in the constructor, so the
 * routing of motions does not wait for a window.
 */
#include "devices/space/QORSpaceDriverVR.h"

#include "devices/space/QORSpaceCurrentViewerMgr.h"
#include "qor/vr/QORSpaceListenerBase.h"

QOR_IMPLEMENT_CLASS(QORSpaceDriverVR, QORBaseUnknown)
QOR_IMPLEMENT_CODE_EXTENSION(QORSpaceDriverVR_CreateExt, QORBaseUnknown, QORSpaceDriverVR)

QORSpaceDriverVR::QORSpaceDriverVR() : m_routing(QORSpaceCurrentViewerMgr::GetInstance()) {}

QORSpaceDriverVR::~QORSpaceDriverVR() {
    m_routing->ReleaseInstance();
    if (m_listener)
        m_listener->Release();
}

HRESULT QORSpaceDriverVR::RegisterWindow(QORGraphicWindow* window) {
    if (!window)
        return E_UNEXPECTED;
    if (!m_listener)
        m_listener = QORSpaceListenerBase::GetInstance();
    m_listener->RegisterWindow(window);
    return S_OK;
}

HRESULT QORSpaceDriverVR::UnregisterWindow(QORGraphicWindow* window) {
    // Without a listener no window was ever registered through this driver.
    if (!window || !m_listener)
        return E_UNEXPECTED;
    m_listener->UnregisterWindow(window);
    return S_OK;
}
