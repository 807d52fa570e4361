// The peer of a drawing window: it shows a graphic window's frames and feeds it the pointer and the keys.

#include "platform/desktop/Peer.h"
#include "qor/dialogs/QORDlgDialog.h"
#include "qor/dialogs/QORDlgDragNotification.h"
#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORGraphicWindow.h"
#include "qor/scene/QORPixelImage.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace qor::desktop {
namespace {

constexpr int kSmallestSide = 16;
// Qt measures a wheel's turn in eighths of a degree, and a usual notch is 15 degrees: 15 * 8 =
// 120.
constexpr float kEighthsOfADegreePerNotch = 120;

unsigned ModifiersOf(Qt::KeyboardModifiers held) {
    return (held & Qt::AltModifier ? QORAltModifier : 0u) | (held & Qt::ShiftModifier ? QORShiftModifier : 0u) |
           (held & Qt::ControlModifier ? QORControlModifier : 0u);
}

QORMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return QORLeftButton;
        case Qt::MiddleButton: return QORMiddleButton;
        case Qt::RightButton: return QORRightButton;
        default: return QORNoButton;
    }
}

// Looks the key up among the named ones, then among the function keys, and takes the rest as
// characters. Shift alone decides the case of a letter, not caps lock: the A key gives 97 without
// shift and 65 with it.
unsigned KeyCodeOf(const QKeyEvent& event) {
    static const std::map<int, QORKeyCode> named{
        {Qt::Key_Backspace, QORKeyBackspace}, {Qt::Key_Tab, QORKeyTab},         {Qt::Key_Return, QORKeyEnter},
        {Qt::Key_Enter, QORKeyEnter},         {Qt::Key_Escape, QORKeyEscape},   {Qt::Key_Delete, QORKeyDelete},
        {Qt::Key_Shift, QORKeyShift},         {Qt::Key_Control, QORKeyControl}, {Qt::Key_Alt, QORKeyAlt},
        {Qt::Key_Home, QORKeyHome},           {Qt::Key_End, QORKeyEnd},         {Qt::Key_PageUp, QORKeyPageUp},
        {Qt::Key_PageDown, QORKeyPageDown},   {Qt::Key_Up, QORKeyUp},           {Qt::Key_Left, QORKeyLeft},
        {Qt::Key_Down, QORKeyDown},           {Qt::Key_Right, QORKeyRight},
    };
    const int key = event.key();
    if (const auto found = named.find(key); found != named.end())
        return found->second;
    // Function keys are multiples of the first one's code, so F3 gives 3 * QORKeyF1.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return QORKeyF1 * static_cast<unsigned>(key - Qt::Key_F1 + 1);
    // Codes from here up are taken by the function keys, so another key of Qt's with so large a
    // number gets none.
    if (static_cast<unsigned>(key) >= QORKeyF1)
        return QORKeyNone;
    // Qt names a letter's key by its capital.
    return event.modifiers() & Qt::ShiftModifier ? key : QChar(key).toLower().unicode();
}

class Canvas : public QWidget {
public:
    Canvas() {
        // Tells Qt not to clear the background, so Paint has to cover the whole canvas in every
        // case.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The right button then reaches the graphic window as an ordinary button.
        setContextMenuPolicy(Qt::PreventContextMenu);
        setFocusPolicy(Qt::StrongFocus);
        // Without this Qt reports moves only while a button is held down.
        setMouseTracking(true);
        setAcceptDrops(true);
    }

    QSize sizeHint() const override { return wish; }
    // Takes the smaller value on each axis: a wish of 400 by 10 gives a minimum of 16 by 10.
    QSize minimumSizeHint() const override { return wish.boundedTo({kSmallestSide, kSmallestSide}); }

    QSize wish{kSmallestSide, kSmallestSide};
};

class CanvasPeer : public PeerOf<QORDlgWindows, Canvas> {
public:
    explicit CanvasPeer(Model& model) : PeerOf(model) {}

    // Only schedules a paint event, which eventFilter then answers with Paint.
    void Refresh() override { TheWidget().update(); }

    void RequestRect(const QORDlgRect& rect) override {
        TheWidget().wish = {rect.width, rect.height};
        TheWidget().updateGeometry();
    }

