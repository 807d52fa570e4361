#pragma once

#include "qor/dialogs/QORDialog.h"

/// A child of a QORDlgTabContainer; its title is on its tab.
class QOR_PLATFORM_API QORDlgTabPage : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgTabPage)

public:
    QORDlgTabPage(QORDialog* container, const QORString& name, QORDlgStyle style = 0);
};

/// Shows one of its pages at a time, at first the first.
class QOR_PLATFORM_API QORDlgTabContainer : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgTabContainer)

public:
    QORDlgTabContainer(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    /// The pages that are shown and not doomed; the indexes count these, from 0.
    std::vector<QORDlgTabPage*> GetPages() const;

    /// Does not notify. An index of no page is ignored.
    void SetSelectedPage(int index);
    /// -1 while there is no page.
    int GetSelectedPage() const;

    static QORNotification* GetTabSelectNotification();
    QORNotification* GetActionNotification() const override { return GetTabSelectNotification(); }
    bool IsElastic(QORDlgAxis) const override { return true; }

    /// Notifies when the page is another than the selected one.
    bool UserSelect(int index);

private:
    QORWeak<QORDlgTabPage> m_selected;
};
