// A record file is a signature and then blocks, each a 32-bit length and a marshalled stream. The first block holds
// the record levels. Every other is one event: its command's address, its class name, and what the command saved.

#include "qor/commands/QORRecord.h"

#include "platform/commands/RecordableCommands.h"
#include "qor/commands/QORClock.h"
#include "qor/commands/QORCommand.h"
#include "qor/system/QORMarshal.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kSignature = "QOR record 1\n";
constexpr std::uint32_t kLongestBlock = 1 << 20;

// The one record that is open, or null. Open sets it, and Stop clears it on the end, on a failure
// and on destruction.
QORRecord* mainRecord = nullptr;

/// Stands for a saved event, of which only the class name is known.
class RecordedEvent : public QORNotification {
public:
    explicit RecordedEvent(std::string className) : m_className(std::move(className)) {}
    const char* IsA() const override { return m_className.c_str(); }

private:
    std::string m_className;
};

void WriteText(QORMarshal& stream, std::string_view text) {
    stream.Write(text.data(), static_cast<int>(text.size()));
}

/// Flushes, so that the record of a run that crashes is whole.
bool WriteBlock(std::ostream& file, const QORMarshal& block) {
    // ReadBlock refuses longer blocks, so none is written. A block of exactly 1048576 bytes still
    // passes.
    if (block.Bytes().size() > kLongestBlock)
        return false;
    // The length is written in the machine's own byte order, and ReadBlock takes it back the same
    // way.
    const auto length = static_cast<std::uint32_t>(block.Bytes().size());
    file.write(reinterpret_cast<const char*>(&length), sizeof length);
    return (file << block.Bytes()).flush().good();
}

std::optional<std::string> ReadBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    // A file that ends too early fails the read, so a truncated block gives nothing rather than a
    // part.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(count)))
        return std::nullopt;
    return bytes;
}

std::optional<QORMarshal> ReadBlock(std::istream& file) {
    std::uint32_t length = 0;
    // The limit is tested before the bytes are allocated, so a damaged length cannot ask for
    // gigabytes.
    if (!file.read(reinterpret_cast<char*>(&length), sizeof length) || length > kLongestBlock)
        return std::nullopt;
    auto bytes = ReadBytes(file, length);
    return bytes ? std::optional(QORMarshal(std::move(*bytes))) : std::nullopt;
}

}  // namespace

QORRecord::~QORRecord() {
    Stop();
}

QORRecord* QORRecord::GetMain() {
    return mainRecord;
}

bool QORRecord::Open(const std::filesystem::path& file, Mode mode) {
    // Only one record is open at a time. If it is this one, stopping it also closes m_file, which
    // could not be opened again otherwise.
    if (mainRecord)
        mainRecord->Stop();
    m_fileName = file.string();
    m_error.clear();
    // Binary, because text mode would alter newline bytes inside the blocks on some platforms.
    // Capturing empties a file that exists.
    m_file.open(file, std::ios::binary | (mode == Capture ? std::ios::out : std::ios::in));
    if (!m_file)
        return Fail("cannot be opened");
    m_mode = mode;
    mainRecord = this;
    return true;
}

bool QORRecord::StartCapture(const std::filesystem::path& file) {
    if (!Open(file, Capture))
        return false;
    // Only the levels set before this call reach the file.
    QORMarshal levels;
    for (const auto& [name, level] : m_levels) {
        WriteText(levels, name);
        levels << level;
    }
    m_file << kSignature;
    return WriteBlock(m_file, levels) || Fail("cannot be written");
}

bool QORRecord::StartReplay(const std::filesystem::path& file) {
    // When Open fails, the header is not read and the message of Open stays.
    return Open(file, Replay) && (ReadHeader() || Fail("is not a record of user input"));
}

