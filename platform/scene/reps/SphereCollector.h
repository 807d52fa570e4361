#pragma once

#include <algorithm>
#include <vector>

#include "qor/maths/QOR3DBoundingBox.h"
#include "qor/maths/QOR3DBoundingSphere.h"

namespace qor {

/// Finds a sphere around many. Empty and infinite ones are left out.
class SphereCollector {
public:
    void Add(const QOR3DBoundingSphere& sphere) {
        if (!sphere.IsProper())
            return;
        if (m_first.IsEmpty())
            m_first = sphere;
        else
            m_others.push_back(sphere);
    }

    QOR3DBoundingSphere GetSphere() const {
        if (m_others.empty())
            return m_first;

        QOR3DBoundingBox box(m_first);
        QOR3DBoundingSphere grown = m_first;
        for (const QOR3DBoundingSphere& sphere : m_others) {
            box += QOR3DBoundingBox(sphere);
            grown += sphere;
        }
        const auto reach = [center = box.GetCenter()](const QOR3DBoundingSphere& sphere) {
            return center.DistanceTo(sphere.GetCenter()) + sphere.GetRadius();
        };
        float radius = reach(m_first);
        for (const QOR3DBoundingSphere& sphere : m_others)
            radius = std::max(radius, reach(sphere));

        // Growing is exact for two spheres and drifts for many; centring on their box is the other way round.
        return radius < grown.GetRadius() ? QOR3DBoundingSphere(box.GetCenter(), radius, grown.GetRadiusMM()) : grown;
    }

private:
    QOR3DBoundingSphere m_first;
    std::vector<QOR3DBoundingSphere> m_others;
};

}  // namespace qor
