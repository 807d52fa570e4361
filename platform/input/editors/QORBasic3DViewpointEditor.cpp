/*
 * Turns the strokes of mouse and keyboard into camera movements of a 3D viewpoint. The mode
 * selects a gesture, and InitActionPointers ties its start, mouse, key and stop steps to handlers.
 * Handlers scale the last step to an angle or a distance and pass it to Shift, Turn or MoveCamera,
 * which write the camera. The target they turn around lies on the line of sight at the focus
 * distance, and TakeTargetDepthAt adjusts it to the geometry that is seen.
 */
#include "qor/input/QORBasic3DViewpointEditor.h"

#include <algorithm>
#include <cmath>

#include "platform/input/editors/Modification.h"
#include "qor/input/QORPickPathList.h"
#include "qor/input/QORPicking.h"
#include "qor/input/QORViz3DViewer.h"
#include "qor/maths/QORMathConstants.h"
#include "qor/maths/QORMathTransformation.h"
#include "qor/scene/QOR3DPointRep.h"
#include "qor/scene/QOR3DViewpoint.h"

QOR_IMPLEMENT_CLASS(QORBasic3DViewpointEditor, QORViewpointEditor)

namespace {

using Self = QORBasic3DViewpointEditor;

/// By manipulation type.
constexpr Self::Mode kModes[] = {Self::RotateMode,    Self::RollMode, Self::LookAtMode,
                                 Self::TranslateMode, Self::ZoomMode, Self::TurnHeadMode,
                                 Self::ZoomAreaMode,  Self::WalkMode, Self::FlyMode};

// For a drag over the height of the view.
constexpr double kTurnPerHeight = QORPI;
constexpr double kFocusesPerHeight = 2;

}  // namespace

QORBasic3DViewpointEditor::QORBasic3DViewpointEditor(const QORString& name, QOR3DViewpoint& viewpoint, int mode)
    : QORViewpointEditor(name, viewpoint), m_mode(mode) {}

QORBasic3DViewpointEditor::~QORBasic3DViewpointEditor() = default;

Self::Mode QORBasic3DViewpointEditor::ModeOf(int manipulationType) {
    // The manipulation type is the index into kModes, so the order of that table matters. Any
    // number outside it gives StandardMode.
    return manipulationType >= 0 && manipulationType < std::ssize(kModes) ? kModes[manipulationType] : StandardMode;
}

// The inverse of ModeOf; a mode that is not in the table, such as StandardMode, gives -1.
int QORBasic3DViewpointEditor::ManipulationTypeOf(int mode) {
    const Mode* found = std::ranges::find(kModes, mode);
    return found == std::end(kModes) ? -1 : int(found - kModes);
}

void QORBasic3DViewpointEditor::InitActionPointers() {
    QORViewpointEditor::InitActionPointers();
    Bind(Rotate, {MouseRotateAction, KeyRotateAction, &Self::StartAndDisplayTarget, &Self::MouseRotate,
                  &Self::MouseRotate, &Self::StopRoll});
    Bind(Roll, {MouseRollAction, KeyRollAction, &Self::Start, &Self::MouseRoll, &Self::MouseRoll, &Self::Stop});
    // Turning the head has neither an action code nor a handler for the keyboard here.
    Bind(TurnHead, {MouseTurnHeadAction, NoAction, &Self::Start, &Self::DriveRoll, nullptr, &Self::Stop});
}

void QORBasic3DViewpointEditor::Bind(Gesture gesture, const Binding& binding) {
    SetActionCode(Mouse, gesture, binding.mouseCode);
    SetActionCode(Keyboard, gesture, binding.keyCode);
    SetHandler(StartStep, gesture, binding.start);
    SetHandler(MouseStep, gesture, binding.mouse);
    SetHandler(KeyStep, gesture, binding.key);
    SetHandler(StopStep, gesture, binding.stop);
}

std::optional<QORViewpointEditor::Gesture> QORBasic3DViewpointEditor::GetModeGesture() const {
    switch (m_mode) {
        case RotateMode: return Rotate;
        case RollMode: return Roll;
        case ZoomMode: return Zoom;
        case ZoomAreaMode: return ZoomArea;
        case LookAtMode: return FocusGesture;
        case TranslateMode: return Translate;
        case TurnHeadMode: return TurnHead;
        case WalkMode: return Walk;
        case FlyMode: return Fly;
        default: return std::nullopt;
    }
}

