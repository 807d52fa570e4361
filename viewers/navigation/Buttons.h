#pragma once

#include "qor/dialogs/QORDlgButtons.h"
#include "qor/dialogs/QORDlgFrame.h"

class QORViewer;

namespace qor {

/// A new group in the row of buttons of `viewer`.
QORDlgFrame& AddButtonGroup(QORViewer& viewer, QORDialog& parent, const char* name);

template <class Button>
Button* AddIconButton(QORDlgFrame& group, const char* name, const char* icon) {
    auto* button = group.Add<Button>(name);
    button->SetIconName(icon);
    return button;
}

/// The "Previous" and "Next" buttons of a viewer. Until they are built, following the history does nothing.
class HistoryButtons {
public:
    explicit HistoryButtons(QORViewer& viewer) : m_viewer(viewer) {}

    void BuildIn(QORDlgFrame& group);
    QORDlgPushButton* GetPrevious() const { return m_previous.Get(); }
    QORDlgPushButton* GetNext() const { return m_next.Get(); }

    /// Makes a button usable when the history has somewhere to go in its direction.
    void FollowHistory();
    void FollowHistoryBackwards();

private:
    QORViewer& m_viewer;
    QORWeak<QORDlgPushButton> m_previous;
    QORWeak<QORDlgPushButton> m_next;
};

// A viewer without its row of buttons passes null to these.
void SetUsable(QORDialog* button, bool usable);
/// Notifies nobody.
void ShowChecked(QORDlgCheckButton* button, bool checked);
bool IsChecked(const QORDlgCheckButton* button);

}  // namespace qor
