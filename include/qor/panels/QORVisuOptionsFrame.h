#pragma once

#include "qor/QORExport.h"
#include "qor/dialogs/QORDlgFrame.h"

/// One block of options in a panel: a title with a rule, an icon, and an area for the owner's widgets. The title is
/// the catalog's "<name>.HeaderFrame.Global.Title".
class QOR_VIS_API QORVisuOptionsFrame : public QORDlgFrame {
    QOR_DECLARE_CLASS(QORVisuOptionsFrame)

public:
    /// The bits of the constructor's style word.
    static constexpr QORDlgStyle kNoIconColumn = 0x1;
    static constexpr QORDlgStyle kHiddenIcon = 0x2;
    static constexpr QORDlgStyle kNoSpacing = 0x4;

    QORVisuOptionsFrame(QORDialog* parent, const QORString& name, const QORString& iconName, QORDlgStyle style = 0);

    /// The parent for the owner's widgets: a grid.
    virtual QORDlgFrame* GetOptionsFrame() { return m_options; }

    /// Greys out, or frees, the title, the icon and the options.
    void SetSensitivity(unsigned long sensitivity) override;

private:
    QORDlgFrame* m_header;
    QORDlgFrame* m_iconAndOptions;
    QORDlgFrame* m_options;
};
