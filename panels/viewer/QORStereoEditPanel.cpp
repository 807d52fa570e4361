/*
 * Switches stereo on or off and sets the eye distance, either for one viewer or for the cluster
 * its scene support belongs to. Changes made in the widgets are written at once, so OK has little
 * left to do, while Cancel writes back the state read on opening. m_onCluster decides where Read
 * and Write go and must be set before either is called. m_chosen holds the user's choice and
 * m_saved the state to return to.
 */
#include "qor/panels/QORStereoEditPanel.h"

#include "panels/viewer/WidgetState.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/scene/QORClusterEngine.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/viewers/QOR3DViewer.h"
#include "qor/vr/QORIVrcInfo.h"
#include "qor/vr/QORVRImmersionManager.h"

QOR_IMPLEMENT_CLASS(QORStereoEditPanel, QORDlgDialog)

namespace {

constexpr QORDlgStyle kStyle = 0x2040000 | QORDlgGridLayout;
constexpr int kEditorCharacters = 6;

QORUnicodeString Message(const char* key) {
    return QORMsgCatalog(QORStereoEditPanel::ClassName()).BuildMessage(key);
}

// True only when a VR configuration is active and its check of the feature fails. With no active
// configuration the stereo settings stay adjustable.
bool ConfigurationFixesStereo() {
    const auto configuration = QORIVrcInfo::InstantiateIfActive();
    return configuration && FAILED(configuration->CheckFeature(QORIVrcInfo::kAdjustableStereo));
}

}  // namespace

// The distance last confirmed with OK outside a cluster. It is shared by the panels and offered
// again at the next opening.
float QORStereoEditPanel::_lastSetEyeValueStandard = 0;

QORStereoEditPanel::QORStereoEditPanel(QORDialog* parent, QOR3DViewer* viewer, const QORString&, QORDlgStyle style)
    : QORDlgDialog(parent, ClassName(), style | kStyle), m_viewer(viewer) {
    BuildWidgets();
    // Without a viewer the widgets exist, but nothing is read and the constructor does not show
    // the panel.
    if (!viewer)
        return;
    SetDefaultButton(0);
    ReadOpeningState();
    ShowOpeningState();
    SetVisibility(QORDlgShown);
}

void QORStereoEditPanel::BuildWidgets() {
    m_controls = AddAt<QORDlgFrame>({0, 0}, "Frame001", QORDlgFrameBorderless | QORDlgGridLayout);
    m_controls->AddAt<QORDlgLabel>({0, 0}, "StereoMode");
    m_on = m_controls->AddAt<QORDlgRadioButton>({0, 1}, "on");
    m_off = m_controls->AddAt<QORDlgRadioButton>({0, 2}, "off");

    auto* distance = m_controls->AddAt<QORDlgFrame>({1, 0, 3}, "Frame002", QORDlgFrameUntitled | QORDlgGridLayout);
    m_editor = distance->AddAt<QORDlgEditor>({1, 1}, "editor", QORDlgEditorFloat);
    m_editor->SetVisibleTextWidth(kEditorCharacters);
    m_legend = distance->AddAt<QORDlgLabel>({1, 0}, "Legend");
    m_currentIPD = distance->AddAt<QORDlgLabel>({2, 0, 2, 1, QORDlgCellBottomLeft}, "currentIPD");

    auto* modes = distance->AddAt<QORDlgFrame>({0, 0, 2}, "Frame003", QORDlgFrameBorderless | QORDlgGridLayout);
    m_manual = modes->AddAt<QORDlgRadioButton>({0, 0}, "manual");
    m_automatic = modes->AddAt<QORDlgRadioButton>({0, 1}, "automatic");
    m_message = AddAt<QORDlgLabel>({1, 0}, "Message");

    OnAction(m_editor, &QORStereoEditPanel::DoValue);
    AddAnalyseNotificationCB(m_editor, m_editor->GetEditFocusOutNotification(), &QORStereoEditPanel::EditorLeft);
    OnAction(m_manual, &QORStereoEditPanel::DoManual);
    OnAction(m_on, &QORStereoEditPanel::DoOnOff);
    OnEach(this, {GetDiaCANCELNotification(), GetWindCloseNotification()}, &QORStereoEditPanel::DoCancel);
    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &QORStereoEditPanel::DoOK);
}

void QORStereoEditPanel::ReadOpeningState() {
    const QORClusterEngine* engine = QORClusterEngine::GetClusterEngine();
    // Has to come before Read, which goes through GetEngine and so depends on this flag.
    m_onCluster = engine && engine->IsClustered(m_viewer->GetSupport());

    // When stereo is off, or automatic on a cluster, this is replaced by a default Stereo, and
    // that is then what Cancel writes.
    m_saved = Read();
    // A cluster has no automatic eye distance.
    if (m_saved.mode == Off || (m_onCluster && m_saved.mode == Automatic))
        m_saved = {};
    m_stereoOn = m_saved.mode != Off;

    const QORVRImmersionManager* immersion = m_onCluster ? m_viewer->GetVRImmersionManager() : nullptr;
    // With stereo off there is no mode to take over, so switching it on starts in manual mode.
    m_chosen.mode = m_stereoOn ? m_saved.mode : Manual;
    // This is the last confirmed distance, not the one in force. If the two differ while stereo is
    // on, UpdateCurrentIPDLabel shows the one in force.
    m_chosen.eyeDistance = immersion ? immersion->GetLastSetImmersionIPD() : _lastSetEyeValueStandard;
}

