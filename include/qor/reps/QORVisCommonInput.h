#pragma once

#include <string>

#include "qor/QORExport.h"

/// The lexical readers that text formats share, over a stream of characters with put-back.
///
/// Operations answer 1 for success and 0 for failure or the end of the input. The public readers skip blanks first. A
/// number that fails leaves its sign, "0x" or exponent mark consumed. No locale has any effect on numbers.
class QOR_VIS_API QORVisCommonInput {
public:
    /// What `Get` stores when it fails. `PutBack` ignores it.
    static constexpr char kEndOfInput = '\xFF';

    QORVisCommonInput() = default;
    QORVisCommonInput(const QORVisCommonInput&) = delete;
    QORVisCommonInput& operator=(const QORVisCommonInput&) = delete;
    virtual ~QORVisCommonInput();

    virtual int Get(char& character) = 0;
    virtual void PutBack(const char* text) = 0;
    virtual void PutBack(char character) = 0;
    virtual int IsEof() const = 0;

    /// From 1. Newlines taken with `Get` are not counted.
    int GetCurrentLineNumber() const { return m_line; }

    /// 1 when something other than a blank follows; it stays unread.
    int SkipWhiteSpace();
    /// Takes the rest of the line with its newline. 0 when that was the end of the input.
    int SkipLine();

    int Read(char& character);
    /// A word, or what lies between double quotes; a backslash before a quote is dropped, and the quote still ends the
    /// text. `text` lasts until the next text is read.
    int Read(const char*& text);
    /// Passes over everything up to and including the first of the keywords; where several begin at one place, the
    /// earliest in the table wins. `skipped` is what lay before it. At the end of the input, `index` is -1.
    int Read(int count, const char** keywords, const char*& skipped, int& index);

    /// "0x" starts a hexadecimal number and "0" an octal one. Values out of range saturate.
    int Read(int& value);
    int Read(unsigned int& value);
    int Read(double& value);

    /// Takes `literal` if the input goes on with it, whatever follows; else takes nothing.
    int ReadToken(const char* literal);
    int ReadToken(char literal);
    /// The input may be in any case; `literal` is in upper case.
    int ReadTokenUpCase(const char* literal);

protected:
    /// The size of the buffers that the three scanners below fill. They fail on a longer number.
    static constexpr int kNumberBufferSize = 32;

    // These skip no blanks. The first two store no terminator and answer how many digits they took.
    int _readDigits(char* buffer);
    int _readHexDigits(char* buffer);
    int _readUnsignedIntegerString(char* buffer);
    int _readChar(char* taken, char wanted);
    int _readInteger(long& value);
    int _readUnsignedInteger(unsigned long& value);
    int _readReal(double& value);

    void RestartLineCount() { m_line = 1; }
    void CountLine(char character) { m_line += character == '\n'; }

private:
    enum class Radix { Decimal, Hexadecimal };

    bool GetCounted(char& character);
    bool ReadQuoted();
    bool ReadWord();
    bool Match(const char* literal, bool ignoreCase);

    // These append to `m_number`.
    bool TakeEither(char one, char other);
    bool TakeDigits(Radix radix, std::size_t limit = std::string::npos);
    bool TakeUnsigned(std::size_t limit = std::string::npos);
    int CopyDigits(Radix radix, char* buffer);

    int m_line = 1;
    std::string m_text;
    std::string m_token;
    std::string m_number;
};
