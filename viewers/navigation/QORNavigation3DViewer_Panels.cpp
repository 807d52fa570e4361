/*
 * Opens and closes the light and visibility panels that belong to two of the viewer's toggle
 * buttons. A panel is created when it is switched on, kept in a member while open and handed over
 * for deletion on closing, so a null member means closed. OnPanelEnd routes the endings of a panel
 * into one callback, which unchecks the button and drops the panel.
 */
#include <utility>

#include "qor/dialogs/QORDlgWindows.h"
#include "qor/panels/QORLightSourcePanel.h"
#include "qor/panels/QORVisibilityPanel.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "viewers/navigation/Buttons.h"

namespace {

constexpr QORDlgStyle kLightPanelStyle = 0x2C0000;
constexpr QORDlgStyle kVisibilityPanelStyle = 0x200000;

using EndCallback = void (QORNavigation3DViewer::*)(QORCommand*, QORNotification*, void* cancelled);

// The callback's last argument tells the endings apart: 0 after OK or closing the window, 1 after
// Cancel.
void OnPanelEnd(QORNavigation3DViewer& viewer, QORDlgDialog* panel, EndCallback callback) {
    viewer.OnEach(panel, {panel->GetWindCloseNotification(), panel->GetDiaOKNotification()}, callback, 0);
    viewer.AddAnalyseNotificationCB(panel, panel->GetDiaCANCELNotification(), callback, 1);
}

}  // namespace

void QORNavigation3DViewer::SetLightSourcesEditor(int on) {
    if (on && !m_lightPanel) {
        m_lightPanel = new QORLightSourcePanel(GetMotif(), this, "LightSourceSettings", kLightPanelStyle);
        OnPanelEnd(*this, m_lightPanel.Get(), &QORNavigation3DViewer::LightSourcePanelDestroyed);
    }
    if (m_lightPanel)
        m_lightPanel->SetVisibility(on ? QORDlgShown : QORDlgHidden);
    // Clearing the member along with the deletion makes IsLightSourcesEditorOn answer 0 and lets
    // the next opening build a new panel.
    if (!on)
        QORCommandDeletion(std::exchange(m_lightPanel, nullptr).Get());
}

int QORNavigation3DViewer::IsLightSourcesEditorOn() const {
    return bool(m_lightPanel);
}

void QORNavigation3DViewer::LightSourcePanelDestroyed(QORCommand*, QORNotification*, void* cancelled) {
    qor::ShowChecked(m_lightButton.Get(), false);
    // Cancel has to restore the data here, while the member still refers to the panel; the call
    // below clears it.
    if (cancelled && m_lightPanel)
        m_lightPanel->RestoreData();
    SetLightSourcesEditor(0);
}

void QORNavigation3DViewer::ActivateNearfarfog(QORCommand*, QORNotification*, void*) {
    if (!qor::IsChecked(m_visibilityButton.Get()))
        return QORCommandDeletion(std::exchange(m_visibilityPanel, nullptr).Get());
    // A panel that is already open is only shown again, so its callbacks are not attached twice.
    if (!m_visibilityPanel) {
        m_visibilityPanel = new QORVisibilityPanel(GetMotif(), this, "VisibilitySettings", kVisibilityPanelStyle);
        OnPanelEnd(*this, m_visibilityPanel.Get(), &QORNavigation3DViewer::VisibilityPopupDestroyed);
    }
    m_visibilityPanel->SetVisibility(QORDlgShown);
}

void QORNavigation3DViewer::VisibilityPopupDestroyed(QORCommand*, QORNotification*, void* cancelled) {
    qor::ShowChecked(m_visibilityButton.Get(), false);
    if (cancelled && m_visibilityPanel)
        m_visibilityPanel->CANCEL();
    QORCommandDeletion(std::exchange(m_visibilityPanel, nullptr).Get());
}