bool QORBasic3DViewpointEditor::IsAllowed(Gesture gesture) const {
    // Hand tracking blocks every gesture. A roll would tilt the horizon, so it is refused while
    // the camera is kept level.
    return !m_handTracking && !(gesture == Roll && KeepsLevel()) && QORViewpointEditor::IsAllowed(gesture);
}

// Handlers

void QORBasic3DViewpointEditor::Focus() {
    const qor::Modification modification(Camera());
    // The depth is settled before the base moves the view, while `current` still denotes the pixel
    // that was picked in this picture. The modification makes both changes one event.
    TakeTargetDepthAt(GetStroke().current);
    QORViewpointEditor::Focus();
}

void QORBasic3DViewpointEditor::StartAndDisplayTarget() {
    // This editor owns the mark and gives the viewpoint only a pointer, so the mark must live as
    // long as it is shown. It is in place before Start, and HideTarget destroys it.
    m_targetMark = std::make_unique<QOR3DPointRep>(Camera().GetTarget(), QORSymbolPlus);
    m_targetMark->SetColorRGBA(255, 255, 255);
    m_targetMark->SetPickMode(QORRepUnpickable);
    m_targetMark->SetShowFreeMode(1);
    Camera().AddFurtiveRep(m_targetMark.get());
    Start();
}

void QORBasic3DViewpointEditor::StopRoll() {
    HideTarget();
    Stop();
}

void QORBasic3DViewpointEditor::StopAndPickTarget() {
    // Takes whatever shows at the centre of the view, so the next rotation turns around what the
    // user is looking at.
    TakeTargetDepthAt(GetViewCenter());
    StopRoll();
}

void QORBasic3DViewpointEditor::MouseRotate() {
    // Steps are measured in heights of the view: a drag over a quarter of the height turns the
    // camera by 45 degrees around the target.
    const QORMathVector2D turn = GetLastStep() * kTurnPerHeight;
    Turn(-turn.x, turn.y, Camera().GetTarget(), KeepsLevel());
}

void QORBasic3DViewpointEditor::MouseRoll() {
    // Dragging to the right turns the model clockwise.
    MoveCamera({-GetLastStep().x * kTurnPerHeight, {Camera().GetOrigin(), Camera().GetSightDirection()}});
}

// Turns around the eye, unlike MouseRotate, so the camera stays in place and only looks elsewhere.
// With an angle of 25 degrees, half the opening, a drag over the full height turns it by 50.
void QORBasic3DViewpointEditor::DriveRoll() {
    // A drag over the height of the view sweeps its whole angle.
    const QORMathVector2D turn = GetLastStep() * (2 * Camera().GetAngle() * QORDegreeToRadian);
    Turn(-turn.x, turn.y, Camera().GetOrigin(), KeepsLevel());
}

void QORBasic3DViewpointEditor::KeyRoll() {
    DriveRoll();
}

void QORBasic3DViewpointEditor::DriveZoom() {
    // Moving forward would change nothing in a parallel view.
    if (Camera().GetProjectionType() == QOR3DViewpoint::Parallel)
        return MouseZoom();
    // The distance scales with the depth: at depth 10 a drag over a quarter of the height moves
    // the eye by 0.25 * 2 * 10 = 5.
    Shift(QORMathVector(Camera().GetSightDirection()) * (GetLastStep().y * kFocusesPerHeight * GetWorkingDepth()));
}

void QORBasic3DViewpointEditor::KeyZoom() {
    DriveZoom();
}

// The camera

QOR3DViewpoint& QORBasic3DViewpointEditor::Camera() const {
    // Needs a viewpoint that is still there. Its type is settled by the constructor, which takes
    // only a QOR3DViewpoint.
    return static_cast<QOR3DViewpoint&>(*GetViewpoint());
}

double QORBasic3DViewpointEditor::GetWorkingDepth() const {
    return Camera().GetFocusDistance();
}

QORMathVector QORBasic3DViewpointEditor::GetVertical() const {
    const auto* viewer = QORKindCast<QORViz3DViewer>(GetViewer());
    // Without a 3D viewer to ask, z is up.
    return viewer ? viewer->GetVertical() : QORMathVectorf(0, 0, 1);
}

