/*
 * Edits the clipping planes and the fog of a 3D viewer's main viewpoint, through check buttons,
 * two distance editors and a small plan whose lines can be dragged. A committed distance or mode
 * goes straight to the viewpoint, and the planes are then read back from it, so the widgets show
 * what it holds and not what was typed. The constructor stores the state it found, and CANCEL puts
 * that state back. During a drag m_dragged names the plane and holds off refreshes, until
 * EndManipulate commits the distance through SetDistance. Once the viewer is destroyed m_viewer is
 * null, and the handlers that reach for it test it first.
 */
#include "qor/panels/QORVisibilityPanel.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "panels/viewer/ClippingPlan.h"
#include "panels/viewer/WidgetState.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/input/QOR2DManipulator.h"
#include "qor/input/QORPickPath.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/input/QORVueNotification.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/system/QORSettingRepository.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QOR3DViewer.h"

QOR_IMPLEMENT_CLASS(QORVisibilityPanel, QORDlgDialog)

namespace {

constexpr QORDlgStyle kStyle = 0x1041000 | QORDlgWithOK | QORDlgWithCancel;
constexpr int kPlanWidth = 250;
constexpr int kPlanHeight = 100;
constexpr int kEditorCharacters = 16;

// Editors get the viewpoint's distances divided by this, whatever unit they display: a plane at
// 2500 is set as 2.5.
constexpr double kMillimetresPerMetre = 1000;
/// In perspective the near plane cannot reach the eye, and close to it the depth buffer loses its precision.
constexpr float kLeastNear = 0.001f;
// Not a limit: a near plane dragged to between 0.001 and 1 in perspective is accepted, but the
// warning labels appear.
constexpr float kLeastSafeNear = 1;

struct PlaneRow {
    const char* frame;
    const char* label;
    const char* separator;
    const char* fixed;
    const char* distance;
    // The plane's bit in the viewpoint's clipping mode, set while the plane is fixed.
    int modeBit;
};

// Indexed by Plane, so the rows must stay in the order of its values.
constexpr PlaneRow kPlanes[] = {
    {"NearFrame", "NearLabel", "NearSeparator", "NearFixed", "NearClippingDistance", QOR3DViewpoint::NearFixed},
    {"FarFrame", "FarLabel", "FarSeparator", "FarFixed", "FarClippingDistance", QOR3DViewpoint::FarFixed},
};

QORSettingRepository* UnitSettings() {
    return QORSettingRepository::GetRepository("vmu");
}

// The stored code is an index into kUnits: 6 gives inches, 0 and 1 both give millimetres. Without
// a repository the code stays 0, and a code outside 0 to 9 also falls back to millimetres.
QORDlgUnit ReadLengthUnit() {
    static constexpr QORDlgUnit kUnits[] = {QORDlgMillimetre, QORDlgMillimetre, QORDlgMicrometre, QORDlgCentimetre,
                                            QORDlgMetre,      QORDlgKilometre,  QORDlgInch,       QORDlgFoot,
                                            QORDlgYard,       QORDlgMile};
    int code = 0;
    if (const QORSettingRepository* settings = UnitSettings())
        settings->ReadSetting("LENGTH", &code);
    return code >= 0 && code < std::ssize(kUnits) ? kUnits[code] : QORDlgMillimetre;
}

/// A heading with a rule, over a check button with an editor, which may be null.
void LayOutSection(QORDlgFrame& frame, QORDialog* label, QORDialog* rule, QORDialog* button, QORDialog* editor) {
    frame.SetHorizontalAttachment(1, QORDlgCentred, {label, rule});
    frame.SetHorizontalAttachment(2, QORDlgCentred, {button, editor});
    frame.SetVerticalAttachment(1, QORDlgLeading, {label, button});
    frame.SetVerticalAttachment(2, QORDlgTrailing, {rule, editor});
}

}  // namespace

