/*
 * Walks the geometry elements of a rep. Create looks up the factory registered for the rep's
 * class, and the factory gets the rep back through GetImpl, so it can make an iterator only after
 * CreateFor has linked the two. The iterator refers to the rep weakly and yields null once the rep
 * is gone.
 */
#include "qor/scene/QORVizSceneGraphIterator.h"

#include "qor/scene/QORRep.h"

QOR_IMPLEMENT_CLASS(QORVizSceneGraphIterator, QORVizBaseIUnknown)
QOR_IMPLEMENT_CLASS(QORVizSceneGraphIteratorFactory, QORVizBaseCodeExtension)
QOR_IMPLEMENT_CLASS(QOR3DCustomRepSceneGraphIteratorFactory, QORVizSceneGraphIteratorFactory)

namespace {

class ElementIterator final : public QORVizSceneGraphIterator {
public:
    explicit ElementIterator(const QORRep& rep) : m_rep(QORAdopt(rep.GetRepWeakRef())) {}

    void Reset() override { m_next = 0; }

    QORGraphicPrimitive* Next() override {
        // A null answer leaves m_next where it is, so the next call asks for the same index again.
        QORGraphicPrimitive* const element = m_rep->GetRep() ? m_rep->GetRep()->GetGeomElement(m_next) : nullptr;
        if (element)
            ++m_next;
        return element;
    }

private:
    QORRef<QORRepWeakRef> m_rep;
    int m_next = 0;
};

const QORVizBaseCodeExtensionID customRepFactory("QOR3DCustomRepSceneGraphIteratorFactory", "QOR3DCustomRep",
                                                 "QORVizSceneGraphIteratorFactory", []() -> QORVizBaseCodeExtension* {
                                                     return new QOR3DCustomRepSceneGraphIteratorFactory;
                                                 });

}  // namespace

QORRef<QORVizSceneGraphIterator> QORVizSceneGraphIterator::Create(QORRep& rep) {
    // The hold on the factory ends with this call; the iterator does not need it, as it has its
    // own weak reference.
    const auto extension = customRepFactory.CreateFor(rep);
    auto* const factory = QORKindCast<QORVizSceneGraphIteratorFactory>(extension.Get());
    return QORAdopt(factory ? factory->CreateIterator() : nullptr);
}

const QORVizBaseCodeExtensionID& QOR3DCustomRepSceneGraphIteratorFactory::ClassID() const {
    return customRepFactory;
}

QORVizSceneGraphIterator* QOR3DCustomRepSceneGraphIteratorFactory::CreateIterator() {
    const QORRep* const rep = QORKindCast<QORRep>(GetImpl());
    return rep ? new ElementIterator(*rep) : nullptr;
}
