/*
 * Notifications that a manipulator is added or removed, on an object or on a path. The path
 * variants store the path as the notification's object and cast it back in GetPathElement. The
 * view's interface identifier is kept by address, so it must outlive the notification.
 */
#include "qor/contract/QORManipulatorChanges.h"

#include "qor/input/QORManipulator.h"
#include "qor/scene/QORPathElement.h"

// QORManipulatorChange is not registered here, so the add and remove classes name
// QORModelEntityNotification as their parent although they share that base.
QOR_IMPLEMENT_META(QORAddManipulator, Implementation, QORModelEntityNotification::MetaObject(), "0")
QOR_IMPLEMENT_META(QORAddManipulatorOnPath, Implementation, QORAddManipulator::MetaObject(), "0")
QOR_IMPLEMENT_META(QORRemoveManipulator, Implementation, QORModelEntityNotification::MetaObject(), "0")
QOR_IMPLEMENT_META(QORRemoveManipulatorOnPath, Implementation, QORRemoveManipulator::MetaObject(), "0")

QORManipulatorChange::QORManipulatorChange(QORBaseUnknown* object, QORManipulator* manipulator, const IID& view)
    : QORModelEntityNotification(object), m_manipulator(manipulator), m_view(&view) {}

QORManipulator* QORManipulatorChange::GetManipulator() const {
    return m_manipulator.Get();
}

QORModelNotification* QORAddManipulator::Clone() const {
    return new QORAddManipulator(GetObject(), GetManipulator(), GetVueIID());
}

QORAddManipulatorOnPath::QORAddManipulatorOnPath(QORPathElement& path, QORManipulator* manipulator, const IID& view)
    : QORAddManipulator(&path, manipulator, view) {}

QORPathElement* QORAddManipulatorOnPath::GetPathElement() const {
    // The downcast holds because the constructor takes a QORPathElement and passes its address on
    // as the object.
    return static_cast<QORPathElement*>(GetObject());
}

QORModelNotification* QORAddManipulatorOnPath::Clone() const {
    // The constructor wants a reference, and the object came from one, which is why the pointer is
    // dereferenced without a test.
    return new QORAddManipulatorOnPath(*GetPathElement(), GetManipulator(), GetVueIID());
}

QORModelNotification* QORRemoveManipulator::Clone() const {
    return new QORRemoveManipulator(GetObject(), GetManipulator(), GetVueIID());
}

QORRemoveManipulatorOnPath::QORRemoveManipulatorOnPath(QORPathElement& path, QORManipulator* manipulator,
                                                       const IID& view)
    : QORRemoveManipulator(&path, manipulator, view) {}

QORPathElement* QORRemoveManipulatorOnPath::GetPathElement() const {
    // Rests on the same rule as the add variant: the object of this class is the path given to the
    // constructor.
    return static_cast<QORPathElement*>(GetObject());
}

QORModelNotification* QORRemoveManipulatorOnPath::Clone() const {
    return new QORRemoveManipulatorOnPath(*GetPathElement(), GetManipulator(), GetVueIID());
}
