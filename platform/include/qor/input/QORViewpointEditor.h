#pragma once

#include <array>
#include <memory>
#include <optional>

#include "qor/commands/QORClock.h"
#include "qor/commands/QORCommand.h"
#include "qor/maths/QORMathPoint.h"
#include "qor/maths/QORMathPoint2Df.h"
#include "qor/maths/QORMathVector2D.h"

class QOR4x4Matrix;
class QORKeybdEvent;
class QORMouseEvent;
class QORViewpoint;
class QORVizViewer;
struct QORProjection;
namespace qor {
class Trap;
}

/// Moves a viewpoint as the user asks. A drag is one animation of the viewpoint.
///
/// | gesture   | mouse                               | keyboard                      |
/// |-----------|-------------------------------------|-------------------------------|
/// | focus     | middle click                        |                               |
/// | translate | middle drag                         | Control + arrows              |
/// | rotate    | right drag                          | Shift + arrows                |
/// | roll      | Shift + right drag                  | Control + Shift + left, right |
/// | turn head | Control + right drag                |                               |
/// | zoom      | wheel, Control + middle drag        | Page Up, Page Down            |
/// | zoom area | Shift + middle drag                 |                               |
///
/// The left button makes the gesture of the editor's mode, and reaches it only through a `QORViewpointIndicator`.
class QOR_PLATFORM_API QORViewpointEditor : public QORCommand {
    QOR_DECLARE_CLASS(QORViewpointEditor)

public:
    /// The bits of `SetTransformationsEventsLocks`.
    enum Lock : unsigned {
        ZoomLocked = 0x1,
        ZoomFree = 0x2,
        TranslationLocked = 0x4,
        TranslationFree = 0x8,
        RotationLocked = 0x10,
        RotationFree = 0x20,
    };

    /// What the editor is doing.
    enum Action : int {
        NoAction = 0,
        FocusAction = 1,
        MouseRotateAction = 2,
        MouseRollAction = 3,
        MouseTranslateAction = 4,
        MouseZoomAction = 5,
        KeyTranslateAction = 6,
        KeyZoomAction = 7,
        KeyFocusAction = 8,
        KeyRotateAction = 9,
        KeyRollAction = 10,
        KeyTurnHeadAction = 11,
        ZoomAreaAction = 12,
        SteerAction = 13,
        MouseTurnHeadAction = 14,
    };

    /// `viewpoint` is not referenced; once it has died the editor does nothing.
    QORViewpointEditor(const QORString& name, QORViewpoint& viewpoint);
    ~QORViewpointEditor() override;

    QORViewpoint* GetViewpoint() const;

    /// Binds the gestures. The editor calls it itself before its first one.
    virtual void Activate(QORNotification* notification);

    /// A drag with a `QORMouseButton`. `BeginDrag` takes the place of the press, and moves nothing; a press and
    /// release with no `Drag` between them is a click. `EndDrag` answers whether the viewpoint has been moved.
    void BeginDrag(int button, const QORMouseEvent& press, QORVizViewer& viewer);
    void Drag(const QORMouseEvent& pointer);
    bool EndDrag();
    bool IsDragging() const { return m_drag.has_value(); }

    /// Zooms about the pointer, inwards for positive `steps`.
    void HandleWheel(float steps, const QORMouseEvent& pointer, QORVizViewer& viewer);
    /// Answers 1 when the key is one of the editor's.
    int HandleKeyboardEvent(const QORKeybdEvent* event, QORVizViewer* viewer);
    /// Moves the model by one increment of a six-axis controller, given in the frame of the eye, its translation in
    /// pixels.
    void HandleSpaceEvent(const QOR4x4Matrix& increment, QORVizViewer& viewer);

    Action GetCurrentAction() const { return m_action; }

