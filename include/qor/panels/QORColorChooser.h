#pragma once

#include <memory>

#include "qor/dialogs/QORDlgFrame.h"
#include "qor/scene/QORColorRepositories.h"

class QORColorEditor;

namespace qor {
class SwatchGrid;
}

/// The user's basic and custom colours as two grids of swatches, of which the first starts selected. Components run
/// from 0 to 255. The chooser works on its own copy of the two palettes.
class QOR_VIS_API QORColorChooser : public QORDlgFrame {
    QOR_DECLARE_CLASS(QORColorChooser)

public:
    QORColorChooser(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
    ~QORColorChooser() override;

    QOR_DECLARE_RESOURCE(QORColorChooser, QORDlgFrame)

    /// Answers 1; with nothing selected it answers 0 and writes 256 three times.
    int GetSelectedColor(int* red, int* green, int* blue) const;
    /// Selects the swatch of that colour, a basic one for preference. When there is none, nothing is selected and only
    /// the associated editor shows the colour.
    void SetColor(int red, int green, int blue);
    /// Stores a custom colour, in the slot that was selected last or in the one after the last store. The selection
    /// stays where it is.
    void SetSelectedColor(int red, int green, int blue);

    /// Frames the selected basic swatch, or the current custom slot, and gives its colour to the associated editor.
    void HighlightSelectedColor();
    /// From now on `editor` shows each colour that gets selected. It may be null, and it may die first.
    void SetAssociatedColorEditor(QORColorEditor* editor);

    /// Each hands both palettes to their repositories, and then saves, commits or rolls back these. The chooser keeps
    /// its own copy as it is, also after a rollback.
    void SaveCustomColor();
    void CommitCustomColor();
    void RollbackCustomColor();

    /// Empties the two grids and stops listening to them. Calling it again is harmless.
    void Destroy();

    // Callbacks of a click in each grid.
    void SelectColor(QORCommand* sender, QORNotification* notification, void* data);
    void SelectCustomColor(QORCommand* sender, QORNotification* notification, void* data);

private:
    void HandOverPalettes() const;

    int m_basicColors[kQORBasicColorCount][3];
    int m_customColors[kQORCustomColorCount][4];
    /// The custom colours are numbered after the basic ones. Negative when none is selected.
    int m_selected = 0;
    int m_customSlot = 0;

    /// Both are null after Destroy().
    std::unique_ptr<qor::SwatchGrid> m_basicGrid;
    std::unique_ptr<qor::SwatchGrid> m_customGrid;
    QORWeak<QORColorEditor> m_editor;
};
