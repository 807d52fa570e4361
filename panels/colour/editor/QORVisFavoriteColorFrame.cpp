/*
 * Shows the manager's favourite colours as named squares in a scrolling viewer, and turns a pick
 * into the new colour, an edit into the name editor and the context menu into renaming or
 * deleting. The list is read once, while the frame is built, into m_swatches, whose indexes serve
 * layout, picking and selection alike. The records stay with the manager, so GetFavorite asks it
 * whether a record is still listed before anything reads it. UpdateLayout sets the number of
 * columns on which all positions depend, so it runs after the squares are made and again at each
 * resize.
 */
#include "panels/colour/editor/QORVisFavoriteColorFrame.h"

#include <algorithm>

#include "panels/colour/editor/FavoriteSwatch.h"
#include "panels/colour/editor/QORVisColorManager.h"
#include "panels/colour/editor/QORVisFavoriteColorNameEditor.h"
#include "qor/dialogs/QORDlgWidgets.h"
#include "qor/input/QOR2DManipulator.h"
#include "qor/input/QORPickPath.h"
#include "qor/panels/QORVisColorPreviewFrame.h"
#include "qor/scene/QOR2DViewpoint.h"
#include "qor/scene/QORColorMap.h"
#include "qor/system/QORMsgCatalog.h"
#include "qor/viewers/QOR2DViewer.h"
#include "qor/viewers/QORRepShortHelp.h"

using namespace qor;

QOR_IMPLEMENT_CLASS(QORVisFavoriteColorFrame, QORDlgFrame)

namespace {

constexpr int kWidth = 321;
constexpr int kHeight = 258;
constexpr unsigned long kViewerStyle = 0xA0 | QORViewerVerticalScrollBar;
constexpr float kBackgroundGrey = 0.92f;

// The pitches run from one square's origin to the next, so they include the gap between them.
constexpr int kColumnPitch = 80;
constexpr int kRowPitch = 90;
constexpr int kLeftMargin = 15;
constexpr int kTopMargin = 5;
/// The room between two squares, which the last column does not need.
constexpr int kColumnGap = 30;

}  // namespace

QORVisFavoriteColorFrame* QORVisFavoriteColorFrame::GetFavoriteColorFrame(int mode) {
    static QORWeak<QORVisFavoriteColorFrame> current;
    static QORDlgDocument* document = nullptr;
    // The old frame is read from `current` while the argument is worked out, before the new one is
    // assigned.
    current = new QORVisFavoriteColorFrame(MakeWayForNext(current.Get(), document, "FavoriteColorFrameApplication"));
    current->BuildFavoriteColorFrame(mode);
    return current.Get();
}

QORVisFavoriteColorFrame::QORVisFavoriteColorFrame(QORDialog* parent)
    : QORVisColorFrame(parent, "FavoriteColorFrame", kFrameStyle) {}

QORVisFavoriteColorFrame::~QORVisFavoriteColorFrame() {
    if (m_manipulator)
        m_manipulator->Destroy();
}

void QORVisFavoriteColorFrame::BuildFavoriteColorFrame(int mode) {
    if (mode & WithTitle)
        AddAt<QORDlgLabel>({0, 0}, "FavoriteColorLabel")->SetTitle("Favorite Colors");
    BuildViewer();
    if (mode & WithPreview)
        QORVisColorPreviewFrame::GetColorPreviewFrame(0)->PlaceIn(*this, {1, 2});

    // Compared as bytes, so tiny differences between the floats do not matter.
    const QORRgba newColor = ToBytes(Manager().GetNewColor());
    for (void* record : Manager().GetFavoriteColorList()) {
        auto* favorite = static_cast<FavoriteColor*>(record);
        // The size before the push is the index that this record is about to get. If several
        // favourites have the colour, the last one is selected.
        if (ToBytes(ColorOf(*favorite)) == newColor)
            m_selected = int(m_swatches.size());
        m_swatches.push_back({favorite, BuildFavoriteColorRep(*favorite)});
        m_bag->AddChild(m_swatches.back().rep);
    }
    UpdateLayout();
}

