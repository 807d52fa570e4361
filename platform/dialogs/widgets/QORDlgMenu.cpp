/*
 * Runs menus and their items. Choosing an item performs its action and then closes the contextual
 * menu around it, if there is one. A contextual menu starts hidden, and each time it closes it
 * discards the items that were added while it was open.
 */
#include "qor/dialogs/QORDlgMenu.h"

#include "platform/dialogs/NamedNotification.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(QORDlgMenu, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgContextualMenu, QORDlgMenu)
QOR_IMPLEMENT_CLASS(QORDlgPushItem, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgCheckItem, QORDlgToggle)
QOR_IMPLEMENT_NOTIFICATION(QORDlgPushItem, MenuIActivate)

namespace {

QORDlgContextualMenu* ContextualMenuAround(const QORDialog& item) {
    // Climbs through nested menus and stops at the first parent that is not a menu.
    for (auto* menu = QORKindCast<QORDlgMenu>(item.GetParent()); menu;
         menu = QORKindCast<QORDlgMenu>(menu->GetParent()))
        if (auto* contextual = QORKindCast<QORDlgContextualMenu>(menu))
            return contextual;
    return nullptr;
}

/// The menu closes last, since closing it ends the context that the item acts on.
template <class Action>
bool Choose(const QORDialog& item, Action action) {
    if (!item.AcceptsInput())
        return false;
    // The action may destroy the menu, or even the item, so the menu is found beforehand and the
    // item is not touched afterwards.
    const QORWeak<QORDlgContextualMenu> menu = ContextualMenuAround(item);
    action();
    if (menu)
        menu->UserClose();
    return true;
}

}  // namespace

QORDlgMenu::QORDlgMenu(QORDialog* parent, const QORString& name, QORDlgStyle style) : QORDialog(parent, name, style) {}

QORDlgContextualMenu::QORDlgContextualMenu(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgMenu(parent, name, style) {
    StartHidden();
}

void QORDlgContextualMenu::SetVisibility(unsigned long visibility) {
    // Showing an open menu again would otherwise record its temporary items as lasting.
    if (visibility == GetVisibility())
        return;
    // Taken before the base class shows the menu, so items added by handlers in response count as
    // temporary.
    if (visibility == QORDlgShown)
        m_lastingItems.assign(GetChildren().begin(), GetChildren().end());
    if (visibility == QORDlgHidden)
        for (QORDialog* item : GetChildren())
            if (!std::ranges::count(m_lastingItems, item, &QORWeak<QORDialog>::Get))
                item->RequestDelayedDestruction();
    QORDlgMenu::SetVisibility(visibility);
}

bool QORDlgContextualMenu::UserOpen() {
    if (IsDoomed() || (GetParent() && !GetParent()->AcceptsInput()))
        return false;
    // Whoever fills the menu may destroy it.
    const QORRef<QORDialog> alive(this);
    // An open menu is closed first, as SetVisibility would ignore a second show and the old
    // temporary items would stay.
    UserClose();
    SetVisibility(QORDlgShown);
    // A menu with nothing to show closes again, and the answer is false.
    if (std::ranges::none_of(GetChildren(), &QORDialog::IsShown))
        UserClose();
    return IsShown();
}

void QORDlgContextualMenu::UserClose() {
    SetVisibility(QORDlgHidden);
}

QORDlgPushItem::QORDlgPushItem(QORDialog* menu, const QORString& name, QORDlgStyle style)
    : QORDialog(menu, name, style) {}

bool QORDlgPushItem::UserClick() {
    return Choose(*this, [this] { Notify(GetMenuIActivateNotification()); });
}

QORDlgCheckItem::QORDlgCheckItem(QORDialog* menu, const QORString& name, QORDlgStyle style)
    : QORDlgToggle(menu, name, style) {}

bool QORDlgCheckItem::UserClick() {
    return Choose(*this, [this] { QORDlgToggle::UserClick(); });
}
