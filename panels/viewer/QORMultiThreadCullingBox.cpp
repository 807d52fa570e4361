/*
 * Lets the user choose the multithread culling mode of a viewer with a scroll bar, whose position
 * a read-only editor repeats as a number. Build creates the widgets and saves the current mode.
 * Moving the bar changes only the number; the mode reaches the viewer on Apply or OK, and Cancel
 * writes the saved one back.
 */
#include "qor/panels/QORMultiThreadCullingBox.h"

#include "panels/viewer/WidgetState.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/viewers/QORViewer.h"

QOR_IMPLEMENT_CLASS(QORMultiThreadCullingBox, QORDlgDialog)

namespace {
constexpr int kHighestMode = 20;
constexpr int kEditorCharacters = 3;
}  // namespace

QORMultiThreadCullingBox::QORMultiThreadCullingBox(QORDialog* parent, QORViewer* viewer)
    : QORDlgDialog(parent, ClassName(), QORDlgWithOK | QORDlgWithApply | QORDlgWithCancel | QORDlgGridLayout),
      m_viewer(viewer) {}

void QORMultiThreadCullingBox::Build() {
    using Self = QORMultiThreadCullingBox;
    // The scroll bar marks a finished build, so a second call adds no further widgets or
    // callbacks.
    if (m_scrollBar)
        return;

    AddAt<QORDlgLabel>({0, 0}, "nbThreadLbl");
    m_editor = AddAt<QORDlgEditor>({0, 1}, "Editor003", QORDlgEditorInteger | QORDlgEditorReadOnly);
    m_editor->SetVisibleTextWidth(kEditorCharacters);
    m_editor->SetMaxTextLength(kEditorCharacters);

    auto* frame = AddAt<QORDlgFrame>({1, 0, 2}, "Frame004", QORDlgFrameBorderless | QORDlgGridLayout);
    m_scrollBar = frame->AddAt<QORDlgScrollBar>({0, 0, 1, 1, QORDlgCellFillWidth}, "ScrollBar002");
    m_scrollBar->SetScrollRange(0, kHighestMode);
    m_scrollBar->SetScrollBoxSize(1);
    frame->SetGridColumnResizable(0, true);
    SetGridColumnResizable(0, true);

    AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &Self::OnQORMultiThreadCullingBoxDiaCANCELNotification);
    AddAnalyseNotificationCB(this, GetDiaAPPLYNotification(), &Self::OnQORMultiThreadCullingBoxDiaAPPLYNotification);
    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &Self::OnQORMultiThreadCullingBoxDiaOKNotification);
    OnAction(m_scrollBar, &Self::OnSBModifyNotification);

    // Without a viewer the dialog still builds, and SetMode later does nothing.
    if (m_viewer) {
        // Read only here and not renewed by Apply. If the mode was 2 and the user applied 5,
        // Cancel therefore returns to 2.
        m_savedMode = m_viewer->GetSupport().GetMultiThreadCullingMode();
        m_scrollBar->SetScrollPos(m_savedMode, true);
        m_editor->SetIntegerValue(m_savedMode, true);
    }
}

void QORMultiThreadCullingBox::OnQORMultiThreadCullingBoxDiaCANCELNotification(QORCommand*,
                                                                               QORNotification* notification, void*) {
    SetMode(m_savedMode);
    qor::EndPanel(*this, notification);
}

void QORMultiThreadCullingBox::OnQORMultiThreadCullingBoxDiaAPPLYNotification(QORCommand*, QORNotification*, void*) {
    ApplyChosenMode();
}

void QORMultiThreadCullingBox::OnQORMultiThreadCullingBoxDiaOKNotification(QORCommand*, QORNotification* notification,
                                                                           void*) {
    ApplyChosenMode();
    qor::EndPanel(*this, notification);
}

void QORMultiThreadCullingBox::OnSBModifyNotification(QORCommand*, QORNotification*, void*) {
    // The position is passed on at once for display, while the viewer keeps its mode.
    if (m_scrollBar)
        m_editor->SetIntegerValue(m_scrollBar->GetScrollPos(), true);
}

void QORMultiThreadCullingBox::SetMode(int mode) {
    if (m_viewer)
        m_viewer->GetSupport().SetMultiThreadCullingMode(mode);
}

void QORMultiThreadCullingBox::ApplyChosenMode() {
    // Before Build there is no scroll bar, and so no chosen mode to apply.
    if (m_scrollBar)
        SetMode(m_scrollBar->GetScrollPos());
}
