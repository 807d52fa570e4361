/*
 * Keeps the keypad's 32 lamps as bits of one shared mask and passes it to the current tablet
 * daemon at every change.
 */
#include "qor/devices/QORLPFKRemoteControl.h"

#include "devices/keypad/QORTabletDaemon.h"

namespace {

unsigned Bit(int lamp) {
    constexpr unsigned kLampCount = 32;
    // Lamp numbers wrap round: 33 gives bit 1, and -1 gives bit 31.
    return 1u << static_cast<unsigned>(lamp) % kLampCount;
}

}  // namespace

std::atomic<unsigned> QORLPFKRemoteControl::_lights = 0;

int QORLPFKRemoteControl::GetLight(int lamp) {
    // Lamp 31 gives a negative number when lit, so test for non-zero.
    return static_cast<int>(_lights & Bit(lamp));
}

unsigned QORLPFKRemoteControl::GetLights() {
    return _lights;
}

void QORLPFKRemoteControl::SetLight(int lamp, int lit) {
    SetLights(lit ? _lights | Bit(lamp) : _lights & ~Bit(lamp));
}

void QORLPFKRemoteControl::SetLights(unsigned mask) {
    _lights = mask;
    Synchronize();
}

void QORLPFKRemoteControl::Synchronize() {
    if (QORTabletDaemon* daemon = QORTabletDaemon::GetCurrentInstance())
        daemon->SetLights(_lights);
}
