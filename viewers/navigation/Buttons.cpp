/*
 * Builds groups of icon buttons for viewers and keeps the Previous and Next buttons in step with
 * the viewpoint history. A group is created under its parent dialog and then registered with the
 * viewer. The helpers at the end accept null, so callers need not test for buttons.
 */
#include "viewers/navigation/Buttons.h"

#include "qor/viewers/QORViewer.h"

namespace qor {

QORDlgFrame& AddButtonGroup(QORViewer& viewer, QORDialog& parent, const char* name) {
    auto* group = parent.Add<QORDlgFrame>(name, QORDlgFrameUntitled);
    viewer.AddIconFrame(group);
    return *group;
}

void HistoryButtons::BuildIn(QORDlgFrame& group) {
    // The buttons are held weakly, so the history methods find null before this call and after the
    // buttons are gone.
    m_previous = AddIconButton<QORDlgPushButton>(group, "Previous", "I_PreviewStep");
    m_next = AddIconButton<QORDlgPushButton>(group, "Next", "I_NextStep");
}

void HistoryButtons::FollowHistory() {
    FollowHistoryBackwards();
    SetUsable(GetNext(), m_viewer.IsNextViewpoint());
}

void HistoryButtons::FollowHistoryBackwards() {
    SetUsable(GetPrevious(), m_viewer.IsPreviousViewpoint());
}

void SetUsable(QORDialog* button, bool usable) {
    if (button)
        button->SetSensitivity(usable ? QORDlgEnabled : QORDlgDisabled);
}

void ShowChecked(QORDlgCheckButton* button, bool checked) {
    if (button)
        button->SetChecked(checked);
}

bool IsChecked(const QORDlgCheckButton* button) {
    return button && button->IsChecked();
}

}  // namespace qor
