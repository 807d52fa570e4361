#pragma once

#include <optional>
#include <span>

#include "qor/scene/QORCullingRender.h"
#include "qor/scene/QORSupport.h"
#include "qor/system/QORList.h"

class QOR3DBoundingBox;
class QORRepPath;

/// Lists the solid reps whose box is not behind a depth picture of the same viewpoint.
class QORHardOcclusionCullingRender final : public QORCullingRender {
public:
    /// Empties `visible`, releasing its paths. `depths` is what `QORSupport::ReadZBuffer` gives for `support`.
    QORHardOcclusionCullingRender(const QORSupport& support, list<QORRepPath>& visible, std::span<const float> depths);

    using QORCullingRender::IsToSmall;
    /// The question that every shown 3D rep asks once: 1 for one that is hidden.
    int IsToSmall(const QOR3DBoundingSphere& sphere) override;

private:
    /// Where a box lies in the picture. Pixels count from the top left, and both ends belong to it.
    struct Footprint {
        int left;
        int right;
        int top;
        int bottom;
        double depth;  ///< Of its nearest corner, on the scale of the depth picture.
    };

    /// Whether the rep is hidden.
    bool TestBoundingBox(QORRep& rep, const QOR3DBoundingSphere& sphere);
    QOR3DBoundingBox Measure(QORRep& rep) const;
    /// Nothing for a box that the picture cannot judge.
    std::optional<Footprint> Project(const QOR3DBoundingBox& box) const;
    bool IsCovered(const Footprint& footprint, bool small) const;
    void AddCurrentPath();

    list<QORRepPath>& m_visible;
    std::span<const float> m_depths;
    QORSupport m_measuringSupport;
};
