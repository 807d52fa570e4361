/*
 * Reports the life, connections and notifications of model event extensions in two ways: as lines
 * of a trace and as records or registrations with the change manager. Everything here first asks
 * IsOn, so nothing is printed or recorded while the trace is inactive. A dispatch is printed in
 * pieces, opened by LogDispatch and ended by LogDispatchEnd, with whatever the receivers print in
 * between.
 */
#include "contract/events/ModelEventsLog.h"

#include "qor/manager/QORVisChangeManager.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QORBaseUnknown.h"
#include "qor/system/QORChangeManager.h"
#include "qor/system/QORTrace.h"

namespace qor::events_log {

namespace {

constexpr const char* kName = "ModelEvents";
constexpr int kLevel = 2;

const QORTrace& Trace() {
    // Opened on the first call and kept for the rest of the run.
    static const QORTrace* const trace = traopen(kName, 0, nullptr, "STDERR", 300, "Model Events Traces");
    return *trace;
}

bool IsOn() {
    // The stage is tested first, so outside development stage the trace is not even opened.
    return MayBeOn() && Trace().IsActive();
}

template <class... Arguments>
void Print(const char* format, const Arguments&... arguments) {
    traprint(&Trace(), kLevel, format, arguments...);
}

/// Prints the class name and the address of the object behind each of the two.
void PrintPair(const char* format, const QORBaseUnknown& first, const QORBaseUnknown& second) {
    const auto name = [](const QORBaseUnknown* object) { return object ? object->IsA() : "NULL"; };
    Print(format, name(first.GetImpl()), first.GetImpl(), name(second.GetImpl()), second.GetImpl());
}

QORChangeRecord Record(const QORBaseUnknown& extension) {
    return {QORVisChangeManager::GetChangeManager(), kName, &extension};
}

// Null also stands for a trace that is off, which lets the callers get by with one test.
QORChangeManager* ListeningChangeManager() {
    return IsOn() ? QORVisChangeManager::GetChangeManager() : nullptr;
}

}  // namespace

void Created(const QORBaseUnknown& extension) {
    if (QORChangeManager* manager = ListeningChangeManager())
        manager->Register(kName, &extension);
}

void Destroyed(const QORBaseUnknown& extension) {
    if (QORChangeManager* manager = ListeningChangeManager())
        manager->Unregister(kName, &extension);
}

void Connected(const QORBaseUnknown& father, const QORBaseUnknown& child, const QORBaseUnknown* dispatcher,
               int callback) {
    if (!IsOn())
        return;
    // A callback of 0 means that the pair was connected already. The warning names the child first
    // and the father second, the reverse of the normal line, as its wording requires.
    if (callback) {
        PrintPair("*** ModelEvents *** Connect  , pere=%s (%x), fils=%s (%x)\n", father, child);
        Print("***  CB = %d, fils disp = %x\n", callback, dispatcher);
    } else {
        Print("*** ModelEvents *** Connect - WARNING - WARNING -\n");
        PrintPair("*** %s(%x) deja connecte a %s(%x)\n", child, father);
    }
    Record(father)
        .SetText("method", "ConnectTo")
        .SetInt("isnew", callback != 0)
        .SetObject("parent", &father)
        .SetObject("child", &child)
        .SetObject("dispatcher", dispatcher);
}

void Disconnected(const QORBaseUnknown& father, const QORBaseUnknown& child) {
    if (!IsOn())
        return;
    PrintPair("*** ModelEvents *** Deconnect, pere=%s (%x), fils=%s (%x)\n", father, child);
    Record(father).SetText("method", "DeconnectFrom").SetObject("parent", &father).SetObject("child", &child);
}

void LogDispatch(const QORBaseUnknown& extension, QORNotification& notification) {
    // The inline callers test the stage alone; whether the trace is active is settled here.
    if (!IsOn())
        return;
    // The extension may have no implementation behind it, and then there is no class name to ask
    // for.
    if (const QORBaseUnknown* object = extension.GetImpl())
        Print("%s(%x)->", object->IsA(), object);
    else
        Print("NULL implementation");
    Record(extension)
        .SetText("method", "Dispatch")
        .SetObject("dispatcher", &extension)
        .SetNotification("notification", &notification);
}

// Ends the line that LogDispatch left open. When B receives what A dispatches and passes it on,
// the trace reads A(1)->// B(2)-> and then two line ends, one for each dispatch.
void LogDispatchEnd() {
    if (IsOn())
        Print("\n");
}

void LogReceived(const QORBaseUnknown& extension, QORNotification& notification) {
    if (!IsOn())
        return;
    Print("// ");
    Record(extension)
        .SetText("method", "ReceiveNotification")
        .SetObject("receiver", &extension)
        .SetNotification("notification", &notification);
}

}  // namespace qor::events_log