void QORStereoEditPanel::ShowOpeningState() {
    const bool fixed = m_onCluster && ConfigurationFixesStereo();
    qor::SetUsable(m_controls, !fixed);
    qor::SetShown(m_message, fixed);

    m_legend->SetTitle(Message(m_onCluster ? "Cluster" : "Standard"));
    (m_stereoOn ? m_on : m_off)->SetChecked(true);
    (m_chosen.mode == Automatic ? m_automatic : m_manual)->SetChecked(true);
    m_editor->SetText(QORFormat("%g", m_chosen.eyeDistance));
    UpdateSensitivity();
    UpdateCurrentIPDLabel();
}

// Both mode buttons need stereo to be on, and the automatic one is also barred on a cluster. The
// distance can be typed only in manual mode.
void QORStereoEditPanel::UpdateSensitivity() {
    qor::SetUsable(m_manual, m_stereoOn);
    qor::SetUsable(m_automatic, m_stereoOn && !m_onCluster);
    qor::SetUsable(m_editor, m_stereoOn && m_chosen.mode == Manual);
}

void QORStereoEditPanel::UpdateCurrentIPDLabel() {
    if (!m_viewer)
        return;
    // Read back instead of taken from m_chosen, because the distance in force can differ from the
    // typed one.
    const float effective = Read().eyeDistance;
    const bool millimetres = m_onCluster || QORIVrcInfo::InstantiateIfActive();
    m_currentIPD->SetTitle(Message("Current") + QORFormat("%.4f", effective) + " " +
                           Message(millimetres ? "UnitMM" : "UnitModel"));
    // With 65 chosen and 63.5 in force the label appears and reads 63.5000; with both at 65 it is
    // hidden.
    qor::SetShown(m_currentIPD, m_stereoOn && effective != m_chosen.eyeDistance);
}

// Null sends Read and Write to the viewer itself. That also happens on a cluster if the engine is
// no longer there.
QORClusterEngine* QORStereoEditPanel::GetEngine() const {
    return m_onCluster ? QORClusterEngine::GetClusterEngine() : nullptr;
}

// Uses m_viewer unchecked when there is no engine, so callers must make sure that a viewer exists.
QORStereoEditPanel::Stereo QORStereoEditPanel::Read() const {
    Stereo stereo;
    if (const QORClusterEngine* engine = GetEngine())
        engine->GetClusterStereoMode(stereo.mode, stereo.eyeDistance);
    else
        m_viewer->GetStereoMode(stereo.mode, stereo.eyeDistance);
    return stereo;
}

void QORStereoEditPanel::Write(const Stereo& stereo) {
    if (!m_viewer)
        return;
    if (QORClusterEngine* engine = GetEngine())
        engine->SetClusterStereoMode(stereo.mode, stereo.eyeDistance);
    else
        m_viewer->SetStereoMode(stereo.mode, stereo.eyeDistance);
    m_viewer->Draw();
}

void QORStereoEditPanel::ApplyValues() {
    // Only the written mode becomes Off. m_chosen.mode is kept, so switching stereo on again
    // brings back the mode chosen before.
    Write({m_stereoOn ? m_chosen.mode : Off, m_chosen.eyeDistance});
}

void QORStereoEditPanel::ApplySavedValues() {
    Write(m_saved);
}

void QORStereoEditPanel::DoValue(QORCommand*, QORNotification*, void*) {
    m_chosen.eyeDistance = m_editor->GetFloatValue();
    ApplyValues();
    UpdateCurrentIPDLabel();
}

/// A typed distance also counts when the user goes on to OK without pressing Enter.
void QORStereoEditPanel::EditorLeft(QORCommand* sender, QORNotification* notification, void* data) {
    // After Enter the two are already equal, and leaving the editor does not write and draw a
    // second time.
    if (m_editor->GetFloatValue() != m_chosen.eyeDistance)
        DoValue(sender, notification, data);
}

void QORStereoEditPanel::DoManual(QORCommand*, QORNotification*, void*) {
    // Only the manual button has a callback. Its being unchecked therefore stands for automatic.
    m_chosen.mode = m_manual->IsChecked() ? Manual : Automatic;
    qor::SetUsable(m_editor, m_chosen.mode == Manual);
    ApplyValues();
}

void QORStereoEditPanel::DoOnOff(QORCommand*, QORNotification*, void*) {
    m_stereoOn = m_on->IsChecked();
    UpdateSensitivity();
    ApplyValues();
    UpdateCurrentIPDLabel();
}

void QORStereoEditPanel::DoCancel(QORCommand*, QORNotification*, void*) {
    ApplySavedValues();
    // Closing the window also ends here, and it is passed on as a cancel, whichever notification
    // came in.
    qor::EndPanel(*this, GetDiaCANCELNotification());
}

void QORStereoEditPanel::DoOK(QORCommand*, QORNotification* notification, void*) {
    ApplyValues();
    // The distance is remembered only on OK: in the static for a plain viewer, or in the immersion
    // manager, if there is one, for a cluster. These are the places ReadOpeningState takes it
    // from.
    if (m_viewer && !m_onCluster)
        _lastSetEyeValueStandard = m_chosen.eyeDistance;
    else if (m_viewer && m_viewer->GetVRImmersionManager())
        m_viewer->GetVRImmersionManager()->SetLastSetImmersionIPD(m_chosen.eyeDistance);
    qor::EndPanel(*this, notification);
}
