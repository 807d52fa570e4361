// The text streams, and the files that people edit: settings, message catalogs and the VR configuration.

#include <charconv>
#include <cstdio>
#include <iomanip>
#include <span>
#include <sstream>

#include "platform/system/text/CatalogFile.h"
#include "platform/system/text/Words.h"
#include "qor/maths/QORMathTransformation.h"
#include "qor/reps/QORVisFileInput.h"
#include "qor/reps/QORVisStringInput.h"
#include "qor/system/QORSettingRepository.h"
#include "qor/vr/QORIVrcInfo.h"
#include "tests/fuzz/Target.h"

namespace qor::fuzz {
namespace {

/// The first line says which operations to call, one for each byte; the rest is the text that they read.
class Streams : public Target {
    std::vector<std::string> Seeds() override {
        return {"ccbadefgihj\nword \"a \\\" 0x1F -017 +1.5e-3 solid Facet\n# more\nup to end", "fffd\n1e999 .5 -2. 99"};
    }

    // Plays the same script over the same text through a file stream and a memory stream. Their
    // results are not compared but added up: one success from either is enough for true.
    bool Read(std::string_view bytes) override {
        // Without a line break the whole input is script and the text is empty. Otherwise the text
        // starts with the break itself: "fffd\n1e999" leaves six bytes.
        const std::string_view script = bytes.substr(0, bytes.find('\n'));
        // Has no zero byte added at its end, so the streams have to go by its size. It is declared
        // before them because the file reads this buffer in place.
        std::vector<char> text(bytes.begin() + script.size(), bytes.end());
        if (text.empty())
            return false;

        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fmemopen(text.data(), text.size(), "r"),
                                                                   std::fclose);
        QORVisFileInput fromFile;
        fromFile.SetFileDescriptor(file.get());
        QORVisStringInput fromMemory(text.data(), static_cast<int>(text.size()));
        int successes = 0;
        for (const unsigned char operation : script)
            successes += Call(operation, fromFile) + Call(operation, fromMemory);
        return successes > 0;
    }

    static int Call(unsigned char operation, QORVisCommonInput& input) {
        const char* keywords[] = {"end", "endloop", "e"};
        const char* text = nullptr;
        char character = 0;
        int integer = 0;
        unsigned natural = 0;
        double real = 0;
        // Folds each byte into a to p, so none is wasted: q gives (113 - 97) % 16 = 0, which is a.
        // The unsigned 16 keeps the rest from going negative: A gives -32 and so 0 again. The
        // letters n, o and p take the default.
        switch ('a' + (operation - 'a') % 16u) {
            case 'a': return input.Read(natural);
            case 'b': return input.Read(character);
            // Building the string walks the text to its zero byte, so that a bad pointer shows up
            // here. An empty text is no success.
            case 'c': return input.Read(text) && !std::string(text).empty();
            case 'd': return input.Read(integer);
            case 'e': return input.ReadToken('{');
            case 'f': return input.Read(real);
            case 'g': return input.ReadToken("solid");
            case 'h': return input.SkipLine();
            case 'i': return input.ReadTokenUpCase("FACET");
            case 'j': return input.Read(std::size(keywords), keywords, text, integer) && !std::string(text).empty();
            case 'k': input.PutBack("\"1e"); return 0;
            case 'l': input.PutBack('0'); return 0;
            case 'm': return input.Get(character);
            default: return input.SkipWhiteSpace();
        }
    }
};

/// The bytes serve as the user's file and as the administrator's.
class Settings : public Target {
    std::vector<std::string> Seeds() override {
        return {
            "\xEF\xBB\xBF# Options\r\n\"A\" = integer 0 -1 4294967295\nB = real 0.5 1e39\n"
            "C = text \"caf\xC3\xA9\" \"\\\"\\\\\\n\\t\"\nlock C\n"};
    }

    // Loads the input, describes three keys, stores that description as the settings file and
    // expects it back after a reload. True means that A, B or C had something to describe.
    bool Read(std::string_view bytes) override {
        Store("Fuzz.settings", bytes);
        QORSettingRepository::ReloadAll();
        QORSettingRepository& repository = *QORSettingRepository::GetRepository("Fuzz");
        std::string described;
        for (const char* key : {"A", "B", "C"}) {
            ReadAs<int, unsigned, float, double, QORUnicodeString>(repository, key);
            described += repository.Describe(key);
        }
        std::filesystem::remove(folder / "Fuzz.settings.damaged");

        Store("Fuzz.settings", described);
        // The reference taken before is used again after this call, so reloading has to keep the
        // repository object in place.
        QORSettingRepository::ReloadAll();
        Require(repository.Describe("A") + repository.Describe("B") + repository.Describe("C") == described,
                "what is written reads back the same");
        return !described.empty();
    }

    template <class... Types>
    static void ReadAs(const QORSettingRepository& repository, const char* key) {
        // Less than the three values of A in the seed, so a setting can hold more than there is
        // room for. The buffers are on the heap, where a sanitizer sees a write past the second
        // element.
        constexpr int kCapacity = 2;
        (repository.ReadSetting(key, std::vector<Types>(kCapacity).data(), kCapacity), ...);
    }

    const test::ScopedEnv m_user{"QOR_SETTINGS_DIR", folder.Path().c_str()};
    const test::ScopedEnv m_admin{"QOR_ADMIN_SETTINGS_DIR", folder.Path().c_str()};
};

/// A catalog is read once and kept for good, so the reader is taken without the cache, which would grow with the runs.
/// What is read, written again and read again is the same.
class Catalog : public Target {
    std::vector<std::string> Seeds() override {
        return {
            "# Texts\nA = \"{1} of {2}\\n\"\n    \"{9} \xE2\x82\xAC\" \"{\"\nB.Title = \"\"\n\"C D\" = \"\\t\\\\\"\n"};
    }

