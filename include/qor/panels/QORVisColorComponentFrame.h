#pragma once

#include <array>

#include "qor/panels/QORVisColorFrame.h"

class QORDlgEditor;

/// The colour manager's new colour in numbers: hue in degrees, saturation and value (labelled L) in percent, red, green
/// and blue up to 255, and the hexadecimal code.
class QOR_VIS_API QORVisColorComponentFrame : public QORVisColorFrame {
public:
    enum Mode : int {
        WithRadioButtons = 2,  ///< They choose the main component.
        Editable = 4,
    };

    enum EditorCode : int { HCode = 1, SCode, LCode, RCode, GCode, BCode, HEXCode };

    static QORVisColorComponentFrame* GetColorComponentFrame(int mode);

    /// Applies `text` as if it had been typed into `editor`, or without one into that of `code`. Numbers are brought
    /// into their range, and what is no number counts as 0.
    void ModifyEditor(QORUnicodeString& text, int code, QORDlgEditor* editor);

    QOR_DECLARE_RESOURCE(QORVisColorComponentFrame, QORDlgFrame)

protected:
    QORVisColorComponentFrame(QORDialog* parent, const QORString& name, QORDlgStyle style);

private:
    void BuildColorComponentFrame(int mode);
    void AddRadioButtons();
    void AddLabel(const QORDlgCell& cell, const QORString& name, const QORUnicodeString& title);
    void AddEditor(const QORDlgCell& cell, const QORString& name, QORDlgStyle style, int length, int width);
    void UpdateColorComponentFrame();
    void ModifyComponent(int component, const QORUnicodeString& text);
    void EditorModifyCB(QORCommand* sender, QORNotification* notification, void* data);
    void ModifyRadioButtonCB(QORCommand* sender, QORNotification* notification, void* data);

    static QORWeak<QORVisColorComponentFrame> ColorComponentFrame;
    static QORDlgDocument* ApplicationFrame;

    /// By row, which is the code less one.
    std::array<QORDlgEditor*, HEXCode> m_editors{};
};
