#include "qor/viewers/QORViewer.h"
#include "viewers/record/InputRecord.h"

// The viewer's records are written and replayed by an InputRecord; these hand the work on.

int QORViewer::SaveState(QORNotification* event, QORMarshal& stream) {
    return event ? qor::InputRecord(*this).Save(*event, stream) : RecordDone;
}

int QORViewer::RestoreState(QORNotification* record, QORMarshal& stream) {
    return record ? qor::InputRecord(*this).Restore(*record, stream) : RecordDone;
}
