/*
 * Runs the colour dialog: three tabs whose contents are built anew on selection, while the colour
 * manager holds the colour being edited and the settings. The stored tab is opened first, and a
 * change of favourites rebuilds the favourites tab if it is the one selected. The catalog tab
 * finds its content among the plug-ins that extend this class. OK keeps the new colour and Cancel
 * drops it; these and closing the window all notify the father, save the settings, hide the dialog
 * and ask for its delayed destruction.
 */
#include "qor/panels/QORVisColorEditorPanel.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "panels/colour/common/Styles.h"
#include "panels/colour/editor/QORVisColorManager.h"
#include "panels/colour/editor/QORVisFavoriteColorFrame.h"
#include "qor/contract/QORIColorChooser.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/panels/QORVisColorComponentFrame.h"
#include "qor/panels/QORVisColorPreviewFrame.h"
#include "qor/panels/QORVisColorSelectFrame.h"

QOR_IMPLEMENT_CLASS(QORVisColorEditorPanel, QORDlgDialog)

namespace {

constexpr QORDlgStyle kPageStyle = QORDlgFramePlain | QORDlgGridLayout;
constexpr QORDlgStyle kComboStyle = 0x40000;
constexpr int kComboCharacters = 15;
constexpr QORDlgSize kCatalogSize{416, 268};

// The order must match the Page values, since the position here becomes both the index into
// m_pages and the tab number that BuildSelectedPage switches on.
constexpr std::pair<const char*, const char*> kPageNamesAndTitles[] = {
    {"ColorEditorPageStandard", "Editor"},
    {"ColorEditorPageFavorite", "Favorites"},
    {"ColorEditorPageCatalog", "Catalog"},
};

}  // namespace

QORVisColorEditorPanel::QORVisColorEditorPanel(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgDialog(parent, name, style | qor::kColorDialogStyle), m_manager(QORVisColorManager::GetInstance()) {
    // Needs m_manager to be set, as Build reads the stored tab from it.
    Build();
    SetTitle("Color chooser");
    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &QORVisColorEditorPanel::OKCB);
    AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &QORVisColorEditorPanel::CancelCB);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &QORVisColorEditorPanel::CloseCB);
    for (const char* event : {m_manager->FAVORITE_COLOR_CREATED(), m_manager->FAVORITE_COLOR_DELETED(),
                              m_manager->FAVORITE_COLOR_CHANGED()})
        AddCallback(m_manager.Get(), event, &QORVisColorEditorPanel::FavoritePageCB);
}

QORVisColorEditorPanel::~QORVisColorEditorPanel() = default;

void QORVisColorEditorPanel::Build() {
    m_tabs = Add<QORDlgTabContainer>("ColorEditorTabContainer");
    for (int page = 0; const auto& [name, title] : kPageNamesAndTitles) {
        m_pages[page] = m_tabs->Add<QORDlgTabPage>(name);
        m_pages[page++]->SetTitle(title);
    }
    OnAction(m_tabs, [this] { BuildSelectedPage(); });
    // The explicit build that follows fills the first page without counting on this call to raise
    // the tab action.
    m_tabs->SetSelectedPage(m_manager->GetCurrentTabPage());
    BuildSelectedPage();
}

// Each frame exists only once, and several pages show the preview, so a page is built whenever it is selected.
void QORVisColorEditorPanel::BuildSelectedPage() {
    const int page = m_tabs->GetSelectedPage();
    switch (page) {
        case kEditorPage: BuildStandardPage(); break;
        case kFavoritesPage: BuildFavoritePage(); break;
        case kCatalogPage: BuildCatalogPage(); break;
    }
    m_manager->SetCurrentTabPage(page);
}

// Clears a page and gives it a new widget attached to its four sides. Destruction of the old
// content is delayed because the request may come from inside it: the callback of the chooser
// combo rebuilds the very page on which that combo stands.
template <class Widget>
Widget& QORVisColorEditorPanel::RenewContent(Page page, const char* name) {
    for (QORDialog* old : m_pages[page]->GetChildren())
        old->RequestDelayedDestruction();
    auto* content = m_pages[page]->Add<Widget>(name, kPageStyle);
    content->AttachToFourSides();
    return *content;
}

void QORVisColorEditorPanel::BuildStandardPage() {
    using Numbers = QORVisColorComponentFrame;
    using Preview = QORVisColorPreviewFrame;
    auto& frame = RenewContent<QORDlgFrame>(kEditorPage, "pageStandardFrame");
    // Cells are row, column, width and height: the selection frame takes the left column over both
    // rows, beside the preview, which sits above the numbers.
    QORVisColorSelectFrame::GetColorSelectFrame()->PlaceIn(frame, {0, 0, 1, 2});
    Numbers::GetColorComponentFrame(Numbers::WithRadioButtons | Numbers::Editable)->PlaceIn(frame, {1, 1});
    Preview::GetColorPreviewFrame(Preview::ClickCopies | Preview::WithAddButton)->PlaceIn(frame, {0, 1});
    for (int line : {0, 1}) {
        frame.SetGridColumnResizable(line, false);
        frame.SetGridRowResizable(line, false);
    }
}

void QORVisColorEditorPanel::BuildFavoritePage() {
    auto& frame = RenewContent<QORDlgFrame>(kFavoritesPage, "pageFavoriteFrame");
    QORVisFavoriteColorFrame::GetFavoriteColorFrame(QORVisFavoriteColorFrame::WithPreview)->PlaceIn(frame, {0, 0});
}

