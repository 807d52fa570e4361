#pragma once

#include "qor/scene/QORVizSceneGraphIterator.h"

/// Makes iterators that keep an axis system of one plane out of a test against that very plane.
class QOR3DAxisSystemRepSceneGraphIteratorFactory final : public QOR3DCustomRepSceneGraphIteratorFactory {
public:
    /// The first call registers the factory for axis-system reps, until the library is unloaded.
    static const QORVizBaseCodeExtensionID& Identifier();

    const QORVizBaseCodeExtensionID& ClassID() const override { return Identifier(); }
    QORVizSceneGraphIterator* CreateIterator() override;
};

/// The user-interface class of the main application, with the toolkit's look level in `lookLevel` (may be null).
int QORVisGetDialogLook(unsigned* lookLevel);
