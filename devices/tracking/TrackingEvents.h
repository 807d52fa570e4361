#pragma once

#include "qor/system/QORRef.h"
#include "qor/vr/QORIVrcInfo.h"
#include "qor/vr/QORVRDeviceEvent.h"

class QORCommand;
class QORDlgNotify;
class QORViewer;

// Finding the event that tracks a head or a hand, and telling the user when there is none.
namespace qor {

/// The event that one of the configuration's entries names; empty when it names none, or no running driver has it.
QORVRDeviceEvent ConfiguredEvent(QORIVrcInfo& configuration, HRESULT (QORIVrcInfo::*query)(QORVREventEntry&));

/// Shows the "Title" of `catalog` over `viewer`, in a box that replaces `notice` and that notifies `father`.
void ShowNotice(QORWeak<QORDlgNotify>& notice, QORViewer& viewer, QORCommand& father, const char* name,
                const char* catalog);
void DismissNotice(QORWeak<QORDlgNotify>& notice);

}  // namespace qor
