/*
 * Turns gestures into input calls on one graphic window. Every action goes through Do, which skips
 * a window that has died and then runs the idle work. The last pointer position and the held
 * modifiers carry over from call to call.
 */
#include "tests/support/User.h"

#include <string>

#include "qor/input/QORMouseDevice.h"

namespace qor::test {
namespace {

std::string TextOf(unsigned key) {
    // Modifiers play no part: 'a' gives "a" even while one is held. Keys outside this range give
    // no text.
    return key >= ' ' && key < QORKeyDelete ? std::string(1, static_cast<char>(key)) : std::string();
}

}  // namespace

User::~User() {
    QORMouseDevice::SetModifierWord(0);
}

template <class Action>
void User::Do(Action action) {
    if (m_window)
        action(*m_window.Get());
    QORClock::RunUntilIdle();
}

void User::Hover(Pixel at) {
    m_pointer = at;
    Do([&](QORGraphicWindow& window) { window.MovePointer(at.x, at.y, m_modifiers); });
}

void User::Leave() {
    Do([](QORGraphicWindow& window) { window.LeavePointer(); });
}

void User::Press(Pixel at, QORMouseButton button) {
    m_pointer = at;
    Do([&](QORGraphicWindow& window) { window.PressButton(button, at.x, at.y, m_modifiers); });
}

void User::Release(QORMouseButton button) {
    Do([&](QORGraphicWindow& window) { window.ReleaseButton(button, m_pointer.x, m_pointer.y, m_modifiers); });
}

void User::Click(Pixel at, QORMouseButton button) {
    Press(at, button);
    Release(button);
}

void User::DoubleClick(Pixel at, QORMouseButton button) {
    Click(at, button);
    Do([&](QORGraphicWindow& window) { window.DoubleClickButton(button, at.x, at.y, m_modifiers); });
    Release(button);
}

void User::Drag(Pixel from, Pixel to, QORMouseButton button, int steps) {
    Press(from, button);
    // With 2 steps from (0, 0) to (10, 0) the pointer stops at (5, 0); the last move goes to the
    // exact end, free of rounding.
    for (int step = 1; step < steps; ++step)
        Hover(from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
    Hover(to);
    Release(button);
}

void User::Wheel(Pixel at, float steps) {
    m_pointer = at;
    Do([&](QORGraphicWindow& window) { window.TurnWheel(steps, at.x, at.y, m_modifiers); });
}

void User::KeyDown(unsigned key) {
    // The key's own bit is set before its press is sent; KeyUp likewise clears it before the
    // release.
    m_modifiers |= QORModifierOfKey(key);
    Do([&](QORGraphicWindow& window) { window.PressKey(key, m_modifiers, TextOf(key)); });
}

void User::KeyUp(unsigned key) {
    m_modifiers &= ~QORModifierOfKey(key);
    Do([&](QORGraphicWindow& window) { window.ReleaseKey(key, m_modifiers); });
}

void User::Key(unsigned key, unsigned modifiers) {
    // Modifiers that are already down stay down afterwards: with bits 1 held and 3 asked for, 3 &
    // ~1 = 2 is pressed and released.
    const unsigned added = modifiers & ~m_modifiers;
    for (const unsigned modifierKey : QORModifierKeys) {
        if (added & QORModifierOfKey(modifierKey))
            KeyDown(modifierKey);
    }
    KeyDown(key);
    KeyUp(key);
    for (const unsigned modifierKey : QORModifierKeys) {
        if (added & QORModifierOfKey(modifierKey))
            KeyUp(modifierKey);
    }
}

}  // namespace qor::test
