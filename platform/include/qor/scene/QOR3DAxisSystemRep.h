#pragma once

#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DFixedPlanGP.h"

/// An axis system: its three axes, and the marks of its three planes or of the first one only.
class QOR_PLATFORM_API QOR3DAxisSystemRep : public QOR3DCustomRep {
    QOR_DECLARE_CLASS(QOR3DAxisSystemRep)

public:
    /// The third axis is `first` x `second`. `size` is the length of the axes.
    QOR3DAxisSystemRep(const QORMathPointf& origin, const QORMathDirectionf& first, const QORMathDirectionf& second,
                       float size = 1, int monoPlane = 0);

    int IsMonoPlane() const { return m_monoPlane; }
    /// The first plane that the rep holds, or null.
    QOR3DFixedPlanGP* GetPlane() const;

private:
    bool m_monoPlane;
};
