/*
 * Feeds device events to the open drill selector, or opens the drill when there is none. Interpret
 * passes the event to SendToSelector, which sorts it by kind and sender; the answer tells the
 * caller whether the event has been taken. While the drill is closed, an Alt click, an arrow key
 * or Alt+F11 calls ShowDrill directly, and a resting pointer does so through a delayed call.
 * ShowDrill may leave the drill closed, so its callers here look at the selector again afterwards.
 */
#include <algorithm>
#include <vector>

#include "qor/commands/QORNotifier.h"
#include "qor/input/QORIndicator.h"
#include "qor/input/QORMouseDevice.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/viewers/QORDrillSelector.h"
#include "qor/viewers/QORViewer.h"
#include "viewers/drill/DrillInput.h"

namespace {

using Keyboard = QORKeyboardDevice;

constexpr float kMillisecondsPerSecond = 1000;

bool IsShiftOrControlDown() {
    return QORMouseDevice::GetModifierWord() & (QORShiftModifier | QORControlModifier);
}

bool IsArrowKey(int key) {
    return key == Keyboard::Left || key == Keyboard::Right || key == Keyboard::Down || key == Keyboard::Up;
}

template <class Device>
bool ComesFrom(const QORDeviceEvent& event) {
    return QORKindCast<Device>(event.GetDevice());
}

/// With Shift or Control, a key that the drill has no use for cancels it.
int DrillKeyOf(const QORPressEvent& press) {
    const int key = press.GetButton();
    const bool isControl = key == Keyboard::Control && ComesFrom<Keyboard>(press);
    // The whole chain of || is the condition. Shift+Left stays Left and Shift with a letter
    // becomes Escape, while Control itself passes although its own modifier may be set.
    return !IsShiftOrControlDown() || IsArrowKey(key) || key == Keyboard::Enter || isControl ? key : Keyboard::Escape;
}

HRESULT SendPress(const QORPressEvent& press, QORDrillSelector& selector, QORViewer& viewer) {
    if (ComesFrom<QORMouseDevice>(press))
        return selector.OnMouseButtonDown(press.GetButton(), &viewer);
    // A key press always counts as taken, whatever the selector does with it; a mouse press counts
    // only if the selector accepts it.
    selector.OnKeyboardKeyDown(DrillKeyOf(press));
    return S_OK;
}

/// The devices do not get what the drill takes, so two of their duties are done here.
HRESULT SendRelease(const QORReleaseEvent& release, QORDrillSelector& selector, QORViewer& viewer) {
    const int button = release.GetButton();
    if (ComesFrom<Keyboard>(release)) {
        if (button == Keyboard::Alt)
            viewer.GetVizViewer()->EnableAltDrillSelector(0);
        selector.OnKeyboardKeyUp(button);
    } else if (ComesFrom<QORMouseDevice>(release)) {
        if (FAILED(selector.OnMouseButtonUp(button, &viewer)))
            return E_FAIL;
        // Comes after the selector's own handling, so a release that the selector refuses opens no
        // menu.
        if (button == QORRightButton)
            viewer.GetMouseDevice().OpenContextualMenu();
    }
    return S_OK;
}

HRESULT SendMotion(QORMotionEvent& motion, QORDrillSelector& selector, QORViewer& viewer) {
    switch (motion.GetButtonState()) {
        case QORNoButton: return selector.OnMouseMove(&motion, &viewer);
        // A left drag is always taken, while a motion with another button held fails and goes on
        // as unconsumed.
        case QORLeftButton: selector.OnMouseManipulate(&motion, &viewer); return S_OK;
        default: return E_FAIL;
    }
}

/// Answers whether the selector has taken the event. Those that it has no use for are dropped.
bool SendToSelector(QORDeviceEvent& event, QORRef<QORDrillSelector> selector, QORViewer& viewer) {
    // Lasts until the return and so covers each call on the selector. The parameter is a reference
    // of its own, as the event may close the drill and make DrillInput forget the selector.
    const QORNotifier::Suspension outsideTransactions;
    if (const auto* press = QORKindCast<QORPressEvent>(&event))
        return SUCCEEDED(SendPress(*press, *selector, viewer));

    HRESULT result = S_OK;
    if (const auto* release = QORKindCast<QORReleaseEvent>(&event))
        result = SendRelease(*release, *selector, viewer);
    else if (auto* motion = QORKindCast<QORMotionEvent>(&event))
        result = SendMotion(*motion, *selector, viewer);
    event.SetUnconsumed(FAILED(result));
    return SUCCEEDED(result);
}

}  // namespace

