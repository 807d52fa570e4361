#pragma once

#include "qor/contract/QORIBasicColorChooser.h"

/// Plugs the basic colours into the catalog page of the colour editor.
class QORExtIBasicColorChooser : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORExtIBasicColorChooser)

public:
    QORExtIBasicColorChooser();

    const QORUnicodeString& GetColorChooserName() const { return m_name; }
    QORDlgFrame* GetColorChooserFrame() const;

private:
    QORUnicodeString m_name;
};