bool QORBasic3DViewpointEditor::KeepsLevel() const {
    // Head tracking overrides gravity, since a tracked head may tilt freely.
    return Camera().GetGravityMode() && !m_headTracking;
}

void QORBasic3DViewpointEditor::Shift(const QORMathVector& by) {
    Camera().SetOrigin(Camera().GetOrigin() + QORMathVectorf(by));
}

void QORBasic3DViewpointEditor::MoveCamera(const QORMathTransformation& move) {
    QOR3DViewpoint& camera = Camera();
    // The origin moves as a point, while sight and up are directions and only turn. All three are
    // set in one call, so the viewpoint never holds a mixture of old and new.
    camera.Set(QORMathPointf(move * QORMathPoint(camera.GetOrigin())),
               QORMathVectorf(move * QORMathVector(camera.GetSightDirection())),
               QORMathVectorf(move * QORMathVector(camera.GetUpDirection())));
}

void QORBasic3DViewpointEditor::Turn(double left, double up, const QORMathPoint& center, bool keepLevel) {
    const QOR3DViewpoint& camera = Camera();
    // Turning left goes around the world's vertical when level is kept, and otherwise around the
    // camera's own up direction.
    const QORMathVector pole = keepLevel ? GetVertical() : QORMathVector(camera.GetUpDirection());
    if (keepLevel) {
        // The angle of the sight above the horizon. Rounding can push the product just past 1,
        // where asin gives no number, hence the clamp.
        const double elevation = std::asin(std::clamp(Dot(pole, camera.GetSightDirection()), -1.0, 1.0));
        // Stops the sight at the vertical, beyond which the picture would be upside down: at an
        // elevation of 80 degrees, a request for 30 up is cut to 10.
        up = std::clamp(up, -QORPI / 2 - elevation, QORPI / 2 - elevation);
    }
    MoveCamera(QORMathTransformation(up, {center, camera.GetRightDirection()}) *
               QORMathTransformation(left, {center, pole}));
}

// To make the model appear to turn, the camera makes the inverse turn. This happens in a frame
// with the camera's axes and its origin at the target, so the target stays where it is.
void QORBasic3DViewpointEditor::TurnModel(const QOR4x4Matrix& rotation) {
    QOR4x4Matrix pivot = Camera().GetMatrix();
    pivot.SetTranslation(Camera().GetTarget().AsVector());
    const QORMathTransformation fromPivot = pivot.GetTransformation();
    QORMathTransformation turn(rotation.GetAxis());
    // Only the rotation counts; a translation in the matrix is discarded.
    turn.SetVector(QORMathVector::Zero());
    MoveCamera(fromPivot.GetInverse() * turn.GetInverse() * fromPivot);
}

/// Slides the target along the sight to the depth of what shows at `pixel`, leaving the picture as it is.
void QORBasic3DViewpointEditor::TakeTargetDepthAt(const QORMathPoint2Df& pixel) {
    QOR3DViewpoint& camera = Camera();
    const QORRepPath within(&camera);
    QORPickPathList paths;
    paths.SetMaximumPickLimit(1);
    QORPickInWindow(GetViewer()->GetSupport(), QORPickAll, pixel.x, pixel.y, 0, 0, paths, &within);
    // Over empty background there is no depth to take, and the target stays.
    if (paths.IsEmpty())
        return;

    const float depth = Dot(paths[0]->GetGlobalIntersection() - camera.GetOrigin(), camera.GetSightDirection());
    // In perspective, moving the eye would change the picture, so the focus distance changes
    // instead. In a parallel view the eye slides along the sight: for depth 12 and focus 10 it
    // goes 2 forward, and the target lands on the geometry.
    if (camera.GetProjectionType() == QOR3DViewpoint::Perspective)
        camera.SetFocus(depth);
    else
        Shift(camera.GetSightDirection() * (depth - camera.GetFocusDistance()));
}

void QORBasic3DViewpointEditor::HideTarget() {
    // Without a mark there is nothing to erase, and the redraw is spared.
    if (!m_targetMark)
        return;
    m_targetMark.reset();
    GetViewer()->Draw();
}
