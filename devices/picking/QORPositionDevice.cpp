/*
 * Turns the events of a tracked pointer into cursor movement, picks and manipulator calls. Each
 * event is first recorded into the shared pointer state, then offered to the local transformation,
 * then to the 3D manipulator, and only if neither takes it does a picking step run and its result
 * drive the viewer's manipulators. Picking callbacks can change that pointer state or stop the
 * device in the middle of an event, so the code checks again after dispatching. Events are ignored
 * until Start3DPicking has run, and stopping drops the cursor, the mark and the manipulators.
 */
#include "devices/picking/QORPositionDevice.h"

#include <initializer_list>
#include <utility>

#include "qor/devices/QOR3DCursorRep.h"
#include "qor/devices/QOR3DPickingEvent.h"
#include "qor/devices/QORPositionEvent.h"
#include "qor/input/QOR3DManipulator.h"
#include "qor/input/QORBasic3DViewpointEditor.h"
#include "qor/input/QORPickingRender.h"
#include "qor/input/QORViewerEvent.h"
#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DPointRep.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/system/QOREnvironment.h"
#include "qor/viewers/QORNavigation3DViewer.h"

QOR_IMPLEMENT_CLASS(QORPositionDevice, QORHighDevice)

namespace {

constexpr float kRayStart = 0.01f;
constexpr float kPixelPickSize = 5;
constexpr float kMarkRadiusMM = 4;

using Step = MInfo (QORManipulator::*)(QORNotification*, QORManipulator*);

/// The manipulator's father may let go of it at any step.
void Drive(QOR3DManipulator* manipulator, QOR3DPointerPosition& pointer, std::initializer_list<Step> steps) {
    // The reference is held across the whole list, so the raw pointer stays valid even if a step
    // makes others release the manipulator. A null manipulator skips all steps.
    if (const QORRef<QORManipulator> alive(manipulator); alive)
        for (const Step step : steps)
            (manipulator->*step)(&pointer, nullptr);
}

QOR3DBagRep* NewTargetMark() {
    QORGraphicAttributeSet look;
    look.SetColor(QORGraphicAttributeSet::kTrueColor);
    look.SetColorRGBA(255, 255, 255);
    look.SetShowFreeMode(1);
    // The mark sits exactly at the picked point, so if it could be picked it would get in the way
    // of the next pick.
    look.SetPickMode(QORRepUnpickable);
    look.SetType(QORGraphicAttributeSet::EdgeType);

    auto* mark = new QOR3DBagRep;
    mark->SetGraphicAttributeSet(look);
    const auto addPoint = [&](QORSymbolType symbol, QORGraphicAttributeSet::Type type) {
        auto* point = new QOR3DPointRep(QORMathOf, symbol);
        look.SetType(type);
        point->SetGraphicAttributeSet(look);
        point->SetBoundingElement({QORMathOf, 0, kMarkRadiusMM});
        mark->AddChild(*point);
    };
    addPoint(QORSymbolPlus, QORGraphicAttributeSet::EdgeType);
    addPoint(QORSymbolConcentric, QORGraphicAttributeSet::LineType);
    return mark;
}

}  // namespace

bool qor::UsesManipulationPrototype() {
    return QORGetEnv("QORVRManipulationPrototype") != nullptr;
}

QORPositionDevice::QORPositionDevice(QORVizViewer* vizViewer, QORViewer* viewer, QORViewerEvent* event)
    : QORHighDevice(vizViewer, event), m_viewer(viewer), m_path(&viewer->GetMain3DViewpoint()) {
    m_pointer.pointedPath = &m_path;
    if (!event)
        return;
    event->SetPickPathUnder(&m_path);
    event->SetPickPath(&m_path);
    event->SetDevice(this);
}

QORPositionDevice::~QORPositionDevice() {
    Stop3DPicking();
}

// Starting and stopping

