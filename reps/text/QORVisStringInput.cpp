/*
 * Serves characters from a text in memory, where putting back just moves the position.
 */
#include "qor/reps/QORVisStringInput.h"

#include <cstring>
#include <utility>

void QORVisStringInput::SetInputString(const char* text, int length) {
    m_input = text;
    m_length = !text ? 0 : length > 0 ? length : static_cast<int>(std::strlen(text));
    m_position = 0;
    RestartLineCount();
}

int QORVisStringInput::Get(char& character) {
    const bool hasMore = m_position < m_length;
    character = hasMore ? m_input[m_position++] : kEndOfInput;
    return hasMore;
}

void QORVisStringInput::PutBack(const char* text) {
    // Goes back over the text's length and one character more: from position 10, abc leads to 6,
    // while from position 3 nothing moves.
    if (text && std::cmp_greater(m_position, std::strlen(text)))
        m_position -= static_cast<int>(std::strlen(text)) + 1;
}

void QORVisStringInput::PutBack(char character) {
    if (character != kEndOfInput && m_position > 0)
        --m_position;
}
