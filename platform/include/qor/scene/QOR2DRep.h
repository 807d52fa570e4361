#pragma once

#include "qor/maths/QOR2DBoundingBox.h"
#include "qor/scene/QORRep.h"

class QOR_PLATFORM_API QOR2DRep : public QORRep {
    QOR_DECLARE_CLASS(QOR2DRep)

public:
    QOR2DRep() = default;
    explicit QOR2DRep(const QORModelIdentificator& identificator, QORVisuController* controller = nullptr);

    int IsA3DRep() const override { return 0; }

    /// The box that reframing fits, in the coordinates of the rep's parents. Unless one was set, it lies around the
    /// rep's elements, or around the shown children that have a finite one. A custom rep has none until one is set.
    const QOR2DBoundingBox& GetBoundingElement() const {
        if (IsInvalid())
            RefitBox();
        return m_box;
    }
    /// With an infinite box the rep is never culled, and reframing ignores it.
    void SetBoundingElement(const QOR2DBoundingBox& box);
    void ComputeBoundingElement(int showSpace = 1) override;
    /// The bounding element of what the given space shows (1 the usual space, 0 the other).
    QOR2DBoundingBox GetVisibleBox(int showSpace) const;
    QOR3DBoundingSphere GetVisibleSphere(int showSpace) const override;

    int OkToDraw(QORRender& render, int* inside) override;

protected:
    /// What the rep shows in the given space, were it not hidden itself.
    virtual QOR2DBoundingBox ComputeBox(int showSpace) const;
    QORExtent ComputeExtent() const override;

private:
    void RefitBox() const;

    mutable QOR2DBoundingBox m_box;
    bool m_boxIsSet = false;
};
