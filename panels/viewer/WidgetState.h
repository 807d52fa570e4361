#pragma once

#include <vector>

#include "qor/dialogs/QORDlgButtons.h"

namespace qor {

/// False also for a sender that is no check or radio button.
inline bool IsSenderChecked(QORCommand* sender) {
    const auto* toggle = QORKindCast<QORDlgToggle>(sender);
    return toggle && toggle->IsChecked();
}

inline void SetUsable(QORDialog* widget, bool usable) {
    widget->SetSensitivity(usable ? QORDlgEnabled : QORDlgDisabled);
}

inline void SetShown(QORDialog* widget, bool shown) {
    widget->SetVisibility(shown ? QORDlgShown : QORDlgHidden);
}

/// Ends the analyse callbacks of `panel` that have those identifiers, and forgets them.
inline void EndSubscriptions(QORDialog& panel, std::vector<int>& identifiers) {
    for (const int identifier : identifiers)
        panel.RemoveAnalyseNotificationCB(identifier);
    identifiers.clear();
}

/// Passes the notification that ended `panel` on to its father, and hands the panel to the cleaner.
inline void EndPanel(QORDialog& panel, QORNotification* notification) {
    panel.SendNotification(panel.GetFather(), notification);
    panel.RequestDelayedDestruction();
}

}  // namespace qor
