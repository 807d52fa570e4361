#pragma once

#include "qor/input/QORVueNotification.h"

class QORDevice;
class QORDlgContextualMenu;
class QORManipulator;

/// What a manipulator sends to its father command. Its data is the notification that drove the manipulator.
class QOR_PLATFORM_API QORManipulatorNotification : public QORVueNotification {
    QOR_DECLARE_CLASS(QORManipulatorNotification)

public:
    using QORVueNotification::QORVueNotification;
};

/// The pointer has come onto the manipulator.
class QOR_PLATFORM_API QORPreactivate : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORPreactivate)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// The pointer has gone from one element of the manipulator to another.
class QOR_PLATFORM_API QORMoveOver : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORMoveOver)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// The pointer has moved on the manipulator, no button held.
class QOR_PLATFORM_API QORMove : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORMove)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// The pointer has left the manipulator.
class QOR_PLATFORM_API QOREndPreactivate : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QOREndPreactivate)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// The manipulator has been pressed.
class QOR_PLATFORM_API QORActivate : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORActivate)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// Another manipulator has been pressed since.
class QOR_PLATFORM_API QOREndActivate : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QOREndActivate)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// Follows the activation, whether or not the pointer then moves.
class QOR_PLATFORM_API QORBeginManipulate : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORBeginManipulate)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// One move of a drag.
class QOR_PLATFORM_API QORManipulate : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORManipulate)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// The button has been released.
class QOR_PLATFORM_API QOREndManipulate : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QOREndManipulate)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// The manipulator has been double-clicked.
class QOR_PLATFORM_API QOREdit : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QOREdit)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// The manipulator's contextual menu has closed.
class QOR_PLATFORM_API QOREndContext : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QOREndContext)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// A trap has been drawn. Its data is a `QORMultiSelEvent`.
class QOR_PLATFORM_API QORMultiSel : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORMultiSel)

public:
    using QORManipulatorNotification::QORManipulatorNotification;
};

/// A contextual menu is opening: now is the time to add items to it.
class QOR_PLATFORM_API QORContext : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORContext)

public:
    explicit QORContext(QORNotification* data = nullptr, QORDlgContextualMenu* menu = nullptr)
        : QORManipulatorNotification(data), m_menu(menu) {}

    /// May be null.
    QORDlgContextualMenu* GetContextualMenu() const { return m_menu; }

private:
    QORDlgContextualMenu* m_menu;
};

/// Something dragged from elsewhere on the desktop has been dropped on the manipulator.
class QOR_PLATFORM_API QORDrop : public QORManipulatorNotification {
    QOR_DECLARE_CLASS(QORDrop)

public:
    QORDrop(QORNotification* data, QORNotification* drop) : QORManipulatorNotification(data), m_drop(drop) {}

    /// The dialog toolkit's notification, which tells what was dropped.
    QORNotification* GetDropNotification() const { return m_drop; }

private:
    QORNotification* m_drop;
};

/// What a scene-graph viewer publishes as `VIEWER_UPDATE_MANIPULATOR`, after the manipulator itself has been told.
class QOR_PLATFORM_API QORManipulatorUpdate : public QORNotification {
    QOR_DECLARE_CLASS(QORManipulatorUpdate)

public:
    enum Type { Preactivate, MoveOver, Move, EndPreactivate, BeginManipulate, Activate, Context };

    QORManipulatorUpdate(QORManipulator* manipulator, QORDevice* device, Type type)
        : m_manipulator(manipulator), m_device(device), m_type(type) {}

    QORManipulator* GetManipulator() const { return m_manipulator; }
    QORDevice* GetDevice() const { return m_device; }
    Type GetType() const { return m_type; }

private:
    QORManipulator* m_manipulator;
    QORDevice* m_device;
    Type m_type;
};

/// The mouse device's answer to `StartDrill`, sent up from the scene-graph viewer.
class QOR_PLATFORM_API QORDrillStartNotif : public QORNotification {
    QOR_DECLARE_CLASS(QORDrillStartNotif)
};
