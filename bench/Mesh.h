#pragma once

struct MeshTimes {
    double build;
    double pick;
};

/// Puts a wavy grid of about that many triangles through the mesh builder, each with three points of its own that the
/// builder has to merge, and then picks on it. Throws when a result is wrong.
MeshTimes MeasureMesh(long triangleCount);
