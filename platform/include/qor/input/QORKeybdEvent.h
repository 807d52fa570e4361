#pragma once

#include "qor/input/QORDeviceEvent.h"

#include <array>
#include <string_view>

/// Codes of the keys that type nothing. A key that types a character has that character's Unicode value (below
/// 0x10000) as its code.
enum QORKeyCode : unsigned {
    QORKeyNone = 0,
    QORKeyBackspace = 0x08,
    QORKeyTab = 0x09,
    QORKeyEnter = 0x0D,
    QORKeyEscape = 0x1B,
    QORKeyDelete = 0x7F,
    QORKeyF1 = 0x10000,  ///< Function key n is n times this.
    QORKeyF11 = 0xB0000,
    QORKeyShift = 0x100000,
    QORKeyControl = 0x200000,
    QORKeyAlt = 0x300000,
    QORKeyHome = 0x400000,
    QORKeyEnd = 0x500000,
    QORKeyPageUp = 0x600000,
    QORKeyPageDown = 0x700000,
    QORKeyUp = 0x800000,
    QORKeyLeft = 0x900000,
    QORKeyDown = 0xA00000,
    QORKeyRight = 0xB00000,
};

inline constexpr QORKeyCode QORModifierKeys[] = {QORKeyAlt, QORKeyShift, QORKeyControl};

/// The `QORModifier` bit of a key; 0 for an ordinary one.
constexpr unsigned QORModifierOfKey(unsigned keyCode) {
    switch (keyCode) {
        case QORKeyAlt: return QORAltModifier;
        case QORKeyShift: return QORShiftModifier;
        case QORKeyControl: return QORControlModifier;
        default: return 0;
    }
}

/// What a graphic window publishes as `KEYBD_EVENT`.
class QOR_PLATFORM_API QORKeybdEvent : public QORTimeStampedEvent {
    QOR_DECLARE_CLASS(QORKeybdEvent)

public:
    enum Kind : unsigned { Press = 1, Release = 2 };

    /// Bytes of the text buffer, its terminating zero included.
    static constexpr int kTextCapacity = 32;

    explicit QORKeybdEvent(unsigned keyCode = QORKeyNone, unsigned modifiers = 0, unsigned kind = Press)
        : m_keyCode(keyCode), m_modifiers(modifiers), m_kind(kind) {}

    /// What the key typed, in UTF-8; null when it typed nothing.
    const char* GetText() const { return m_text[0] ? m_text.data() : nullptr; }
    /// A text too long for the buffer is cut between two characters.
    void SetText(std::string_view text);

    unsigned GetKeyCode() const { return m_keyCode; }
    void SetKeyCode(unsigned keyCode) { m_keyCode = keyCode; }

    /// `QORModifier` bits.
    unsigned GetModifiers() const { return m_modifiers; }
    void SetModifiers(unsigned modifiers) { m_modifiers = modifiers; }

    unsigned GetKind() const { return m_kind; }
    void SetKind(unsigned kind) { m_kind = kind; }

    /// How often the held key has repeated; 0 for its first press.
    int GetRepeatCount() const { return m_repeatCount; }
    void SetRepeatCount(int count) { m_repeatCount = count; }

private:
    std::array<char, kTextCapacity> m_text{};
    unsigned m_keyCode;
    unsigned m_modifiers;
    unsigned m_kind;
    int m_repeatCount = 0;
};

using QORKeyboardEvent = QORKeybdEvent;
