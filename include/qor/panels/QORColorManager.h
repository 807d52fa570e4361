#pragma once

#include "qor/QORExport.h"
#include "qor/commands/QORCommand.h"

/// A colour that the user has named and kept. Components run from 0 to 1.
struct QOR_VIS_API FavoriteColor {
    QORUnicodeString name = "default name";
    float red = 0;
    float green = 0;
    float blue = 0;
};

/// The two colours of the colour editor: the current one, which the application works with, and the new one, which is
/// being edited. Components run from 0 to 1 and are stored as given; the operations answer S_OK.
/// User-interface thread only.
class QOR_VIS_API QORColorManager : public QORCommand {
    QOR_DECLARE_CLASS(QORColorManager)

public:
    /// The one manager, made on first use with the colour of the last run. The caller gets no reference.
    static QORColorManager* GetColorManager();

    virtual HRESULT GetCurrentColor(float& red, float& green, float& blue) = 0;
    virtual HRESULT SetCurrentColor(float red, float green, float blue) = 0;
    virtual HRESULT GetNewColor(float& red, float& green, float& blue) = 0;
    virtual HRESULT SetNewColor(float red, float green, float blue) = 0;

    /// Published by the setters before they return, with no notification and with the manager as data.
    static const char* CURRENT_COLOR_CHANGED();
    static const char* NEW_COLOR_CHANGED();

protected:
    ~QORColorManager() override = default;

private:
    friend class QORVisColorManager;

    QORColorManager() = default;
};