bool QORRecord::ReadHeader() {
    // A file shorter than the signature gives an empty optional, which equals no text.
    if (ReadBytes(m_file, kSignature.size()) != kSignature)
        return false;
    auto levels = ReadBlock(m_file);
    if (!levels)
        return false;
    m_levels.clear();
    while (levels->IsGood() && !levels->IsAtEnd()) {
        const std::string name = levels->ReadText();
        *levels >> m_levels[name];
    }
    // The loop also ends on a bad stream, as when a name has no level after it.
    return levels->IsGood();
}

void QORRecord::Stop() {
    m_file.close();
    // Closing leaves the end-of-file and failure bits set, and sets the latter itself if no file
    // was open.
    m_file.clear();
    m_mode = Idle;
    // Another record may have become the main one since, and it must stay so when this one is
    // destroyed.
    if (mainRecord == this)
        mainRecord = nullptr;
}

bool QORRecord::Fail(const std::string& reason) {
    m_error = "The file \"" + m_fileName + "\" " + reason + '.';
    Stop();
    return false;
}

int QORRecord::SaveState(QORCommand* command, QORNotification* event) {
    if (m_mode != Capture || !command || !event)
        return QORCommand::RecordNotSaved;
    // A doomed command, or one that is not recordable, has no address by which a replay could find
    // it.
    const auto address = qor::AddressOf(*command);
    if (!address)
        return QORCommand::RecordNotSaved;

    QORMarshal saved;
    // The command writes to a stream of its own, so a refusal leaves nothing in the file. If it
    // succeeds without saving anything, its result is passed on and no block is written.
    const int result = command->SaveState(event, saved);
    if (result != QORCommand::RecordDone || saved.Bytes().empty())
        return result;

    // ReplayNext reads these four fields in the same order. The saved bytes go in as one text, so
    // that the command later gets a stream that ends where its own data ends.
    QORMarshal block;
    WriteText(block, address->path);
    block << address->rank;
    WriteText(block, event->IsA());
    WriteText(block, saved.Bytes());
    if (WriteBlock(m_file, block))
        return QORCommand::RecordDone;
    // This also stops the capture, so later events are answered with RecordNotSaved.
    Fail("cannot be written");
    return QORCommand::RecordNotSaved;
}

bool QORRecord::ReplayNext() {
    if (m_mode != Replay)
        return false;
    // An end between two blocks is the regular end of a record and leaves no error; an end inside
    // a block is damage.
    if (m_file.peek() == std::fstream::traits_type::eof()) {
        Stop();
        return false;
    }

    auto block = ReadBlock(m_file);
    if (!block)
        return Fail("is damaged");
    qor::CommandAddress address{block->ReadText()};
    *block >> address.rank;
    RecordedEvent event(block->ReadText());
    QORMarshal saved(block->ReadText());
    if (!block->IsGood())
        return Fail("is damaged");

    QORCommand* command = qor::FindCommand(address);
    if (!command)
        return Fail("has an event for \"" + address.path + "\", which is not there");
    // A command that reports success but leaves its stream in a bad state counts as a failure too.
    if (command->RestoreState(&event, saved) != QORCommand::RecordDone || !saved.IsGood())
        return Fail(std::string("has a ") + event.IsA() + " that cannot be replayed");
    // What the event set off runs out first, so the next event is looked up in the state that this
    // one leaves.
    QORClock::RunUntilIdle();
    return true;
}

bool QORRecord::ReplayAll() {
    if (m_mode != Replay)
        return false;
    while (ReplayNext()) {
    }
    // ReplayNext returns false at the end as well as on a failure, and only a failure leaves a
    // message.
    return m_error.empty();
}

void QORRecord::SetSoftwareRecordLevel(const char* name, int level) {
    if (name)
        m_levels[name] = level;
}

bool QORRecord::GetSoftwareRecordLevel(const char* name, int* level) const {
    if (!name || !level)
        return false;
    // A name without a level still succeeds, with the full level.
    const auto found = m_levels.find(name);
    *level = found == m_levels.end() ? kFullRecordLevel : found->second;
    return true;
}
