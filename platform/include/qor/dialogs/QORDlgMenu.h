#pragma once

#include "qor/dialogs/QORDlgButtons.h"

/// Holds push items, check items, separators and other menus. As the child of a document it is in the menu bar.
class QOR_PLATFORM_API QORDlgMenu : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgMenu)

public:
    QORDlgMenu(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    bool IsLaidOut() const override { return false; }
};

/// The menu that pops up over its parent. It sends the visibility notification as it opens, which is the moment to
/// fill it, and again as it closes; the items that were added while it was open are then destroyed.
class QOR_PLATFORM_API QORDlgContextualMenu : public QORDlgMenu {
    QOR_DECLARE_CLASS(QORDlgContextualMenu)

public:
    QORDlgContextualMenu(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    void SetVisibility(unsigned long visibility) override;

    /// A menu that nobody fills closes again at once. Answers whether it is open.
    bool UserOpen();
    /// Choosing an item also closes the menu, after the item has notified.
    void UserClose();

private:
    std::vector<QORWeak<QORDialog>> m_lastingItems;
};

class QOR_PLATFORM_API QORDlgPushItem : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgPushItem)

public:
    QORDlgPushItem(QORDialog* menu, const QORString& name, QORDlgStyle style = 0);

    static QORNotification* GetMenuIActivateNotification();
    QORNotification* GetActionNotification() const override { return GetMenuIActivateNotification(); }

    bool UserClick();
};

class QOR_PLATFORM_API QORDlgCheckItem : public QORDlgToggle {
    QOR_DECLARE_CLASS(QORDlgCheckItem)

public:
    QORDlgCheckItem(QORDialog* menu, const QORString& name, QORDlgStyle style = 0);

    bool UserClick() override;
};
