// The peers of the widgets that hold no others.

#include "platform/desktop/Artwork.h"
#include "platform/desktop/Peer.h"
#include "qor/dialogs/QORDlgWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <functional>
#include <utility>

namespace qor::desktop {
namespace {

// Pixels added to the measured text: to the width of both kinds of editor, and to the height of
// the multi-line one.
constexpr int kEditorPadding = 14;
constexpr int kTabStopCharacters = 8;

// Measures a run of zeros in the widget's present font, so the answer is exact for digits and an
// estimate for other text.
int WidthOfDigits(const QWidget& widget, int count) {
    return widget.fontMetrics().horizontalAdvance(QString(count, '0'));
}

/// Answers the text to show. An icon takes the place of the title, which becomes the tool tip.
QORUnicodeString ChooseTitleOrIcon(QWidget& widget, const QORDialog& model, const QIcon& icon) {
    const QORUnicodeString title = model.GetTitle();
    // Set even when an icon hides the title, so that a screen reader still has a name to read.
    widget.setAccessibleName(ToQt(title));
    widget.setToolTip(icon.isNull() ? QString() : ToQt(title).toHtmlEscaped());
    return icon.isNull() ? title : QORUnicodeString();
}

class LabelPeer : public PeerOf<QORDlgLabel, QLabel> {
public:
    // Plain text, so that a title with angle brackets is shown as it stands and not read as
    // markup.
    explicit LabelPeer(Model& model) : PeerOf(model) { TheWidget().setTextFormat(Qt::PlainText); }

    void Refresh() override {
        const QIcon icon = FindIcon(TheModel().GetIconName());
        // The text goes first: QLabel holds either a text or a pixmap, and setting one drops the
        // other. A label that loses its icon thus gets its title back.
        TheWidget().setText(ToQt(ChooseTitleOrIcon(TheWidget(), TheModel(), icon)));
        if (!icon.isNull())
            TheWidget().setPixmap(icon.pixmap(kIconSide));
    }
};

class SeparatorPeer : public PeerOf<QORDlgSeparator, QFrame> {
public:
    // The direction is read once, here. There is no Refresh(), so a change of style after this
    // would not show.
    explicit SeparatorPeer(Model& model) : PeerOf(model) {
        TheWidget().setFrameStyle((model.HasStyle(QORDlgVertical) ? QFrame::VLine : QFrame::HLine) |
                                  int{QFrame::Sunken});
    }
};

// Serves push buttons and toggles alike. Whether the model derives from QORDlgToggle decides at
// compile time if there is a checked state to show, so a plain button's model needs no
// IsChecked().
template <class ButtonModel, class Button>
class ButtonPeer : public PeerOf<ButtonModel, Button> {
public:
    explicit ButtonPeer(ButtonModel& model) : PeerOf<ButtonModel, Button>(model) {
        Button& button = this->TheWidget();
        button.setCheckable(kIsToggle);
        // Radio buttons in Qt switch their siblings off by themselves. Here the model decides
        // which one is on, and Refresh() must be able to clear a button.
        button.setAutoExclusive(false);
        button.setIconSize({kIconSide, kIconSide});
        // Qt sends clicked() for the user's clicks but not for setChecked(), so Refresh() needs no
        // signal blocker. A checkable button has already flipped by then; the Refresh() at the end
        // of Act() puts it back if the model did not agree.
        QObject::connect(&button, &Button::clicked, this, [this] { this->Act(&ButtonModel::UserClick); });
    }

    void Refresh() override {
        Button& button = this->TheWidget();
        button.setIcon(FindIcon(this->TheModel().GetIconName()));
        // Reads back the icon set just above, so the two lines must stay in this order.
        button.setText(ToCaption(ChooseTitleOrIcon(button, this->TheModel(), button.icon())));
        if constexpr (kIsToggle)
            button.setChecked(this->TheModel().IsChecked());
    }

private:
    static constexpr bool kIsToggle = std::derived_from<ButtonModel, QORDlgToggle>;
};

/// A Qt widget that asks for the size its peer sets, where that is valid.
template <class Base>
class Sized : public Base {
public:
    // Asks for a new layout only when the size differs, since Refresh() calls this each time.
    void SetWishedSize(QSize size) {
        if (std::exchange(m_wish, size) != size)
            this->updateGeometry();
    }

