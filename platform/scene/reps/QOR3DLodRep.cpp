#include "qor/scene/QOR3DLodRep.h"

#include <algorithm>

#include "qor/scene/QORRender.h"

QOR_IMPLEMENT_CLASS(QOR3DLodRep, QOR3DBagRep)

void QOR3DLodRep::AddLod(QORRep* rep, float sag) {
    AddChild(rep);
    if (!rep || !HasChild(*rep))
        return;
    sag = std::max(0.f, sag);
    std::erase_if(m_levels, [=](const Level& level) { return !level.rep->GetRep() || level.rep->GetRep() == rep; });
    m_levels.insert(std::ranges::upper_bound(m_levels, sag, {}, &Level::sag), {QORAdopt(rep->GetRepWeakRef()), sag});
}

float QOR3DLodRep::GetSag(const QORRep& rep) const {
    const auto found = std::ranges::find(m_levels, &rep, [](const Level& level) { return level.rep->GetRep(); });
    return found != m_levels.end() && HasChild(rep) ? found->sag : -1;
}

QORRep* QOR3DLodRep::ChooseLevel(QORRender& render) const {
    const Level* chosen = nullptr;
    float allowedSag = 0;
    for (const Level& level : m_levels) {
        const QORRep* const rep = level.rep->GetRep();
        if (!rep || !HasChild(*rep))
            continue;
        if (!chosen)
            allowedSag = render.Get3DModelSag(rep->GetVisibleSphere(1));
        if (!chosen || (level.sag > chosen->sag && level.sag <= allowedSag))
            chosen = &level;
    }
    return chosen ? chosen->rep->GetRep() : nullptr;
}

void QOR3DLodRep::DrawChildren(QORRender& render, int inside) {
    const QORRep* const level = ChooseLevel(render);
    GetMembers().ForEach([&](QORRep& child) {
        if (&child == level || GetSag(child) < 0)
            child.Draw(render, inside);
    });
}
