// Prints lines "NAME N VALUE", in milliseconds unless the name says otherwise. Uses the exported interface only.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "FrameFloor.h"
#include "Mesh.h"
#include "Scene.h"
#include "Timing.h"
#include "qor/contract/QORI3DGeoVisu.h"
#include "qor/contract/QORIModelEvents.h"
#include "qor/contract/QORModifyMatrix.h"
#include "qor/input/QORPickPathList.h"
#include "qor/manager/QORHSO.h"
#include "qor/manager/QORVisManager.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORPixelImage.h"
#include "qor/viewers/QOR3DViewer.h"

namespace {

constexpr int kCycles = 5;
constexpr int kFrames = 11;
constexpr int kSamples = 1000;
constexpr unsigned char kOpaque = 255;
constexpr unsigned char kHalfSeeThrough = 128;

void Require(bool condition, const char* failure) {
    if (!condition)
        throw std::runtime_error(failure);
}

/// What the process holds in memory now; the peak would keep what an earlier phase gave back.
double ResidentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

class Benchmark {
public:
    explicit Benchmark(int leafCount) : m_count(leafCount) {
        m_camera.SetProjectionType(QOR3DViewpoint::Parallel);
        m_camera.Set(kViewCentre + QORMathVectorf(0, 0, 100), {0, 0, -1}, {0, 1, 0});
        m_camera.SetZoom(2 / kViewHeight);
    }

    void Run() {
        // The empty viewer has drawn one object, so that the drawing context and its programs count as its own.
        Attach(1);
        Frame();
        Detach();
        Frame();
        const double emptyViewer = ResidentBytes();
        double bytesPerObject = 0;
        std::vector<double> attach, firstFrame, detach;
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            if (cycle > 0)
                detach.push_back(Milliseconds([&] { Detach(); }));
            attach.push_back(Milliseconds([&] { Attach(m_count); }));
            firstFrame.push_back(Milliseconds([&] { Frame(); }));
            if (cycle == 0)
                bytesPerObject = (ResidentBytes() - emptyViewer) / m_count;
        }
        RequireBoxesInPicture();
        Report("attach", Median(attach));
        Report("first_frame", Median(firstFrame));
        Report("frame", MedianOf(kFrames, [&](int run) { MoveCameraAndDraw(run); }));
        Pick(0);
        Report("move_one", Mean([&](int sample) { Move(sample); }));
        Report("pick", Mean([&](int sample) { Pick(sample); }));
        Report("highlight", Highlight());
        detach.push_back(Milliseconds([&] { Detach(); }));
        Report("detach", Median(detach));

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Report("rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
        Report("bytes_per_object", bytesPerObject);
        Report("frame_floor", MeasureFrameFloor(m_count, kFrames));
        Report("frame_see_through", SeeThroughFrame());

        const MeshTimes mesh = MeasureMesh(10L * m_count);
        Report("mesh_build", mesh.build);
        Report("mesh_pick", mesh.pick);
    }

private:
    void Report(const char* name, double value) const {
        std::printf("%s %d %.4f\n", name, m_count, value);
        std::fflush(stdout);
    }

    template <class Work>
    static double Mean(Work work) {
        return Milliseconds([&] {
                   for (int sample = 0; sample < kSamples; ++sample)
                       work(sample);
               }) /
               kSamples;
    }

    /// Scatters the samples over the scene, so that no cache is warmer than it would be for a user.
    static int Scattered(int sample, int count) { return static_cast<int>(sample * 7919L % count); }

    void Attach(int leafCount, unsigned char alpha = kOpaque) {
        m_model = std::make_unique<Model>(leafCount, alpha);
        IID visu = IID_QORI3DGeoVisu;
        const auto root = QORMake<QORPathElement>(&m_model->Root());
        Require(SUCCEEDED(m_manager.AttachTo(root.Get(), &m_camera, {&visu})), "the model was not attached");
    }

    void Detach() {
        m_manager.DetachFrom(&m_camera, 0);
        m_model.reset();
    }

