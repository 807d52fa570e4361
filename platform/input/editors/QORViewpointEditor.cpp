/*
 * Turns pointer drags, wheel notches, key presses and increments from a space device into changes
 * of a viewpoint. A button or key picks a gesture, Prepare checks it against the locks and the
 * action codes, and Run calls the handler held for its start, step or stop. Keys and notches are
 * played as short made-up strokes in m_stroke, so they can share the mouse's handlers. Space
 * increments bypass the tables and call the view functions directly, heeding the locks alone. The
 * view functions need a live viewpoint and viewer.
 */
#include "qor/input/QORViewpointEditor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/devices/DragThreshold.h"
#include "platform/input/editors/Modification.h"
#include "platform/input/manipulation/Trap.h"
#include "qor/input/QORKeybdEvent.h"
#include "qor/input/QORVizViewer.h"

QOR_IMPLEMENT_CLASS(QORViewpointEditor, QORCommand)

namespace {

/// A key, or a notch of the wheel, counts as a drag over this share of the view's height.
constexpr float kKeyStep = 1.0f / 18;
constexpr double kZoomPerKeyStep = 1.2;
constexpr unsigned kShift = QORShiftModifier;
constexpr unsigned kControl = QORControlModifier;

QORMathPoint2Df PixelOf(const QORMouseEvent& event) {
    return {event.GetX(), event.GetY()};
}

QORMouseEvent EventAt(const QORMathPoint2Df& pixel) {
    return QORMouseEvent(pixel.x, pixel.y);
}

// An upward stroke of one eighteenth of the view's height gives 1.2, the same stroke down 1 / 1.2.
// Being exponential, the factors of small steps multiply to that of the whole stroke, however many
// events it came in.
double ZoomFactor(double viewHeights) {
    return std::pow(kZoomPerKeyStep, viewHeights / kKeyStep);
}

/// In window pixels, whose y goes down. Zero for any other key.
QORMathVector2Df ArrowOf(unsigned key) {
    return {float(key == QORKeyRight) - float(key == QORKeyLeft), float(key == QORKeyDown) - float(key == QORKeyUp)};
}

}  // namespace

QORViewpointEditor::QORViewpointEditor(const QORString& name, QORViewpoint& viewpoint)
    : QORCommand(nullptr, name), m_viewpoint(&viewpoint) {}

QORViewpointEditor::~QORViewpointEditor() {
    if (m_dragStarted && GetViewpoint())
        Stop();
}

QORViewpoint* QORViewpointEditor::GetViewpoint() const {
    return static_cast<QORViewpoint*>(m_viewpoint.Get());
}

QORVizViewer* QORViewpointEditor::GetViewer() const {
    return static_cast<QORVizViewer*>(m_viewer.Get());
}

// Bindings

void QORViewpointEditor::Activate(QORNotification* /*notification*/) {
    InitActionPointers();
    m_bound = true;
}

// A running drag ends under the old tables; the next Prepare fills them anew.
void QORViewpointEditor::Rebind() {
    EndDrag();
    m_bound = false;
}

void QORViewpointEditor::InitActionPointers() {
    using Self = QORViewpointEditor;
    m_actionCodes = {};
    m_handlers = {};
    for (Gesture gesture : {Translate, Zoom}) {
        SetHandler(StartStep, gesture, &Self::Start);
        SetHandler(StopStep, gesture, &Self::Stop);
    }
    SetActionCode(Mouse, FocusGesture, FocusAction);
    SetHandler(StartStep, FocusGesture, &Self::Focus);

    SetActionCode(Mouse, Translate, MouseTranslateAction);
    SetActionCode(Keyboard, Translate, KeyTranslateAction);
    SetHandler(MouseStep, Translate, &Self::MouseTranslate);
    SetHandler(KeyStep, Translate, &Self::KeyboardTranslate);

    SetActionCode(Mouse, Zoom, MouseZoomAction);
    SetActionCode(Keyboard, Zoom, KeyZoomAction);
    SetHandler(MouseStep, Zoom, &Self::MouseZoom);
    // RunKey lays out a stroke for a key as well, so the mouse's handler serves both.
    SetHandler(KeyStep, Zoom, &Self::MouseZoom);

    SetActionCode(Mouse, ZoomArea, ZoomAreaAction);
    SetHandler(MouseStep, ZoomArea, &Self::ShowArea);
    SetHandler(StopStep, ZoomArea, &Self::StopOnArea);
}

