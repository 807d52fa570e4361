#pragma once

#include "qor/QORExport.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

class QORCommand;
class QORNotification;

/// Captures the user's input to a file and replays it. The record that was started last is the main one, until it
/// stops. Commands take part through QORCommand::SaveState() and RestoreState().
class QOR_PLATFORM_API QORRecord {
public:
    enum Mode { Idle = 0, Capture = 1, Replay = 2 };

    /// The level of every piece of software for which none was set: all that is captured is replayed.
    static constexpr int kFullRecordLevel = 10;

    QORRecord() = default;
    ~QORRecord();
    QORRecord(const QORRecord&) = delete;
    QORRecord& operator=(const QORRecord&) = delete;

    /// Null while nothing is captured or replayed.
    static QORRecord* GetMain();

    int RecordMod() const { return m_mode; }

    /// Each first stops the main record. On failure the record is idle and GetError() says why.
    bool StartCapture(const std::filesystem::path& file);
    bool StartReplay(const std::filesystem::path& file);
    void Stop();

    /// While capturing, appends what `command` saves of `event`. Answers a QORCommand::RecordResult. When the file
    /// cannot be written the capture stops with an error.
    int SaveState(QORCommand* command, QORNotification* event);

    /// Replays one event and the idle work that follows it. False, and the replay stops, at the end of the file or
    /// with an error: a damaged file, a command that is not there, an event that it refuses.
    bool ReplayNext();
    /// Whether the replay reached the end of the file without an error.
    bool ReplayAll();

    /// Why the last capture or replay failed; empty when it did not.
    const std::string& GetError() const { return m_error; }

    /// A level tells a piece of software how to read its events. Those set before a capture starts are stored in the
    /// file, and a replay takes them from there.
    void SetSoftwareRecordLevel(const char* name, int level);
    /// False, with nothing written, when an argument is null.
    bool GetSoftwareRecordLevel(const char* name, int* level) const;

private:
    bool Open(const std::filesystem::path& file, Mode mode);
    bool ReadHeader();
    bool Fail(const std::string& reason);

    Mode m_mode = Idle;
    std::fstream m_file;
    std::string m_fileName;
    std::string m_error;
    std::map<std::string, int> m_levels;
};
