/*
 * Lets a rep draw itself into a render that paints nothing and instead notes the colours or
 * attribute sets in force as reps and primitives go by. A query either gathers the true colours of
 * the whole scene or follows one named rep, and then the state moves from Before to Inside to
 * After as the walk enters and leaves it. Primitives are noted only while that rep is the latest
 * one entered. When the walk has ended, the public functions copy the gathered entries into new
 * arrays that the caller owns, so a collector serves one question.
 */
#include "qor/reps/QORSceneGraphCollectors.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <utility>
#include <vector>

#include "qor/scene/QOR3DCurvedPipeGP.h"
#include "qor/scene/QOR3DEdgeGP.h"
#include "qor/scene/QOR3DLineGP.h"
#include "qor/scene/QOR3DMarkerGP.h"
#include "qor/scene/QORDynamicGP.h"
#include "qor/scene/QORRender.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORRgba.h"
#include "qor/scene/QORSupport.h"

namespace {

/// As the identifier of a colour question it asks for all colours, so no rep is found under it.
constexpr unsigned kAllReps = 0xFFFFFFFF;

bool HasTrueColor(const QORGraphicAttributeSet& attributes) {
    return attributes.GetColor() == QORGraphicAttributeSet::kTrueColor;
}

// A set without a true colour gives a default QORRGBAColor, whatever its RGBA word holds.
QORRGBAColor ColorOf(const QORGraphicAttributeSet& attributes) {
    const QORRgba color = QORRgba::FromWord(attributes.GetColorRGBA());
    return HasTrueColor(attributes) ? QORRGBAColor{color.r, color.g, color.b, color.a} : QORRGBAColor{};
}

/// Follows the walk into and out of one named rep, and brings the primitives that can be asked about to `Collect`.
class CollectorRender : public QORRender {
public:
    CollectorRender(const QORSupport& support, unsigned id, int namingContext)
        : QORRender(support), m_id(id), m_namingContext(namingContext) {}

    // Stays true after the target has been left, so it can be asked once the walk is over.
    bool HasMetTarget() const { return m_state != State::Before; }
    /// The default set, unless the target has a true colour.
    const QORGraphicAttributeSet& GetTargetAttributes() const { return m_targetAttributes; }

    using QORRender::DrawRepresentation;
    // The id is noted for every rep, not just for the target, because IsNamedPartOfTarget compares
    // it: once a child with another id has been entered, primitives no longer count as the
    // target's own.
    int DrawRepresentation(QORRep& rep, int /*inside*/, void*& context) override {
        m_lastRepId = rep.GetTKQId();
        if (m_lastRepId == m_id && rep.GetNamingContext() == m_namingContext) {
            if (HasTrueColor(rep.GetGraphicAttributeSet()))
                m_targetAttributes = rep.GetGraphicAttributeSet();
            m_state = State::Inside;
            // The context comes back in EndDrawRepresentation, where a non-null one marks the end
            // of the target.
            context = &rep;
        }
        return 1;
    }

    int EndDrawRepresentation(QORRep& /*rep*/, void* context) override {
        if (context)
            m_state = State::After;
        return context != nullptr;
    }

    using QORRender::IsDrawable;
    // Once the target has been left, every set is refused, as nothing drawn later can add to the
    // answer.
    int IsDrawable(const QORGraphicAttributeSet& attributes) override {
        return m_state != State::After && QORRender::IsDrawable(attributes);
    }

    void Draw3DMarker(QOR3DMarkerGP& marker) override { Collect(marker); }
    void Draw3DLine(QOR3DLineGP& line) override { Collect(line); }
    void Draw3DEdge(QOR3DEdgeGP& edge) override { Collect(edge); }
    void Draw3DFace(QOR3DFaceGP& face) override { Collect(face); }
    void Draw3DCylinder(QOR3DCylinderGP& cylinder, int /*levelOfDetail*/) override { Collect(cylinder); }
    void Draw3DCurvedPipe(QOR3DCurvedPipeGP& pipe) override { Collect(pipe); }
    void DrawDynamicGP(QORDynamicGP& primitive) override { Collect(primitive); }

protected:
    /// The primitive's set is the current one.
    virtual void Collect(const QORGraphicPrimitive& primitive) = 0;

    unsigned GetTargetId() const { return m_id; }
    // A primitive with id 0 has no name to be listed under and is left out.
    bool IsNamedPartOfTarget(const QORGraphicPrimitive& primitive) const {
        return m_state == State::Inside && m_lastRepId == m_id && primitive.GetTKQId() != 0;
    }

private:
    enum class State { Before, Inside, After };

    unsigned m_id;
    int m_namingContext;
    QORGraphicAttributeSet m_targetAttributes;
    State m_state = State::Before;
    unsigned m_lastRepId = 0;
};

class QORRGBAColorCollectorRender final : public CollectorRender {
public:
    using CollectorRender::CollectorRender;