    // A negative height means the height that Qt would choose: a wish of (120, -1) gives 120 by
    // the usual height of the field.
    QSize sizeHint() const override {
        return {m_wish.width(), m_wish.height() < 0 ? Base::sizeHint().height() : m_wish.height()};
    }
    // Without a wished height the hint is also the minimum, so a layout cannot squeeze a line
    // editor below its text. With one, the widget may shrink to Qt's own minimum, as a text editor
    // can scroll.
    QSize minimumSizeHint() const override { return m_wish.height() < 0 ? sizeHint() : Base::minimumSizeHint(); }

private:
    QSize m_wish;
};

// What the one-line and the multi-line editor share: the read-only look, handing over typed text,
// selections from the model and reports of focus.
template <class Editor>
class EditorPeer : public PeerOf<QORDlgEditor, Sized<Editor>> {
protected:
    explicit EditorPeer(QORDlgEditor& model) : PeerOf<QORDlgEditor, Sized<Editor>>(model) {
        auto& editor = this->TheWidget();
        editor.setReadOnly(model.HasStyle(QORDlgEditorReadOnly));
        // A field that only shows a value should not look like one to type in: it takes the colour of the panel.
        if (editor.isReadOnly()) {
            QPalette palette = editor.palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            editor.setPalette(palette);
        }
    }

    // The lambda may hold the text by reference because Act() calls it before it returns.
    void Type(const QString& text) {
        this->Act([&](QORDlgEditor& model) { model.UserType(text.toStdString()); });
    }

    /// The model's selection, if it has a new one.
    std::optional<std::pair<int, int>> TakeSelection() {
        // The last selection seen is kept, even an empty one, so that a refresh does not undo what
        // the user has selected since. If the model goes (0,5), (0,5), (3,3), (0,5), the answers
        // are (0,5), nothing, nothing, (0,5).
        const auto selection = this->TheModel().GetSelection();
        const bool isNew = std::exchange(m_selection, selection) != selection && selection.first < selection.second;
        return isNew ? std::optional(selection) : std::nullopt;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Not through Act(): a selection made for the focus must come after the click that brought the focus.
        const bool isFocus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
        // Focus that moves because a popup opens or closes is not reported: the user has not left
        // the field.
        if (isFocus && this->IsAlive() && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            this->TheModel().UserFocus(event->type() == QEvent::FocusIn);
        return Peer::eventFilter(watched, event);
    }

private:
    std::pair<int, int> m_selection;
};

class LineEditorPeer : public EditorPeer<QLineEdit> {
public:
    explicit LineEditorPeer(Model& model) : EditorPeer(model) {
        // Qt sends textEdited() for typing only, not for setText(), so Refresh() does not come
        // back as input.
        connect(&TheWidget(), &QLineEdit::textEdited, this, &LineEditorPeer::Type);
    }

    void Refresh() override {
        auto& editor = TheWidget();
        // Equal text is left alone, since setText() would move the cursor and drop the selection
        // and the undo history.
        if (const QString text = ToQt(TheModel().GetText()); text != editor.text()) {
            // The cursor keeps its distance from the end, which suits a model that reformats while
            // the user types. With "1234" and the cursor after the 2, the distance is 2; when the
            // text becomes "1,234", the cursor goes to 5 - 2 = 3, again after the 2.
            const int fromEnd = static_cast<int>(editor.text().size()) - editor.cursorPosition();
            // Must be read before setText(), which clears the modified flag. A field that nobody
            // is typing in shows the start of its text.
            const bool typing = editor.hasFocus() || editor.isModified();
            editor.setText(text);
            editor.setCursorPosition(typing ? static_cast<int>(text.size()) - fromEnd : 0);
        }
        // Comes after the text, because setText() drops the selection. Qt wants a start and a
        // length here, not an end.
        if (const auto selection = TakeSelection())
            editor.setSelection(selection->first, selection->second - selection->first);
        // What may be typed should also fit, as long as that is short.
        const int width = TheModel().GetVisibleTextWidth();
        // At least the visible width and at most two characters more. For a width of 10, a maximum
        // length of 4 gives 10, 11 gives 11 and 255 gives 12.
        const int characters = std::clamp(TheModel().GetMaxTextLength(), width, width + 2);
        editor.SetWishedSize({WidthOfDigits(editor, characters) + kEditorPadding, -1});
    }

    // Return and Enter go to the model and stop here, so neither the line edit nor a dialog's
    // default button sees them. All other events take the usual path through EditorPeer.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return EditorPeer::eventFilter(watched, event);
        Act(&Model::UserPressEnter);
        return true;
    }
};

class TextEditorPeer : public EditorPeer<QPlainTextEdit> {
public:
    explicit TextEditorPeer(Model& model) : EditorPeer(model) {
        auto& editor = TheWidget();
        editor.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        editor.setLineWrapMode(QPlainTextEdit::NoWrap);
        // A hair short, so that a tab after a full column goes on to the next stop however widths are rounded.
        constexpr qreal kHair = 0.25;
        editor.setTabStopDistance(QFontMetricsF(editor.font()).horizontalAdvance('0') * kTabStopCharacters - kHair);
        // Unlike textEdited() of a line edit, textChanged() also comes when the program sets the
        // text, hence the blocker in Refresh().
        connect(&editor, &QPlainTextEdit::textChanged, this, [this] { Type(TheWidget().toPlainText()); });
    }

