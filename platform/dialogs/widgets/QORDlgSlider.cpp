/*
 * Keeps a value within a range that is divided into equal steps. Slider and spinner turn user
 * input into a value and pass it to TakeInput, which checks for input, stores the clamped value
 * and then sends the notification it was given. Slider input snaps to a step; a value typed into a
 * spinner does not.
 */
#include "qor/dialogs/QORDlgSlider.h"

#include "platform/dialogs/NamedNotification.h"

#include <algorithm>
#include <charconv>
#include <cmath>

QOR_IMPLEMENT_CLASS(QORDlgRange, QORDialog)
QOR_IMPLEMENT_CLASS(QORDlgSlider, QORDlgRange)
QOR_IMPLEMENT_CLASS(QORDlgSpinner, QORDlgRange)
QOR_IMPLEMENT_NOTIFICATION(QORDlgRange, Modify)
QOR_IMPLEMENT_NOTIFICATION(QORDlgSlider, Drag)
QOR_IMPLEMENT_NOTIFICATION(QORDlgSpinner, ButtonUp)
QOR_IMPLEMENT_NOTIFICATION(QORDlgSpinner, ButtonDown)

QORDlgRange::QORDlgRange(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDialog(parent, name, style) {}

void QORDlgRange::SetRange(float minimum, float maximum, int steps) {
    // Written as a negation so that NaN bounds are refused as well. Distinct bounds and at least
    // one step also keep the divisions below from dividing by zero.
    if (!(minimum < maximum) || steps < 1)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    m_steps = steps;
    // Clamps the current value into the new range.
    SetCurrentValue(m_value);
}

void QORDlgRange::SetCurrentValue(float value, bool notify) {
    // NaN would pass through the clamp, so it leaves the former value in place.
    if (!std::isnan(value))
        m_value = std::clamp(value, m_minimum, m_maximum);
    Changed(notify, GetModifyNotification());
}

int QORDlgRange::GetNearestStep(float value) const {
    // In a range of 0 to 10 with 5 steps, 3.2 is the fraction 0.32, which gives 1.6 and rounds to
    // step 2. GetValueOfStep turns that into 4.
    const double fraction = (std::clamp(value, m_minimum, m_maximum) - m_minimum) / double{m_maximum - m_minimum};
    return static_cast<int>(std::lround(fraction * m_steps));
}

float QORDlgRange::GetValueOfStep(int step) const {
    // A step outside the range gives a value outside it, which SetCurrentValue clamps.
    return static_cast<float>(m_minimum + double{m_maximum - m_minimum} * step / m_steps);
}

void QORDlgRange::SetDecimals(int decimals) {
    m_decimals = std::max(decimals, 0);
    Changed();
}

bool QORDlgRange::TakeInput(float value, QORNotification* notification) {
    if (!AcceptsInput())
        return false;
    SetCurrentValue(value);
    Notify(notification);
    return true;
}

QORDlgSlider::QORDlgSlider(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgRange(parent, name, style) {}

bool QORDlgSlider::UserDrag(float value) {
    return TakeInput(GetValueOfStep(GetNearestStep(value)), GetDragNotification());
}

bool QORDlgSlider::UserSetValue(float value) {
    return TakeInput(GetValueOfStep(GetNearestStep(value)), GetModifyNotification());
}

QORDlgSpinner::QORDlgSpinner(QORDialog* parent, const QORString& name, QORDlgStyle style)
    : QORDlgRange(parent, name, style) {}

void QORDlgSpinner::SetFormat(std::string_view format) {
    int decimals = 0;
    // Reads the digits after the point, so "%.2f" gives 2; without a point or digits it stays 0.
    if (const std::size_t point = format.find('.'); point != format.npos)
        std::from_chars(format.data() + point + 1, format.data() + format.size(), decimals);
    SetDecimals(decimals);
}

void QORDlgSpinner::SetVisibleTextWidth(int characters) {
    m_visibleWidth = std::max(characters, 1);
    Changed();
}

bool QORDlgSpinner::UserSetValue(float value) {
    return TakeInput(value, GetModifyNotification());
}

bool QORDlgSpinner::UserStep(int count) {
    // Counts from the nearest step: in the range of 0 to 10 with 5 steps, one step up from 3.2
    // goes from step 2 to step 3, which is 6. Stepping past an end stops at that end.
    return TakeInput(GetValueOfStep(GetNearestStep(GetCurrentValue()) + count),
                     count > 0 ? GetButtonUpNotification() : GetButtonDownNotification());
}