QORVisibilityPanel::QORVisibilityPanel(QORDialog* parent, QOR3DViewer* viewer, const QORString& name, QORDlgStyle style)
    : QORDlgDialog(parent, name, style | kStyle), m_viewer(viewer) {
    // Without a viewer the panel gets no widgets and no callbacks, so the handlers below have
    // nothing to call them.
    if (!viewer)
        return;
    SetDefaultButton(0);
    AddCallback(viewer, QORViewer::VIEWER_UPDATE(), &QORVisibilityPanel::ViewModified);
    AddCallback(viewer, QORViewer::VIEWER_DESTROYED(), &QORVisibilityPanel::ViewerDestroyed);
    AddCallback(UnitSettings(), QORSettingRepository::Repository_Modified(), &QORVisibilityPanel::VmuModified);

    const QOR3DViewpoint& viewpoint = GetViewpoint();
    // Taken before the frames are built, because the fog and plane buttons get their first state
    // from m_saved.
    m_saved = {viewer->IsFogOn(), viewpoint.GetClippingMode(), {}, viewpoint.GetBoundedNear()};
    viewpoint.GetClippingValue(m_saved.distances[Near], m_saved.distances[Far]);

    // A braced list is evaluated from left to right, so the frames are created in the order in
    // which they are stacked.
    const std::initializer_list<QORDialog*> column = {BuildPlan(), BuildPlaneFrame(Near), BuildPlaneFrame(Far),
                                                      BuildFogFrame(), BuildWarningFrame()};
    SetVerticalAttachment(1, QORDlgLeading, column);
    SetVerticalAttachment(2, QORDlgTrailing, column);
    SetHorizontalAttachment(3, QORDlgLeading, {*column.begin()});
    // Fills the editors and the plan for the first time. It has to come last, since it uses both
    // editors and m_plan.
    VmuModified();
}

QORVisibilityPanel::~QORVisibilityPanel() {
    // The handlers use members of this class. The base destructor also stops listening, but only
    // after those members are gone.
    StopListening();
    // The manipulator is null if the panel was built without a viewer, which QORCommandDeletion
    // accepts.
    QORCommandDeletion(m_manipulator.Get());
}

QORDlgFrame* QORVisibilityPanel::BuildPlan() {
    auto* canvas = Add<QOR2DViewer>("ClippingPlanes", QORDlgFramePlain, kPlanWidth, kPlanHeight);
    float red = 0, green = 0, blue = 0;
    m_viewer->GetBackgroundColor(&red, &green, &blue);
    canvas->SetGraduatedBackground(0);
    canvas->SetBackgroundColor(red, green, blue);
    m_plan = std::make_unique<qor::ClippingPlan>(*canvas);

    // The manipulator works on the plan's representation, so m_plan has to exist first.
    auto* manipulator = new QOR2DManipulator(this, "VisibilityPanel", m_plan->GetRep(), QORPlaneTranslation);
    m_manipulator = manipulator;
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQORActivate(), &QORVisibilityPanel::Activate);
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQORManipulate(), [this] { Manipulate(); });
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQOREndManipulate(), [this] { EndManipulate(); });
    return canvas;
}

QORDlgFrame* QORVisibilityPanel::BuildPlaneFrame(Plane plane) {
    const PlaneRow& row = kPlanes[plane];
    auto* frame = Add<QORDlgFrame>(row.frame, QORDlgFramePlain);
    auto* label = frame->Add<QORDlgLabel>(row.label);
    auto* rule = frame->Add<QORDlgSeparator>(row.separator, QORDlgHorizontal);
    auto* fixed = frame->Add<QORDlgCheckButton>(row.fixed);
    auto* distance = frame->Add<QORDlgEditor>(row.distance, QORDlgEditorQuantity);
    LayOutSection(*frame, label, rule, fixed, distance);

    fixed->SetChecked(m_saved.clippingMode & row.modeBit);
    distance->SetMaxTextLength(kEditorCharacters);
    distance->SetVisibleTextWidth(kEditorCharacters);
    // The distance of a free plane is shown but cannot be edited. SetClippingMode keeps this in
    // step with the button afterwards.
    qor::SetUsable(distance, fixed->IsChecked());
    OnAction(fixed, [this] { SetClippingMode(); });
    OnAction(distance, [this, plane] { SetDistance(plane); });
    AddAnalyseNotificationCB(distance, distance->GetEditFocusOutNotification(), [this, plane] { EditorLeft(plane); });
    m_planes[plane] = {fixed, distance};
    return frame;
}

QORDlgFrame* QORVisibilityPanel::BuildFogFrame() {
    auto* frame = Add<QORDlgFrame>("FogFrame", QORDlgFramePlain);
    auto* label = frame->Add<QORDlgLabel>("FogLabel");
    auto* rule = frame->Add<QORDlgSeparator>("FogSeparator", QORDlgHorizontal);
    m_fog = frame->Add<QORDlgCheckButton>("Fog");
    LayOutSection(*frame, label, rule, m_fog, nullptr);
    m_fog->SetChecked(m_saved.fog);
    OnAction(m_fog, [this] { SetOptions(); });
    return frame;
}

