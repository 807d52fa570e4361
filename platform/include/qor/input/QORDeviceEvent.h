#pragma once

#include "qor/input/QORTimeStampedEvent.h"
#include "qor/maths/QOR4x4Matrix.h"

class QORDevice;

/// Bits of a modifier word.
enum QORModifier : unsigned { QORAltModifier = 1, QORShiftModifier = 2, QORControlModifier = 4 };

/// Button codes of the mouse.
enum QORMouseButton : int { QORNoButton = 0, QORLeftButton = 1, QORMiddleButton = 2, QORRightButton = 3 };

/// What a graphic window publishes as `DEVICE_ACTION`. All its kinds can be built empty and filled field by field,
/// which is how recorded input is replayed.
class QOR_PLATFORM_API QORDeviceEvent : public QORTimeStampedEvent {
    QOR_DECLARE_CLASS(QORDeviceEvent)

public:
    /// The device that is to interpret the event; not referenced, may be null.
    QORDevice* GetDevice() const { return m_device; }
    void SetDevice(QORDevice* device) { m_device = device; }

    /// Set by a filter that looked at the event and let it go on.
    bool IsUnconsumed() const { return m_unconsumed; }
    void SetUnconsumed(bool unconsumed) { m_unconsumed = unconsumed; }

private:
    QORDevice* m_device = nullptr;
    bool m_unconsumed = false;
};

/// The base of presses, releases and double clicks. They carry no position: a motion always comes first.
class QOR_PLATFORM_API QORButtonEvent : public QORDeviceEvent {
    QOR_DECLARE_CLASS(QORButtonEvent)

public:
    /// A `QORMouseButton`, a `QORKeyboardDevice::Key` or a tracker's button number, depending on the device.
    int GetButton() const { return m_button; }
    void SetButton(int button) { m_button = button; }

private:
    int m_button = 0;
};

class QOR_PLATFORM_API QORPressEvent : public QORButtonEvent {
    QOR_DECLARE_CLASS(QORPressEvent)
};

class QOR_PLATFORM_API QORReleaseEvent : public QORButtonEvent {
    QOR_DECLARE_CLASS(QORReleaseEvent)
};

/// Takes the place of the second press of a double click.
class QOR_PLATFORM_API QORDoubleClick : public QORButtonEvent {
    QOR_DECLARE_CLASS(QORDoubleClick)
};

class QOR_PLATFORM_API QORWheelEvent : public QORDeviceEvent {
    QOR_DECLARE_CLASS(QORWheelEvent)

public:
    /// Notches turned, positive away from the user.
    float GetSteps() const { return m_steps; }
    void SetSteps(float steps) { m_steps = steps; }

private:
    float m_steps = 0;
};

/// Where the pointer is, in window pixels from the top left. Manipulators driven by the mouse always get one.
class QOR_PLATFORM_API QORMouseEvent : public QORDeviceEvent {
    QOR_DECLARE_CLASS(QORMouseEvent)

public:
    explicit QORMouseEvent(float x = 0, float y = 0) : m_x(x), m_y(y) {}

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    void SetPosition(float x, float y) {
        m_x = x;
        m_y = y;
    }

    /// `QORModifier` bits.
    unsigned GetModifiers() const { return m_modifiers; }
    void SetModifiers(unsigned modifiers) { m_modifiers = modifiers; }

private:
    float m_x;
    float m_y;
    unsigned m_modifiers = 0;
};

class QOR_PLATFORM_API QORMotionEvent : public QORMouseEvent {
    QOR_DECLARE_CLASS(QORMotionEvent)

public:
    using QORMouseEvent::QORMouseEvent;

    /// The `QORMouseButton` that is held (the lowest when there are several), 0 for none.
    int GetButtonState() const { return m_buttonState; }
    void SetButtonState(int state) { m_buttonState = state; }

private:
    int m_buttonState = QORNoButton;
};

/// One small motion of a six-axis controller, in the frame of the eye. The identity means "at rest".
class QOR_PLATFORM_API QORIncrementEvent : public QORDeviceEvent {
    QOR_DECLARE_CLASS(QORIncrementEvent)

public:
    const QOR4x4Matrix& GetMatrix() const { return m_matrix; }
    void SetMatrix(const QOR4x4Matrix& matrix) { m_matrix = matrix; }

    /// Non-zero when the motion is meant for the viewpoint.
    unsigned char GetMovesViewpoint() const { return m_movesViewpoint; }
    void SetMovesViewpoint(unsigned char moves) { m_movesViewpoint = moves; }

private:
    QOR4x4Matrix m_matrix;
    unsigned char m_movesViewpoint = 1;
};
