/*
 * Builds the navigation viewer's button groups and turns their clicks into calls on the viewer.
 * InitNavigationFrame fills groups in the dialog it is given, while BuildToolFrames puts its
 * groups in the viewer itself. The callbacks of the toggles and the combo read the control's
 * present state and pass it on. The manipulation buttons share m_activeButton, through which
 * SetViewpointManip releases the old button before it records a new one.
 */
#include <utility>

#include "qor/dialogs/QORDlgCombo.h"
#include "qor/viewers/QORNavigation3DViewer.h"
#include "viewers/navigation/Buttons.h"

namespace {

using Self = QORNavigation3DViewer;

constexpr QORDlgStyle kStyleComboStyle = 0x200000;
constexpr int kIconButtonHeight = 31;

// One row per button, in the order in which the buttons are added; needs3D marks those that
// InitNavigationFrame also collects in m_buttonsFor3DOnly.
struct ManipulationButton {
    const char* name;
    const char* icon;
    Self::ViewpointManipulationType type;
    bool needs3D;
};

constexpr ManipulationButton kManipulationButtons[] = {
    {"LookAt", "I_LookAt", Self::LookAt, true},       {"Zoom", "I_ZoomInZoomOut", Self::Zoom, false},
    {"Rotate", "I_Rotation", Self::Rotate, true},     {"Translate", "I_Translate", Self::Translate, false},
    {"TurnHead", "I_TurnHead", Self::TurnHead, true},
};

}  // namespace

void QORNavigation3DViewer::InitNavigationFrame(QORDialog* father) {
    m_styleCombo =
        qor::AddButtonGroup(*this, *father, "iconFrame0").Add<QORDlgCombo>("NavigationStyle", kStyleComboStyle);
    m_styleCombo->SetRectDimensions(0, 0, kIconButtonHeight, 0);
    // ChangeNavigationStyle passes the combo's selection on untranslated, so the order of these
    // entries has to agree with the numbering of the styles.
    for (const char* style : {"Examine", "Walk", "Fly"})
        m_styleCombo->AppendLine(style);
    OnAction(m_styleCombo.Get(), &Self::ChangeNavigationStyle);

    QORDlgFrame& manipulations = qor::AddButtonGroup(*this, *father, "iconFrame1");
    for (const auto& [name, icon, type, needs3D] : kManipulationButtons) {
        auto* button = qor::AddIconButton<QORDlgCheckButton>(manipulations, name, icon);
        // All these buttons share one callback; the type travels as command data and is turned
        // back into the enum there.
        OnAction(button, &Self::SetViewpointManip, QORCommandData(type));
        if (needs3D)
            m_buttonsFor3DOnly.emplace_back(button);
    }
}

void QORNavigation3DViewer::BuildToolFrames() {
    QORDlgFrame& history = qor::AddButtonGroup(*this, *this, "iconFrame2");
    // BuildIn comes before the callbacks are attached, since they go on the buttons that
    // m_historyButtons hands out.
    m_historyButtons->BuildIn(history);
    OnAction(m_historyButtons->GetPrevious(), &Self::PreviousViewpoint);
    OnAction(m_historyButtons->GetNext(), &Self::NextViewpoint);
    OnAction(qor::AddIconButton<QORDlgPushButton>(history, "Reframe", "I_Reframe"), &Self::ActivateReframe);

    QORDlgFrame& toggles = qor::AddButtonGroup(*this, *this, "iconFrame3");
    m_lightButton = qor::AddIconButton<QORDlgCheckButton>(toggles, "Light", "I_OneLight");
    m_visibilityButton = qor::AddIconButton<QORDlgCheckButton>(toggles, "Visibility", "I_Clipping");
    m_groundButton = qor::AddIconButton<QORDlgCheckButton>(toggles, "Ground", "I_Ground");
    OnAction(m_lightButton.Get(), &Self::ActivateLight);
    OnAction(m_visibilityButton.Get(), &Self::ActivateNearfarfog);
    OnAction(m_groundButton.Get(), &Self::ActivateGround);
}

void QORNavigation3DViewer::ChangeNavigationStyle(QORCommand*, QORNotification*, void*) {
    if (m_styleCombo)
        SetNavigationStyle(m_styleCombo->GetSelect());
}

// Starts or stops a manipulation according to the sender's new state. With Rotate active, a click
// on Zoom stops Rotate and releases its button before Zoom starts. A second click on Zoom finds it
// unchecked, so Zoom is stopped and nothing follows.
void QORNavigation3DViewer::SetViewpointManip(QORCommand* sender, QORNotification*, void* type) {
    auto* button = QORKindCast<QORDlgCheckButton>(sender);
    const bool checked = qor::IsChecked(button);
    // The running manipulation is left alone only when its own button reports itself as checked.
    if (m_activeButton && !(checked && m_activeButton.Get() == button)) {
        StopViewpointManipulation();
        ReleaseActiveButton();
    }
    if (!checked)
        return;
    StartViewpointManipulation(static_cast<ViewpointManipulationType>(QORCommandData::ToInt(type)));
    m_activeButton = button;
}

void QORNavigation3DViewer::ReleaseActiveButton() {
    // The member is emptied before the button is unchecked, so code run by that change no longer
    // finds an active button.
    qor::ShowChecked(std::exchange(m_activeButton, nullptr).Get(), false);
}

void QORNavigation3DViewer::PreviousViewpoint(QORCommand*, QORNotification*, void*) {
    DisplayPreviousViewpoint();
}

void QORNavigation3DViewer::NextViewpoint(QORCommand*, QORNotification*, void*) {
    DisplayNextViewpoint();
}

void QORNavigation3DViewer::ActivateReframe(QORCommand*, QORNotification*, void*) {
    // The qualified name calls QORViewer's version even if a derived class overrides Reframe.
    QORViewer::Reframe();
}

void QORNavigation3DViewer::ActivateGround(QORCommand*, QORNotification*, void*) {
    SetGroundStyle(qor::IsChecked(m_groundButton.Get()) ? DraggableGround : NoGround);
}

void QORNavigation3DViewer::ActivateLight(QORCommand*, QORNotification*, void*) {
    SetLightSourcesEditor(qor::IsChecked(m_lightButton.Get()));
}