namespace qor {

bool DrillInput::Interpret(QORDeviceEvent& event) {
    if (m_selector)
        return SendToSelector(event, m_selector, m_viewer);

    const auto* press = QORKindCast<QORPressEvent>(&event);
    if (!press)
        return false;
    QORVizViewer& viz = *m_viewer.GetVizViewer();
    if (ComesFrom<QORMouseDevice>(event) && press->GetButton() == QORLeftButton && viz.GetAltDrillSelectorFlag() &&
        m_viewer.GetMouseDevice().GetState() != QORMouseDevice::Outside) {
        ShowDrill(nullptr, false);
        // The flag stays set when the drill did not open, so that the next click can try again.
        if (IsOpen())
            viz.EnableAltDrillSelector(0);
    } else if (ComesFrom<Keyboard>(event) && IsArrowKey(press->GetButton()) && !IsShiftOrControlDown()) {
        if (QORIndicator* indicator = viz.GetBackgroundIndicator())
            indicator->CancelTrap();
        ShowDrill(nullptr, false);
    }
    return IsOpen();
}

void DrillInput::InterpretKey(QORNotification* event) {
    const auto* key = QORKindCast<QORKeybdEvent>(event);
    if (IsOpen() || !key || key->GetKeyCode() != QORKeyF11 || !(key->GetModifiers() & QORAltModifier) ||
        m_viewer.GetMouseDevice().GetState() != QORMouseDevice::Hovering)
        return;
    ShowDrill(nullptr, false);
    if (const QORRef<QORDrillSelector> selector = m_selector) {
        selector->OnKeyboardKeyDown(Keyboard::Down);
        m_viewer.GetVizViewer()->GetKeyboardEvent().SetModifiers(0);
    }
}

void DrillInput::ScheduleRest(QORNotification* event) {
    std::vector<int>& delayedCalls = m_viewer.GetVizViewer()->GetDelayedStack();
    QORGraphicWindow& support = m_viewer.GetSupport();
    // Cancelled before the conditions are tested, so that other notifications also stop the
    // countdown and a motion starts it afresh.
    if (!delayedCalls.empty()) {
        support.CancelDelayedCall(delayedCalls.back());
        delayedCalls.pop_back();
    }
    if (!QORKindCast<QORMotionEvent>(event) || IsOpen() || !QORGetOtherSelectionTimeoutActivity() ||
        m_viewer.GetMouseDevice().GetState() != QORMouseDevice::Hovering)
        return;
    // The settings file may hold any number, or none.
    constexpr float kLongestDelay = 1e9f;
    const float wanted = QORGetOtherSelectionTimeout() * kMillisecondsPerSecond;
    // A setting of 0.5 gives 500 ms and a negative one 0. NaN fails the comparison and gets the
    // longest delay, which still fits an int; converting a larger float would be undefined.
    const auto delay = static_cast<int>(wanted < kLongestDelay ? std::max(wanted, 0.f) : kLongestDelay);
    // The viewer may be gone when the call comes, hence the weak handle.
    delayedCalls.push_back(support.SetDelayedCall(delay, [viewer = QORWeak<QORViewer>(&m_viewer)] {
        if (viewer)
            viewer->OnShowDrill(QORCommandData(1).Get());
    }));
}

}  // namespace qor
