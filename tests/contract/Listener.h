#pragma once

#include <string>
#include <vector>

#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORModelEntityNotification.h"
#include "qor/system/QORNotificationDispatcher.h"

namespace qor::test {

/// Hears what a model object dispatches.
class Listener : public QORBaseUnknown {
public:
    explicit Listener(QORBaseUnknown& object) {
        AddCallback(this, Query<QORIModelEvents>(object)->GetDispatcher(), QORNotificationDispatcher::GetConnexion(),
                    &Listener::Hear);
    }

    /// The class names heard since the last call.
    std::vector<std::string> Take() { return std::exchange(m_heard, {}); }

    /// A clone of the last notification about an object.
    template <class Notification>
    Notification* Last() const {
        return QORKindCast<Notification>(m_last.Get());
    }

private:
    void Hear(QORNotification* notification) {
        m_heard.emplace_back(notification->IsA());
        if (auto* entity = QORKindCast<QORModelEntityNotification>(notification))
            m_last = QORAdopt(entity->Clone());
    }

    std::vector<std::string> m_heard;
    QORRef<QORModelNotification> m_last;
};

}  // namespace qor::test
