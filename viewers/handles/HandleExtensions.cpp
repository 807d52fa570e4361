/*
 * Connects handles to the manager through extensions that hand out the handle's own rep and switch
 * its children on and off. The 2D and 3D extensions share HandleVisu and differ only in the class
 * ID they give it, which ModifyRep looks for in a modification.
 */
#include "viewers/handles/HandleExtensions.h"

#include "qor/contract/QORModify.h"
#include "qor/viewers/QOR2DVisuHandle.h"
#include "qor/viewers/QOR3DVisuHandle.h"

QOR_IMPLEMENT_DATA_EXTENSION(QORExtIMEventsForVHandle, QORBaseUnknown, QORVisuHandle)
QOR_IMPLEMENT_DATA_EXTENSION(QORExtI2DGeoHdl, QORExtIVisu, QOR2DVisuHandle)
QOR_IMPLEMENT_DATA_EXTENSION(QORExtI3DGeoHdl, QORExtIVisu, QOR3DVisuHandle)

QORExtI2DGeoHdl::QORExtI2DGeoHdl() : HandleVisu(QOR2DVisuHandle::ClassId()) {}
QORExtI3DGeoHdl::QORExtI3DGeoHdl() : HandleVisu(QOR3DVisuHandle::ClassId()) {}

namespace qor {

QORVisuHandle* HandleVisu::Handle() const {
    // Null when the extended object is no handle, which the callers test for.
    return QORKindCast<QORVisuHandle>(GetImpl());
}

QORRep* HandleVisu::BuildRep() {
    return Handle() ? Handle()->GetRep() : nullptr;
}

QORRep* HandleVisu::GetRep() {
    // Fetched again at each call, so that the stored rep follows the handle's present one.
    StoreRep(BuildRep());
    return GetStoredRep();
}

int HandleVisu::ModifyRep(const QORNotification& notification) {
    const auto* modification = QORKindCast<QORModify>(&notification);
    if (!modification || modification->GetInterfaceIID() != m_handleClass || !Handle())
        return 1;
    // Each viewpoint that shows the handle brings the notification once more; the later ones must not switch back.
    m_switchedOn = Handle()->m_switchUnderWay.value_or(!m_switchedOn);
    // The handle ignores a switch to the state it is already in, so repeated notifications do no
    // further work.
    m_switchedOn ? Handle()->SwitchRepOn() : Handle()->SwitchRepOff();
    return 1;
}

void HandleVisu::UnreferenceRep() {
    // The extension lets go of its stored rep before the handle is told to do the same.
    StoreRep(nullptr);
    if (Handle())
        Handle()->UnreferenceHandledRep();
}

}  // namespace qor
