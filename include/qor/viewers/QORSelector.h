#pragma once

#include "qor/QORExport.h"
#include "qor/input/QORManipulator.h"

class QORPathElement;
class QORSelectorMediator;

/// The manipulator on an attached model. Its father command gets the model path under the pointer by asking
/// `SendCommandSpecificObject(QORPathElement::ClassName(), notification)`.
///
/// The semantic level is how many objects are cut from the leaf end of that path; the drill selector moves it.
class QOR_VIS_API QORSelector : public QORManipulator {
    QOR_DECLARE_CLASS(QORSelector)

public:
    QORSelector(QORCommand* father, const QORString& name, QORRep* rep);

    /// Adds `step` to the level; 0 resets it.
    void SemanticMove(int step);
    /// Cuts `path` to the level, and brings the level within the path.
    void GotoSemanticPosition(QORPathElement& path);
    /// `size` is that of the last path that was cut, before the cut.
    void GetSemanticData(int* level, int* size) const;

private:
    QORSelectorMediator* GetSelectorMediator() const;
};