// Control wins over shift when both are held: the right button then gives TurnHead. Other buttons
// give no gesture, and BeginDrag starts nothing for them.
std::optional<QORViewpointEditor::Gesture> QORViewpointEditor::GestureOf(int button, unsigned modifiers) const {
    switch (button) {
        case QORLeftButton: return GetModeGesture();
        case QORMiddleButton: return modifiers & kControl ? Zoom : modifiers & kShift ? ZoomArea : Translate;
        case QORRightButton: return modifiers & kControl ? TurnHead : modifiers & kShift ? Roll : Rotate;
        default: return std::nullopt;
    }
}

bool QORViewpointEditor::IsAllowed(Gesture gesture) const {
    switch (gesture) {
        case FocusGesture:
        case Translate: return !(m_locks & TranslationLocked);
        case Roll:
        case Rotate:
        case TurnHead: return !(m_locks & RotationLocked);
        case Zoom: return !(m_locks & ZoomLocked);
        case ZoomArea: return !(m_locks & (ZoomLocked | TranslationLocked));
        default: return !(m_locks & (RotationLocked | TranslationLocked));
    }
}

bool QORViewpointEditor::IsBound(Source source, Gesture gesture) const {
    return m_actionCodes[source][gesture] != NoAction && IsAllowed(gesture);
}

// A drag in progress keeps its viewer, so the refusal comes before m_viewer is replaced. The
// tables are filled on first use and again after Rebind.
bool QORViewpointEditor::Prepare(Source source, Gesture gesture, QORVizViewer& viewer) {
    if (!GetViewpoint() || IsDragging())
        return false;
    if (!m_bound)
        Activate(nullptr);
    m_viewer = &viewer;
    return IsBound(source, gesture);
}

void QORViewpointEditor::Run(Handler handler) {
    // Those who hear of the change may let go of the viewpoint.
    const QORRef viewpoint(GetViewpoint());
    if (handler && viewpoint && GetViewer())
        (this->*handler)();
}

void QORViewpointEditor::Announce() {
    m_lastStepTime.reset();
    if (GetViewer() && GetViewpoint())
        GetViewer()->BeginViewpointManipulation(*GetViewpoint());
}

/// A run of keys, notches or increments is one move in the viewer's history.
void QORViewpointEditor::AnnounceStep() {
    constexpr QORClock::Duration kPause(700);
    const QORClock::Duration now = QORClock::Now();
    // The pause counts from the latest step, not the first: steps at 0, 500 and 1000 form one
    // move, and one at 1800 begins another.
    if (!m_lastStepTime || now - *m_lastStepTime > kPause)
        Announce();
    m_lastStepTime = now;
}

// Events

void QORViewpointEditor::BeginDrag(int button, const QORMouseEvent& press, QORVizViewer& viewer) {
    EndDrag();
    const std::optional<Gesture> gesture = GestureOf(button, press.GetModifiers());
    if (!gesture || !Prepare(Mouse, *gesture, viewer))
        return;
    m_drag = gesture;
    m_stroke = {PixelOf(press), PixelOf(press), PixelOf(press)};
    m_clickFocuses = gesture == FocusGesture || (button == QORMiddleButton && gesture == Translate);
}

void QORViewpointEditor::Drag(const QORMouseEvent& pointer) {
    // A focus press never turns into a drag, so however far the pointer goes, EndDrag treats it as
    // a click.
    if (!m_drag || m_drag == FocusGesture)
        return;
    const Gesture gesture = *m_drag;
    if (!m_dragStarted) {
        // Until the threshold is passed m_stroke keeps the press, so the first step covers the
        // whole way from there.
        if (!qor::IsDrag(EventAt(m_stroke.first), pointer))
            return;
        m_dragStarted = true;
        Announce();
        m_action = m_actionCodes[Mouse][gesture];
        Run(m_handlers[StartStep][gesture]);
    }
    m_stroke.previous = std::exchange(m_stroke.current, PixelOf(pointer));
    // The announcement or the start handler may have led to EndDrag, which clears m_drag.
    if (m_drag)
        Run(m_handlers[MouseStep][gesture]);
}

