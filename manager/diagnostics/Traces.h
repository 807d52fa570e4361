#pragma once

#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORChangeManager.h"
#include "qor/system/QORTrace.h"

namespace qor {

bool InDevelopmentStage();

QORTrace* OpenEventTrace();
/// Asked at every step of a commit, so once it is open the answer costs no call.
inline QORTrace* EventTrace() {
    static QORTrace* const trace = OpenEventTrace();
    return trace;
}
QORTrace* HighlightTrace();
QORTrace* PreselectionTrace();
QORTrace* UnreferenceTrace();

inline constexpr int kTraceLevel = 2;
inline constexpr int kDetailTraceLevel = 3;

/// An argument for "%s": the class name of an object, which is asked for only if the line is printed.
struct ClassOf {
    const QORBaseUnknown* object;
    const char* ifNull = "NULL";

    operator QORTraceArgument() const { return object ? object->IsA() : ifNull; }
};

template <class... Arguments>
void TraceEvent(const char* format, const Arguments&... arguments) {
    traprint(EventTrace(), kTraceLevel, format, arguments...);
}

/// Prints the objects of `path` on one line, or a warning when it is not a path.
void TracePath(const QORTrace* trace, int level, const QORBaseUnknown* path);

/// The record of one operation of the manager. It does nothing unless events are traced and a change manager is there.
class EventRecord : public QORChangeRecord {
public:
    explicit EventRecord(const char* method);

    EventRecord& SetResult(HRESULT result);

    /// Tells the change manager that the manager makes records, unless it has accepted that already.
    static void RegisterProducer();
    static void UnregisterProducer();
};

}  // namespace qor
