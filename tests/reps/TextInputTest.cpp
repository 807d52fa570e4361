/*
 * Checks the text scanner that reads words, tokens, keywords and numbers, with the same
 * expectations for input from a file and from a string. The fixture opens a text in the source
 * chosen by the test parameter, and each test reads from it and often compares what is left over,
 * since a refused token must consume nothing. Numbers are also read under a locale with a decimal
 * comma, which is made on the spot if none is installed. A separate test covers the limit of the
 * number buffer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "qor/reps/QORVisFileInput.h"
#include "qor/reps/QORVisStringInput.h"
#include "tests/support/Environment.h"

namespace {

using qor::test::ScopedEnv;
using qor::test::TempFolder;

enum class Source { File, String };

class TextInput : public testing::TestWithParam<Source> {
protected:
    // Makes the text the current input and returns it at its start. It replaces the text opened
    // before, so a reference from an earlier call should not be read any further.
    QORVisCommonInput& Open(std::string text, Source source = GetParam()) {
        // Kept in the fixture so that the pointer given to the string input stays valid while a
        // test reads.
        m_text = std::move(text);
        if (source == Source::String) {
            m_stringInput.SetInputString(m_text.c_str());
            return m_stringInput;
        }
        m_file.reset(std::tmpfile());
        std::fputs(m_text.c_str(), m_file.get());
        // Writing leaves the file position at the end, so without this the input would be empty.
        std::rewind(m_file.get());
        m_fileInput.SetFileDescriptor(m_file.get());
        return m_fileInput;
    }

    // Consumes everything that is left, which shows exactly where the last read stopped.
    static std::string Rest(QORVisCommonInput& input) {
        std::string rest;
        for (char character; input.Get(character);)
            rest += character;
        return rest;
    }

    // Reads one value from a fresh text; a refused read becomes an empty optional, so tests can
    // compare value and refusal in one step.
    template <class T>
    std::optional<T> Read(std::string text) {
        T value{};
        return Open(std::move(text)).Read(value) ? std::optional(value) : std::nullopt;
    }

private:
    std::string m_text;
    // Declared before the input that reads from it, so the file is closed after that input is
    // gone.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, std::fclose};
    QORVisFileInput m_fileInput;
    QORVisStringInput m_stringInput{""};
};

INSTANTIATE_TEST_SUITE_P(Both, TextInput, testing::Values(Source::File, Source::String));

TEST_P(TextInput, ReadsWordsAndQuotedTexts) {
    const char* const cases[][3] = {
        {"  abc def", "abc", " def"}, {"last", "last", ""}, {R"("a b")", "a b", ""}, {R"("a\b\"cd")", "a\\b", "cd\""}};
    for (const auto& [given, expected, rest] : cases) {
        QORVisCommonInput& input = Open(given);
        const char* text = nullptr;
        ASSERT_TRUE(input.Read(text)) << given;
        EXPECT_STREQ(text, expected);
        EXPECT_EQ(Rest(input), rest);
    }
    EXPECT_FALSE(Read<const char*>("\"never closed"));
    EXPECT_FALSE(Read<const char*>(" \n "));
}

TEST_P(TextInput, ATokenThatDoesNotMatchLeavesTheInputAsItWas) {
    // Longer than a small read-ahead buffer would hold, so the mismatch at the very end has to
    // give back 5002 characters.
    const std::string longText(5000, 'a');
    QORVisCommonInput& input = Open(" Solid ENDX" + longText + "EN");
    EXPECT_FALSE(input.ReadTokenUpCase("SOLVE"));
    EXPECT_FALSE(input.ReadToken("SOLID"));
    EXPECT_TRUE(input.ReadTokenUpCase("SOLID"));
    // A token need not end at a word boundary: END matches the start of ENDX and leaves the X.
    EXPECT_TRUE(input.ReadToken("END"));
    EXPECT_FALSE(input.ReadToken('Y'));
    EXPECT_TRUE(input.ReadToken('X'));
    EXPECT_FALSE(input.ReadToken((longText + "END").c_str()));
    EXPECT_EQ(Rest(input), longText + "EN");
}

TEST_P(TextInput, ScansToAKeywordAndCountsLines) {
    const char* keywords[] = {"END", "KEY", "KEYS"};
    const char* skipped = nullptr;
    int index = 0;
    QORVisCommonInput& input = Open("\n x\ny KEYS\n\"a\nb\" K E\n");
    ASSERT_TRUE(input.Read(3, keywords, skipped, index));
    // KEYS is in the text, but KEY comes earlier in the list and matches first, so the index is 1
    // and the S stays unread.
    EXPECT_EQ(index, 1);
    // Blanks before the skipped text are dropped, those at its end are kept.
    EXPECT_STREQ(skipped, "x\ny ");
    EXPECT_EQ(input.GetCurrentLineNumber(), 3);
    // Skips the rest of the KEYS line, then reads the quoted text, whose inner line break counts
    // as a line too.
    EXPECT_TRUE(input.SkipLine() && input.Read(skipped));
    ASSERT_TRUE(input.Read(3, keywords, skipped, index));
    // No keyword is left: the read still succeeds, with index -1 and the whole rest as skipped
    // text. Five line breaks have been passed by then, so the line is 6.
    EXPECT_EQ(index, -1);
    EXPECT_STREQ(skipped, "K E\n");
    EXPECT_EQ(input.GetCurrentLineNumber(), 6);
    EXPECT_EQ(Open("x").GetCurrentLineNumber(), 1);
}

TEST_P(TextInput, ReadsNumbersOfAnyLength) {
    const std::string nines(2000, '9');
    // The prefixes 0x and 0 choose base 16 and 8, and a number ends at the first character that
    // does not fit. 4294967297 is 2 to the power 32 plus 1: it must stop at the limit and not wrap
    // round to 1.
    const std::pair<std::string, std::optional<int>> integers[] = {
        {"0x10", 16},          {" 010", 8}, {"-5,", -5}, {"+0", 0}, {"x", {}}, {"0x", {}}, {"4294967297", INT_MAX},
        {"-" + nines, INT_MIN}};
    for (const auto& [text, expected] : integers)
        EXPECT_EQ(Read<int>(text), expected) << text;
    EXPECT_EQ(Read<unsigned>("4294967297"), UINT_MAX);
    EXPECT_FALSE(Read<unsigned>("-1"));

    // An exponent without digits is refused, not ignored. A fraction of 2000 nines rounds to 1,
    // 2000 nines in front of the point overflow to infinity, and 1e-999 falls to 0.
    const std::pair<std::string, std::optional<double>> reals[] = {
        {".5", 0.5}, {"+5.", 5},        {"-1.5E3", -1500},        {".", {}},
        {"1e", {}},  {"0." + nines, 1}, {"-" + nines, -HUGE_VAL}, {"1e-999", 0}};
    for (const auto& [text, expected] : reals)
        EXPECT_EQ(Read<double>(text), expected) << text;
}

/// Switches the numbers to a locale with a decimal comma: an installed one, or else one made for this process from the
/// system's locale sources.
bool UseADecimalComma() {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        return true;
    // The statics make the locale at most once for the process, although the test runs for both
    // sources. The order matters: the folder must exist before localedef writes into it, and
    // LOCPATH must be set before setlocale looks there.
    static const TempFolder made;
    static const bool isMade =
        std::system(("localedef -i de_DE -f UTF-8 '" + made / "de_DE.UTF-8" + "' >/dev/null 2>&1").c_str()) == 0;
    static const ScopedEnv path("LOCPATH", made.Path().c_str());
    return isMade && std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
}

TEST_P(TextInput, ReadsRealsTheSameWhateverTheLocaleAndLeavesItAlone) {
    // Puts the old locale back however the test ends, also when it is skipped. It must be declared
    // before the switch, and it copies the name, because a later setlocale call may overwrite the
    // returned string.
    struct RestoredLocale {
        ~RestoredLocale() { std::setlocale(LC_NUMERIC, name.c_str()); }
        std::string name = std::setlocale(LC_NUMERIC, nullptr);
    } restored;
    if (!UseADecimalComma())
        GTEST_SKIP() << "no locale with a decimal comma is installed, and none could be made";
    // Without this check the reads below would pass even if the comma had never taken effect.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const std::string comma = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(Read<double>("1.5"), 1.5);
    EXPECT_EQ(Read<double>("-2.25e1"), -22.5);
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), comma);
}

TEST_P(TextInput, PutsATextBack) {
    QORVisCommonInput& input = Open("12345\xFFz");
    ASSERT_TRUE(input.ReadToken("12345"));
    input.PutBack("ab");
    input.PutBack('c');
    // A file input returns the characters put back, the last ones first, and ends at the byte
    // 0xFF. A string input steps back in its own text instead, so its old characters come again
    // and not a, b and c.
    EXPECT_EQ(Rest(input), GetParam() == Source::File ? "cab" : "2345\xFFz");
}

TEST(TextScanners, StayWithinTheirBuffer) {
    // Opens the number scanner of the base to the test, with a buffer of the size it is meant for.
    struct Scanner : QORVisStringInput {
        using QORVisStringInput::QORVisStringInput;
        char buffer[kNumberBufferSize];
        bool Scan() { return _readUnsignedIntegerString(buffer); }
    };
    EXPECT_TRUE(Scanner(std::string(31, '1').c_str()).Scan());
    EXPECT_FALSE(Scanner(std::string(32, '1').c_str()).Scan());
    // Leading zeros take up room like other digits, so this is refused although its value is 0.
    EXPECT_FALSE(Scanner(std::string(99, '0').c_str()).Scan());
}

}  // namespace