void QORPositionDevice::Start3DPicking() {
    constexpr float kCursorLength = 3;
    if (m_started)
        return;
    m_started = true;
    // Stays null in any other kind of viewer. The picking, cursor and mark code tests this pointer
    // before it touches the viewer.
    m_navigationViewer = QORKindCast<QORNavigation3DViewer>(m_viewer);
    SetHandTrackingMode(true);
    m_cursor = new QOR3DCursorRep(kCursorLength);
    Set3DCursorVisibility(1);

    m_lockOwner = nullptr;
    m_manipulator = m_localManipulator = nullptr;
    // Stopping in the middle of a drag leaves these flags and the local transformation state as
    // they were. Without this reset, the first events of a new session would be taken for the rest
    // of the old drag.
    m_pressed = m_manipulating = false;
    m_localTransformation = LocalTransformation::Idle;
    if (m_navigationViewer)
        m_updateSubscription = AddCallback(&m_viewer->GetSupport(), QORGraphicWindow::GRAPHICWINDOW_UPDATE(),
                                           &QORPositionDevice::OnGraphicWindowUpdate);
}

void QORPositionDevice::Stop3DPicking() {
    // Clearing the flag first makes a second call return at once, which the destructor relies on
    // after an explicit stop.
    if (!std::exchange(m_started, false))
        return;
    SetHandTrackingMode(false);
    // The cursor must be hidden while m_cursor is still set, since Set3DCursorVisibility does
    // nothing without it and the representation would stay in the viewer.
    Set3DCursorVisibility(0);
    if (QOR3DCursorRep* cursor = std::exchange(m_cursor, nullptr).Get()) {
        // The samples and calibration need to live only until picking stops, so the cursor has to
        // let go of them here.
        cursor->ApplyCalibration(nullptr, nullptr);
        cursor->Destroy();
    }
    m_cursorShown = false;
    RemoveTargetMark();
    m_lockOwner = nullptr;
    m_manipulator = m_localManipulator = nullptr;
    RemoveCallback(&m_viewer->GetSupport(), std::exchange(m_updateSubscription, 0));
}

void QORPositionDevice::SetHandTrackingMode(bool on) {
    if (QORBasic3DViewpointEditor* editor = GetVizViewer()->Get3DViewpointEditor())
        editor->SetHandTrackingMode(on);
}

void QORPositionDevice::Set3DManipulator(QOR3DManipulator* manipulator) {
    // In the trial layout, taking the manipulator away ends its drag, so a manipulator set later
    // doesn't inherit it.
    if (m_prototype && !manipulator)
        m_manipulating = false;
    m_manipulator = manipulator;
}

void QORPositionDevice::SetLocalTransformation3DManipulator(QOR3DManipulator* manipulator) {
    m_localManipulator = manipulator;
}

// The cursor and the target mark

void QORPositionDevice::ApplyCalibration(QORVREventIterator* samples, QORCalibration* calibration) {
    if (!m_cursor || !samples || !calibration)
        return;
    m_cursor->ApplyCalibration(samples, calibration);
    m_cursor->AddDefaultGPs();
}

QOR3DCursorRep* QORPositionDevice::Get3DCursorRep() const {
    return m_cursor.Get();
}

int QORPositionDevice::Set3DCursorVisibility(int on) {
    // Any nonzero value means on: a call with 5 while the cursor is shown changes nothing and
    // answers 1. The answer is also 0 when there is no cursor or no navigation viewer.
    if ((on != 0) == m_cursorShown || !m_cursor || !m_navigationViewer)
        return m_cursorShown;
    on ? m_viewer->AddRep(m_cursor.Get()) : m_viewer->RemoveRep(m_cursor.Get());
    m_viewer->Draw();
    m_cursorPlaced = false;
    return std::exchange(m_cursorShown, on != 0);
}

void QORPositionDevice::OnGraphicWindowUpdate() {
    if (!m_cursor || !m_cursorShown)
        return;
    // Only its shapes read the tracker, so a cursor that has drawn none must be placed by the events.
    if (!m_cursor->IsUpdated())
        m_cursorPlaced = false;
    // Cleared after each update, so the next one learns only whether the cursor has been drawn in
    // between.
    m_cursor->ResetUpdated();
}

