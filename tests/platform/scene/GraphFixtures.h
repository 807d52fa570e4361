/*
 * Builds small scene graphs for the tests and records what a drawing of them reaches. GraphTest
 * owns a root bag and a Recorder; tests hang squares and bags below the root through Add, then
 * draw it through the Recorder, which notes primitives instead of painting them.
 */
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/scene/QOR3DCustomRep.h"
#include "qor/scene/QOR3DFaceGP.h"
#include "qor/scene/QORRepRender.h"
#include "qor/scene/QORSupport.h"

namespace qor::test {

/// The square from -1 to 1 in the plane z = 0.
inline QOR3DFaceGP* NewSquare() {
    static constexpr float kCorners[] = {-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0};
    // Indices are offsets into the floats, in steps of three, and not vertex numbers. Both
    // triangles run counterclockwise seen from positive z.
    static constexpr int kTriangles[] = {0, 3, 6, 0, 6, 9};
    return new QOR3DFaceGP({.vertices = kCorners, .triangles = kTriangles});
}

inline QOR3DCustomRep* NewSquareRep(const QORGraphicAttributeSet& attributes = {}) {
    return new QOR3DCustomRep(NewSquare(), attributes);
}

inline QOR3DBagRep* NewBagAt(const QORMathVectorf& place, QORRep* child = nullptr) {
    auto* const bag = new QOR3DBagRep;
    bag->SetMatrix(QOR4x4Matrix::Translation(place));
    bag->AddChild(child);
    return bag;
}

/// Notes each primitive that a user would see.
class Recorder : public QORRepRender {
public:
    struct Drawn {
        QORGraphicPrimitive* primitive;
        QORRep* rep;
        int element;
        QORMathPointf origin;
        QORGraphicAttributeSet look;
        const QORGraphicMaterial* material;
    };

    using QORRepRender::QORRepRender;
    using QORRepRender::SetExtentFilter;
    using QORRepRender::SetModelSag;

    // Starts a fresh list each time and returns a copy, so an earlier result stays as it was when
    // the next drawing begins.
    std::vector<Drawn> Record(QORRep& rep) {
        m_drawn.clear();
        rep.Draw(*this);
        return m_drawn;
    }

    std::vector<QORRep*> RepsOf(QORRep& rep) {
        std::vector<QORRep*> reps;
        for (const Drawn& drawn : Record(rep))
            reps.push_back(drawn.rep);
        return reps;
    }

    // Called during Draw, while the render's state still describes this primitive; the last level
    // is the rep that holds it.
    void DrawTessellated(QORGraphicPrimitive& primitive) override {
        m_drawn.push_back({&primitive, GetLevels().back().rep, GetCurrentElement(), GetWorldMatrix().GetOrigin(),
                           GetLook(), GetMaterial()});
    }

private:
    std::vector<Drawn> m_drawn;
};

class GraphTest : public testing::Test {
protected:
    // Runs before the members go, so the support and the recorder still exist while the graph is
    // taken down.
    ~GraphTest() override { root.Destroy(); }

    // Returns the rep with its own type, so a test can build and keep it in one expression.
    template <class Rep>
    Rep& Add(Rep* rep, QORRep* parent = nullptr) {
        (parent ? *parent : root).AddChild(rep);
        return *rep;
    }

    QOR3DBagRep& root = *new QOR3DBagRep;
    QORSupport support{100, 100};
    // Takes the support, which therefore has to be declared before it.
    Recorder recorder{support};
};

}  // namespace qor::test
