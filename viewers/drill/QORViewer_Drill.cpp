/*
 * Passes the viewer's drill calls on to its DrillInput, which answers for the selector, the paths
 * and the current index. No state of the drill is kept here, and m_drill is used without a check,
 * so it has to exist before these methods are called.
 */
#include "qor/viewers/QORDrillSelector.h"
#include "qor/viewers/QORViewer.h"
#include "viewers/drill/DrillInput.h"

// The viewer's drill lives in its DrillInput; these hand the work on.

void QORViewer::SetDrillSelectorOn(int permission) {
    m_drill->SetPermission(permission);
}

void QORViewer::StartDrill(QORSOWithPickingData* set) {
    m_drill->ShowDrill(set, true);
}

// Gives null when there is no selector, so callers must test the result.
QORUnicodeString* QORViewer::GetNumberForStatusBar() {
    QORDrillSelector* selector = m_drill->GetSelector();
    return selector ? selector->GetNumberForStatusBar() : nullptr;
}

void QORViewer::SetDrillSelector(QORDrillSelector* selector) {
    m_drill->Adopt(selector);
}

void QORViewer::UnrefDrillSelector(QORDrillSelector* selector) {
    m_drill->Forget(selector);
}

void QORViewer::ResetDrill() {
    m_drill->Reset();
}

void QORViewer::UpdateDrillSelector(QORRep* rep) {
    m_drill->CloseThrough(rep);
}

const QORPickPathList& QORViewer::GetPickPathList() const {
    return m_drill->GetPaths();
}

int QORViewer::GetPickPathListPointer() const {
    return m_drill->GetIndex();
}

void QORViewer::IncrementDrillPick(int step, int noElection) {
    // The flag changes sense on the way: a noElection of 0 reaches Step as true.
    m_drill->Step(step, !noElection);
}

int QORViewer::IsNextPickPath(int direction, int index) const {
    return m_drill->IsNextPickPath(direction, index);
}

void QORViewer::OnDeviceAction(const char*, void*, QORNotification* event, void*, int) {
    m_drill->ScheduleRest(event);
}

void QORViewer::OnShowDrill(void* data) {
    // The data serves as a flag: only whether it is null matters.
    m_drill->OnRest(data != nullptr);
}

void QORViewer::DoPickNextTime() {
    // While a drill is open the request is dropped, not put off.
    if (!IsDrillOpen())
        m_viz->DoPickNextTime();
}

bool QORViewer::IsDrillOpen() const {
    return m_drill->IsOpen();
}

bool QORViewer::IsDrillAllowed() const {
    return m_drill->IsAllowed();
}

int QORViewer::InterpretDeviceEventForDrill(QORDeviceEvent& event) {
    return m_drill->Interpret(event);
}

void QORViewer::InterpretKeybdEventForDrill(QORNotification* event) {
    m_drill->InterpretKey(event);
}