void QORPositionDevice::UpdateTargetMark() {
    // The mark exists only while a manipulator is pointed at and the path has a top
    // representation. It is created on the first such step and afterwards only moved.
    if (!m_navigationViewer || !GetPointedManip() || !m_path.GetTopRep())
        return RemoveTargetMark();
    if (!m_targetMark) {
        m_targetMark = NewTargetMark();
        m_viewer->AddRep(m_targetMark.Get());
    }
    m_targetMark->SetMatrix(QOR4x4Matrix::Translation(m_path.GetGlobalIntersection().AsVector()));
}

void QORPositionDevice::RemoveTargetMark() {
    if (QOR3DBagRep* mark = std::exchange(m_targetMark, nullptr).Get()) {
        m_viewer->RemoveRep(mark);
        mark->Destroy();
        m_viewer->Draw();
    }
}

// Events

int QORPositionDevice::InterpretDeviceEvent(QORNotification* event, QORViewer*) {
    if (!m_started || !event)
        return 0;
    const Input input = Record(*event);
    if (input.kind == Input::Move && m_cursor && m_cursorShown) {
        // Frames come only on request, and the cursor reads the tracker only in a frame. A refresh, which ends with no
        // update event, may have used up its reading.
        m_cursor->ResetUpdated();
        m_viewer->Draw();
    }
    // A local transformation takes precedence, and the events it consumes reach neither the 3D
    // manipulator nor a picking step.
    if (ManipulateLocalTransformation(input))
        return 0;
    // No picking step runs while the 3D manipulator takes the events, so the pointed manipulator
    // stays as it was. Otherwise the step runs before DriveViewerManipulators is entered, which
    // therefore sees the new pointed manipulator and gets the former one as an argument.
    if (Uses3DManipulator(input))
        Drive3DManipulator(input);
    else
        DriveViewerManipulators(input, Step3DPicking());
    return 0;
}

QORPositionDevice::Input QORPositionDevice::Record(const QORNotification& event) {
    // Zeroed for every event, so nonzero indices can only come from the hat event being handled.
    m_pointer.hatIndices = QORMathVectorf::Zero();
    // Presses and releases leave the position alone: they act where the last move put the pointer.
    if (const auto* press = QORKindCast<QORPressEvent>(&event))
        return {Input::Press, m_pointer.pressedButton = press->GetButton()};
    if (const auto* release = QORKindCast<QORReleaseEvent>(&event))
        return {Input::Release, m_pointer.releasedButton = release->GetButton()};
    const auto* position = QORKindCast<QORPositionEvent>(&event);
    if (!position)
        return {};

    m_pointer.pressedButton = m_pointer.releasedButton = 0;
    // Tested before the matrices are read, because a hat event is also a position event but must
    // not move the pointer.
    if (const auto* hat = QORKindCast<QORTopHatEvent>(position)) {
        hat->GetIndexTriplet(m_pointer.hatIndices.x, m_pointer.hatIndices.y, m_pointer.hatIndices.z);
        return {Input::Hat};
    }
    if (m_cursor && m_cursorShown) {
        // The user aims with the ray that is on the screen. A new one must not pick from the origin of the model.
        if (!std::exchange(m_cursorPlaced, true))
            m_cursor->SetTrackedState(position->GetModelMatrix(), position->GetScaleFactor(),
                                      position->GetTrackerMatrix());
        m_cursor->GetTrackedState(m_pointer.position, m_pointer.scale, m_pointer.rawPosition);
    } else {
        m_pointer.position = position->GetModelMatrix();
        m_pointer.rawPosition = position->GetTrackerMatrix();
        m_pointer.scale = position->GetScaleFactor();
    }
    return {Input::Move};
}

