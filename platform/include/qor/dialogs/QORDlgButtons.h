#pragma once

#include "qor/dialogs/QORDialog.h"

class QOR_PLATFORM_API QORDlgPushButton : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgPushButton)

public:
    QORDlgPushButton(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    static QORNotification* GetPushBActivateNotification();
    QORNotification* GetActionNotification() const override { return GetPushBActivateNotification(); }

    bool UserClick();
};

/// What check buttons, radio buttons and check items share. They start unchecked.
class QOR_PLATFORM_API QORDlgToggle : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgToggle)

public:
    /// QORDlgChecked or QORDlgUnchecked.
    void SetState(unsigned long state, bool notify = false);
    unsigned long GetState() const { return m_checked ? QORDlgChecked : QORDlgUnchecked; }

    virtual void SetChecked(bool checked, bool notify = false);
    bool IsChecked() const { return m_checked; }

    static QORNotification* GetModifyNotification();
    QORNotification* GetActionNotification() const override { return GetModifyNotification(); }

    virtual bool UserClick();

protected:
    QORDlgToggle(QORDialog* parent, const QORString& name, QORDlgStyle style);

private:
    bool m_checked = false;
};

class QOR_PLATFORM_API QORDlgCheckButton : public QORDlgToggle {
    QOR_DECLARE_CLASS(QORDlgCheckButton)

public:
    QORDlgCheckButton(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
};

/// Excludes the other radio buttons of its own parent. On a switch both states change first; then the button that was
/// unchecked notifies, and last the one that was checked.
class QOR_PLATFORM_API QORDlgRadioButton : public QORDlgToggle {
    QOR_DECLARE_CLASS(QORDlgRadioButton)

public:
    QORDlgRadioButton(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    void SetChecked(bool checked, bool notify = false) override;
    /// A click on the checked button does nothing.
    bool UserClick() override;

private:
    QORDlgRadioButton* FindCheckedSibling() const;
};
