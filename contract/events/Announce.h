#pragma once

#include "qor/contract/QORIModelEvents.h"

namespace qor {

/// Dispatches `notification` through the QORIModelEvents of `object`, if it has one.
inline void Announce(const QORBaseUnknown* object, QORNotification&& notification) {
    if (auto events = Query<QORIModelEvents>(object))
        events->Dispatch(notification);
}

}  // namespace qor
