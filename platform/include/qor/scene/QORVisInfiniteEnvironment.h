#pragma once

#include "qor/QORExport.h"
#include "qor/scene/QORRgba.h"
#include "qor/system/QORBaseUnknown.h"

/// Surroundings infinitely far away: they fill the background from the sky down to the ground, and light the scene.
class QOR_PLATFORM_API QORVisInfiniteEnvironment : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORVisInfiniteEnvironment)

public:
    explicit QORVisInfiniteEnvironment(QORRgba sky = {170, 200, 240}, QORRgba ground = {110, 100, 90})
        : m_sky(sky), m_ground(ground) {}

    QORRgba GetSkyColor() const { return m_sky; }
    QORRgba GetGroundColor() const { return m_ground; }

private:
    QORRgba m_sky;
    QORRgba m_ground;
};