    // Keys and texts are both quoted on the way out, so a key with a space, like C D in the seed,
    // can be read back. An input without messages makes an empty file, which must again read as
    // none.
    bool Read(std::string_view bytes) override {
        const Messages messages = ReadFile(Store("read.msg", bytes));
        std::string written;
        for (const auto& [key, text] : messages)
            written += Quote(key) + " = " + Quote(text) + '\n';
        Require(ReadFile(Store("written.msg", written)) == messages, "what is written reads back the same");
        return !messages.empty();
    }

    using Messages = std::vector<std::pair<std::string, std::string>>;

    static Messages ReadFile(const std::string& path) {
        Messages messages;
        // The catalog is a temporary and hands out views, so each pair is copied into strings. The
        // vectors are compared in order, so both readings must list the entries alike.
        ReadCatalog(path).ForEach(
            [&](std::string_view key, std::string_view text) { messages.emplace_back(key, text); });
        return messages;
    }
};

/// What loads, is written as a file again and loads again is the same.
class VRConfiguration : public Target {
    std::vector<std::string> Seeds() override {
        return {
            "screen 0 1 2  3 4 5  6 7 8.5e1  # A wall\r\ndaemon \"A \\\"B\"\nhand Wand POSITION\nhead Wand POSITION 2\n"
            "head-frame 0 1 0  -1 0 0  0 0 1  10 20 30\n",
            "camera -1 1 1 -1\nbuttons Wand BUTTON\nhand-frame 1 0 0 0 1 0 0 0 1 0 0 0\nfixed-stereo"};
    }

    bool Read(std::string_view bytes) override {
        const auto info = QORIVrcInfo::Instantiate();
        const bool loaded = info->Load(Store("room", bytes).c_str()) == S_OK;
        Require(loaded == (info->IsActive() != 0), "a bad file leaves no configuration");
        if (!loaded)
            return false;
        // Holds for each file that loads, even one without a head-frame line, like the second
        // seed.
        QORMathTransformation head;
        Require(info->GetHeadTransformation(head) == S_OK && head.TryInverse(), "a frame has an inverse");

        const std::string described = Describe(*info);
        // Loads into the same object, so the new file must replace the old state: daemons that
        // were added to the former ones would be described twice.
        Require(info->Load(Store("again", described).c_str()) == S_OK,
                "what is loaded can be written and loaded again");
        Require(Describe(*info) == described, "what is loaded again is the same");
        return true;
    }

    /// The loaded configuration as its file would say it. Numbers are written as short as reads them back the same.
    static std::string Describe(QORIVrcInfo& info) {
        // The sections have a fixed order, whatever the order in the input, so that two
        // descriptions can be compared as text.
        std::ostringstream file;
        const auto numbers = [&](const char* keyword, std::span<const double> values) {
            file << keyword;
            for (const double value : values) {
                // The shortest form of a double takes at most 24 characters, so the result needs
                // no error check. 8.5e1 in the seed becomes 85.
                char text[32];
                file << ' ' << std::string_view(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
            }
            file << '\n';
        };
        QORListValQORUnicodeString daemons;
        if (info.GetDaemons(daemons) == S_OK) {
            for (const QORUnicodeString& daemon : daemons)
                file << "daemon " << std::quoted(daemon.CStr()) << '\n';
        }
        const std::pair<const char*, HRESULT (QORIVrcInfo::*)(QORVREventEntry&)> events[] = {
            {"hand", &QORIVrcInfo::GetHandEvent},
            {"head", &QORIVrcInfo::GetHeadEvent},
            {"buttons", &QORIVrcInfo::GetButtonEvent}};
        for (const auto& [keyword, get] : events) {
            // The index is written even where the input leaves it out, as the hand line of the
            // seed does.
            if (QORVREventEntry entry; (info.*get)(entry) == S_OK)
                file << keyword << ' ' << std::quoted(entry.driver) << ' ' << std::quoted(entry.event) << ' '
                     << entry.index << '\n';
        }
        if (double corners[9]; info.GetScreenCorners(corners) == S_OK)
            numbers("screen", corners);
        if (double edges[4]; info.GetCameraWindow(edges) == S_OK)
            numbers("camera", edges);
        const std::pair<const char*, HRESULT (QORIVrcInfo::*)(QORMathTransformation&)> frames[] = {
            {"head-frame", &QORIVrcInfo::GetHeadTransformation}, {"hand-frame", &QORIVrcInfo::GetHandTransformation}};
        for (const auto& [keyword, get] : frames) {
            if (QORMathTransformation frame; (info.*get)(frame) == S_OK) {
                std::vector<double> terms;
                for (const QORMathVector& axis : {frame.GetU(), frame.GetV(), frame.GetW(), frame.GetVector()})
                    terms.insert(terms.end(), {axis.x, axis.y, axis.z});
                numbers(keyword, terms);
            }
        }
        // The keyword stands for a missing feature, so any answer but S_OK writes it.
        if (info.CheckFeature(QORIVrcInfo::kAdjustableStereo) != S_OK)
            file << "fixed-stereo\n";
        return file.str();
    }

    const QORVrcInfoPresence m_presence;
};

// Enters the class in Targets() during static initialization. The Seeds test looks up each folder
// of findings by this name, so the two must be renamed together; a name used twice would replace
// the earlier entry.
const Registration<Streams> streams("streams");
const Registration<Settings> settings("settings");
const Registration<Catalog> catalog("catalog");
const Registration<VRConfiguration> configuration("vr-configuration");

}  // namespace
}  // namespace qor::fuzz