void QORVisFavoriteColorFrame::BuildViewer() {
    auto* viewer = AddAt<QOR2DViewer>({1, 0}, "viewer", QORDlgFrameUntitled, kWidth, kHeight, kViewerStyle);
    m_viewer = viewer;
    viewer->SetGraduatedBackground(0);
    viewer->SetBackgroundColor(kBackgroundGrey, kBackgroundGrey, kBackgroundGrey);
    // The names have the default colour, which a new map makes pale for a dark background.
    viewer->GetQORColormap().SetColor(QORColorMap::Foreground, 0, 0, 0);
    // The bag is still empty here; the squares and the highlight are added to it as children
    // later.
    viewer->AddRep(m_bag.get());

    m_shortHelp = viewer->SetShortHelpState(QORRepShortHelp::On);
    AddCallback(viewer, QORRepShortHelp::SHORTHELP_PREACTIVATED(), &QORVisFavoriteColorFrame::ShortHelpCB);
    AddCallback(viewer, QORContext::ClassName(), &QORVisFavoriteColorFrame::ContextMenuCB);
    AddAnalyseNotificationCB(viewer, GetResizeNotification(), [this] { UpdateLayout(); });

    auto* manipulator = new QOR2DManipulator(this, "manipulator", m_bag.get());
    m_manipulator = manipulator;
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQORActivate(), &QORVisFavoriteColorFrame::ActivateCB);
    AddAnalyseNotificationCB(manipulator, QORManipulator::GetQOREdit(), &QORVisFavoriteColorFrame::EditCB);
}

void QORVisFavoriteColorFrame::UpdateLayout() {
    float height = 0;
    m_viewer->GetGraphicSize(&m_width, &height);
    // The gap is added because the last column needs none: a width of 321 gives (321 - 15 + 30) /
    // 80 = 4 columns, one of 300 gives 3. At least 1 is kept, since OriginOf divides by it.
    m_columns = std::max((int(m_width) - kLeftMargin + kColumnGap) / kColumnPitch, 1);
    for (int index = 0; const Swatch& swatch : m_swatches)
        swatch.rep->SetMatrix(QOR3x3Matrix::Translation(OriginOf(index++)));
    // The highlight depends on the square's place and on the width, so it is built again. This
    // comes before the bounding box is read below, so that the box takes it in.
    SelectFavoriteColor(m_selected);

    // The bounds confine the middle of the view, so they must hold the whole first page.
    QOR2DViewpoint& viewpoint = m_viewer->GetMain2DViewpoint();
    // The lower of the two ends wins: with a height of 258, contents down to -400 give -400, and
    // contents down to -90 give -258.
    viewpoint.SetTranslationBounds(0, m_width, std::min(viewpoint.GetBoundingBox().GetMin().y, -height), 0);
    // Goes back to the top of the list, also after a resize.
    m_viewer->ReframeOn(0, m_width, -height, 0);
}

// Rows fill from left to right and go down into negative y. With 4 columns, index 5 is in column 1
// of row 1, at (95, -95).
QORMathVector2Df QORVisFavoriteColorFrame::OriginOf(int index) const {
    return {float(kLeftMargin + index % m_columns * kColumnPitch), float(-kTopMargin - index / m_columns * kRowPitch)};
}

int QORVisFavoriteColorFrame::FindSwatch(const QORPickPath* path) const {
    // The second entry of the path is the child of the bag that was hit. A path that is missing or
    // too short gives null, which leads to kNone.
    const QORRep* child = path && path->Size() > 2 ? (*path)[1] : nullptr;
    // The highlight covers the selected square but is not in m_swatches, so a hit on it counts as
    // that square. The test for null keeps an absent highlight from matching an absent child.
    if (child && child == m_highlight.get())
        return m_selected;
    const auto found = std::ranges::find(m_swatches, child, &Swatch::rep);
    return found == m_swatches.end() ? kNone : int(found - m_swatches.begin());
}

// The record may have been freed since the frame was built, so only its address is used until the
// manager has confirmed it. The index must be kNone or a valid one.
FavoriteColor* QORVisFavoriteColorFrame::GetFavorite(int index) const {
    return index != kNone && Manager().IsFavorite(m_swatches[index].favorite) ? m_swatches[index].favorite : nullptr;
}

