#pragma once

#include "qor/reps/QORVisCommonInput.h"

/// Reads a text in memory, which the caller keeps alive. A `length` of 0 or less means up to the terminator.
class QOR_VIS_API QORVisStringInput : public QORVisCommonInput {
public:
    explicit QORVisStringInput(const char* text, int length = 0) { SetInputString(text, length); }

    /// Starts again at line 1.
    void SetInputString(const char* text, int length = 0);
    const char* GetInputString() const { return m_input; }
    int GetInputStringLength() const { return m_length; }

    int Get(char& character) override;
    /// Steps back over `text` and one character more, or not at all if fewer have been read.
    void PutBack(const char* text) override;
    void PutBack(char character) override;
    int IsEof() const override { return m_position >= m_length; }

private:
    const char* m_input = nullptr;
    int m_length = 0;
    int m_position = 0;
};
