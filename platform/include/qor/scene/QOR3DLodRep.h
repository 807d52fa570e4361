#pragma once

#include <vector>

#include "qor/scene/QOR3DBagRep.h"
#include "qor/system/QORRef.h"

/// A bag whose levels show the same thing more or less finely; only one of them is drawn at a time. Children that are
/// not levels are always drawn.
class QOR_PLATFORM_API QOR3DLodRep : public QOR3DBagRep {
    QOR_DECLARE_CLASS(QOR3DLodRep)

public:
    using QOR3DBagRep::QOR3DBagRep;

    /// Adds a child that serves wherever `sag` would not be noticed. The finest level serves everywhere else.
    void AddLod(QORRep* rep, float sag);
    /// Negative for a rep that is not a level.
    float GetSag(const QORRep& rep) const;

protected:
    void DrawChildren(QORRender& render, int inside) override;

private:
    struct Level {
        QORRef<QORRepWeakRef> rep;
        float sag;
    };

    QORRep* ChooseLevel(QORRender& render) const;

    std::vector<Level> m_levels;
};
