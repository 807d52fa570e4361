/*
 * Moves a dialog object to another parent, opens its contextual menu and passes on the user's
 * drags.
 */
#include "qor/dialogs/QORDlgWindows.h"

#include "qor/dialogs/QORDlgDragNotification.h"
#include "qor/dialogs/QORDlgMenu.h"
#include "qor/input/QORGraphicWindow.h"

QOR_IMPLEMENT_CLASS(QORDlgWindows, QORDialog)

QORDlgWindows::QORDlgWindows(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

void QORDlgWindows::Reparent(QORDialog* parent) {
    // Saved before the base call and set again after it, so the father stays the same whatever
    // that call does to it.
    QORCommand* father = GetFather();
    QORDialog::Reparent(parent);
    SetFather(father);
}

bool QORDlgWindows::UserOpenContextualMenu() {
    // The first contextual menu that is not doomed answers alone, and later ones are not tried if
    // it refuses.
    for (QORDialog* child : GetChildren())
        if (auto* menu = QORKindCast<QORDlgContextualMenu>(child); menu && !menu->IsDoomed())
            return menu->UserOpen();
    return false;
}

bool QORDlgWindows::UserDrag(QORDlgDragNotification& notification) {
    if (!AcceptsInput())
        return false;
    // Set before Notify, so that the window has this drag's position when the notification goes
    // out.
    if (QORGraphicWindow* window = GetGraphicWindow())
        window->SetReplayMousePosition(notification.GetPosition().x, notification.GetPosition().y);
    return Notify(&notification);
}