bool QORViewpointEditor::EndDrag() {
    if (!m_drag)
        return false;
    // Both members are cleared before any handler runs, so a nested call finds no drag and returns
    // false.
    const Gesture gesture = *std::exchange(m_drag, std::nullopt);
    const bool dragged = std::exchange(m_dragStarted, false);
    const bool focuses = !dragged && m_clickFocuses && GetViewpoint() && IsBound(Mouse, FocusGesture);
    if (dragged)
        Run(m_handlers[StopStep][gesture]);
    if (focuses) {
        Announce();
        m_action = m_actionCodes[Mouse][FocusGesture];
        Run(m_handlers[StartStep][FocusGesture]);
    }
    m_action = NoAction;
    // True when a drag or a focus was carried out, so the caller knows whether there is a
    // manipulation to end.
    return dragged || focuses;
}

// Plays one press as a whole stroke beginning at `from`. In a view 900 pixels high, steps of {0,
// -1} end 50 pixels higher, which MouseZoom turns into a factor of 1.2.
void QORViewpointEditor::RunKey(Gesture gesture, const QORMathPoint2Df& from, const QORMathVector2Df& steps) {
    AnnounceStep();
    m_stroke = {from, from, from + steps * (kKeyStep * float(GetProjection().viewport.height))};
    m_action = m_actionCodes[Keyboard][gesture];
    for (Step step : {StartStep, KeyStep, StopStep})
        Run(m_handlers[step][gesture]);
    m_action = NoAction;
}

void QORViewpointEditor::HandleWheel(float steps, const QORMouseEvent& pointer, QORVizViewer& viewer) {
    // The wheel shares the keyboard's zoom binding. Pixel y goes down, so positive steps make an
    // upward stroke and enlarge.
    if (Prepare(Keyboard, Zoom, viewer))
        RunKey(Zoom, PixelOf(pointer), {0, -steps});
}

int QORViewpointEditor::HandleKeyboardEvent(const QORKeybdEvent* event, QORVizViewer* viewer) {
    if (!event || !viewer || event->GetKind() != QORKeybdEvent::Press)
        return 0;
    const unsigned key = event->GetKeyCode();
    const unsigned modifiers = event->GetModifiers() & (kShift | kControl);
    const bool zooms = key == QORKeyPageUp || key == QORKeyPageDown;
    const QORMathVector2Df steps = zooms ? ArrowOf(key == QORKeyPageUp ? QORKeyUp : QORKeyDown) : ArrowOf(key);
    if (steps.IsZero() || (!zooms && !modifiers))
        return 0;

    const Gesture gesture = zooms ? Zoom : modifiers == kControl ? Translate : modifiers == kShift ? Rotate : Roll;
    if (!Prepare(Keyboard, gesture, *viewer))
        return 0;
    RunKey(gesture, GetViewCenter(), steps);
    return 1;
}

void QORViewpointEditor::HandleSpaceEvent(const QOR4x4Matrix& increment, QORVizViewer& viewer) {
    const QORRef viewpoint(GetViewpoint());
    if (!viewpoint || increment.IsIdentity() || !increment.TryInverse() || !increment.GetTranslation().IsFinite())
        return;
    m_viewer = &viewer;
    AnnounceStep();
    const qor::Modification modification(*viewpoint);
    const QORMathVectorf push = increment.GetTranslation();
    const QORMathPoint2Df center = GetViewCenter();
    if (IsAllowed(Rotate))
        TurnModel(increment);
    // The push counts as pixels with y going up, hence the minus sign.
    if (IsAllowed(Translate))
        Pan(center, center + QORMathVector2Df(push.x, -push.y));
    if (IsAllowed(Zoom))
        ZoomAbout(center, ZoomFactor(double(push.z) / GetProjection().viewport.height));
}

