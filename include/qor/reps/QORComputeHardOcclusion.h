#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORList.h"
#include "qor/system/QORRef.h"

class QOR3DViewpoint;
class QORRepPath;

/// Finds the solid reps that other geometry does not hide, by testing their boxes against an off-screen depth picture.
/// Reps that lie off screen or reach behind the eye count as visible; one that covers less than a pixel may not.
class QOR_VIS_API QORComputeHardOcclusion {
public:
    /// Takes the camera as it is now, and the scene as it will be at each `Compute`. `visible` stays the caller's.
    QORComputeHardOcclusion(QOR3DViewpoint* viewpoint, list<QORRepPath>* visible);
    QORComputeHardOcclusion(const QORComputeHardOcclusion&) = delete;
    QORComputeHardOcclusion& operator=(const QORComputeHardOcclusion&) = delete;
    virtual ~QORComputeHardOcclusion();

    /// In pixels; 512 x 512 at first.
    void SetComputeSize(int width, int height);

    /// Releases the paths in the list, and gives it one for each visible instance, from the viewpoint's bag down. The
    /// caller releases the last ones. Does nothing without a viewpoint, a list or a picture of that size.
    void Compute();

private:
    static constexpr int kUsualSide = 512;

    QORRef<QOR3DViewpoint> m_camera;
    list<QORRepPath>* m_visible;
    int m_width = kUsualSide;
    int m_height = kUsualSide;
};
