/*
 * Stores text as UTF-8 in a fixed, zero-filled buffer, cutting it only between characters.
 */
#include "qor/input/QORKeybdEvent.h"

#include <algorithm>

namespace {

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void QORKeybdEvent::SetText(std::string_view text) {
    size_t length = std::min(text.size(), m_text.size() - 1);
    // A character whose last bytes would not fit is dropped whole.
    while (length > 0 && length < text.size() && ContinuesCharacter(text[length]))
        --length;
    m_text.fill(0);
    text.copy(m_text.data(), length);
}
