/*
 * Prepares what a crash report can say about the manager. `OpenCrashInformation` declares the slot
 * and may set the log file's name, `CloseCrashInformation` frees that name, and `ReportDeadModel`
 * fills the slot when a model dies before its rep.
 */
#include "manager/diagnostics/CrashInformation.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "manager/diagnostics/Traces.h"
#include "qor/manager/QORFifoVisuEvents.h"
#include "qor/manager/QORVisManagerAbendInfo.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/os/QORProcess.h"
#include "qor/scene/QORSceneSettings.h"
#include "qor/system/QOREnvironment.h"

namespace {

constexpr int kSlot = 12;
constexpr int kTextsShown = 10;
constexpr int kDeadModelExitCode = 51;

bool UnderTestTool() {
    return qor::InDevelopmentStage() && QORGetEnv("KMV_RQT_OUT") && QORGetEnv("KMV_RQT_TMP");
}

[[noreturn]] void ExitWithStack() {
    std::cout << "--- Generation de Stack Par la Visu ----\n"
              << "--- Pbm detecte dans le dereferencement des Reps, modele deja detruit\n"
              << "--- cf stack pour identifier le pbm" << std::endl;
    std::cerr << QORStackTrace();
    std::exit(kDeadModelExitCode);
}

}  // namespace

QORVisManagerAbendInfo::QORVisManagerAbendInfo() : QORAbendInfo(kSlot) {
    SetInformationSpecs(kSlot, "VISMANAGER INFORMATION", kTextsShown, 1);
}

void qor::OpenCrashInformation() {
    // The constructor does the work, so the object may go at the end of the function. It stands
    // before the test below because the slot is declared even without a log folder.
    const QORVisManagerAbendInfo declaresTheSlot;
    const char* errorLog = QORGetEnv("QORErrorLog");
    if (!errorLog || !*errorLog)
        return;
    std::string name = errorLog;
    // Keeps the folder with its separator: /tmp/logs/err.txt becomes /tmp/logs/. Without a
    // separator, npos + 1 is 0 and the whole name is erased, which leaves a file name relative to
    // the working directory.
    name.erase(name.find_last_of("/\\") + 1);
    name += "VisuAbendInfo" + QORFormatLocalTime("_%m%d_%H%M.txt");
    // The braces fill the array with zeros. `copy` writes no terminator, so the extra character
    // provides it.
    QORVisLogFile = new char[name.size() + 1]{};
    name.copy(QORVisLogFile, name.size());
}

void qor::CloseCrashInformation() {
    // The name is null afterwards, so a second call deletes nothing.
    delete[] std::exchange(QORVisLogFile, nullptr);
}

void qor::ReportDeadModel(const QORBaseUnknown& model, const QORFifoVisuEvents& events) {
    traprint(UnreferenceTrace(), kTraceLevel,
             "\n*** Unref KO KO - le model %s(%x) est mort avant destruction de sa visu\n", ClassOf{&model}, &model);

    const auto [event, object] = events.DescribeFinished();
    // It serves a crash that may come at any later time, so it is never freed.
    auto* information = new QORVisManagerAbendInfo;
    information->SetInformation(" + Processing of Visu event " + (event.empty() ? "No Event" : event) + " for object " +
                                object + "\n\n" + "*** Unref KO KO - model " + model.IsA() +
                                " is dead before its graphical representation being destroyed \n");
    // Comes last, since the process does not return from it.
    if (QORVisCode51 && UnderTestTool())
        ExitWithStack();
}
