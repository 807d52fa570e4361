/*
 * Keeps the pages of a tabbed container and which one is selected. The list of pages is built anew
 * on each call from the shown children, so an index is good only until a page is shown, hidden,
 * added or removed. A program selects through SetSelectedPage, while a user's choice passes
 * through UserSelect, which checks the input first and sends TabSelect afterwards.
 */
#include "qor/dialogs/QORDlgTabContainer.h"

#include "platform/dialogs/NamedNotification.h"

#include <algorithm>

QOR_IMPLEMENT_CLASS(QORDlgTabPage, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgTabContainer, QORDialog)
QOR_IMPLEMENT_NOTIFICATION(QORDlgTabContainer, TabSelect)

QORDlgTabPage::QORDlgTabPage(QORDialog* container, const QORString& name, QORDlgStyle style)
    : QORDialog(container, name, style) {}

QORDlgTabContainer::QORDlgTabContainer(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

std::vector<QORDlgTabPage*> QORDlgTabContainer::GetPages() const {
    std::vector<QORDlgTabPage*> pages;
    for (QORDialog* child : GetChildren())
        if (auto* page = QORKindCast<QORDlgTabPage>(child); page && page->IsShown())
            pages.push_back(page);
    return pages;
}

void QORDlgTabContainer::SetSelectedPage(int index) {
    const auto pages = GetPages();
    if (index < 0 || index >= std::ssize(pages))
        return;
    m_selected = pages[index];
    Changed();
}

int QORDlgTabContainer::GetSelectedPage() const {
    const auto pages = GetPages();
    if (pages.empty())
        return -1;
    const auto found = std::ranges::find(pages, m_selected.Get());
    // A selection that is not among the shown pages counts as the first page, and m_selected
    // itself stays as it was.
    return found == pages.end() ? 0 : static_cast<int>(found - pages.begin());
}

bool QORDlgTabContainer::UserSelect(int index) {
    if (!AcceptsInput() || index < 0 || index >= std::ssize(GetPages()))
        return false;
    // Choosing the selected page again succeeds without a second notification.
    if (index == GetSelectedPage())
        return true;
    SetSelectedPage(index);
    Notify(GetTabSelectNotification());
    return true;
}
