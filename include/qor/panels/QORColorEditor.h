#pragma once

#include <array>
#include <vector>

#include "qor/dialogs/QORDlgFrame.h"
#include "qor/scene/QOROwnedRep.h"

class QOR2DCustomRep;
class QOR2DImagePixelRep;
class QOR2DViewer;
class QORDlgEditor;
class QORIndicator;

/// Edits one colour through a field of hue and saturation, a bar of luminance and six numbers. Red, green and blue run
/// from 0 to 255, the hue from 0 to 239, saturation and luminance from 0 to 240. Each change sends one
/// QORColorEditorNotification to the father. The colour starts black, but nothing shows it until one is set.
class QOR_VIS_API QORColorEditor : public QORDlgFrame {
    QOR_DECLARE_CLASS(QORColorEditor)

public:
    QORColorEditor(QORDialog* parent, const QORString& name, QORDlgStyle style = 0);
    ~QORColorEditor() override;

    QOR_DECLARE_RESOURCE(QORColorEditor, QORDlgFrame)

    /// Takes the components as they are, and notifies even if they are those that it had.
    void SetSelectedColor(int red, int green, int blue);
    /// Both write nothing when a pointer is null. The floats run from 0 to 1.
    void GetIntPreviewColor(int* red, int* green, int* blue, int* hue, int* saturation, int* luminance) const;
    void GetFloatPreviewColor(float* red, float* green, float* blue, float* hue, float* saturation,
                              float* luminance) const;

    static const char* GetColMODIFYNotification();

    /// What typing `value` does. The value already held changes nothing; one out of range gives the nearest end, which
    /// then replaces the editor's text.
    void InputModifyHueEditor(int value) { InputModify(Hue, value); }
    void InputModifySatEditor(int value) { InputModify(Saturation, value); }
    void InputModifyLumEditor(int value) { InputModify(Luminance, value); }
    void InputModifyRedEditor(int value) { InputModify(Red, value); }
    void InputModifyGreenEditor(int value) { InputModify(Green, value); }
    void InputModifyBlueEditor(int value) { InputModify(Blue, value); }

    // Callbacks of the indicators of the field and the bar.
    void BeginModifyTarget(QORCommand* sender, QORNotification* notification, void* data);
    void ModifyTarget(QORCommand* sender, QORNotification* notification, void* data);
    void EndModifyTarget(QORCommand* sender, QORNotification* notification, void* data);
    void ModifyLuminance(QORCommand* sender, QORNotification* notification, void* data);
    /// Keeps a click from climbing to the application's commands.
    void NoAction(QORCommand* sender, QORNotification* notification, void* data);

    // Each brings one part of the frame up to date with the colour.
    void UpdateEditor();
    void UpdateRGBEditor();
    void UpdateHSLEditor();
    /// This is the one that notifies.
    void UpdatePreviewViewer();
    void UpdateTargetCursor();
    void RemoveTargetCursor();
    void UpdateLuminanceCursor();
    void UpdateLuminanceViewer();

    /// Empties the viewers and stops listening to them; the numbers go on working. Calling it again is harmless.
    void Destroy();

private:
    enum Component { Hue, Saturation, Luminance, Red, Green, Blue, ComponentCount };

    QORDialog* BuildViewers();
    QORDlgSize ShowFieldImage();
    QORIndicator* TakeIndicatorOf(QOR2DViewer& viewer);
    QORDialog* BuildNumbers();

    template <Component Which>
    static int InputCB(const QORUnicodeString& text, void* editor);
    void InputModify(Component component, int value);
    /// False when the notification indicates no point.
    bool FollowTarget(QORCommand* indicator, QORNotification* notification);
    void ComputeRGB();
    void ComputeHSL();
    void ShowNumber(Component component);

    std::array<int, ComponentCount> m_values{};
    std::array<QORDlgEditor*, ComponentCount> m_editors{};
    QORWeak<QOR2DViewer> m_previewViewer;

    QORWeak<QOR2DViewer> m_targetViewer;
    QOROwnedRep<QOR2DImagePixelRep> m_field;
    QOROwnedRep<QOR2DCustomRep> m_targetCursor;

    QORWeak<QOR2DViewer> m_luminanceViewer;
    QOROwnedRep<QOR2DCustomRep> m_luminanceBar;
    QOROwnedRep<QOR2DCustomRep> m_luminanceCursor;

    std::vector<int> m_dragCallbacks;
};
