/*
 * Runs a rotation benchmark on a viewer and shows the measured times, divided by the number of
 * repeats, in one row for each value. Radio buttons and editors write the axis, the angle, the
 * repeat count and the level of detail into members as the user changes them. StartRun hands these
 * to the benchmark, whose end event calls OnUpdate to fill the rows. Apply and the closing events
 * are subscribed to when the panel is shown and released when it is hidden.
 */
#include "qor/panels/QORRotateVisuPanel.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "panels/viewer/WidgetState.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/system/QOREnvironment.h"
#include "qor/viewers/QORViewer.h"

QOR_IMPLEMENT_CLASS(QORRotateVisuPanel, QORDlgDialog)

namespace {

constexpr QORDlgStyle kStyle = 0x40200 | QORDlgWithApply | QORDlgWithCancel;
constexpr int kEditorCharacters = 4;
/// Stretches the editors enough for frames that take seconds.
constexpr int kPanelWidth = 240;

/// By row; the last name serves for all further rows.
constexpr const char* kResultNames[] = {"FrameEdit", "totalEdit", "CullEdit", "DrawEdit", "ResultEdit"};

QORDlgFrame& AddGroup(QORDlgFrame& parent, int row, const char* name, const char* title) {
    auto* group = parent.AddAt<QORDlgFrame>({row, 0}, name, QORDlgGridLayout);
    group->SetTitle(title);
    // The editors sit in column 1, so that column takes the spare width.
    group->SetGridColumnResizable(1, true);
    return *group;
}

QORDlgLabel* AddLabel(QORDlgFrame& frame, int row, const char* name, const char* title) {
    auto* label = frame.AddAt<QORDlgLabel>({row, 0}, name);
    label->SetTitle(title);
    return label;
}

}  // namespace

QORRotateVisuPanel::QORRotateVisuPanel(QORDialog* parent, QORViewer* viewer, const QORString& name, QORDlgStyle style)
    : QORDlgDialog(parent, name, style | kStyle), m_viewer(viewer) {
    SetDefaultButton(0);
    SetTitle("RotateVisuPanel");
    // Comes after m_viewer is set, because the interface depends on whether there is a viewer.
    BuildInterface();
}

void QORRotateVisuPanel::BuildInterface() {
    auto& main = *Add<QORDlgFrame>("mainFrame", QORDlgFramePlain | QORDlgGridLayout);
    main.AttachToFourSides();
    main.SetRectDimensions(0, 0, 0, kPanelWidth);
    main.SetGridColumnResizable(0, true);

    QORDlgFrame& axes = AddGroup(main, 0, "axisFrame", "RotateAxis");
    AddRadio(axes, 0, "axisBtn_1", "Vertical", VerticalRadio, true);
    AddRadio(axes, 1, "axisBtn_2", "Horizontal", HorizontalRadio, false);
    AddRadio(axes, 2, "axisBtn_3", "Sight", SightRadio, false);

    QORDlgFrame& parameters = AddGroup(main, 1, "paramFrame", "Parameters");
    AddLabel(parameters, 0, "angleLabelItem", "Angle (deg): ");
    m_angleEditor = AddEditor(parameters, 0, "angleEdit", QORDlgEditorFloat, AngleEditor);
    // The editor starts with the member's value, so a run without any input uses what the panel
    // displays.
    m_angleEditor->SetFloatValue(m_angle);
    AddLabel(parameters, 1, "repeatLabelItem", "Repeat : ");
    m_repeatEditor = AddEditor(parameters, 1, "numbEdit", QORDlgEditorInteger, RepeatEditor);
    m_repeatEditor->SetIntegerValue(m_repeatCount);

    QORDlgFrame& levels = AddGroup(main, 2, "LODSelectionFrameItem", "LOD Selection");
    AddRadio(levels, 0, "LODStaticBtnItem", "Static Mode", StaticRadio, true);
    AddRadio(levels, 1, "LODDynamicBtnItem", "Dynamic Mode", DynamicRadio, false);

    QORDlgFrame& results = AddGroup(main, 3, "timeFrame", "Results");
    // No viewer means no result rows; StartRun refuses to run in that case as well.
    if (!m_viewer)
        return;
    // OnUpdate matches values to rows by index, so the total has to stay first and the passes have
    // to follow in the order of their container. Passes that are not to be seen get a hidden row
    // rather than none, which keeps the indices aligned.
    AddResultRow(results, "Visualization Time", true);
    for (const QORPass& pass : QORSupport::GetPassContainer())
        AddResultRow(results, pass.GetName(), QORDevelopmentStage(0) || IsCapture() || IsReplay());
}

void QORRotateVisuPanel::AddRadio(QORDlgFrame& frame, int row, const char* name, const char* title, Control control,
                                  bool checked) {
    auto* radio = frame.AddAt<QORDlgRadioButton>({row, 0}, name);
    radio->SetTitle(title);
    // The control's number goes along as callback data, since all radio buttons share one
    // callback.
    OnAction(radio, &QORRotateVisuPanel::RadioButtonCB, control);
    if (checked)
        radio->SetChecked(true, true);
}

/// A value also counts when the user leaves it for Apply without pressing Enter.
QORDlgEditor* QORRotateVisuPanel::AddEditor(QORDlgFrame& frame, int row, const char* name, QORDlgStyle style,
                                            Control control) {
    auto* editor = frame.AddAt<QORDlgEditor>({row, 1}, name, style);
    editor->SetVisibleTextWidth(kEditorCharacters);
    OnEach(editor, {editor->GetEditModifyNotification(), editor->GetEditFocusOutNotification()},
           &QORRotateVisuPanel::EditorCB, control);
    return editor;
}

