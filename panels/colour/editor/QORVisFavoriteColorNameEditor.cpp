/*
 * Lets the user name one colour in a small dialog: a text field, and a button that deletes. The
 * field's action and the OK notification both lead to OKCB, which renames the given favourite or
 * adds one made from the manager's new colour. Cancelling, deleting, and the loss of the favourite
 * elsewhere end in Close too.
 */
#include "panels/colour/editor/QORVisFavoriteColorNameEditor.h"

#include <cmath>
#include <cstdint>

#include "panels/colour/common/Styles.h"
#include "qor/dialogs/QORDlgWidgets.h"

namespace {

constexpr QORDlgStyle kDialogStyle = qor::kColorDialogStyle | 0x200 | QORDlgGridLayout;
constexpr QORDlgStyle kDeleteButtonStyle = 0x80000;
constexpr int kLongestName = 100;
constexpr int kVisibleCharacters = 25;

// Clamps to 0..1 and cuts off the fraction, so 0.5 gives 127 and 1 gives 255. A NaN becomes 0 in
// fmax, which keeps the conversion to a byte in range.
std::uint8_t Truncated(float component) {
    return std::uint8_t(std::fmin(std::fmax(component, 0.f), 1.f) * 255.f);
}

}  // namespace

QORVisFavoriteColorNameEditor::QORVisFavoriteColorNameEditor(QORDialog* parent, const QORString& name,
                                                             FavoriteColor* favorite, int mode)
    : QORDlgDialog(parent, name, kDialogStyle), m_favorite(favorite) {
    AddAt<QORDlgLabel>({0, 0}, "FavoriteColorName")->SetTitle("Name: ");
    m_editor = AddAt<QORDlgEditor>({0, 1}, "FavoriteNameEditor");
    m_editor->SetMaxTextLength(kLongestName);
    m_editor->SetVisibleTextWidth(kVisibleCharacters);
    m_editor->SetText(favorite ? favorite->name : ProposeName());
    auto* deleteButton = AddAt<QORDlgPushButton>({0, 2}, "DeleteButton", kDeleteButtonStyle);
    deleteButton->SetSensitivity(mode & CanDelete ? QORDlgEnabled : QORDlgDisabled);

    OnAction(m_editor, &QORVisFavoriteColorNameEditor::OKCB);
    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &QORVisFavoriteColorNameEditor::OKCB);
    OnAction(deleteButton, &QORVisFavoriteColorNameEditor::DeleteCB);
    OnEach(this, {GetDiaCANCELNotification(), GetWindCloseNotification()}, [this] { Close(); });
    // The callback is not told which favourite has gone, so it looks for its own in the manager's
    // list. After Close the pointer is null and nothing more happens.
    AddCallback(m_manager.Get(), QORVisColorManager::FAVORITE_COLOR_DELETED(), [this] {
        if (m_favorite && !m_manager->IsFavorite(m_favorite))
            Close();
    });

    SetTitle("Favorite Color Name");
    SetVisibility(QORDlgShown);
}

// The number is the size of the list plus one, so it can recur after a deletion. With four
// favourites and the colour (1, 0.5, 0) the name is "Color 5 #" and the hex digits of 255, 127 and
// 0.
QORUnicodeString QORVisFavoriteColorNameEditor::ProposeName() const {
    const auto [red, green, blue] = m_manager->GetNewColor();
    return QORFormat("Color %d #", m_manager->GetFavoriteColorList().Size() + 1) +
           qor::ToHex({Truncated(red), Truncated(green), Truncated(blue)});
}

void QORVisFavoriteColorNameEditor::OKCB(QORCommand*, QORNotification*, void*) {
    if (m_favorite) {
        m_favorite->name = m_editor->GetText();
        m_manager->NotifyFavoriteColorChanged(m_favorite);
    } else {
        const auto [red, green, blue] = m_manager->GetNewColor();
        m_manager->AddFavoriteColor(new FavoriteColor{m_editor->GetText(), red, green, blue});
    }
    Close();
}

void QORVisFavoriteColorNameEditor::DeleteCB(QORCommand*, QORNotification*, void*) {
    m_manager->RemoveFavoriteColor(m_favorite);
    Close();
}

// The destruction is delayed because Close runs inside callbacks of this dialog and of its own
// widgets.
void QORVisFavoriteColorNameEditor::Close() {
    m_favorite = nullptr;
    SetVisibility(QORDlgHidden);
    RequestDelayedDestruction();
}
