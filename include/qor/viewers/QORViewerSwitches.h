#pragma once

#include "qor/QORExport.h"

/// The switches of the environment that steer the viewers. The process reads them once, at the first call of
/// `Current`; an operation takes them at its start and hands them to the steps that need them. A host or a test may
/// set them instead.
struct QOR_VIS_API QORViewerSwitches {
    /// `QORDrillMode`: the drill keeps its old look, a small figure beside the pointer.
    bool oldDrillLook = false;
    /// `QORForceNewDrillMode`: the new look, even while a command is captured or replayed.
    bool newDrillLookForced = false;
    /// `QORDrillDX`, `QORDrillDY`: pixels added to the old figure's own offset from the pointer.
    float oldDrillDX = 0;
    float oldDrillDY = 0;
    /// `QORRecordVisualDebug`: a marker follows the replayed pointer.
    bool replayedPointerShown = false;
    /// `QORShortHelpRQTReplay`, a number other than 0: short help pops up in a replay too.
    bool shortHelpInReplay = false;

    static QORViewerSwitches FromEnvironment();
    static const QORViewerSwitches& Current();
    /// What the viewers use from now on, in place of what the environment said.
    static void SetCurrent(const QORViewerSwitches& switches);
};
