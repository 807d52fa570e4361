#pragma once

class QORMarshal;
class QORNotification;
class QORViewer;

namespace qor {

/// The capture and the replay of a viewer's input, one record at a time: keys, frames and the events of its devices.
/// Records go by the exact class of the event, and a replay reads the whole of a record before it changes anything.
class InputRecord {
public:
    explicit InputRecord(QORViewer& viewer) : m_viewer(viewer) {}

    /// Answers QORCommand::RecordDone, or RecordNotSaved for a class that is not recorded.
    int Save(const QORNotification& event, QORMarshal& stream) const;
    /// Answers QORCommand::RecordDone, or RecordNotRestored for a record that is cut short or damaged.
    int Restore(const QORNotification& record, QORMarshal& stream);

private:
    class Replay;

    QORViewer& m_viewer;
};

}  // namespace qor
