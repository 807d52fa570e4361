/*
 * Turns the adding and removing of manipulators into notifications sent through the object's own
 * QORIModelEvents. It keeps no list of them, so on an object without that interface the calls have
 * no effect.
 */
#include "qor/contract/QORExtIManipulable.h"

#include "contract/events/Announce.h"
#include "qor/contract/QORManipulatorChanges.h"

QOR_IMPLEMENT_CLASS(QORExtIManipulable, QORBaseUnknown)

void QORExtIManipulable::AddManipulator(QORManipulator* manipulator, const IID& view) {
    qor::Announce(this, QORAddManipulator(this, manipulator, view));
}

void QORExtIManipulable::RemoveManipulator(QORManipulator* manipulator, const IID& view) {
    qor::Announce(this, QORRemoveManipulator(this, manipulator, view));
}

// The notification names the path in place of this extension, but it still leaves through this
// object's events.
void QORExtIManipulable::AddManipulatorOnPath(QORManipulator* manipulator, QORPathElement& path, const IID& view) {
    qor::Announce(this, QORAddManipulatorOnPath(path, manipulator, view));
}

void QORExtIManipulable::RemoveManipulatorOnPath(QORManipulator* manipulator, QORPathElement& path, const IID& view) {
    qor::Announce(this, QORRemoveManipulatorOnPath(path, manipulator, view));
}