// Answers true when the event is used up here. A transformation begun with the view button ends
// with that button's release, and one begun with the hat ends when the hat returns to zero. For
// example, hat indices (0, 1, 0) begin it, the same again manipulate, and (0, 0, 0) end it.
bool QORPositionDevice::ManipulateLocalTransformation(Input input) {
    using enum LocalTransformation;
    const auto go = [this](LocalTransformation state, Step step) {
        m_localTransformation = state;
        Drive(m_localManipulator.Get(), m_pointer, {step});
        return true;
    };
    const bool hat = input.kind == Input::Hat;
    const bool hatPushed = hat && !m_pointer.hatIndices.IsZero();

    if (m_localTransformation == ByButton) {
        if (input.kind == Input::Release && input.button == qor::kViewButton)
            return go(Idle, &QORManipulator::EndManipulate);
        // Hat events are swallowed during a button transformation, so the two ways of steering
        // can't mix. Every other event continues it.
        return hat || go(ByButton, &QORManipulator::Manipulate);
    }
    if (m_localTransformation == ByHat) {
        if (!hat)
            return true;
        return hatPushed ? go(ByHat, &QORManipulator::Manipulate) : go(Idle, &QORManipulator::EndManipulate);
    }
    // Outside the trial layout, a running drag of the 3D manipulator keeps a new local
    // transformation from starting.
    if (!m_prototype && m_manipulating && m_manipulator)
        return false;
    if (input.kind == Input::Press && input.button == qor::kViewButton)
        return go(ByButton, &QORManipulator::BeginManipulate);
    return hatPushed && go(ByHat, &QORManipulator::BeginManipulate);
}

bool QORPositionDevice::Uses3DManipulator(Input input) const {
    // In the trial layout the 3D manipulator gets only its own button and, during a drag,
    // everything. With a manipulator set, pressing button 1 goes to the viewer and pressing button
    // 3 comes here. Later moves carry button 0 and come here only because m_manipulating is set.
    return m_manipulator && (!m_prototype || m_manipulating || input.button == qor::kPrototypeButton);
}

void QORPositionDevice::Drive3DManipulator(Input input) {
    using M = QORManipulator;
    const bool dragButton = input.button == (m_prototype ? qor::kPrototypeButton : qor::kSelectButton);
    if (input.kind == Input::Press && (!m_prototype || (dragButton && !m_manipulating))) {
        // The flag is only ever raised here, so pressing a second button during a drag doesn't end
        // it. Outside the trial layout, a press of another button still runs the three steps, but
        // moves then manipulate only if a drag was already on.
        m_manipulating |= dragButton;
        Drive(m_manipulator.Get(), m_pointer, {&M::Preactivate, &M::Activate, &M::BeginManipulate});
    } else if (input.kind == Input::Release && (!m_prototype || (dragButton && m_manipulating))) {
        m_manipulating = false;
        Drive(m_manipulator.Get(), m_pointer, {&M::EndManipulate, &M::EndActivate, &M::EndPreactivate});
    } else if (input.IsPosition() && m_manipulating) {
        Drive(m_manipulator.Get(), m_pointer, {&M::Manipulate});
    }
}

void QORPositionDevice::DriveViewerManipulators(Input input, QORManipulator* previous) {
    // Tested again because a subscriber may have stopped the device during the picking step that
    // produced the argument.
    if (!m_navigationViewer || !m_started)
        return;
    if (input.IsPosition()) {
        m_viewer->Draw();
        // While the select button is held, the pointed manipulator may change without any
        // preactivation. LetGo catches up on release.
        if (!m_pressed)
            Hover(previous);
    } else if (input.kind == Input::Press && input.button == qor::kSelectButton) {
        m_pressed = true;
        m_viewer->Activate(GetPointedManip(), this);
        // The plugged manipulator is read after Activate returns, so one plugged during activation
        // is the one that begins to manipulate.
        m_viewer->BeginManipulate(GetPlugedManip(), this);
    } else if (input.kind == Input::Release) {
        m_pressed = false;
        LetGo(previous);
    }
}

void QORPositionDevice::Hover(QORManipulator* previous) {
    // Staying on the same manipulator is a move. On a change, the former one is left before the
    // new one is entered.
    if (GetPointedManip() == previous)
        return m_viewer->Move(previous, this);
    m_viewer->EndPreactivate(previous, this);
    m_viewer->Preactivate(GetPointedManip(), this);
}

