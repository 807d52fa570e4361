// The peers of the top-level windows.

#include "platform/desktop/Artwork.h"
#include "platform/desktop/Grid.h"
#include "platform/desktop/Menus.h"
#include "qor/dialogs/QORDlgWidgets.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <utility>

namespace qor::desktop {
namespace {

// The icon side and the smallest width of the text, in pixels.
constexpr int kMessageIconSide = 32;
constexpr int kMessageWidth = 320;

/// A window that stacks its parts: bars, content, buttons.
template <class WindowModel>
class WindowPeer : public PeerOf<WindowModel, QWidget> {
public:
    explicit WindowPeer(WindowModel& model)
        : PeerOf<WindowModel, QWidget>(model), m_column(new QVBoxLayout(&Window())) {
        m_column->setContentsMargins({});
        m_column->setSpacing(0);
    }

protected:
    QWidget& Window() const { return this->TheWidget(); }

    // Parts stack from top to bottom in the order of these calls, and addWidget() makes each a
    // child of the window. A part with a positive stretch takes the spare height.
    template <class Part>
    Part* AddPart(int stretch = 0) {
        auto* part = new Part;
        m_column->addWidget(part, stretch);
        return part;
    }

    virtual void UpdateParts(Mirror&) {}
    /// Called before a window that has been given no position is first shown.
    virtual void Place(const QWidget& /*owner*/) {}
    virtual void Close() { this->Act(&WindowModel::UserClose); }
    /// Answers whether the key, which no widget in the window wanted, means something to it.
    virtual bool PressKey(int) { return false; }

    void Refresh() override { Window().setWindowTitle(ToQt(this->TheModel().GetTitle())); }

    // A position of 0, 0 counts as none given. Any other goes through move(), which sets WA_Moved
    // and so keeps UpdateChildren() from calling Place(). A size counts only if both sides are
    // positive: 300 by 0 leaves it to the content.
    void RequestRect(const QORDlgRect& rect) override {
        if (rect.x != 0 || rect.y != 0)
            Window().move(rect.x, rect.y);
        m_sizeWasGiven = rect.width > 0 && rect.height > 0;
        if (m_sizeWasGiven)
            Window().resize(rect.width, rect.height);
    }

    // The order matters: the parts are filled before the window is measured, and the owner and the
    // size are settled before Place() uses them, all ahead of showing the window.
    void UpdateChildren(Mirror& mirror) final {
        UpdateParts(mirror);
        QWidget& window = Window();
        QWidget* owner = mirror.FindWidget(this->TheModel().GetFatherWindow());
        // setParent() hides a window, so the owner changes only while it is not visible.
        if (!window.isVisible() && window.parentWidget() != owner)
            window.setParent(owner, Qt::Dialog);

        const bool fullScreen = this->TheModel().IsFullScreen();
        if (!fullScreen && !m_sizeWasGiven)
            GrowToContent();
        if (owner && !fullScreen && !window.isVisible() && !window.testAttribute(Qt::WA_Moved))
            Place(*owner);
        // Worked out before the exchange below overwrites the former state.
        const bool entersFullScreen = fullScreen && !m_fullScreen;
        if (std::exchange(m_fullScreen, fullScreen) != fullScreen) {
            // Not every window manager does this for a dialog, and there may be none.
            if (fullScreen)
                window.setGeometry(window.screen()->geometry());
            window.setWindowState(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
        }
        window.show();
        // A window that is asked to the front, or that covers the screen, takes the keyboard too.
        const unsigned raises = this->TheModel().GetRaiseCount();
        // Only a difference in the count matters, so several requests between two updates raise
        // the window once.
        if (std::exchange(m_raiseCount, raises) != raises || entersFullScreen) {
            window.raise();
            window.activateWindow();
        }
    }

    // Ignoring the close event keeps Qt from hiding the window; Close() hands the decision to the
    // model. For a key, the answer of PressKey() decides whether the event stops here.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            Close();
            return true;
        }
        if (event->type() == QEvent::KeyPress && this->IsAlive())
            return PressKey(static_cast<QKeyEvent*>(event)->key());
        return Peer::eventFilter(watched, event);
    }

private:
    /// The user's own size is kept until the content asks for more than it did.
    void GrowToContent() {
        QWidget& window = Window();
        // Pending layout requests are delivered now, since sizeHint() could otherwise answer for
        // the content as it was before this update.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QSize wish = window.sizeHint().boundedTo(window.screen()->availableSize());
        const QSize formerWish = std::exchange(m_wish, wish);
        // A default QSize is invalid, which marks the first measurement. Later, if the wish goes
        // from 400x300 to 400x350 while the user has the window at 300x500, it becomes 400x500. A
        // wish of 380x280 would leave the window alone, but become the mark for the next
        // comparison.
        if (!formerWish.isValid())
            window.resize(wish);
        else if (wish.expandedTo(formerWish) != formerWish && !window.isMaximized())
            window.resize(window.size().expandedTo(wish));
    }