    void Refresh() override {
        auto& editor = TheWidget();
        const QSignalBlocker silence(editor);
        const QString text = ToQt(TheModel().GetText());
        // Setting the text again would reset the cursor, the scroll position and the undo history
        // at every key.
        if (text != editor.toPlainText())
            editor.setPlainText(text);
        if (const auto selection = TakeSelection()) {
            // The anchor goes to the first position and the cursor to the second, so the selection
            // ends at the cursor.
            QTextCursor cursor = editor.textCursor();
            cursor.setPosition(selection->first);
            cursor.setPosition(selection->second, QTextCursor::KeepAnchor);
            editor.setTextCursor(cursor);
        }

        // A report that cannot be edited gets the width of its lines.
        const QFontMetrics metrics = editor.fontMetrics();
        int width = WidthOfDigits(editor, TheModel().GetVisibleTextWidth());
        if (editor.isReadOnly())
            width = std::max(width,
                             metrics.size(Qt::TextExpandTabs, text, WidthOfDigits(editor, kTabStopCharacters)).width());
        // The scroll bar's width is added so that it does not cover the text. With lines of 16
        // pixels, 10 visible lines make a height of 10 * 16 + 14 = 174.
        editor.SetWishedSize({width + editor.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + kEditorPadding,
                              metrics.lineSpacing() * TheModel().GetVisibleTextHeight() + kEditorPadding});
    }
};

/// Calls `dragged` with each position of the held knob, and `set` when it is let go or moved in another way.
void ConnectSlider(QAbstractSlider& slider, QObject* context, std::function<void(int)> dragged,
                   std::function<void(int)> set) {
    // The functions are copied into the connections. The slider can be held by reference, because
    // its connections end with it.
    QObject::connect(&slider, &QAbstractSlider::valueChanged, context,
                     [=, &slider](int position) { (slider.isSliderDown() ? dragged : set)(position); });
    // Needed even if the value is the same as at the last move, because until now the model has
    // heard only of dragging.
    QObject::connect(&slider, &QAbstractSlider::sliderReleased, context, [=, &slider] { set(slider.value()); });
}

// The Qt slider counts whole steps from 0, while the model works with values; GetValueOfStep() and
// GetNearestStep() translate between the two.
class SliderPeer : public PeerOf<QORDlgSlider, QSlider> {
public:
    explicit SliderPeer(Model& model) : PeerOf(model) {
        TheWidget().setOrientation(Qt::Horizontal);
        ConnectSlider(
            TheWidget(), this, [this](int step) { Act([=](Model& m) { m.UserDrag(m.GetValueOfStep(step)); }); },
            [this](int step) { Act([=](Model& m) { m.UserSetValue(m.GetValueOfStep(step)); }); });
    }

    void Refresh() override {
        const Model& model = TheModel();
        // setRange() and setValue() can both send valueChanged(), which would reach the model as
        // if the user had moved the knob.
        const QSignalBlocker silence(TheWidget());
        TheWidget().setRange(0, model.GetStepCount());
        // A tenth of the way, but at least one step: 25 steps give 2, and 5 steps give 1 instead
        // of 0.
        TheWidget().setPageStep(std::max(model.GetStepCount() / 10, 1));
        // After setRange(), since Qt forces a value into the range that holds at that moment.
        TheWidget().setValue(model.GetNearestStep(model.GetCurrentValue()));
        TheWidget().setToolTip(QString::number(model.GetCurrentValue(), 'f', model.GetDecimals()));
    }
};

// Works like SliderPeer, but positions pass between Qt and the model unchanged.
class ScrollBarPeer : public PeerOf<QORDlgScrollBar, QScrollBar> {
public:
    explicit ScrollBarPeer(Model& model) : PeerOf(model) {
        TheWidget().setOrientation(model.HasStyle(QORDlgVertical) ? Qt::Vertical : Qt::Horizontal);
        ConnectSlider(
            TheWidget(), this, [this](int position) { Act([=](Model& m) { m.UserDrag(position); }); },
            [this](int position) { Act([=](Model& m) { m.UserSetPos(position); }); });
    }

