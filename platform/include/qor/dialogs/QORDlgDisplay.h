#pragma once

#include "qor/dialogs/QORDlgPopup.h"

/// The screen that the windows are on. This class stands for one that nobody sees, where widgets lie as their
/// rectangles say and the pointer is where PlacePointer() put it; the desktop derives the real one.
class QOR_PLATFORM_API QORDlgDisplay {
public:
    /// Becomes the current display for as long as it lives.
    QORDlgDisplay();
    virtual ~QORDlgDisplay();
    QORDlgDisplay(const QORDlgDisplay&) = delete;
    QORDlgDisplay& operator=(const QORDlgDisplay&) = delete;

    static QORDlgDisplay& Current();

    /// Some widget was made, changed or destroyed.
    virtual void WidgetsChanged() {}

    virtual QORDlgSize GetScreenSize() const;
    virtual QORDlgRect GetScreenRect(const QORDialog& widget) const;

    virtual QORDlgPoint GetPointerPosition() const;
    virtual int GetCursorHeight() const;
    /// Null when the pointer is over nothing of ours.
    virtual QORDialog* GetWidgetUnderPointer() const;
    /// Puts the pointer at `position` in `widget`, which may lie outside it.
    virtual void PlacePointer(QORDialog& widget, QORDlgPoint position);

    /// The room that `text`, of one line or more, takes.
    virtual QORDlgSize MeasureText(const QORUnicodeString& text, const QORDlgFont& font) const;

    /// Brings the first shown document in front of the other windows.
    virtual void RaiseMainWindow() {}

private:
    QORDlgPoint m_pointer{-1, -1};
    QORWeak<QORDialog> m_pointed;
};

enum QORSysColor { QORSysColorHighlight = 13, QORSysColorFace = 15, QORSysColorShadow = 16, QORSysColorLight = 20 };

/// A QORSysColor of the theme, with red in the low byte; black for any other index.
QOR_PLATFORM_API std::uint32_t GetSysColor(int index);
