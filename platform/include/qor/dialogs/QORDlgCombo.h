#pragma once

#include "qor/dialogs/QORDialog.h"

/// A drop-down list. Its first line is selected as soon as there is one.
class QOR_PLATFORM_API QORDlgCombo : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgCombo)

public:
    QORDlgCombo(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    /// Answers the index of the new line, from 0.
    int AppendLine(const QORUnicodeString& line);
    const std::vector<QORUnicodeString>& GetLines() const { return m_lines; }

    /// An index of no line is ignored.
    void SetSelect(int index, bool notify = false);
    /// -1 while there is no line.
    int GetSelect() const { return m_lines.empty() ? -1 : m_selected; }

    void SetVisibleTextWidth(int characters);
    int GetVisibleTextWidth() const { return m_visibleWidth; }

    static QORNotification* GetComboSelectNotification();
    QORNotification* GetActionNotification() const override { return GetComboSelectNotification(); }

    bool UserSelect(int index);

private:
    bool HasLine(int index) const { return index >= 0 && index < static_cast<int>(m_lines.size()); }

    std::vector<QORUnicodeString> m_lines;
    int m_selected = 0;
    int m_visibleWidth = 0;
};