void QORRotateVisuPanel::AddResultRow(QORDlgFrame& frame, const char* title, bool shown) {
    // The row is the number of editors added so far, which is why the new editor has to be
    // appended at the end.
    const int row = static_cast<int>(m_resultEditors.size());
    // Rows 0 to 4 have a name of their own; row 7 is cut to index 4 and gets the last one.
    const char* name = kResultNames[std::min(m_resultEditors.size(), std::size(kResultNames) - 1)];
    qor::SetShown(AddLabel(frame, row, "labelItem", title), shown);
    // Result editors pass through the same helper as the input editors, but EditorCB stores
    // nothing for their control number.
    QORDlgEditor* editor = AddEditor(frame, row, name, QORDlgEditorReadOnly, ResultEditor);
    editor->SetText("0.00");
    qor::SetShown(editor, shown);
    m_resultEditors.push_back(editor);
}

void QORRotateVisuPanel::SetVisibility(unsigned long visibility) {
    using Self = QORRotateVisuPanel;
    // Showing a panel that already has its subscriptions must not add a second set, or one press
    // of Apply would start two runs.
    if (visibility == QORDlgShown && m_buttonSubscriptions.empty())
        m_buttonSubscriptions = {AddAnalyseNotificationCB(this, GetDiaAPPLYNotification(), &Self::ApplyCB),
                                 AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &Self::CloseCB),
                                 AddAnalyseNotificationCB(this, GetWindCloseNotification(), &Self::CloseCB)};
    if (visibility == QORDlgHidden)
        qor::EndSubscriptions(*this, m_buttonSubscriptions);
    QORDlgDialog::SetVisibility(visibility);
}

void QORRotateVisuPanel::ApplyCB(QORCommand*, QORNotification*, void*) {
    StartRun();
}

void QORRotateVisuPanel::CloseCB(QORCommand*, QORNotification*, void*) {
    // The panel is still handling one of its own notifications here, so its destruction is put off
    // until later.
    RequestDelayedDestruction();
}

void QORRotateVisuPanel::StartRun() {
    // A count below 1 is refused, which also keeps zero out of the division in OnUpdate.
    if (!m_viewer || m_repeatCount < 1)
        return;
    // The benchmark is made for the first run and used again for later ones.
    if (!m_benchmark)
        m_benchmark = QORMake<QORVisuRotatePerfo>(m_viewer->GetVizViewer());
    // Subscribed before the run starts, so that its end cannot be missed. While an identifier is
    // held, no second subscription is added.
    if (!m_runSubscription)
        m_runSubscription =
            AddCallback(m_benchmark.Get(), QORVisuRotatePerfo::END_ROTATE_PERFO(), &QORRotateVisuPanel::OnUpdate);
    // The user can edit the repeat count while the run goes on, so the results are divided by this
    // copy.
    m_stepsOfRun = m_repeatCount;
    m_benchmark->InitRotatePerfo(m_repeatCount, m_angle, m_axis, m_levelOfDetail);
}

void QORRotateVisuPanel::OnUpdate(const char*, void*, QORNotification*, void*, int) {
    if (!m_benchmark)
        return;
    // Setting the identifier to zero lets the next StartRun subscribe again.
    RemoveCallback(m_benchmark.Get(), std::exchange(m_runSubscription, 0));

    QORVizDuration* values = nullptr;
    int count = 0;
    m_benchmark->GetValues(values, count);
    // Takes over the array that GetValues hands out, so it is released on leaving.
    const std::unique_ptr<QORVizDuration[]> durations(values);
    // Stops at the shorter of the two lists. An elapsed time of 500 over 20 repeats appears as
    // 25.00.
    for (int row = 0; row < count && row < std::ssize(m_resultEditors); ++row)
        m_resultEditors[row]->SetText(
            QORUnicodeString().BuildFromNum(double(durations[row].GetElapsedTime()) / m_stepsOfRun, "%.2f"));
}

void QORRotateVisuPanel::RadioButtonCB(QORCommand* sender, QORNotification*, void* data) {
    // A button that is not checked is ignored, so the one being switched off cannot overwrite the
    // new choice.
    if (!qor::IsSenderChecked(sender))
        return;
    const int control = QORCommandData::ToInt(data);
    // The offset from the first axis button is added to the first axis of the benchmark, so both
    // enumerations have to keep the same order. VerticalRadio has offset 0 and gives Vertical.
    if (control >= VerticalRadio && control <= SightRadio)
        m_axis = QORVisuRotatePerfo::Vertical + (control - VerticalRadio);
    else if (control == StaticRadio || control == DynamicRadio)
        m_levelOfDetail = control == StaticRadio ? QORVisuRotatePerfo::Static : QORVisuRotatePerfo::Dynamic;
    DrawViewer();
}

void QORRotateVisuPanel::EditorCB(QORCommand*, QORNotification*, void* data) {
    const int control = QORCommandData::ToInt(data);
    // Values are stored as typed, without a range check; StartRun looks at the repeat count before
    // using it.
    if (control == AngleEditor)
        m_angle = m_angleEditor->GetFloatValue();
    else if (control == RepeatEditor)
        m_repeatCount = m_repeatEditor->GetIntegerValue();
    DrawViewer();
}

void QORRotateVisuPanel::PushButtonCB(QORCommand*, QORNotification*, void* data) {
    if (QORCommandData::ToInt(data) == StartButton)
        StartRun();
    DrawViewer();
}

void QORRotateVisuPanel::DrawViewer() {
    // The check lets the callbacks ask for a redraw even when the panel has no viewer.
    if (m_viewer)
        m_viewer->Draw();
}
