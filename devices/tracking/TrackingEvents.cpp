/*
 * Looks up the device event that a configuration entry names, and manages the notice for when
 * there is none, through a weak pointer that the caller holds.
 */
#include "devices/tracking/TrackingEvents.h"

#include <utility>

#include "qor/dialogs/QORDlgNotify.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/viewers/QORViewer.h"
#include "qor/vr/QORVRManager.h"

namespace qor {

QORVRDeviceEvent ConfiguredEvent(QORIVrcInfo& configuration, HRESULT (QORIVrcInfo::*query)(QORVREventEntry&)) {
    QORVREventEntry entry;
    // The null becomes an empty event, which callers recognise with IsEmpty.
    if (FAILED((configuration.*query)(entry)))
        return nullptr;
    unsigned char found = 0;
    return QORVRManager::FindEvent(entry.driver, entry.event, entry.index, found);
}

void ShowNotice(QORWeak<QORDlgNotify>& notice, QORViewer& viewer, QORCommand& father, const char* name,
                const char* catalog) {
    constexpr QORDlgStyle kStyle = QORDlgNotifyWarning | 0x200;
    DismissNotice(notice);
    notice = new QORDlgNotify(&viewer, name, kStyle);
    notice->SetFather(&father);
    // If the catalogue cannot be loaded, the box still appears, without this text.
    if (const QORMsgCatalog messages(catalog); messages.IsLoaded())
        notice->SetText(messages.BuildMessage("Title"));
    notice->SetVisibility(QORDlgShown);
}

void DismissNotice(QORWeak<QORDlgNotify>& notice) {
    // The caller's pointer is emptied before the deletion, so nothing that the deletion sets off
    // can reach the box through it.
    QORCommandDeletion(std::exchange(notice, nullptr).Get());
}

}  // namespace qor
