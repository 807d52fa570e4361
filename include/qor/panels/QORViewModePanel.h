#pragma once

#include <array>
#include <initializer_list>

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgDialog.h"

class QORDlgFrame;
class QORDlgToggle;
class QORViewer;

/// Edits the view-mode word of a viewer; every click shows at once. OK keeps the word. Cancel and closing the window
/// put back the one that the viewer had when the panel was shown. All three go on to the father command and destroy
/// the panel.
class QOR_VIS_API QORViewModePanel : public QORDlgDialog {
    QOR_DECLARE_CLASS(QORViewModePanel)

public:
    /// The widgets are made at the first showing. The viewer may die first.
    QORViewModePanel(QORDialog* parent, QORViewer* viewer);

    QOR_DECLARE_RESOURCE(QORViewModePanel, QORDlgDialog)

    /// Without a viewer the panel stays hidden.
    void SetVisibility(unsigned long visibility) override;
    /// Ends the panel, keeps the viewer's word and tells nobody.
    void Close();

protected:
    /// The data of `CheckButtonCB`.
    enum Button : int {
        Edges,
        AllEdges,
        HalfSmoothEdges,
        NoSmoothEdges,
        Shading,
        PlainShading,
        Material,
        Polygons,
        Transparent,
        HiddenEdges,
        Outline,
        Isoparametrics,
        HiddenRemoval,
        Toon,
        PerObject,
        LineOnLine,
        AllPoints,
        NoVertices,
        EdgesFromFaces,
        ButtonCount,
    };

    /// Asked at each showing: the viewer to edit, and a word to give it first (0 for none).
    virtual QORViewer* GetViewer();
    virtual int GetViewMode();
    virtual void OkCBAction(QORNotification* notification);
    virtual void CloseCBAction(QORNotification* notification);

    void CreatePanel();
    void BuildInterface();
    /// Makes the buttons show `word`; 0 stands for the viewer's.
    void UpdatePanel(int word);
    /// Gives the viewer back the word of the showing.
    void UpdateViewer();

    void CheckButtonCB(QORCommand* sender, QORNotification* notification, void* data);
    void OkCB(QORCommand* sender, QORNotification* notification, void* data);
    void CloseCB(QORCommand* sender, QORNotification* notification, void* data);

private:
    QORDlgFrame& AddBlock(int row, const char* name);
    void BuildEdgeBlock(QORDlgFrame& block);
    void BuildMeshBlock(QORDlgFrame& block);
    template <class Widget>
    void AddButton(QORDialog& parent, int row, Button button);
    void AddRadioGroup(QORDlgFrame& block, int row, const char* name, std::initializer_list<Button> buttons);
    void UpdateRadioGroup(Button plain, std::initializer_list<Button> others, int word, bool usable);
    bool React(Button button);

    QORWeak<QORViewer> m_viewer;
    QORDlgFrame* m_optionFrame = nullptr;
    /// Those for isoparametric curves and toon shading may stay null.
    std::array<QORDlgToggle*, ButtonCount> m_buttons{};
    int m_savedBits = 0;
    int m_savedWord = 0;
};