    void Refresh() override {
        const Model& model = TheModel();
        const QSignalBlocker silence(TheWidget());
        // Qt's maximum is the furthest position of the box's near edge, not the end of the
        // content, so the last reachable position fits as it is.
        TheWidget().setRange(model.GetScrollMinimum(), model.GetLastReachablePos());
        TheWidget().setPageStep(model.GetScrollBoxSize());
        TheWidget().setSingleStep(std::max(model.GetScrollBoxSize() / 10, 1));
        TheWidget().setValue(model.GetScrollPos());
    }
};

// Leaves stepping to its owner: the arrows, the wheel and the keys call `stepped` and do not
// change the value themselves. `stepped` must be set before the first step, as calling an empty
// function throws.
class SpinBox : public QDoubleSpinBox {
public:
    void stepBy(int count) override {
        // Takes over text that is still being typed, so that the step counts from the number the
        // user sees.
        interpretText();
        stepped(count);
    }

    std::function<void(int)> stepped;
};

class SpinnerPeer : public PeerOf<QORDlgSpinner, SpinBox> {
public:
    explicit SpinnerPeer(Model& model) : PeerOf(model) {
        // Numbers keep a decimal point whatever the user's locale is.
        TheWidget().setLocale(QLocale::c());
        // Otherwise typing 120 would send 1, 12 and 120 to the model. Now the value is sent when
        // Enter is pressed or the focus leaves.
        TheWidget().setKeyboardTracking(false);
        // The box can outlive its peer, which deletes it only later, and interpretText() may just
        // have led the model to drop the peer. The guarded pointer covers both.
        TheWidget().stepped = [self = QPointer(this)](int count) {
            if (self)
                self->Act([=](Model& m) { m.UserStep(count); });
        };
        connect(&TheWidget(), &SpinBox::valueChanged, this,
                [this](double value) { Act([=](Model& m) { m.UserSetValue(static_cast<float>(value)); }); });
    }

    void Refresh() override {
        SpinBox& box = TheWidget();
        const QSignalBlocker silence(box);
        // Decimals first, then the range, then the value: Qt rounds to the decimals in force and
        // clamps to the range in force. With one decimal still set, 0.26 would become 0.3.
        box.setDecimals(TheModel().GetDecimals());
        box.setRange(TheModel().GetMinimum(), TheModel().GetMaximum());
        box.setValue(TheModel().GetCurrentValue());
        box.setMinimumWidth(std::max(box.sizeHint().width(), WidthOfDigits(box, TheModel().GetVisibleTextWidth() + 4)));
    }
};

class ComboPeer : public PeerOf<QORDlgCombo, QComboBox> {
public:
    explicit ComboPeer(Model& model) : PeerOf(model) {
        TheWidget().setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Qt sends activated() only for a choice by the user, so setCurrentIndex() in Refresh()
        // needs no blocker.
        connect(&TheWidget(), &QComboBox::activated, this,
                [this](int index) { Act([=](Model& m) { m.UserSelect(index); }); });
    }

    void Refresh() override {
        QComboBox& combo = TheWidget();
        const auto& lines = TheModel().GetLines();
        while (combo.count() < std::ssize(lines))
            combo.addItem(ToQt(lines[combo.count()]));
        combo.setMinimumContentsLength(TheModel().GetVisibleTextWidth());
        combo.setCurrentIndex(TheModel().GetSelect());
    }
};

}  // namespace

// The order of the tests matters. A multi-line editor must be caught first, since LineEditorPeer
// accepts any QORDlgEditor. Buttons and toggles that have an icon when the peer is made become
// tool buttons; a label with an icon fits neither and falls through to the main list. Null tells
// the caller to try another family.
std::unique_ptr<Peer> MakeControlPeer(QORDialog& model) {
    if (auto* editor = QORKindCast<QORDlgEditor>(&model); editor && editor->HasStyle(QORDlgEditorMultiLine))
        return std::make_unique<TextEditorPeer>(*editor);
    if (!model.GetIconName().IsEmpty())
        if (auto peer =
                MakeFirstFittingPeer<ButtonPeer<QORDlgPushButton, QToolButton>, ButtonPeer<QORDlgToggle, QToolButton>>(
                    model))
            return peer;
    return MakeFirstFittingPeer<LabelPeer, SeparatorPeer, ButtonPeer<QORDlgPushButton, QPushButton>,
                                ButtonPeer<QORDlgRadioButton, QRadioButton>, ButtonPeer<QORDlgToggle, QCheckBox>,
                                LineEditorPeer, SliderPeer, ScrollBarPeer, SpinnerPeer, ComboPeer>(model);
}

}  // namespace qor::desktop