void QORVisFavoriteColorFrame::SelectFavoriteColor(int index) {
    const FavoriteColor* favorite = GetFavorite(index);
    m_selected = index;
    m_highlight.reset();
    if (favorite) {
        const QORMathVector2Df origin = OriginOf(index);
        // The limits are relative to the square: at a width of 321, an origin of x 95 leaves from
        // -95 to 226, which is the whole width of the view.
        m_highlight.reset(BuildHighlightRep(favorite->name, -origin.x, m_width - origin.x));
        m_highlight->SetMatrix(QOR3x3Matrix::Translation(origin));
        m_bag->AddChild(*m_highlight);
    }
    m_viewer->Draw();
}

// A pick beside the squares clears the selection and gives null. A notification of another kind
// leaves the selection as it is and gives the selected record.
FavoriteColor* QORVisFavoriteColorFrame::PickFavoriteColor(QORNotification* notification) {
    if (const auto* picked = QORKindCast<QORManipulatorNotification>(notification)) {
        // The highlight stays when it is hit again, since the pointer's path may still lead through it.
        if (const int index = FindSwatch(picked->GetPickPath()); index != m_selected)
            SelectFavoriteColor(index);
    }
    return GetFavorite(m_selected);
}

void QORVisFavoriteColorFrame::ActivateCB(QORCommand*, QORNotification* notification, void*) {
    if (const FavoriteColor* favorite = PickFavoriteColor(notification))
        Manager().SetNewColor(ColorOf(*favorite));
}

void QORVisFavoriteColorFrame::EditCB(QORCommand*, QORNotification* notification, void*) {
    // Unlike the Rename item, this opens the editor with CanDelete.
    if (FavoriteColor* favorite = PickFavoriteColor(notification))
        Add<QORVisFavoriteColorNameEditor>("ColorNameEditor", favorite, QORVisFavoriteColorNameEditor::CanDelete);
}

void QORVisFavoriteColorFrame::ContextMenuCB(QORNotification* notification) {
    const auto* context = QORKindCast<QORContext>(notification);
    // The pick comes before the menu is asked for, so the square under the pointer is selected
    // even if there is no menu to fill.
    if (!context || !PickFavoriteColor(notification) || !context->GetContextualMenu())
        return;
    const QORMsgCatalog catalog("QORVisFavoriteColorFrame");
    const auto addItem = [&](MenuItem action, const char* name, const char* titleKey, const char* title) {
        auto* item = context->GetContextualMenu()->Add<QORDlgPushItem>(name);
        item->SetTitle(catalog.BuildMessage(titleKey, title));
        // The action travels as the callback's data, by which ContextItemCB tells the two items
        // apart.
        OnAction(item, &QORVisFavoriteColorFrame::ContextItemCB, int(action));
    };
    addItem(kRename, "RenameFavorite", "ContextItemRename.Title", "Rename");
    addItem(kDelete, "DeleteFavorite", "ContextItemDelete.Title", "Delete");
}

void QORVisFavoriteColorFrame::ContextItemCB(QORCommand*, QORNotification*, void* data) {
    // ContextMenuCB has selected the square that the menu is for. The record is looked up again
    // because it may have left the list while the menu was open.
    FavoriteColor* favorite = GetFavorite(m_selected);
    if (!favorite)
        return;
    // Removing frees the record, so `favorite` must not be used after that call.
    if (QORCommandData::ToInt(data) == kRename)
        Add<QORVisFavoriteColorNameEditor>("ColorNameEditor", favorite, 0);
    else
        Manager().RemoveFavoriteColor(favorite);
}

void QORVisFavoriteColorFrame::ShortHelpCB() {
    // Uses the path under the pointer and not PickFavoriteColor, so that pointing at a square does
    // not select it.
    const FavoriteColor* favorite = GetFavorite(FindSwatch(&m_viewer->GetCurrentPath()));
    if (favorite && m_shortHelp)
        m_shortHelp->ShowShortHelp(favorite->name + "\n" + Describe(ToBytes(ColorOf(*favorite))));
}
