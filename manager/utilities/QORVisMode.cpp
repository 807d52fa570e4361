#include "qor/manager/QORVisMode.h"

#include <cstdint>

namespace {

std::uint8_t g_modes = 0xFA;
bool g_uvData = false;

}  // namespace

unsigned QORVisGetSettings() {
    return g_modes;
}

void QORVisSetSettings(unsigned settings) {
    g_modes = static_cast<std::uint8_t>(settings);
}

#define QOR_MODE_BIT(Name, mask)                                      \
    unsigned QORVisGet##Name() {                                      \
        return (g_modes & (mask)) != 0;                               \
    }                                                                 \
    void QORVisSet##Name(unsigned on) {                               \
        QORVisSetSettings(on ? g_modes | (mask) : g_modes & ~(mask)); \
    }

QOR_MODE_BIT(FreePointMode, 0x80)
QOR_MODE_BIT(SurfacePointMode, 0x40)
QOR_MODE_BIT(FreeEdgeMode, 0x20)
QOR_MODE_BIT(EdgeMode, 0x10)
QOR_MODE_BIT(G2EdgeMode, 0x08)
QOR_MODE_BIT(TesselationMode, 0x04)
QOR_MODE_BIT(AxisMode, 0x02)
QOR_MODE_BIT(LODMode, 0x01)

unsigned QORVisGetUVDataMode() {
    return g_uvData;
}

void QORVisSetUVDataMode(unsigned on) {
    g_uvData = on != 0;
}