// Handlers

void QORViewpointEditor::Start() {
    GetViewpoint()->StartAnimation();
}

void QORViewpointEditor::Stop() {
    GetViewpoint()->StopAnimation();
}

void QORViewpointEditor::Focus() {
    Pan(m_stroke.current, GetViewCenter());
}

void QORViewpointEditor::MouseTranslate() {
    Pan(m_stroke.previous, m_stroke.current);
}

void QORViewpointEditor::KeyboardTranslate() {
    MouseTranslate();
}

void QORViewpointEditor::MouseZoom() {
    ZoomAbout(m_stroke.first, ZoomFactor(GetLastStep().y));
}

void QORViewpointEditor::ShowArea() {
    if (!m_area)
        m_area = std::make_unique<qor::Trap>(*GetViewer(), *GetViewpoint(), EventAt(m_stroke.first));
    m_area->StretchTo(EventAt(m_stroke.current));
}

void QORViewpointEditor::StopOnArea() {
    m_area.reset();
    // The pointer may have come back to the press, where the tiny diagonal would give a huge or
    // infinite zoom.
    if (!qor::IsDrag(EventAt(m_stroke.first), EventAt(m_stroke.current)))
        return;
    const QORPixelRect viewport = GetProjection().viewport;
    const QORMathVector2D diagonal = m_stroke.current - m_stroke.first;
    const qor::Modification modification(*GetViewpoint());
    Pan(Midpoint(m_stroke.first, m_stroke.current), GetViewCenter());
    // The larger share decides, so the whole area fits: 300 by 300 pixels in a view of 900 by 600
    // gives shares of 1/3 and 1/2, hence a factor of 2.
    ZoomAbout(GetViewCenter(),
              1 / std::max(std::abs(diagonal.x) / viewport.width, std::abs(diagonal.y) / viewport.height));
}

// The view

QORProjection QORViewpointEditor::GetProjection() const {
    return GetViewpoint()->GetProjection(GetViewer()->GetSupport());
}

QORMathPoint2Df QORViewpointEditor::GetViewCenter() const {
    const QORProjection projection = GetProjection();
    const QORPixelRect& viewport = projection.viewport;
    // Viewport y counts up from the support's bottom, pixel y down from its top: a viewport at y
    // 0, 600 high, in a support of 800 has its centre at pixel y 500.
    return {float(viewport.x + viewport.width / 2.0),
            float(projection.supportHeight - viewport.y - viewport.height / 2.0)};
}

QORMathVector2D QORViewpointEditor::GetLastStep() const {
    const QORMathVector2Df step = m_stroke.current - m_stroke.previous;
    return QORMathVector2D(step.x, -step.y) / GetProjection().viewport.height;
}

QORMathPoint QORViewpointEditor::PointAt(const QORMathPoint2Df& pixel) const {
    return GetProjection().RayThrough(pixel.x, pixel.y).At(GetWorkingDepth());
}

// Brings what is seen under `from` at the working depth to lie under `to`. The difference is taken
// as `from` minus `to` because the viewpoint has to move against the apparent motion of the scene.
void QORViewpointEditor::Pan(const QORMathPoint2Df& from, const QORMathPoint2Df& to) {
    Shift(PointAt(from) - PointAt(to));
}

// The scene point under the pivot is read before the zoom changes and again after it, and the
// difference is shifted back, so that point stays where it was on the screen. With translation
// locked the pivot is the view's centre instead of the pixel.
void QORViewpointEditor::ZoomAbout(const QORMathPoint2Df& pixel, double factor) {
    const QORMathPoint2Df pivot = IsAllowed(Translate) ? pixel : GetViewCenter();
    const QORMathPoint held = PointAt(pivot);
    QORViewpoint& viewpoint = *GetViewpoint();
    const qor::Modification modification(viewpoint);
    viewpoint.SetZoom(float(viewpoint.GetZoom() * factor));
    Shift(held - PointAt(pivot));
}
