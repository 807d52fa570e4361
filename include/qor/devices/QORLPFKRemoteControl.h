#pragma once

#include <atomic>

#include "qor/QORExport.h"

/// The 32 lamps of the function keypad; their numbers count modulo 32. A change goes to the keypad at once if its
/// daemon is running, else when its port is next opened. User-interface thread only.
class QOR_VIS_API QORLPFKRemoteControl {
public:
    /// The lamp's bit of the mask: not 1, but two to the power of its number, when it is lit.
    static int GetLight(int lamp);
    static unsigned GetLights();
    static void SetLight(int lamp, int lit);
    static void SetLights(unsigned mask);

protected:
    /// Sends the mask to the keypad.
    static void Synchronize();

private:
    static std::atomic<unsigned> _lights;
};