// Nothing is needed while another tab is selected, since the favourites page is built again on its
// next selection. A dialog awaiting destruction must not build, or it could take the single
// favourites frame away from a newer dialog.
void QORVisColorEditorPanel::FavoritePageCB() {
    if (m_tabs->GetSelectedPage() == kFavoritesPage && !IsDoomed())
        BuildFavoritePage();
}

std::vector<QORVisColorEditorPanel::Chooser> QORVisColorEditorPanel::ListChoosers() {
    std::vector<Chooser> choosers;
    for (const char* name : GetMetaObject()->ListOfSupportedInterface()) {
        // string_view makes this a comparison of texts, where two char pointers would be compared
        // by address. The base interface itself is left out, and so is a name that
        // QORQueryFramework refuses.
        if (name == std::string_view(QORIColorChooser::ClassName()) || !QORQueryFramework(ClassName(), name))
            continue;
        // QORAdopt takes over the reference that QueryInterface returned and gives it up at the
        // end of the pass, while an entry in the list holds its own.
        const auto answer = QORAdopt(QueryInterface(name));
        if (auto* plugIn = QORKindCast<QORIColorChooser>(answer.Get()))
            choosers.push_back({name, QORRef(plugIn)});
    }
    return choosers;
}

void QORVisColorEditorPanel::BuildCatalogPage() {
    auto& container = RenewContent<QORDlgContainer>(kCatalogPage, "catalogPageContainer");
    container.SetRectDimensions(1, 1, kCatalogSize.height, kCatalogSize.width);
    auto& frame = *container.AddAt<QORDlgFrame>({0, 0}, "pageCatalogFrame", kPageStyle);

    const std::vector<Chooser> choosers = ListChoosers();
    if (choosers.empty())
        return;
    // A stored name that matches none of the choosers falls back to the first, and
    // SetPlugInApplication then replaces the stored name with that choice.
    const auto stored = std::ranges::find(choosers, m_manager->GetPlugInApplication(), &Chooser::interfaceName);
    const int chosen = stored == choosers.end() ? 0 : int(stored - choosers.begin());
    const auto& [interfaceName, plugIn] = choosers[chosen];
    m_manager->SetPlugInApplication(interfaceName);
    // Comes before the frame is requested, so that the user can still switch to another chooser
    // when this one returns no frame.
    if (choosers.size() > 1)
        AddChooserCombo(frame, choosers, chosen);

    QORDlgFrame* chooserFrame = plugIn->GetColorChooserFrame();
    if (!chooserFrame)
        return;
    if (choosers.size() == 1)
        frame.AddAt<QORDlgLabel>({0, 0}, "ColorChooserName")->SetTitle(plugIn->GetColorChooserName());
    // A plug-in returns a plain QORDlgFrame, which need not be a QORVisColorFrame with its
    // PlaceIn, so the same three steps are done here.
    chooserFrame->Reparent(&frame);
    chooserFrame->SetVisibility(QORDlgShown);
    chooserFrame->SetGridConstraints({1, 0, 1, 2});
    QORVisColorPreviewFrame::GetColorPreviewFrame(QORVisColorPreviewFrame::WithAddButton)->PlaceIn(frame, {1, 1});
}

void QORVisColorEditorPanel::AddChooserCombo(QORDialog& frame, const std::vector<Chooser>& choosers, int chosen) {
    auto* combo = frame.AddAt<QORDlgCombo>({0, 0, 1, 1, QORDlgCellLeft}, "catalogListCombo", kComboStyle);
    combo->SetVisibleTextWidth(kComboCharacters);
    // The callback keeps the names only: a reference on a plug-in would keep this dialog alive.
    std::vector<QORString> interfaceNames;
    // Lines and names are filled in the same order, which lets the number of the selected line
    // index interfaceNames.
    for (const Chooser& chooser : choosers) {
        combo->AppendLine(chooser.plugIn->GetColorChooserName());
        interfaceNames.push_back(chooser.interfaceName);
    }
    combo->SetSelect(chosen);
    OnAction(combo, [this, combo, interfaceNames] {
        m_manager->SetPlugInApplication(interfaceNames[combo->GetSelect()]);
        BuildCatalogPage();
    });
}

void QORVisColorEditorPanel::OKCB(QORCommand*, QORNotification* notification, void*) {
    // Done before the father is notified, so that its handler already finds the chosen colour as
    // the current one.
    m_manager->KeepNewColor();
    End(notification);
}

void QORVisColorEditorPanel::CancelCB(QORCommand*, QORNotification* notification, void*) {
    m_manager->DropNewColor();
    End(notification);
}

void QORVisColorEditorPanel::CloseCB(QORCommand*, QORNotification* notification, void*) {
    // The father's handler may let go of the dialog, yet Close still has to work on it.
    const QORRef keepAlive(this);
    m_manager->SaveSettings();
    SendNotification(GetFather(), notification);
    Close();
}

void QORVisColorEditorPanel::End(QORNotification* notification) {
    // The father may destroy this dialog, and the settings must be saved all the same.
    const QORRef keepAlive(this);
    // Saving comes after this call, so what the father changes in the manager in response is
    // stored too.
    SendNotification(GetFather(), notification);
    m_manager->SaveSettings();
    Close();
}

void QORVisColorEditorPanel::Close() {
    // Hidden at once but destroyed later, because a notification of this dialog is still being
    // handled.
    SetVisibility(QORDlgHidden);
    RequestDelayedDestruction();
}