QORDlgFrame* QORVisibilityPanel::BuildWarningFrame() {
    auto* frame = Add<QORDlgFrame>("WarningFrame", QORDlgFramePlain);
    auto* rule = frame->Add<QORDlgSeparator>("WarningSeparator", QORDlgHorizontal);
    // The labels start hidden. Manipulate shows them while the near line is dragged too close to
    // the eye.
    m_warnings = {frame->Add<QORDlgLabel>("WarningLabel1"), frame->Add<QORDlgLabel>("WarningLabel2"),
                  frame->Add<QORDlgLabel>("WarningLabel3")};
    int line = 1;
    frame->SetHorizontalAttachment(line, QORDlgCentred, {rule});
    for (QORDlgLabel* warning : m_warnings) {
        frame->SetHorizontalAttachment(++line, QORDlgCentred, {warning});
        warning->SetVisibility(QORDlgHidden);
    }
    frame->SetVerticalAttachment(1, QORDlgLeading, {rule, m_warnings[0], m_warnings[1], m_warnings[2]});
    frame->SetVerticalAttachment(2, QORDlgTrailing, {rule});
    return frame;
}

// Puts back what the constructor stored. The distances are set before the mode, so that a plane
// which becomes fixed again already has its old distance.
void QORVisibilityPanel::CANCEL() {
    if (!m_viewer)
        return;
    if (m_viewer->IsFogOn() != m_saved.fog)
        m_viewer->SetFogMode(m_saved.fog);
    QOR3DViewpoint& viewpoint = GetViewpoint();
    viewpoint.SetBoundedNear(m_saved.boundedNear);
    viewpoint.SetClippingValue(m_saved.distances[Near], m_saved.distances[Far]);
    viewpoint.SetClippingMode(m_saved.clippingMode);
    m_viewer->Draw();
}

QOR3DViewpoint& QORVisibilityPanel::GetViewpoint() const {
    return m_viewer->GetMain3DViewpoint();
}

bool QORVisibilityPanel::IsPerspective() const {
    return GetViewpoint().GetProjectionType() == QOR3DViewpoint::Perspective;
}

// The inverse of ReadDistance: both must use the same factor, or a shown distance would change
// when it is read back.
void QORVisibilityPanel::ShowDistance(Plane plane, float millimetres) {
    m_planes[plane].distance->SetValue(millimetres / kMillimetresPerMetre);
}

float QORVisibilityPanel::ReadDistance(Plane plane) const {
    return float(m_planes[plane].distance->GetValue() * kMillimetresPerMetre);
}

/// Makes the editors and the plan show the planes as they are.
void QORVisibilityPanel::UpdateViewer() {
    if (!m_viewer)
        return;
    ShowDistance(Near, GetViewpoint().GetNearPlane());
    ShowDistance(Far, GetViewpoint().GetFarPlane());
    m_plan->Show(*m_viewer.Get());
}

// Callers must have tested m_viewer: UpdateViewer tolerates null, but the Draw call does not.
void QORVisibilityPanel::Redraw() {
    UpdateViewer();
    m_viewer->Draw();
}

void QORVisibilityPanel::ViewModified() {
    // The viewpoint does not know yet where a dragged line is, and would pull it back.
    if (!m_dragged)
        UpdateViewer();
}

void QORVisibilityPanel::ViewerDestroyed() {
    // Cleared before the father is told, so that whatever it does in reply finds the panel without
    // a viewer.
    m_viewer = nullptr;
    SendNotification(GetFather(), GetWindCloseNotification());
}

void QORVisibilityPanel::VmuModified() {
    for (const PlaneControls& controls : m_planes)
        controls.distance->SetUnit(ReadLengthUnit());
    UpdateViewer();
}

// Rebuilds the whole mode from both buttons, whichever was pressed: with only the far one checked,
// the mode is FarFixed alone.
void QORVisibilityPanel::SetClippingMode() {
    if (!m_viewer)
        return;
    int mode = 0;
    for (const Plane plane : {Near, Far}) {
        const bool fixed = m_planes[plane].fixed->IsChecked();
        mode |= fixed ? kPlanes[plane].modeBit : 0;
        qor::SetUsable(m_planes[plane].distance, fixed);
    }

    // The test below is non-zero only when the near plane was fixed and is now set free. The bound
    // then returns to the one found at opening, or to 0 if the near plane was already fixed at
    // that time.
    QOR3DViewpoint& viewpoint = GetViewpoint();
    // The bound that came with a typed distance would go on cutting the scene once the plane is free.
    if (viewpoint.GetClippingMode() & ~mode & QOR3DViewpoint::NearFixed)
        viewpoint.SetBoundedNear(m_saved.clippingMode & QOR3DViewpoint::NearFixed ? 0 : m_saved.boundedNear);

    // A plane is fixed where it is; one that is set free moves, so both are read again.
    viewpoint.SetClippingValue(viewpoint.GetNearPlane(), viewpoint.GetFarPlane());
    viewpoint.SetClippingMode(mode);
    viewpoint.SetClippingValue(viewpoint.GetNearPlane(), viewpoint.GetFarPlane());
    Redraw();
}

