/*
 * Reads the viewer's switches from environment variables on first use and keeps them as one shared
 * value, which SetCurrent can replace.
 */
#include "qor/viewers/QORViewerSwitches.h"

#include <cstdlib>

#include "qor/system/QOREnvironment.h"

namespace {

bool IsSet(const char* name) {
    // Presence alone counts: a variable set to 0 still turns its switch on.
    return QORGetEnv(name) != nullptr;
}

float NumberIn(const char* name) {
    const char* value = QORGetEnv(name);
    // Text that does not start with a number gives 0, just like a missing variable.
    return value ? std::strtof(value, nullptr) : 0;
}

QORViewerSwitches& Held() {
    static QORViewerSwitches held = QORViewerSwitches::FromEnvironment();
    return held;
}

}  // namespace

QORViewerSwitches QORViewerSwitches::FromEnvironment() {
    QORViewerSwitches switches;
    switches.oldDrillLook = IsSet("QORDrillMode");
    switches.newDrillLookForced = IsSet("QORForceNewDrillMode");
    switches.oldDrillDX = NumberIn("QORDrillDX");
    switches.oldDrillDY = NumberIn("QORDrillDY");
    switches.replayedPointerShown = IsSet("QORRecordVisualDebug");
    const char* replayHelp = QORGetEnv("QORShortHelpRQTReplay");
    // Here the value matters: 1 turns it on, 0 or a word leaves it off.
    switches.shortHelpInReplay = replayHelp && std::strtol(replayHelp, nullptr, 10) != 0;
    return switches;
}

const QORViewerSwitches& QORViewerSwitches::Current() {
    return Held();
}

void QORViewerSwitches::SetCurrent(const QORViewerSwitches& switches) {
    Held() = switches;
}