    void UpdateChildren(Mirror& mirror) override {
        // A canvas that is not visible may not have been laid out yet, so its size is not
        // reported.
        if (TheWidget().isVisible())
            ReportRect();
        mirror.ShowContextualMenus(TheModel());
    }

    /// The model's size is that of its frames.
    void ReportRect() override {
        const Canvas& canvas = TheWidget();
        const auto scale = static_cast<float>(DrawsAtScreenDensity() ? canvas.devicePixelRatioF() : 1);
        // The exchange stores the new scale and yields the old one, so each change is applied
        // once: going from 1 to 2 doubles the value, and going back halves it. Without a window
        // m_scale keeps its old value, and the correction is made when there is one.
        if (QORGraphicWindow* window = TheModel().GetGraphicWindow(); window && scale != m_scale)
            window->SetMMInSupportUnit(window->GetMMInSupportUnit() * scale / std::exchange(m_scale, scale));
        // In pixels of a frame: a canvas of 200 by 100 at scale 1.5 is reported as 300 by 150.
        const QSize size = canvas.size() * m_scale;
        TheModel().UserResize({canvas.x(), canvas.y(), size.width(), size.height()});
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!IsAlive())
            return false;
        // Painting comes before the test for input, so a window that accepts none is still drawn.
        if (event->type() == QEvent::Paint) {
            Paint();
            return true;
        }
        QORGraphicWindow* window = TheModel().GetGraphicWindow();
        // An event that Feed does not use up goes on to the base class and the widget.
        if (window && TheModel().AcceptsInput() && Feed(*window, *event))
            return true;
        return Peer::eventFilter(watched, event);
    }