    QVBoxLayout* m_column;
    // Starts at the model's present count, so requests older than this peer raise nothing.
    unsigned m_raiseCount = this->TheModel().GetRaiseCount();
    QSize m_wish;
    bool m_sizeWasGiven = false;
    bool m_fullScreen = false;
};

class DocumentPeer : public WindowPeer<QORDlgWindow> {
public:
    using WindowPeer::WindowPeer;

    void Refresh() override {
        WindowPeer::Refresh();
        m_status->showMessage(ToQt(TheModel().GetStatusText()));
    }

    void UpdateParts(Mirror& mirror) override {
        UpdateMenuBar(*m_menus, TheModel());
        m_grid.Update(mirror, TheModel());
    }

private:
    // Members are initialized in the order of declaration, which is therefore the order on screen:
    // menus, content, status bar. Reordering them would rearrange the window.
    QMenuBar* m_menus = AddPart<QMenuBar>();
    Grid m_grid{*AddPart<QWidget>(1), 0};
    QStatusBar* m_status = AddPart<QStatusBar>();
};

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

class DialogPeer : public WindowPeer<QORDlgDialog> {
public:
    // The style and the set of buttons are read once, here; Refresh() later changes only captions
    // and the default. Without buttons the map stays empty and Refresh() has none to update.
    explicit DialogPeer(Model& model)
        : WindowPeer(model), m_grid(*AddPart<QWidget>(1), model.HasStyle(QORDlgWithoutButtons) ? 0 : kMargin) {
        if (model.HasStyle(QORDlgWithoutButtons))
            return;
        auto* row = new QHBoxLayout(AddPart<QWidget>());
        row->setContentsMargins(kMargin, 0, kMargin, kMargin);
        row->setSpacing(kMargin);
        row->addStretch();
        for (const QORDlgStyle bit : {QORDlgWithOK, QORDlgWithApply, QORDlgWithCancel}) {
            if (!model.HasButton(bit))
                continue;
            row->addWidget(m_buttons[bit] = new QPushButton);
            connect(m_buttons[bit], &QPushButton::clicked, this, [this, bit] { Press(bit); });
        }
    }

    void Refresh() override {
        WindowPeer::Refresh();
        for (const auto& [bit, button] : m_buttons) {
            button->setText(ToCaption(TheModel().GetButtonTitle(bit)));
            button->setDefault(bit == TheModel().GetDefaultButton());
        }
    }

    void UpdateParts(Mirror& mirror) override { m_grid.Update(mirror, TheModel()); }

    /// A window manager would centre a panel, on top of the model whose look it changes.
    void Place(const QWidget& owner) override {
        if (!QORKindCast<QORDlgDocument>(TheModel().GetFatherWindow()))
            return;
        // The panel goes beside the owner's right edge as far as the screen allows: with that edge
        // at 1000 and a width of 300, its own right edge goes to 1300. If the screen's right less
        // kMargin is smaller, that is used and the panel may overlap the owner.
        QRect place = Window().rect();
        place.moveCenter(owner.geometry().center());
        place.moveRight(
            std::min(owner.geometry().right() + place.width(), owner.screen()->availableGeometry().right() - kMargin));
        Window().move(place.x(), std::max(place.y(), owner.screen()->availableGeometry().top()));
    }