    void Frame() {
        m_viewer.Draw();
        Require(m_viewer.GetSupport().GetFrame(), "nothing can be drawn");
    }

    void MoveCameraAndDraw(int run) {
        m_camera.SetOrigin(m_camera.GetOrigin() + QORMathVectorf(run % 2 ? -0.01f : 0.01f, 0, 0));
        Frame();
    }

    QORMathPoint2Df PixelOf(int leaf) const {
        return m_viewer.GetVizViewer()->ComputePixelFromModel(m_camera, PositionOf(leaf));
    }

    void RequireBoxesInPicture() {
        const QORPixelImage& picture = *m_viewer.GetSupport().GetFrame();
        const QORMathPoint2Df box = PixelOf(0);
        Require(picture.GetPixel(int(box.x), int(box.y)) != picture.GetPixel(0, int(box.y)), "the picture is empty");
    }

    /// Asking for the bounds makes the move pay for their refit, which would otherwise fall to the next pick.
    void Move(int sample) {
        const int index = Scattered(sample, m_count);
        Item& leaf = m_model->Leaf(index);
        QORModifyMatrix moved(&leaf,
                              QOR4x4Matrix::Translation(PositionOf(index).AsVector() + QORMathVectorf(0, 0, 0.25f)));
        Query<QORIModelEvents>(leaf)->Dispatch(moved);
        static_cast<const QORViewpoint&>(m_camera).GetBag()->GetExtent();
    }

    void Pick(int sample) {
        // Only the last layer's worth of leaves is in front.
        const int index = m_count - 1 - Scattered(sample, std::min(m_count, kLayerSize));
        const QORMathPoint2Df pixel = PixelOf(index);
        QORPickPathList picks;
        picks.SetMaximumPickLimit(1);
        m_viewer.Pick(QORPickAll, pixel.x, pixel.y, 0.5f, 0.5f, picks);
        QORPathElement path;
        Require(!picks.IsEmpty() && SUCCEEDED(m_manager.DecodeGraphic(*picks[0], path)) &&
                    path.GetLeaf() == &m_model->Leaf(index),
                "a pick gave the wrong leaf");
    }

    /// The same scene with every box half see-through.
    double SeeThroughFrame() {
        Attach(m_count, kHalfSeeThrough);
        Frame();
        RequireBoxesInPicture();
        const double milliseconds = MedianOf(kFrames, [&](int run) { MoveCameraAndDraw(run); });
        Detach();
        return milliseconds;
    }

    double Highlight() {
        std::vector<QORRef<QORPathElement>> paths;
        for (int leaf = 0; leaf < m_count; leaf += 10)
            paths.push_back(m_model->PathOf(leaf));
        QORHSO highlighted;
        m_manager.AttachHSOTo(&highlighted, &m_camera);
        return MedianOf(kCycles, [&](int) {
            for (const auto& path : paths)
                highlighted.AddElements(path.Get());
            highlighted.EndAddElements();
            Require(highlighted.GetSize() == std::ssize(paths), "the highlight set lost paths");
            highlighted.Empty();
        });
    }

    const int m_count;
    QORVisManager& m_manager = *QORVisManager::GetVisManager();
    QOR3DViewer m_viewer{nullptr, "Benchmark", QORDlgFramePlain, kWidth, kHeight};
    QOR3DViewpoint& m_camera = m_viewer.GetMain3DViewpoint();
    std::unique_ptr<Model> m_model;
};

}  // namespace

int main(int argc, char** argv) {
    constexpr long kMostLeaves = 10'000'000;
    char* end = nullptr;
    const long count = argc == 2 ? std::strtol(argv[1], &end, 10) : 0;
    if (count < 1 || count > kMostLeaves || *end != '\0') {
        std::fputs("Usage: qor-bench N\nTimes a scene of N objects.\n", stderr);
        return 2;
    }
    try {
        Benchmark(static_cast<int>(count)).Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "qor-bench: %s\n", failure.what());
        return 1;
    }
}