    using CollectorRender::DrawRepresentation;
    // In a question for all colours the base class is bypassed, so the state stays Before and
    // IsDrawable never cuts the walk short.
    int DrawRepresentation(QORRep& rep, int inside, void*& context) override {
        if (GetTargetId() != kAllReps)
            return CollectorRender::DrawRepresentation(rep, inside, context);
        AddColor(rep.GetGraphicAttributeSet());
        return 1;
    }

    std::set<QORRGBAColor> allColors;
    // Sorted by primitive id. If an id turns up again, try_emplace keeps the colour that was met
    // first.
    std::map<unsigned, QORRGBAColor> entries;

private:
    void Collect(const QORGraphicPrimitive& primitive) override {
        if (GetTargetId() == kAllReps)
            AddColor(GetCurrentAttribute());
        else if (IsNamedPartOfTarget(primitive))
            entries.try_emplace(primitive.GetTKQId(), ColorOf(GetCurrentAttribute()));
    }

    void AddColor(const QORGraphicAttributeSet& attributes) {
        if (HasTrueColor(attributes))
            allColors.insert(ColorOf(attributes));
    }
};

class QORGraphicAttributeCollectorRender final : public CollectorRender {
public:
    using CollectorRender::CollectorRender;

    // Kept in drawing order, and an id that is drawn twice gets two entries, unlike in the colour
    // collector.
    std::vector<std::pair<unsigned, QORGraphicAttributeSet>> entries;

private:
    void Collect(const QORGraphicPrimitive& primitive) override {
        if (IsNamedPartOfTarget(primitive))
            entries.emplace_back(primitive.GetTKQId(), GetCurrentAttribute());
    }
};

// The caller gets ownership and must use delete[]. Item is the plain value type, so the const keys
// of a map still give an array of unsigned that can be filled.
template <class Range, class Item = std::ranges::range_value_t<Range>>
Item* NewArray(Range&& items) {
    // An empty range gives null rather than an array of length zero, so callers must go by the
    // count.
    if (std::ranges::empty(items))
        return nullptr;
    auto* const array = new Item[std::ranges::size(items)];
    std::ranges::copy(items, array);
    return array;
}

/// Lets `rep`, if any, draw itself into `render`, and hands out the entries.
template <class Render, class Value>
HRESULT AskAboutTarget(Render& render, QORRep* rep, int& count, unsigned*& ids, Value*& values) {
    if (rep)
        rep->Draw(render, 0);
    // Count and arrays are set on failure too: a null rep gives 0, two null pointers and E_FAIL.
    count = static_cast<int>(render.entries.size());
    // Both arrays walk the same entries in the same order, so ids[i] belongs to values[i].
    ids = NewArray(render.entries | std::views::keys);
    values = NewArray(render.entries | std::views::values);
    // A target without named primitives is still a success, with a count of 0.
    return render.HasMetTarget() ? S_OK : E_FAIL;
}

}  // namespace

HRESULT GetRGBAColorFromSceneGraph(QORRep* rep, unsigned& count, QORRGBAColor*& colors) {
    const QORSupport support;
    // The naming context has no effect here, since the collector does not compare it when asked
    // for all reps.
    QORRGBAColorCollectorRender render(support, kAllReps, static_cast<int>(kAllReps));
    if (rep)
        rep->Draw(render, 0);
    count = static_cast<unsigned>(render.allColors.size());
    colors = NewArray(render.allColors);
    // A scene without true colours still gives S_OK, with a count of 0 and a null array.
    return rep ? S_OK : E_FAIL;
}

HRESULT GetRGBAColorFromSceneGraph(unsigned id, int namingContext, QORRep* rep, QORRGBAColor& color, int& count,
                                   unsigned*& ids, QORRGBAColor*& colors) {
    const QORSupport support;
    QORRGBAColorCollectorRender render(support, id, namingContext);
    const HRESULT result = AskAboutTarget(render, rep, count, ids, colors);
    // On failure `color` keeps what the caller had in it.
    if (result == S_OK)
        color = ColorOf(render.GetTargetAttributes());
    return result;
}

HRESULT GetGraphicAttributeFromSceneGraph(unsigned id, int namingContext, QORRep* rep,
                                          QORGraphicAttributeSet& attributes, int& count, unsigned*& ids,
                                          QORGraphicAttributeSet*& sets) {
    const QORSupport support;
    QORGraphicAttributeCollectorRender render(support, id, namingContext);
    const HRESULT result = AskAboutTarget(render, rep, count, ids, sets);
    // Unlike the colour query, this one overwrites `attributes` for any non-null rep, even if the
    // target was not met; the caller then gets a default set.
    if (rep)
        attributes = render.GetTargetAttributes();
    return result;
}
