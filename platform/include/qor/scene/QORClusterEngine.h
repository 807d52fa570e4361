#pragma once

#include "qor/QORExport.h"

class QORSupport;

/// Drives a wall of displays from one support. The platform has no engine of its own: a host that has such a wall
/// derives one, which is the process's engine for as long as it lives.
class QOR_PLATFORM_API QORClusterEngine {
public:
    QORClusterEngine(const QORClusterEngine&) = delete;
    QORClusterEngine& operator=(const QORClusterEngine&) = delete;
    virtual ~QORClusterEngine();

    /// Null when there is none.
    static QORClusterEngine* GetClusterEngine();

    virtual bool IsClusterAvailable() const = 0;
    virtual bool IsClustered(const QORSupport& support) const = 0;

    virtual void SetClusterStereoMode(int mode, float eyeDistance);
    virtual void GetClusterStereoMode(int& mode, float& eyeDistance) const;

protected:
    QORClusterEngine();

private:
    int m_stereoMode = 0;
    float m_eyeDistance = 0.f;
};
