#pragma once

#include "qor/input/QORGraphicWindow.h"
#include "qor/maths/QORMathPoint2Df.h"

namespace qor::test {

/// A window position, from the top left.
using Pixel = QORMathPoint2Df;

/// Somebody at the mouse and the keyboard of one graphic window. Input goes in as the desktop's does, and after each
/// action the application gets its idle time, so the frames asked for have been made. The window may die meanwhile.
class User {
public:
    explicit User(QORGraphicWindow& window) : m_window(&window) {}
    /// Lets go of the modifier keys.
    ~User();

    void Hover(Pixel at);
    void Leave();
    void Press(Pixel at, QORMouseButton button = QORLeftButton);
    /// Where the pointer is.
    void Release(QORMouseButton button = QORLeftButton);
    void Click(Pixel at, QORMouseButton button = QORLeftButton);
    void DoubleClick(Pixel at, QORMouseButton button = QORLeftButton);
    /// Presses, moves in `steps` equal moves, and releases.
    void Drag(Pixel from, Pixel to, QORMouseButton button = QORLeftButton, int steps = 2);
    void Wheel(Pixel at, float steps);

    /// `key` is a `QORKeyCode` or a character. A modifier key that is down holds for all that follows.
    void KeyDown(unsigned key);
    void KeyUp(unsigned key);
    /// Down and up, with those `QORModifier` bits held meanwhile.
    void Key(unsigned key, unsigned modifiers = 0);

private:
    template <class Action>
    void Do(Action action);

    QORWeak<QORGraphicWindow> m_window;
    Pixel m_pointer;
    unsigned m_modifiers = 0;
};

}  // namespace qor::test