    bool PressKey(int key) override {
        if (key != Qt::Key_Escape && !IsEnter(key))
            return false;
        // Enter clicks the focused push button; with none in focus it stands for the default
        // button. Escape means cancel whether or not the dialog shows that button.
        if (auto* focused = qobject_cast<QPushButton*>(Window().focusWidget()); focused && IsEnter(key))
            focused->click();
        else
            Press(IsEnter(key) ? TheModel().GetDefaultButton() : QORDlgWithCancel);
        return true;
    }

private:
    void Press(QORDlgStyle button) {
        Act([=](Model& dialog) { dialog.UserPress(button); });
    }

    Grid m_grid;
    std::map<QORDlgStyle, QPushButton*> m_buttons;
};

// The OK button, Enter, Escape and the window's own close button all run through Close(), so each
// ends in UserOK.
class NotifyPeer : public WindowPeer<QORDlgNotify> {
public:
    explicit NotifyPeer(Model& model) : WindowPeer(model) {
        const auto sign =
            model.HasStyle(QORDlgNotifyWarning) ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
        auto* icon = new QLabel;
        icon->setPixmap(Window().style()->standardIcon(sign).pixmap(kMessageIconSide));
        m_text->setTextFormat(Qt::PlainText);
        m_text->setWordWrap(true);
        m_text->setMinimumWidth(kMessageWidth);
        auto* ok = new QPushButton("OK");
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, [this] { Close(); });

        auto* grid = new QGridLayout(AddPart<QWidget>(1));
        grid->setSpacing(2 * kMargin);
        grid->addWidget(icon, 0, 0, Qt::AlignTop);
        grid->addWidget(m_text, 0, 1);
        grid->addWidget(ok, 1, 1, Qt::AlignRight);
    }

    void Refresh() override {
        WindowPeer::Refresh();
        m_text->setText(ToQt(TheModel().GetText()));
    }

    void Close() override { Act(&Model::UserOK); }

    bool PressKey(int key) override {
        if (key != Qt::Key_Escape && !IsEnter(key))
            return false;
        Close();
        return true;
    }

private:
    QLabel* m_text = new QLabel;
};

// Here the label is itself the window, so there is no layout, and the model's rectangle is taken
// as it stands, a position of 0, 0 included.
class PopupPeer : public PeerOf<QORDlgPopup, QLabel> {
public:
    explicit PopupPeer(Model& model) : PeerOf(model) {
        QLabel& box = TheWidget();
        box.setWindowFlags(Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
        box.setAttribute(Qt::WA_ShowWithoutActivating);
        box.setTextFormat(Qt::PlainText);
        box.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box.setFont(ToQt(QORDialogShortHelpFontList()));
        // The lowest byte is red, then green, then blue: 0xE1FFFF gives red 255, green 255 and
        // blue 225.
        const std::uint32_t colour = QORDialogShortHelpBackground();
        m_background = QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
    }

    void Refresh() override {
        // The border already moves the text by 1 pixel, so that is taken off the padding: an
        // origin of x 4, y 3 gives 3px left and 2px top.
        const QORDlgPoint origin = TheModel().GetTextOrigin();
        TheWidget().setStyleSheet(
            QString("color: black; background: %1; border: 1px solid gray; padding: %2px 0 0 %3px")
                .arg(m_background.name())
                .arg(std::max(origin.y - 1, 0))
                .arg(std::max(origin.x - 1, 0)));
        // QLabel's default indent is negative, which lets it add space of its own beside a frame
        // and shift the text off the origin.
        TheWidget().setIndent(0);
        TheWidget().setText(ToQt(TheModel().GetText()));
    }

    void RequestRect(const QORDlgRect& rect) override {
        TheWidget().setGeometry(rect.x, rect.y, rect.width, rect.height);
    }
    void UpdateChildren(Mirror&) override { TheWidget().show(); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            Act(&Model::UserDismiss);
        return false;
    }

private:
    QColor m_background;
};

}  // namespace

std::unique_ptr<Peer> MakeWindowPeer(QORDialog& model) {
    // The first type that fits is taken, so DocumentPeer, bound to the plain QORDlgWindow, stands
    // after the more special peers.
    return MakeFirstFittingPeer<DialogPeer, NotifyPeer, PopupPeer, DocumentPeer>(model);
}

}  // namespace qor::desktop
