#pragma once

#include <array>
#include <vector>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"

class QORDlgTabContainer;
class QORIColorChooser;
class QORVisColorManager;

/// The colour editor: the user edits the new colour of QORColorManager on the pages Editor, Favorites and Catalog.
///
/// Make it with `new` and show it. OK makes the new colour the current one, Cancel puts the current one back, and
/// closing the window leaves both alone. Each of the three is passed on to the father command and saves the manager's
/// settings, and then the dialog destroys itself.
///
/// To add a chooser to the Catalog page, derive an interface from QORIColorChooser, and bind it to an extension of the
/// late type QORVisColorEditorPanel.
class QOR_VIS_API QORVisColorEditorPanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORVisColorEditorPanel)

public:
    QORVisColorEditorPanel(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
    ~QORVisColorEditorPanel() override;

    QOR_DECLARE_RESOURCE(QORVisColorEditorPanel, QORDlgDialog)

private:
    enum Page { kEditorPage, kFavoritesPage, kCatalogPage, kPageCount };

    struct Chooser {
        QORString interfaceName;
        QORRef<QORIColorChooser> plugIn;
    };

    void Build();
    void BuildSelectedPage();
    /// Dooms what the page holds, and gives it a new, empty widget.
    template <class Widget>
    Widget& RenewContent(Page page, const char* name);
    void BuildStandardPage();
    void BuildFavoritePage();
    void BuildCatalogPage();
    std::vector<Chooser> ListChoosers();
    void AddChooserCombo(QORDialog& frame, const std::vector<Chooser>& choosers, int chosen);

    void FavoritePageCB();
    void OKCB(QORCommand* sender, QORNotification* notification, void* data);
    void CancelCB(QORCommand* sender, QORNotification* notification, void* data);
    void CloseCB(QORCommand* sender, QORNotification* notification, void* data);
    void End(QORNotification* notification);
    void Close();

    QORRef<QORVisColorManager> m_manager;
    QORDlgTabContainer* m_tabs = nullptr;
    std::array<QORDialog*, kPageCount> m_pages{};
};
