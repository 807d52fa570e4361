#pragma once

#include "qor/dialogs/QORDialog.h"

/// What sliders and spinners share: a value between two ends, which the user changes in equal steps.
class QOR_PLATFORM_API QORDlgRange : public QORDialog {
    QOR_DECLARE_CLASS(QORDlgRange)

public:
    /// It starts as 0 to 10 in 10 steps. A range that is empty, or has no step, is ignored.
    void SetRange(float minimum, float maximum, int steps);
    float GetMinimum() const { return m_minimum; }
    float GetMaximum() const { return m_maximum; }
    int GetStepCount() const { return m_steps; }

    /// The value is brought into the range, but not on to a step.
    void SetCurrentValue(float value, bool notify = false);
    float GetCurrentValue() const { return m_value; }

    int GetNearestStep(float value) const;
    float GetValueOfStep(int step) const;

    /// The digits shown after the point.
    void SetDecimals(int decimals);
    int GetDecimals() const { return m_decimals; }

    static QORNotification* GetModifyNotification();
    QORNotification* GetActionNotification() const override { return GetModifyNotification(); }

protected:
    QORDlgRange(QORDialog* parent, const QORString& name, QORDlgStyle style);

    bool TakeInput(float value, QORNotification* notification);

private:
    float m_minimum = 0;
    float m_maximum = 10;
    int m_steps = 10;
    int m_decimals = 0;
    float m_value = 0;
};

class QOR_PLATFORM_API QORDlgSlider : public QORDlgRange {
    QOR_DECLARE_CLASS(QORDlgSlider)

public:
    QORDlgSlider(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    static QORNotification* GetDragNotification();
    bool IsElastic(QORDlgAxis axis) const override { return axis == QORDlgAxisX; }

    /// The knob is held, or let go, at the step nearest to `value`.
    bool UserDrag(float value);
    bool UserSetValue(float value);
};

class QOR_PLATFORM_API QORDlgSpinner : public QORDlgRange {
    QOR_DECLARE_CLASS(QORDlgSpinner)

public:
    QORDlgSpinner(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);

    /// Takes the number of decimals from a format such as "%4.2f".
    void SetFormat(std::string_view format);
    void SetVisibleTextWidth(int characters);
    int GetVisibleTextWidth() const { return m_visibleWidth; }

    /// An arrow sends one of these two, and not the modify notification.
    static QORNotification* GetButtonUpNotification();
    static QORNotification* GetButtonDownNotification();

    bool UserSetValue(float value);
    /// Up for a positive count, down for a negative one.
    bool UserStep(int count);

private:
    int m_visibleWidth = 4;
};
