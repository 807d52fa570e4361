/*
 * Reads characters from a C stream, serving those put back before asking the stream for more.
 */
#include "qor/reps/QORVisFileInput.h"

void QORVisFileInput::SetFileDescriptor(std::FILE* file) {
    m_file = file;
    // Characters put back from the former file must not turn up in the new one.
    PutBack("");
    RestartLineCount();
}

int QORVisFileInput::Get(char& character) {
    if (m_next < m_putBack.size()) {
        character = m_putBack[m_next++];
        return 1;
    }
    m_putBack.clear();
    m_next = 0;
    character = IsEof() ? kEndOfInput : static_cast<char>(std::getc(m_file));
    return character != kEndOfInput;
}

void QORVisFileInput::PutBack(const char* text) {
    m_putBack = text ? text : "";
    m_next = 0;
}

void QORVisFileInput::PutBack(char character) {
    if (character == kEndOfInput)
        return;
    if (m_next > 0) {
        // The text is still in the buffer, so one step back restores it; the character passed is
        // taken to be the last one read.
        --m_next;
        return;
    }
    // The file takes it where it can, so that its position stays true for whoever else reads it.
    if (!m_putBack.empty() || !m_file || std::ungetc(static_cast<unsigned char>(character), m_file) == EOF)
        m_putBack.insert(m_putBack.begin(), character);
}

int QORVisFileInput::IsEof() const {
    return !m_file || std::feof(m_file);
}
