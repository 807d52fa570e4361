/*
 * Draws the viewpoints of a support into an image or into a caller's array of depths. Each factory
 * function builds a new support, gives it the display state of the one passed in and attaches the
 * viewpoints; the target is filled only when Draw is called on the result.
 */
#include <algorithm>
#include <vector>

#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/scene/QORSupport.h"

namespace {

class PictureSupport final : public QORSupport {
public:
    explicit PictureSupport(QORPixelImage& image) : QORSupport(image.GetWidth(), image.GetHeight()), m_image(&image) {}

    void Draw() override {
        QORSupport::Draw();
        const auto frame = HasFrame() ? QORAdopt(GrabPixelImage()) : nullptr;
        if (!frame)
            return;
        // The frame comes as RGBA and is brought to the target's format first, so that the byte
        // count below holds for both images.
        frame->ChangeFormat(m_image->GetFormat());
        m_image->Create(frame->GetWidth(), frame->GetHeight(), frame->GetFormat());
        const std::size_t size = std::size_t(frame->GetWidth()) * frame->GetHeight() * frame->GetBytesPerPixel();
        std::copy_n(frame->GetPixels(), size, m_image->GetPixelsToModify());
    }

private:
    QORRef<QORPixelImage> m_image;
};

class DepthSupport final : public QORSupport {
public:
    // Keeps a view of `depths`, not a copy: the array needs width times height floats, 1200 for 40
    // by 30, and must outlive the last Draw.
    DepthSupport(int width, int height, float* depths)
        : QORSupport(width, height), m_depths(depths, std::size_t(width) * height) {}

    /// Where nothing can be drawn, nothing hides anything.
    void Draw() override {
        std::vector<float> depths = ReadZBuffer();
        // Without a canvas the vector is empty and becomes 1 throughout; the resize also keeps the
        // copy within the caller's array.
        depths.resize(m_depths.size(), 1.f);
        std::ranges::copy(depths, m_depths.begin());
    }

private:
    std::span<float> m_depths;
};

}  // namespace

QORSupport* createSupport(QORSupport& support, QORPixelImage& image, void* /*nativeParent*/) {
    if (image.GetWidth() == 0)
        return nullptr;
    auto* picture = new PictureSupport(image);
    picture->CopyDisplayState(support);
    for (QORViewpoint* viewpoint : support.GetViewpoints())
        picture->AddViewpoint(viewpoint);
    return picture;
}

QORSupport* createHardOcclusionSupport(QORSupport& support, float* depths, QOR3DViewpoint* viewpoint) {
    if (!depths || !viewpoint)
        return nullptr;
    auto* occlusion = new DepthSupport(support.GetWidth(), support.GetHeight(), depths);
    occlusion->CopyDisplayState(support);
    occlusion->AddViewpoint(viewpoint);
    viewpoint->SetMain3DViewpoint(1);
    return occlusion;
}
