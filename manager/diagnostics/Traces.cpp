/*
 * Opens the trace channels and decides whether change records are made. A record needs three
 * things together: an active event trace, the development stage, and the QORVisChangeManager
 * environment variable. The first two are tested again for each record and each registration,
 * while the variable is read once, so setting it later has no effect.
 */
#include "manager/diagnostics/Traces.h"

#include "qor/manager/QORVisChangeManager.h"
#include "qor/manager/l_QORVisManager.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QOREnvironment.h"

QORChangeManager* QORVisChangeManager::GetChangeManager() {
    static const bool enabled = QORGetEnv("QORVisChangeManager") != nullptr;
    return enabled ? QORChangeManager::Find("QORSimpleChangeManager") : nullptr;
}

namespace qor {
namespace {

constexpr const char* kEvents = "VisuEvents";

bool g_producerRegistered = false;

QORTrace* Open(const char* name, const char* description) {
    return traopen(name, 0, nullptr, "STDERR", 300, description);
}

QORChangeManager* Recorder() {
    return EventTrace()->IsActive() && InDevelopmentStage() ? QORVisChangeManager::GetChangeManager() : nullptr;
}

}  // namespace

bool InDevelopmentStage() {
    return QORVisIAmInDevStage && *QORVisIAmInDevStage;
}

QORTrace* OpenEventTrace() {
    // Keeps no pointer of its own: EventTrace holds the result, and a direct call opens the trace
    // again.
    return Open(kEvents, "Visu Events Traces");
}

QORTrace* HighlightTrace() {
    static QORTrace* const trace = Open("VisuHSO", "Visu Highlight traces");
    return trace;
}

QORTrace* PreselectionTrace() {
    static QORTrace* const trace = Open("VisuPSO", "Visu pre-Highlight traces");
    return trace;
}

QORTrace* UnreferenceTrace() {
    static QORTrace* const trace = Open("VisUnrefModel", "Unrefe du model traces");
    return trace;
}

void TracePath(const QORTrace* trace, int level, const QORBaseUnknown* path) {
    // Tested first, so that an inactive trace costs neither the cast nor the loop.
    if (!trace->IsActive(level))
        return;
    const auto* objects = QORKindCast<QORPathElement>(path);
    if (!objects)
        return traprint(trace, level, "ATTENTION cet element N'EST PAS un PathElement \n");
    traprint(trace, level, "PathElement (0x%x) : ", objects);
    for (int index = 0; index < objects->GetSize(); ++index)
        traprint(trace, level, "/%s (0x%x)", ClassOf{(*objects)[index]}, (*objects)[index]);
    traprint(trace, level, "\n");
}

EventRecord::EventRecord(const char* method)
    : QORChangeRecord(Recorder(), kEvents, l_QORVisManager::GetLetterVisManager()) {
    if (*this)
        SetText("method", method);
}

EventRecord& EventRecord::SetResult(HRESULT result) {
    // Any success code, S_FALSE included, is recorded as "S_OK", and any failure as "E_FAIL".
    SetText("rc", SUCCEEDED(result) ? "S_OK" : "E_FAIL");
    return *this;
}

void EventRecord::RegisterProducer() {
    // The flag takes the answer of Register, so a refusal is tried again at the next call.
    if (QORChangeManager* recorder = Recorder(); recorder && !g_producerRegistered)
        g_producerRegistered = recorder->Register(kEvents, l_QORVisManager::GetLetterVisManager());
}

void EventRecord::UnregisterProducer() {
    if (QORChangeManager* recorder = Recorder())
        recorder->Unregister(kEvents, l_QORVisManager::GetLetterVisManager());
    // Cleared even when there is no recorder, so that the next RegisterProducer asks again.
    g_producerRegistered = false;
}

}  // namespace qor