// Clamps the typed distance so that the planes never cross, though they may meet. With near at 10
// and far at 500, typing 5 for far gives 10, and typing 700 for near gives 500. The clamped values
// reach the editors again through Redraw.
void QORVisibilityPanel::SetDistance(Plane plane) {
    if (!m_viewer)
        return;
    QOR3DViewpoint& viewpoint = GetViewpoint();
    const float typed = ReadDistance(plane);
    float nearPlane = viewpoint.GetNearPlane();
    float farPlane = viewpoint.GetFarPlane();
    if (plane == Far) {
        farPlane = std::max(typed, nearPlane);
    } else if (typed > farPlane || !IsPerspective()) {
        // Reached for a near distance beyond the far plane, or in a projection without
        // perspective, where no lower limit applies. The bounded near stays as it was.
        nearPlane = std::min(typed, farPlane);
    } else {
        // In perspective the near plane stops at 0.001, so typing 0 gives 0.001. The same value
        // becomes the bound.
        nearPlane = std::max(typed, kLeastNear);
        viewpoint.SetBoundedNear(nearPlane);
    }
    viewpoint.SetClippingValue(nearPlane, farPlane);
    Redraw();
}

/// A typed distance also counts when the user goes on to OK without pressing Enter.
void QORVisibilityPanel::EditorLeft(Plane plane) {
    // The editor of a free plane only displays where that plane is, so leaving it must not set
    // anything.
    if (!m_viewer || !m_planes[plane].fixed->IsChecked())
        return;
    // Without this comparison, merely passing through an editor would set the planes and draw the
    // scene again.
    if (ReadDistance(plane) != (plane == Near ? GetViewpoint().GetNearPlane() : GetViewpoint().GetFarPlane()))
        SetDistance(plane);
}

void QORVisibilityPanel::SetOptions() {
    if (!m_viewer)
        return;
    m_viewer->SetFogMode(m_fog->IsChecked());
    Redraw();
}

void QORVisibilityPanel::Activate(QORCommand*, QORNotification* notification, void*) {
    // A press beside the lines leaves this empty, and then Manipulate and EndManipulate do
    // nothing.
    m_dragged.reset();
    const QORViewerEvent* event = QORVueNotification::FindViewerEvent(notification);
    const QORPickPath* path = event ? event->GetPickPathUnder() : nullptr;
    const auto plane = path ? qor::ClippingPlan::PlaneOfElement(path->GetCurrentSubElement()) : std::nullopt;
    if (!plane)
        return;
    m_dragged = Plane(*plane);
    // Puts the manipulator on the line, because Manipulate takes the x of its position as the new
    // depth.
    m_manipulator->SetPosition(QORMathAxis2D(m_plan->GetLowerEnd(*plane)));
    // Dragging a free plane fixes it, as if the user had checked its button.
    m_planes[*plane].fixed->SetChecked(true, true);
}

// Moves only the line and the editor's value; the viewpoint keeps its planes until the drag ends.
// The limits match those of SetDistance: with the far line at 500, a near line pulled to 620 stops
// at 500, and in perspective one pulled to -3 stops at 0.001 and brings up the warnings.
void QORVisibilityPanel::Manipulate() {
    if (!m_viewer || !m_dragged)
        return;
    float depth = float(m_manipulator->GetPosition().GetOrigin().x);
    if (m_dragged == Far) {
        depth = std::max(depth, m_plan->GetDepth(Near));
    } else {
        depth = std::min(depth, m_plan->GetDepth(Far));
        if (IsPerspective())
            depth = std::max(depth, kLeastNear);
        for (QORDlgLabel* warning : m_warnings)
            qor::SetShown(warning, IsPerspective() && depth < kLeastSafeNear);
    }
    m_plan->MoveLine(*m_dragged, depth);
    ShowDistance(*m_dragged, depth);
}

void QORVisibilityPanel::EndManipulate() {
    // SetDistance takes the value that Manipulate left in the editor. Clearing m_dragged first
    // lets ViewModified refresh the panel again, and makes a second end notification harmless.
    if (const auto plane = std::exchange(m_dragged, std::nullopt))
        SetDistance(*plane);
}
