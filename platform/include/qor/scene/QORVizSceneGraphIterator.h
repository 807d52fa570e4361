#pragma once

#include "qor/maths/QORMathPointf.h"
#include "qor/scene/QORVizBaseCodeExtension.h"

class QORGraphicPrimitive;
class QORRep;

/// Walks the primitives of one rep, for tools such as sectioning.
class QOR_PLATFORM_API QORVizSceneGraphIterator : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORVizSceneGraphIterator)

public:
    /// A new iterator from the factory registered for the rep's class, or null.
    static QORRef<QORVizSceneGraphIterator> Create(QORRep& rep);

    virtual void Reset() = 0;
    /// Null at the end, and once the rep has been destroyed.
    virtual QORGraphicPrimitive* Next() = 0;
    /// 1 when the rep takes part in a test against the plane through `point` with that normal.
    virtual int IsKeptByPlane(const QORMathPointf& /*point*/, const QORMathVectorf& /*normal*/) { return 1; }
};

/// The code extensions of the kind "QORVizSceneGraphIteratorFactory".
class QOR_PLATFORM_API QORVizSceneGraphIteratorFactory : public QORVizBaseCodeExtension {
    QOR_DECLARE_CLASS(QORVizSceneGraphIteratorFactory)

public:
    /// The caller releases the result. Null when the factory extends no rep.
    virtual QORVizSceneGraphIterator* CreateIterator() = 0;
};

class QOR_PLATFORM_API QOR3DCustomRepSceneGraphIteratorFactory : public QORVizSceneGraphIteratorFactory {
    QOR_DECLARE_CLASS(QOR3DCustomRepSceneGraphIteratorFactory)

public:
    const QORVizBaseCodeExtensionID& ClassID() const override;
    QORVizSceneGraphIterator* CreateIterator() override;
};
