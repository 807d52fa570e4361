#include "Mesh.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Scene.h"
#include "Timing.h"
#include "qor/input/QORPickPathList.h"
#include "qor/reps/QORVisMapping.h"
#include "qor/scene/QOR3DViewpoint.h"
#include "qor/scene/QORSurfacicRep.h"
#include "qor/viewers/QOR3DViewer.h"

namespace {

constexpr int kBuilds = 3;
constexpr int kPicks = 1000;

/// Keeps what a builder prints at its end out of the figures.
class Muted {
public:
    Muted() {
        std::fflush(stdout);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
    }
    ~Muted() {
        dup2(m_output, STDOUT_FILENO);
        close(m_output);
    }

private:
    const int m_output = dup(STDOUT_FILENO);
};

QORSurfacicRep* BuildGrid(int side) {
    std::vector<float> wave;
    for (int step = 0; step <= side; ++step)
        wave.push_back(std::sin(static_cast<float>(step) / 8));

    QORVisMapping builder;
    builder.SetFlagCondenseVertex(1);
    builder.StartFacetList(QORVisMapping::CounterClockwise);
    const auto point = [&](int x, int y) {
        return builder.AddPoint(std::array{float(x), float(y), wave[x] * wave[y]}.data(), 0);
    };
    const auto add = [&](std::array<int, 3> corners) {
        builder.AddTriangle(QORVisMapping::_undefinedColor, corners.data());
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            add({point(x, y), point(x + 1, y), point(x + 1, y + 1)});
            add({point(x, y), point(x + 1, y + 1), point(x, y + 1)});
        }
    }
    return builder.EndFacetList(QORVisMapping::Skin);
}

double MeasurePick(QORSurfacicRep& grid, int side) {
    QOR3DViewer viewer(nullptr, "Mesh", QORDlgFramePlain, kWidth, kHeight);
    QOR3DViewpoint& camera = viewer.GetMain3DViewpoint();
    const auto size = static_cast<float>(side);
    camera.SetProjectionType(QOR3DViewpoint::Parallel);
    camera.Set({size / 2, size / 2, 100}, {0, 0, -1}, {0, 1, 0});
    camera.SetZoom(2 / size);
    camera.AddRep(&grid);

    const auto pick = [&](int sample) {
        const QORMathPointf cell(float(sample * 7919 % side) + 0.5f, float(sample * 4513 % side) + 0.5f, 0);
        const QORMathPoint2Df pixel = viewer.GetVizViewer()->ComputePixelFromModel(camera, cell);
        QORPickPathList picks;
        viewer.Pick(QORPickAll, pixel.x, pixel.y, 0.5f, 0.5f, picks);
        if (picks.IsEmpty())
            throw std::runtime_error("a pick missed the mesh");
    };
    pick(0);
    return Milliseconds([&] {
               for (int sample = 1; sample <= kPicks; ++sample)
                   pick(sample);
           }) /
           kPicks;
}

}  // namespace

MeshTimes MeasureMesh(long triangleCount) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(triangleCount) / 2)));
    QORRef<QORSurfacicRep> grid;
    const double build = MedianOf(kBuilds, [&](int) {
        const Muted muted;
        grid = QORAdopt(BuildGrid(side));
    });
    if (!grid || std::ssize(grid->GeomFace(0)->Get().vertices) != 3L * (side + 1) * (side + 1))
        throw std::runtime_error("the points of the mesh were not merged");
    return {build, MeasurePick(*grid, side)};
}
