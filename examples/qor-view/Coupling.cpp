/*
 * Builds the model of a flanged coupling from outlines: two halves on their shafts, held by a ring
 * of bolts. The halves share one shaft node and the bolts one set of shapes; only their placements
 * differ.
 */
#include "Model.h"
#include "qor/maths/QORMathConstants.h"

namespace {

using Nodes = std::vector<QORRef<Node>>;
using Outline = std::vector<Part::Point>;

constexpr Part::Colour kSteel{232, 236, 242}, kBlue{85, 150, 230}, kTeal{90, 205, 190}, kNickel{185, 192, 205};
constexpr int kBoltCount = 8;

QORRef<Node> MakeHalf(const char* name, Part::Colour colour, const QORRef<Node>& shaft, const QOR4x4Matrix& placement) {
    const Outline flange{{20, 0.5f}, {78, 0.5f}, {80, 2.5f}, {80, 14}, {78, 16},  {40, 16},
                         {36, 20},   {36, 52},   {33, 55},   {20, 55}, {20, 0.5f}};
    return QORMake<Group>(name, Nodes{QORMake<Part>("Flange", colour, flange), shaft}, placement);
}

QORRef<Node> MakeBolts() {
    // The flange ends at 16, the washer fills 16.1 to 18 and the head starts at 18.1, which leaves
    // 0.1 between neighbours.
    const Nodes shapes{
        QORMake<Part>("Head", kNickel, Outline{{0, 18.1f}, {10, 18.1f}, {10, 25}, {8.5f, 26}, {0, 26}}, 6),
        QORMake<Part>("Washer", kSteel, Outline{{6, 16.1f}, {12, 16.1f}, {12, 18}, {6, 18}}),
        QORMake<Part>("Shank", kSteel, Outline{{0, -32}, {5, -32}, {6, -31}, {6, 18}}, 36),
        QORMake<Part>("Nut", kNickel, Outline{{0, -26}, {8.5f, -26}, {10, -25}, {10, -16}}, 6),
    };
    Nodes bolts;
    for (int i = 0; i < kBoltCount; ++i) {
        // The bolt is first moved out to 60 and then turned about z, which spreads the bolts in
        // steps of 45 degrees; Bolt 3 stands at 90.
        const auto placement =
            QOR4x4Matrix::Translation({60, 0, 0}) * QOR4x4Matrix::Rotation(QOR2PI * i / kBoltCount, {0, 0, 1});
        bolts.push_back(QORMake<Group>("Bolt " + std::to_string(i + 1), shapes, placement));
    }
    return QORMake<Group>("Bolts", bolts);
}

}  // namespace

// Parts that meet keep a little clearance, or their faces would flicker in a clipped view.
QORRef<Group> MakeCoupling() {
    const Outline outline{{0, 1}, {19.8f, 1}, {19.8f, 85}, {16, 85}, {16, 118}, {14, 120}, {4, 120}, {0, 116}};
    const QORRef<Node> shaft = QORMake<Part>("Shaft", kSteel, outline);
    // The flange starts at 0.5, so the half turn about y takes the driven one to -0.5 and leaves a
    // gap of 1.
    const Nodes nodes{MakeHalf("Drive", kBlue, shaft, {}),
                      MakeHalf("Driven", kTeal, shaft, QOR4x4Matrix::Rotation(QORPI, {0, 1, 0})), MakeBolts()};
    // A quarter turn about y lays the common axis, z until now, along x.
    return QORMake<Group>("Coupling", nodes, QOR4x4Matrix::Rotation(QORPI / 2, {0, 1, 0}));
}
