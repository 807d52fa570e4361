// A menu has no peers for its items: it is filled from the model each time that it opens.

#include "platform/desktop/Menus.h"

#include "platform/desktop/Artwork.h"
#include "platform/desktop/Peer.h"
#include "qor/commands/QORClock.h"
#include "qor/dialogs/QORDlgWidgets.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace qor::desktop {
namespace {

void Fill(QMenu& menu, const QORDialog& model);

// Stays empty until it is about to open, and is then filled from the model. Submenus are made the
// same way, so each level is built only when it is reached.
class Menu : public QMenu {
public:
    Menu(QORDlgMenu& source, QWidget* parent) : QMenu(parent), model(&source) {
        connect(this, &QMenu::aboutToShow, this, [this] {
            if (model)
                Fill(*this, *model.Get());
        });
    }

    const QORWeak<QORDlgMenu> model;
};

template <class Item>
QAction* AddItem(QMenu& menu, Item& item) {
    QAction* action = menu.addAction(QString());
    // The action may outlast its item, so it holds the item weakly and a late click does nothing.
    QObject::connect(action, &QAction::triggered, [chosen = QORWeak<Item>(&item)] {
        if (chosen)
            chosen->UserClick();
    });
    return action;
}

QAction* AddEntry(QMenu& menu, QORDialog* entry) {
    if (auto* submenu = QORKindCast<QORDlgMenu>(entry))
        return menu.addMenu(new Menu(*submenu, &menu));
    if (auto* item = QORKindCast<QORDlgPushItem>(entry))
        return AddItem(menu, *item);
    auto* check = QORKindCast<QORDlgCheckItem>(entry);
    // Whatever is neither a menu, a push item nor a check item is drawn as a separator.
    if (!check)
        return menu.addSeparator();
    QAction* action = AddItem(menu, *check);
    action->setCheckable(true);
    action->setChecked(check->IsChecked());
    return action;
}

void Describe(QAction& action, const QORDialog& entry) {
    // Some styles would draw a separator's text as a heading.
    if (action.isSeparator())
        return;
    action.setText(ToCaption(entry.GetTitle()));
    action.setEnabled(entry.GetSensitivity() == QORDlgEnabled);
}

void Fill(QMenu& menu, const QORDialog& model) {
    // clear() deletes the menu's own actions, but a submenu belongs to its parent widget and would
    // stay behind at each opening.
    qDeleteAll(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    menu.clear();
    for (QORDialog* entry : model.GetChildren()) {
        if (!entry->IsShown())
            continue;
        QAction* action = AddEntry(menu, entry);
        Describe(*action, *entry);
        action->setIcon(FindIcon(entry->GetIconName()));
    }
}

class ContextualMenuPeer : public PeerOf<QORDlgContextualMenu, QMenu> {
public:
    explicit ContextualMenuPeer(Model& model) : PeerOf(model) {
        // Qt hides a menu before it triggers the item, but the model must hear of the item first.
        connect(&TheWidget(), &QMenu::aboutToHide, this, [this] { m_close.Request(); });
    }

    void Refresh() override {
        // Hiding an open menu sends aboutToHide(), which requests m_close. The request is
        // cancelled right after, so the model hears of a close only when the user or Qt caused it.
        TheWidget().hide();
        m_close.Cancel();
        if (!TheModel().IsShown())
            return;
        Fill(TheWidget(), TheModel());
        TheWidget().popup(QCursor::pos());
    }

private:
    // Runs once the event at hand is done, by which time a chosen item has had its UserClick().
    QORIdleTask m_close{[this] {
        if (IsAlive())
            TheModel().UserClose();
    }};
};

}  // namespace

void UpdateMenuBar(QMenuBar& bar, const QORDialog& document) {
    std::vector<QORDlgMenu*> models;
    for (QORDialog* child : document.GetChildren())
        if (auto* menu = QORKindCast<QORDlgMenu>(child);
            menu && menu->IsShown() && !QORKindCast<QORDlgContextualMenu>(menu))
            models.push_back(menu);

    // Relies on each action of the bar having been added below with a Menu.
    const auto modelOf = [](const QAction* action) { return static_cast<Menu*>(action->menu())->model.Get(); };
    // The bar is rebuilt only when the menus or their order differ, as a rebuild would take away a
    // menu that is open.
    if (!std::ranges::equal(bar.actions(), models, {}, modelOf)) {
        // clear() removes the actions but not the menus behind them. Deletion is deferred because
        // one of them may be handling an event.
        for (const QAction* action : bar.actions())
            action->menu()->deleteLater();
        bar.clear();
        for (QORDlgMenu* model : models)
            bar.addMenu(new Menu(*model, &bar));
    }
    // Titles and sensitivity can change without a rebuild, so they are set every time.
    for (QAction* action : bar.actions())
        Describe(*action, *modelOf(action));
    bar.setVisible(!models.empty());
}

// Menus in the bar get no peer from here; UpdateMenuBar() shows them.
std::unique_ptr<Peer> MakeMenuPeer(QORDialog& model) {
    return MakeFirstFittingPeer<ContextualMenuPeer>(model);
}

}  // namespace qor::desktop
