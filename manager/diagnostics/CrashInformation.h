#pragma once

class QORBaseUnknown;
class QORFifoVisuEvents;

namespace qor {

/// Sets `QORVisLogFile` when the environment names a folder for it, and declares the manager's part of crash reports.
void OpenCrashInformation();
void CloseCrashInformation();

/// Leaves word in the crash report that `model` died before its rep. Under the test tool it ends the process.
void ReportDeadModel(const QORBaseUnknown& model, const QORFifoVisuEvents& events);

}  // namespace qor
