/*
 * Builds the meshes of the box, sphere, cone and cylinder, each reaching from -1 to 1 along the
 * axes. The box comes from two constant tables. The others are turned: Solid::Make hands Lathe one
 * profile for each part that is wanted, and Lathe gathers points, normals and indices over all of
 * them. The Mesher then makes a single Geometry from the gathered set.
 */
#include "plugins/vrml/common/Solids.h"

#include <cmath>

#include "qor/maths/QORMathConstants.h"

namespace qor::vrml {

namespace {

// Must stay even: HalfCircle goes up in kSectors / 2 steps, here 16 bands from pole to pole.
constexpr int kSectors = 32;
constexpr double kEndOfFace = -1;

// The bits of a corner's index give its signs, x lowest: corner 5 is binary 101, so (1, -1, 1).
constexpr double kBoxCorners[] = {-1, -1, -1, 1, -1, -1, -1, 1, -1, 1, 1, -1, -1, -1, 1, 1, -1, 1, -1, 1, 1, 1, 1, 1};
// Each face runs counterclockwise seen from outside. The last needs no -1, as the list ends there.
constexpr double kBoxFaces[] = {0, 2, 3, 1, -1, 4, 5, 7, 6, -1, 0, 1, 5, 4, -1,
                                2, 6, 7, 3, -1, 0, 4, 6, 2, -1, 1, 3, 7, 5};

/// Turns profiles about the y axis.
class Lathe {
public:
    /// A point of a profile, and the normal there.
    struct Ring {
        double radius, y;
        double outward, upward;
    };

    /// `profile` runs from the bottom to the top.
    void Turn(const std::vector<Ring>& profile) {
        // Points of earlier profiles stay, so indices start behind them: after a bottom of two
        // rings, at 64.
        const int first = static_cast<int>(m_points.size() / 3);
        for (const Ring& ring : profile)
            AddRing(ring);
        for (int band = 0; band + 1 < std::ssize(profile); ++band) {
            for (int sector = 0; sector < kSectors; ++sector) {
                // The modulo joins sector 31 to sector 0, so the seam has no doubled points.
                const double here = first + band * kSectors + sector,
                             next = first + band * kSectors + (sector + 1) % kSectors;
                // On a ring of radius 0 the points coincide, and the triangle with two corners
                // there would have no area. Each test drops that one and keeps the other.
                if (profile[band].radius > 0)
                    m_indices.insert(m_indices.end(), {here, next, next + kSectors, kEndOfFace});
                if (profile[band + 1].radius > 0)
                    m_indices.insert(m_indices.end(), {here, next + kSectors, here + kSectors, kEndOfFace});
            }
        }
    }

    IndexedSet GetSet() const { return {m_points, m_indices, {m_normals, Binding::Per::Corner, m_indices}}; }

private:
    void AddRing(const Ring& ring) {
        for (int sector = 0; sector < kSectors; ++sector) {
            const double x = std::sin(QOR2PI * sector / kSectors), z = std::cos(QOR2PI * sector / kSectors);
            m_points.insert(m_points.end(), {ring.radius * x, ring.y, ring.radius * z});
            m_normals.insert(m_normals.end(), {ring.outward * x, ring.upward, ring.outward * z});
        }
    }

    std::vector<double> m_points;
    std::vector<double> m_normals;
    std::vector<double> m_indices;
};

// The poles are written out because Turn tests for a radius above 0, and a computed sine of pi may
// come out slightly above it. On a unit sphere the normal equals the point.
std::vector<Lathe::Ring> HalfCircle() {
    std::vector<Lathe::Ring> profile{{0, -1, 0, -1}};
    for (int step = 1; step < kSectors / 2; ++step) {
        const double radius = std::sin(QOR2PI * step / kSectors), y = -std::cos(QOR2PI * step / kSectors);
        profile.push_back({radius, y, radius, y});
    }
    profile.push_back({0, 1, 0, 1});
    return profile;
}

}  // namespace

Geometry Solid::Make(Mesher& mesher) const {
    if (kind == Box)
        return mesher.MakeFaces({kBoxCorners, kBoxFaces});

    Lathe lathe;
    if (kind == Sphere)
        lathe.Turn(HalfCircle());
    // Discs run from centre to rim at the bottom but from rim to centre at the top, which turns
    // both outward. Parts share no rings, so the edge between cap and side stays sharp.
    if (kind != Sphere && hasBottom)
        lathe.Turn({{0, -1, 0, -1}, {1, -1, 0, -1}});
    if (kind == Cylinder && hasTop)
        lathe.Turn({{1, 1, 0, 1}, {0, 1, 0, 1}});
    if (kind == Cylinder && hasSide)
        lathe.Turn({{1, -1, 1, 0}, {1, 1, 1, 0}});
    // No one normal is right at the tip; the rings near it keep its streaks short.
    if (kind == Cone && hasSide)
        lathe.Turn({{1, -1, 2, 1}, {0.25, 0.5, 2, 1}, {0.05, 0.9, 2, 1}, {0, 1, 2, 1}});
    return mesher.MakeFaces(lathe.GetSet());
}

}  // namespace qor::vrml
