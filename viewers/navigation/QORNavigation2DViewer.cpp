/*
 * Adds viewpoint history buttons and one-shot interactive manipulations to a 2D viewer. Starting a
 * manipulation pairs an editor for the main viewpoint with an indicator that takes the place of
 * the current foreground one. The end of the drag puts the old indicator back and publishes an
 * event. The base class keeps the history; the overrides here call it and then refresh the
 * buttons.
 */
#include "qor/viewers/QORNavigation2DViewer.h"

#include <utility>

#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QOR2DViewpointEditor.h"
#include "qor/input/QORViewpointIndicator.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "viewers/navigation/Buttons.h"

QOR_IMPLEMENT_CLASS(QORNavigation2DViewer, QOR2DViewer)
QOR_IMPLEMENT_EVENT(QORNavigation2DViewer, NAVIGATION_VIEWPOINT_ACTION_ENDED)

namespace {

using Self = QORNavigation2DViewer;

constexpr int kForeground = 1;
constexpr QORDlgStyle kPictureGeneratorStyle = 10;
constexpr QORDlgSize kPictureGeneratorSize{10, 500};

QOR2DViewpointEditor::Mode ModeOf(Self::ViewpointManipulationType type) {
    switch (type) {
        case Self::Translate: return QOR2DViewpointEditor::TranslateMode;
        case Self::Zoom: return QOR2DViewpointEditor::ZoomMode;
        case Self::ZoomArea: return QOR2DViewpointEditor::ZoomAreaMode;
        // Types without a case of their own end up centring. `NoManipulation` does not get this
        // far, since `SetViewpointManipulation` returns on it first.
        default: return QOR2DViewpointEditor::CenterMode;
    }
}

}  // namespace

QORNavigation2DViewer::QORNavigation2DViewer(QORDialog* parent, const QORString& name, unsigned long frameStyle,
                                             int width, int height, unsigned long viewerStyle)
    : QOR2DViewer(parent, name, frameStyle, width, height, viewerStyle),
      m_historyButtons(std::make_unique<qor::HistoryButtons>(*this)) {
    if (viewerStyle & QORViewerNavigationFrames)
        BuildButtons();
    AddAnalyseNotificationCB(GetMotif(), GetCreateNotification(), &Self::Create);
    EnableSpaceFocus(1);
    GetVizViewer()->SetLocalTransformation(1);
    if (IsCapture() || IsReplay())
        SetPictureGenerator(Add<QOR2DViewer>("PictureGenerator", kPictureGeneratorStyle, kPictureGeneratorSize.width,
                                             kPictureGeneratorSize.height, 0));
}

QORNavigation2DViewer::~QORNavigation2DViewer() {
    // Puts the saved indicator back and releases the editor while the viewer's own members still
    // exist.
    StopManipulation();
}

void QORNavigation2DViewer::BuildButtons() {
    QORDlgFrame& group = qor::AddButtonGroup(*this, *this, "iconFrame1");
    OnAction(qor::AddIconButton<QORDlgPushButton>(group, "Reframe", "I_Reframe"), &Self::ActivateReframe);
    m_historyButtons->BuildIn(group);
    OnAction(m_historyButtons->GetPrevious(), &Self::PreviousViewpoint);
    OnAction(m_historyButtons->GetNext(), &Self::NextViewpoint);
}

void QORNavigation2DViewer::Create(QORCommand*, QORNotification*, void*) {
    // Both buttons start unusable, until a save or a step asks the history. Without navigation
    // frames they are null and nothing happens.
    qor::SetUsable(m_historyButtons->GetPrevious(), false);
    qor::SetUsable(m_historyButtons->GetNext(), false);
}

void QORNavigation2DViewer::ActivateReframe(QORCommand*, QORNotification*, void*) {
    Reframe();
}

void QORNavigation2DViewer::PreviousViewpoint(QORCommand*, QORNotification*, void*) {
    DisplayPreviousViewpoint();
}

void QORNavigation2DViewer::NextViewpoint(QORCommand*, QORNotification*, void*) {
    DisplayNextViewpoint();
}

void QORNavigation2DViewer::SaveViewpoint() {
    QOR2DViewer::SaveViewpoint();
    // A save refreshes Previous and leaves Next as it is; the two steps below refresh both.
    m_historyButtons->FollowHistoryBackwards();
}

void QORNavigation2DViewer::DisplayPreviousViewpoint() {
    // The base moves first, because the buttons read the history's new position.
    QOR2DViewer::DisplayPreviousViewpoint();
    m_historyButtons->FollowHistory();
}

void QORNavigation2DViewer::DisplayNextViewpoint() {
    QOR2DViewer::DisplayNextViewpoint();
    m_historyButtons->FollowHistory();
}

void QORNavigation2DViewer::SetViewpointManipulation(ViewpointManipulationType type) {
    auto* viewpoint = QORKindCast<QOR2DViewpoint>(&GetMainViewpoint());
    if (!viewpoint)
        return;
    if (type == NoManipulation)
        return StopManipulation();
    // A running manipulation is ended first. Otherwise its indicator would still be installed, and
    // that one, not the original, would be saved for restoring.
    if (m_editor)
        SetViewpointManipulation(NoManipulation);

    m_editor = new QOR2DViewpointEditor("ViewpointAction", *viewpoint, ModeOf(type));
    m_indicator = new QORViewpointIndicator(this, "ViewpointIndicator", viewpoint, m_editor.Get());
    using Callback = void (Self::*)(QORCommand*, QORNotification*, void*);
    AddAnalyseNotificationCB(m_indicator.Get(), QORManipulator::GetQOREndManipulate(), Callback(&Self::EndManipulate));
    m_savedIndicator = SetIndicator(m_indicator.Get(), kForeground);
}

void QORNavigation2DViewer::StopManipulation() {
    // Both members are emptied before their objects are touched, so a nested call finds nothing
    // left to stop.
    if (QORViewpointIndicator* indicator = std::exchange(m_indicator, nullptr).Get()) {
        SetIndicator(m_savedIndicator.Get(), kForeground);
        indicator->Destroy();
    }
    if (QOR2DViewpointEditor* editor = std::exchange(m_editor, nullptr).Get()) {
        editor->EndDrag();
        // This can run inside the indicator's end-of-drag callback, so the editor is not destroyed
        // on the spot.
        editor->RequestDelayedDestruction();
    }
}

void QORNavigation2DViewer::EndManipulate(QORCommand*, QORNotification*, void*) {
    // Stopping comes before publishing, so a subscriber can start the next manipulation without
    // having it undone here.
    SetViewpointManipulation(NoManipulation);
    Publish(NAVIGATION_VIEWPOINT_ACTION_ENDED());
}
