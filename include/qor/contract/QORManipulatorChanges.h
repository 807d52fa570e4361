#pragma once

#include "qor/contract/QORModelEntityNotification.h"
#include "qor/system/QORRef.h"

class QORManipulator;
class QORPathElement;

/// What the four notifications below hold.
class QOR_VIS_API QORManipulatorChange : public QORModelEntityNotification {
public:
    /// `view` is a visualization interface. It is not copied, so pass an `IID_` constant.
    QORManipulatorChange(QORBaseUnknown* object, QORManipulator* manipulator, const IID& view);
    /// The name is not kept: the view is `IID_QORBaseUnknown`.
    QORManipulatorChange(QORBaseUnknown* object, QORManipulator* manipulator, const char* /*viewName*/)
        : QORManipulatorChange(object, manipulator, IID_QORBaseUnknown) {}

    /// Null once it has died, which it may while one receiver after another handles the notification.
    QORManipulator* GetManipulator() const;
    const IID& GetVueIID() const { return *m_view; }

private:
    QORWeak<QORManipulator> m_manipulator;
    const IID* m_view;
};

/// Puts a manipulator on an object's rep.
class QOR_VIS_API QORAddManipulator : public QORManipulatorChange {
    QOR_DECLARE_CLASS(QORAddManipulator)

public:
    using QORManipulatorChange::QORManipulatorChange;

    QORModelNotification* Clone() const override;
};

/// Puts a manipulator on one instance of an object. The object of the notification is the path.
class QOR_VIS_API QORAddManipulatorOnPath : public QORAddManipulator {
    QOR_DECLARE_CLASS(QORAddManipulatorOnPath)

public:
    QORAddManipulatorOnPath(QORPathElement& path, QORManipulator* manipulator, const IID& view);

    QORPathElement* GetPathElement() const;

    QORModelNotification* Clone() const override;
};

/// Takes a manipulator off an object's rep.
class QOR_VIS_API QORRemoveManipulator : public QORManipulatorChange {
    QOR_DECLARE_CLASS(QORRemoveManipulator)

public:
    using QORManipulatorChange::QORManipulatorChange;

    QORModelNotification* Clone() const override;
};

/// Takes a manipulator off one instance of an object. The object of the notification is the path.
class QOR_VIS_API QORRemoveManipulatorOnPath : public QORRemoveManipulator {
    QOR_DECLARE_CLASS(QORRemoveManipulatorOnPath)

public:
    QORRemoveManipulatorOnPath(QORPathElement& path, QORManipulator* manipulator, const IID& view);

    QORPathElement* GetPathElement() const;

    QORModelNotification* Clone() const override;
};