private:
    /// Panels lay their small pictures out pixel by pixel, so those are drawn at the size they asked for and enlarged.
    bool DrawsAtScreenDensity() const {
        // Without a father window, or with one that is no panel, the cast gives null and the
        // density of the screen is used.
        const auto* panel = dynamic_cast<const QORDlgDialog*>(TheModel().GetFatherWindow());
        return !panel || panel->HasStyle(QORDlgWithoutButtons);
    }

    void Paint() {
        Canvas& canvas = TheWidget();
        // The window may have been moved to a screen of another density.
        ReportRect();
        // Fetched after ReportRect, so that the frame is asked for once the model knows the
        // current size.
        QORGraphicWindow* window = TheModel().GetGraphicWindow();
        const QORPixelImage* frame = window ? window->GetFrame() : nullptr;

        QPainter painter(&canvas);
        if (!frame) {
            painter.fillRect(canvas.rect(), canvas.palette().window());
            if (window)
                painter.drawText(canvas.rect(), Qt::AlignCenter | int{Qt::TextWordWrap},
                                 "OpenGL 3.3 is not available.");
            return;
        }
        // Borrows the pixels of the frame without copying them, last row first. Mirroring turns
        // the rows over, and the drawing is stretched to the canvas if the sizes differ.
        const QImage bottomUp(frame->GetPixels(), frame->GetWidth(), frame->GetHeight(), QImage::Format_RGBX8888);
        painter.drawImage(canvas.rect(), bottomUp.mirrored().convertToFormat(QImage::Format_RGB32));
    }

    // Returns true when the event is used up. Entering, leaving and losing the focus return false,
    // because the widget has to see them too.
    bool Feed(QORGraphicWindow& window, QEvent& event) {
        switch (event.type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
            case QEvent::Wheel: FeedPointer(window, static_cast<QSinglePointEvent&>(event)); return true;
            case QEvent::Enter: TakeKeyboard(); return false;
            case QEvent::Leave: window.LeavePointer(); return false;
            case QEvent::KeyPress:
            case QEvent::KeyRelease: return FeedKey(window, static_cast<QKeyEvent&>(event));
            // The set is emptied before the first release is sent, so a focus change that a
            // release causes does not release the same keys again.
            case QEvent::FocusOut:
                // The releases of the keys that are still held will go elsewhere.
                for (const unsigned key : std::exchange(m_heldKeys, {}))
                    window.ReleaseKey(key);
                return false;
            case QEvent::DragEnter: return FeedDrag<QORDlgDragEnterNotification>(event);
            case QEvent::DragMove: return FeedDrag<QORDlgDragOverNotification>(event);
            case QEvent::Drop: return FeedDrag<QORDlgDropNotification>(event);
            case QEvent::DragLeave: {
                // Qt gives no position with this event, so a point outside the canvas is sent.
                QORDlgDragLeaveNotification left({-1, -1});
                return TheModel().UserDrag(left);
            }
            default: return false;
        }
    }

    /// The keys act on the view under the pointer, unless the user is typing a text.
    void TakeKeyboard() const {
        // Qt's text fields set this attribute, and the focus stays with them. The focus widget is
        // null if nothing in the window has the focus.
        const QWidget* focused = TheWidget().window()->focusWidget();
        if (!focused || !focused->testAttribute(Qt::WA_InputMethodEnabled))
            TheWidget().setFocus(Qt::MouseFocusReason);
    }

    void FeedPointer(QORGraphicWindow& window, const QSinglePointEvent& event) const {
        // Qt's positions are scaled to pixels of the frame: 10.5 at scale 2 becomes 21.
        const float x = static_cast<float>(event.position().x()) * m_scale;
        const float y = static_cast<float>(event.position().y()) * m_scale;
        const unsigned modifiers = ModifiersOf(event.modifiers());
        if (event.type() == QEvent::MouseMove)
            return window.MovePointer(x, y, modifiers);
        if (event.type() == QEvent::Wheel) {
            // A purely sideways turn gives 0 here and is dropped. Half a notch, 60, is passed on
            // as 0.5.
            const int turn = static_cast<const QWheelEvent&>(event).angleDelta().y();
            if (turn != 0)
                window.TurnWheel(static_cast<float>(turn) / kEighthsOfADegreePerNotch, x, y, modifiers);
            return;
        }

        const QORMouseButton button = ButtonOf(event.button());
        if (button == QORNoButton)
            return;
        // Qt sends the double click in place of the second press, so the window gets press,
        // release, double click, release.
        if (event.type() == QEvent::MouseButtonPress)
            window.PressButton(button, x, y, modifiers);
        else if (event.type() == QEvent::MouseButtonDblClick)
            window.DoubleClickButton(button, x, y, modifiers);
        else
            window.ReleaseButton(button, x, y, modifiers);
    }

    bool FeedKey(QORGraphicWindow& window, const QKeyEvent& event) {
        const unsigned key = KeyCodeOf(event);
        // The tab key stays with Qt, so that the keyboard can leave the viewer.
        if (key == QORKeyNone || key == QORKeyTab)
            return false;
        const unsigned modifiers = ModifiersOf(event.modifiers());
        // For a key held down Qt sends repeated presses and releases. The presses are passed on,
        // but of the releases only the last, so the window does not see the key go up in between.
        if (event.type() == QEvent::KeyPress) {
            m_heldKeys.insert(key);
            window.PressKey(key, modifiers, event.text().toStdString());
        } else if (!event.isAutoRepeat()) {
            m_heldKeys.erase(key);
            window.ReleaseKey(key, modifiers);
        }
        // In a panel these two also press the standard buttons.
        return key != QORKeyEnter && key != QORKeyEscape;
    }

    // Serves the enter, move and drop events, which all derive from QDropEvent.
    template <class Notification>
    bool FeedDrag(QEvent& event) {
        auto& drag = static_cast<QDropEvent&>(event);
        const QPoint position = (drag.position() * m_scale).toPoint();
        Notification notification({position.x(), position.y()}, drag.mimeData()->text().toStdString());
        // Never a move, after which the source would delete what was dragged.
        drag.setDropAction(Qt::CopyAction);
        // If the source does not allow a copy, Qt puts another action in its place. The model is
        // then not asked, and the drag is refused.
        drag.setAccepted(drag.dropAction() == Qt::CopyAction && TheModel().UserDrag(notification));
        return true;
    }

    float m_scale = 1;  ///< Pixels of a frame to one of Qt's.
    // Keys whose release has not been seen yet; FocusOut releases them.
    std::set<unsigned> m_heldKeys;
};

}  // namespace

std::unique_ptr<Peer> MakeCanvasPeer(QORDialog& model) {
    return MakeFirstFittingPeer<CanvasPeer>(model);
}

}  // namespace qor::desktop
