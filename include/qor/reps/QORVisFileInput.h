#pragma once

#include <cstdio>
#include <string>

#include "qor/reps/QORVisCommonInput.h"

/// Reads a C file, at first standard input, and never closes it. A byte 255 ends the input.
class QOR_VIS_API QORVisFileInput : public QORVisCommonInput {
public:
    /// Starts again at line 1. A null file is empty.
    void SetFileDescriptor(std::FILE* file);
    std::FILE* GetCurFileDescriptor() const { return m_file; }

    int Get(char& character) override;
    /// `text` is read next, in place of any earlier one, and then the file goes on.
    void PutBack(const char* text) override;
    /// Any number of characters may be put back.
    void PutBack(char character) override;
    /// That of the file, even while a text is put back.
    int IsEof() const override;

private:
    std::FILE* m_file = stdin;
    std::string m_putBack;
    std::size_t m_next = 0;
};
