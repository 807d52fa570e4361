#pragma once

#include "qor/maths/QOR3DBoundingSphere.h"
#include "qor/scene/QORRep.h"

class QOR_PLATFORM_API QOR3DRep : public QORRep {
    QOR_DECLARE_CLASS(QOR3DRep)

public:
    QOR3DRep() = default;
    explicit QOR3DRep(const QORModelIdentificator& identificator, QORVisuController* controller = nullptr);

    int IsA3DRep() const override { return 1; }

    /// The sphere that reframing fits, in the coordinates of the rep's parents. Unless one was set, it lies around the
    /// rep's elements, or around the shown children that have a finite one.
    const QOR3DBoundingSphere& GetBoundingElement() const {
        if (IsInvalid())
            RefitSphere();
        return m_sphere;
    }
    /// With an infinite sphere the rep is never culled, and reframing ignores it.
    void SetBoundingElement(const QOR3DBoundingSphere& sphere);
    void ComputeBoundingElement(int showSpace = 1) override;
    QOR3DBoundingSphere GetVisibleSphere(int showSpace) const override;

    int OkToDraw(QORRender& render, int* inside) override;

protected:
    /// What the rep shows in the given space, were it not hidden itself.
    virtual QOR3DBoundingSphere ComputeSphere(int showSpace) const;
    /// A rep without elements is taken to stay within the sphere that was set.
    QORExtent ComputeExtent() const override;

private:
    void RefitSphere() const;
    QOR3DBoundingSphere GetSphereForRender(const QORRender& render) const;

    mutable QOR3DBoundingSphere m_sphere;
    bool m_sphereIsSet = false;
};