void QORPositionDevice::LetGo(QORManipulator* previous) {
    if (!GetPlugedManip())
        return;
    // Ending the manipulation can delete the former manipulator, so it is held weakly and read
    // again only afterwards.
    const QORWeak<QORManipulator> left(previous);
    m_viewer->EndManipulate(GetPlugedManip(), this);
    if (const QORRef<QORManipulator> pointed(GetPointedManip()); pointed)
        pointed->Preactivate(GetCurrentViewerEvent());
    else
        m_viewer->EndPreactivate(left.Get(), this);
}

// Picking

QORManipulator* QORPositionDevice::Step3DPicking() {
    // Callbacks and the new pick may delete the manipulator pointed at so far. The weak reference
    // then yields null instead of a dangling pointer.
    const QORWeak<QORManipulator> previous(GetPointedManip());
    QOR3DPickingEvent event(m_pointer.position, m_pointer.rawPosition, *this, m_pointedManip, m_lockOwner);
    if (m_navigationViewer)
        m_viewer->GetCallbackManager()->DispatchCallbacks(QORNavigation3DViewer::NAVIGATION_3D_PICKING(), &event);
    // A subscriber may have stopped the picking.
    if (!m_started)
        return nullptr;
    // The device picks for itself only if no subscriber did. The ray starts at the pointer's
    // origin, runs against column 2 of its matrix and is as long as the cursor, so what is picked
    // matches what the user sees.
    if (!event.IsPickingDone() && m_cursor)
        SetPointedManip(
            Pick3D(m_pointer.position.GetOrigin(), -m_pointer.position.GetColumn(2), m_cursor->GetLength()));
    UpdateTargetMark();
    return previous.Get();
}

QORManipulator* QORPositionDevice::Pick3D(const QORMathPointf& origin, const QORMathDirectionf& direction,
                                          float length) {
    if (!m_navigationViewer)
        return nullptr;
    const auto size = static_cast<float>(m_viewer->GetPickWindowSize());
    m_viewer->Pick(QORPickAll, origin, direction, kRayStart, length, size, size, m_paths);
    QORManipulator* manipulator = ElectManipulator();
    // Has to come after the election, which is given m_path to work on. MoveToNextPickPath
    // likewise sets the viewpoint after replacing the path.
    m_path.SetViewpoint(&m_viewer->GetMain3DViewpoint());
    return manipulator;
}

QORManipulator* QORPositionDevice::Pick2D(int x, int y, const list<QORViewpoint>& viewpoints) {
    if (!m_navigationViewer)
        return nullptr;
    m_paths.Reset();
    QORSupport& support = m_viewer->GetSupport();
    // The pick is a draw of the given viewpoints with a render that collects paths around (x, y),
    // in a window of 5 by 5.
    QORPickingRender render(support, static_cast<float>(x), static_cast<float>(y), kPixelPickSize, kPixelPickSize,
                            m_paths);
    support.DrawWithRender(viewpoints, render);
    return ElectManipulator();
}

QORManipulator* QORPositionDevice::ElectManipulator() {
    m_paths.SortGraphicAttributeSet(0);
    // An empty path is added after sorting, so it stands behind the real hits, and the election
    // gets at least one path even when nothing was hit.
    m_paths += new QORPickPath;
    return m_viewer->ChooseManipulator(m_paths, m_path);
}

void QORPositionDevice::InitPickPathList() {
    m_paths.Rewind();
}

int QORPositionDevice::MoveToNextPickPath() {
    if (!m_navigationViewer || m_paths.IsEmpty())
        return 0;
    const QORPickPath* next = m_paths.Next();
    // Past the end, the path stays on the last entry and the answer is 0. With three paths after
    // InitPickPathList, three calls answer 1, and a fourth answers 0 and copies the third path
    // again. The check for an empty list above keeps the index from becoming negative.
    m_path = next ? *next : *m_paths[m_paths.Size() - 1];
    m_path.SetViewpoint(&m_viewer->GetMain3DViewpoint());
    return next != nullptr;
}
