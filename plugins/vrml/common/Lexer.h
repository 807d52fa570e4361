#pragma once

#include <string>
#include <string_view>

#include "qor/reps/QORVisStringInput.h"

namespace qor::vrml {

/// The tokens of both versions. Every operation first passes over blanks, commas and comments, and throws `Error`
/// when it does not find what it reads.
class Lexer : private QORVisStringInput {
public:
    explicit Lexer(std::string_view text);

    int GetLine() const { return GetCurrentLineNumber(); }
    bool AtEnd();
    /// The first character of the next token.
    char Peek();
    bool AtNumber();

    bool Take(char punctuation);
    void Expect(char punctuation);
    double ReadNumber();
    std::string ReadWord();
    /// Exporters name nodes more freely than the format allows, so a name goes on to the next blank or bracket.
    std::string ReadName();
    void SkipText();
    /// From `open` to its matching `close`.
    void SkipBlock(char open, char close);

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    std::string ReadUpTo(std::string_view delimiters);
    /// Moves on by one character, which may end a line.
    char Next();
};

}  // namespace qor::vrml
