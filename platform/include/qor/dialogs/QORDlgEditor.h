#pragma once

#include "qor/dialogs/QORDialog.h"

/// A text or a number to read or type; the QORDlgEditor... styles say which. Numbers are written with a point,
/// whatever the locale. A multi-line editor has a fixed-width font.
class QOR_PLATFORM_API QORDlgEditor : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgEditor)

public:
    /// Called after each edit by the user, with the new text. It may call SetText(). Its answer is not used.
    using InputCallback = int (*)(const QORUnicodeString& text, void* data);

    QORDlgEditor(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    void SetText(const QORUnicodeString& text, bool notify = false);
    QORUnicodeString GetText() const;

    /// The value is kept in full, however few digits are shown. While the text is not a number, the getters answer
    /// the last one that it was.
    void SetValue(double value, bool notify = false);
    void SetFloatValue(float value, bool notify = false) { SetValue(value, notify); }
    void SetIntegerValue(int value, bool notify = false) { SetValue(value, notify); }
    double GetValue() const { return m_value; }
    float GetFloatValue() const;
    int GetIntegerValue() const;

    /// With a unit, the value of a quantity editor is in metres, and the user may type any unit's symbol after it.
    void SetUnit(QORDlgUnit unit);
    QORDlgUnit GetUnit() const { return m_unit; }

    void AppendLine(const QORUnicodeString& line);
    std::vector<QORUnicodeString> GetLines() const;

    /// Limits what the user types, in characters; 0 for no limit.
    void SetMaxTextLength(int characters);
    int GetMaxTextLength() const { return m_maxLength; }
    void SetVisibleTextWidth(int characters);
    int GetVisibleTextWidth() const { return m_visibleWidth; }
    void SetVisibleTextHeight(int lines);
    int GetVisibleTextHeight() const { return m_visibleHeight; }

    /// Selects the characters from `first` up to `end`, as far as there are any. A new text ends the selection.
    void SetSelection(int first, int end);
    std::pair<int, int> GetSelection() const { return m_selection; }

    void SetInputCallback(InputCallback callback, void* data);

    /// Sent on Enter only: not for each key, and not when the focus leaves.
    static QORNotification* GetEditModifyNotification();
    static QORNotification* GetEditFocusInNotification();
    static QORNotification* GetEditFocusOutNotification();
    QORNotification* GetActionNotification() const override { return GetEditModifyNotification(); }
    bool IsElastic(QORDlgAxis) const override { return HasStyle(QORDlgEditorMultiLine); }

    /// The text after one edit. It is cut to the longest length, and refused for a character that the style forbids.
    bool UserType(const QORUnicodeString& text);
    bool UserPressEnter();
    bool UserFocus(bool gained);
    /// Types `text` and presses Enter.
    bool UserEnter(const QORUnicodeString& text) { return UserType(text) && UserPressEnter(); }

private:
    void StoreText(std::string text);
    void ShowValue();
    bool Allows(std::string_view text) const;

    std::string m_text;
    double m_value = 0;
    bool m_textIsNumber = false;
    bool m_hasLines = false;
    QORDlgUnit m_unit = QORDlgNoUnit;
    int m_maxLength = 0;
    int m_visibleWidth = 10;
    int m_visibleHeight = 1;
    std::pair<int, int> m_selection;
    InputCallback m_inputCallback = nullptr;
    void* m_inputData = nullptr;
};
