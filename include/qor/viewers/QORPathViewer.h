#pragma once

#include "qor/QORExport.h"
#include "qor/scene/QOR2DCustomRep.h"
#include "qor/scene/QOROwnedRep.h"
#include "qor/system/QORRef.h"

class QOR3DRep;
class QORPickPath;
class QORPixelImage;
class QORViewer;

/// A round thumbnail of one picked element, made of two reps that the caller puts into the overlay of a viewer.
class QOR_VIS_API QORPathViewer {
public:
    enum Mode : unsigned {
        InPlace = 0,  ///< What the viewer shows of the picked rep in that area, see-through around the element.
        Framed = 1,   ///< The whole picked rep.
        LowLit = 2,   ///< The same low-lit, with the element in red.
    };

    /// The area is in pixels from the top left of `viewer`. Without a viewer, or an area, there are no reps.
    QORPathViewer(QORViewer* viewer, float left, float top, float width, float height, QORPickPath* path = nullptr,
                  unsigned mode = InPlace);
    ~QORPathViewer();

    /// The picture, which lasts until the next `ChangePath`; without one, a disc that says "Background".
    QOR2DRep* GetPathViewerMainRep() const;
    /// To be drawn over the main rep.
    QOR2DRep* GetRingRep() const { return m_ring.get(); }

    /// Null, or an empty path, shows the background.
    void ChangePath(QORPickPath* path);

private:
    void CreateViewer();
    bool LeavesPicturesToPanel() const;

    QORRef<QORPixelImage> PictureIn3D(const QORPickPath& path, QORRep* highlight) const;
    QORRef<QORPixelImage> PictureIn2D(const QORPickPath& path, QORRep* highlight) const;
    QORRef<QORPixelImage> CreatePixelImageFromRep(QOR3DRep& rep) const;
    QORRef<QORPixelImage> CreatePixelImageFromRep(QOR2DRep& rep) const;

    QORWeak<QORViewer> m_viewer;
    float m_left;
    float m_bottom = 0;  ///< From the bottom of the viewer.
    float m_width;
    float m_height;
    unsigned m_mode;
    QOROwnedRep<QOR2DCustomRep> m_background;
    QOROwnedRep<QOR2DCustomRep> m_picture;
    QOROwnedRep<QOR2DCustomRep> m_ring;
};