    /// Replaces the locks: what `locks` does not lock is free.
    void SetTransformationsEventsLocks(unsigned locks) { m_locks = locks; }
    unsigned GetTransformationsEventsLocks() const { return m_locks; }

protected:
    /// The columns of the two tables.
    enum Gesture { FocusGesture, Translate, Roll, Rotate, Zoom, TurnHead, ZoomArea, Walk, Fly, kGestureCount };
    /// The rows of the action codes. The wheel counts as a key.
    enum Source { Mouse, Keyboard, kSourceCount };
    /// The rows of the handlers. A key runs its start, key and stop handlers in one go.
    enum Step { StartStep, MouseStep, KeyStep, StopStep, kStepCount };

    using Handler = void (QORViewpointEditor::*)();

    /// Where the gesture began, was at the step before and is now, in window pixels. A key counts as a short drag from
    /// the centre of the view.
    struct Stroke {
        QORMathPoint2Df first;
        QORMathPoint2Df previous;
        QORMathPoint2Df current;
    };

    /// Fills both tables with the editor's own bindings, and clears the rest.
    virtual void InitActionPointers();

    /// A gesture whose code is `NoAction` is not made.
    void SetActionCode(Source source, Gesture gesture, Action code) { m_actionCodes[source][gesture] = code; }
    template <class Editor>
    void SetHandler(Step step, Gesture gesture, void (Editor::*handler)()) {
        m_handlers[step][gesture] = static_cast<Handler>(handler);
    }
    /// Ends the gesture under way and has the tables filled again before the next one.
    void Rebind();

    // Handlers. While one runs, the viewpoint and the viewer are alive.

    /// Begin and end the viewpoint's animation.
    void Start();
    void Stop();
    /// Brings what is under the pointer to the centre.
    virtual void Focus();
    virtual void MouseTranslate();
    virtual void KeyboardTranslate();
    /// Up is inwards, about the point where the gesture began.
    virtual void MouseZoom();
    void ShowArea();
    void StopOnArea();

    /// The gesture of the left button, if any.
    virtual std::optional<Gesture> GetModeGesture() const = 0;
    virtual bool IsAllowed(Gesture gesture) const;
    /// Moves the camera by a vector of the model.
    virtual void Shift(const QORMathVector& by) = 0;
    /// The eye depth of the plane that follows the pointer.
    virtual double GetWorkingDepth() const = 0;
    /// Turns the model about the centre of the view by a rotation given in the frame of the eye.
    virtual void TurnModel(const QOR4x4Matrix& /*rotation*/) {}

    const Stroke& GetStroke() const { return m_stroke; }
    QORVizViewer* GetViewer() const;
    QORProjection GetProjection() const;
    QORMathPoint2Df GetViewCenter() const;
    /// The last step of the stroke, in heights of the view, with y up.
    QORMathVector2D GetLastStep() const;
    /// Calls `handler`, if there is one and the viewpoint and the viewer are alive.
    void Run(Handler handler);

private:
    bool Prepare(Source source, Gesture gesture, QORVizViewer& viewer);
    bool IsBound(Source source, Gesture gesture) const;
    void Announce();
    void AnnounceStep();
    void RunKey(Gesture gesture, const QORMathPoint2Df& from, const QORMathVector2Df& steps);
    std::optional<Gesture> GestureOf(int button, unsigned modifiers) const;
    QORMathPoint PointAt(const QORMathPoint2Df& pixel) const;
    void Pan(const QORMathPoint2Df& from, const QORMathPoint2Df& to);
    void ZoomAbout(const QORMathPoint2Df& pixel, double factor);

    std::array<std::array<Action, kGestureCount>, kSourceCount> m_actionCodes{};
    std::array<std::array<Handler, kGestureCount>, kStepCount> m_handlers{};
    QORWeak<QORBaseUnknown> m_viewpoint;
    QORWeak<QORBaseUnknown> m_viewer;
    std::unique_ptr<qor::Trap> m_area;
    std::optional<Gesture> m_drag;
    Stroke m_stroke;
    std::optional<QORClock::Duration> m_lastStepTime;
    Action m_action = NoAction;
    unsigned m_locks = 0;
    bool m_clickFocuses = false;
    bool m_dragStarted = false;
    bool m_bound = false;
};
