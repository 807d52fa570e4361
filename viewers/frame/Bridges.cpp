/*
 * Joins the scene-graph viewer's cursor, contextual menu and status line to the dialog toolkit by
 * forwarding each call to the window or the viewer. Only the cursor needs translating, through one
 * table that is read in both directions.
 */
#include "viewers/frame/Bridges.h"

#include "qor/dialogs/QORDlgWindows.h"
#include "qor/input/QORManipulator.h"
#include "qor/input/QORManipulatorNotification.h"
#include "qor/viewers/QORViewer.h"

namespace {

/// The scene graph's styles from `first` to `last` are the toolkit's cursors numbered `offset` lower.
struct CursorRange {
    int first;
    int last;
    int offset;
};
constexpr CursorRange kCursorRanges[] = {{1, 4, 1}, {5, 16, 0}, {19, 30, 0}};

// Style 3 lies in the first range and gives cursor 2; styles 17 and 18 lie in none and give the
// arrow.
QORDialog::QORDlgCursor CursorOf(int style) {
    for (const auto [first, last, offset] : kCursorRanges)
        if (style >= first && style <= last)
            return static_cast<QORDialog::QORDlgCursor>(style - offset);
    return QORDialog::ArrowCursor;
}

// The way back: cursor 2 gives style 3, while a cursor that no range reaches, such as 4, gives the
// fallback.
QORVizCursor::QORVizStyle StyleOf(int cursor, QORVizCursor::QORVizStyle fallback) {
    for (const auto [first, last, offset] : kCursorRanges)
        if (cursor + offset >= first && cursor + offset <= last)
            return static_cast<QORVizCursor::QORVizStyle>(cursor + offset);
    return fallback;
}

}  // namespace

QORVisuCursor::QORVisuCursor(QORDlgWindows* window) : m_window(window) {}

QORVizCursor::QORVizStyle QORVisuCursor::SetStyle(QORVizStyle style) {
    // Without a window, or when the cursor it returns has no matching style, the style asked for
    // comes back.
    return m_window ? StyleOf(m_window->SetCursor(CursorOf(style)), style) : style;
}

void QORVisuContextualMenuHandler::CreateContext(QORManipulator* target, QORNotification* notification) {
    if (!target)
        return;
    // The context is a local, so it is valid only during Send.
    QORContext context(notification, m_viewer.GetContextualMenu());
    target->Send(&context);
}

void QORVisuContextualMenuHandler::Context(QORManipulator* manipulator, QORDevice* device) {
    m_viewer.Context(manipulator, device);
}

void QORVisuContextualMenuHandler::EndContext(QORManipulator* manipulator, QORDevice* device) {
    m_viewer.EndContext(manipulator, device);
}

void QORVisuStatusBarHandler::SetTemporaryText(QORUnicodeString text) {
    m_viewer.SetStatusBarTemporaryText(text);
}
