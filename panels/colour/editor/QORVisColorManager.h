#pragma once

#include <array>

#include "panels/colour/common/Paint.h"
#include "qor/panels/QORColorManager.h"

namespace qor {

/// The numbering of the main component. The first three make the HSV model, the others the RGB one.
enum Component : int { kHue, kSaturation, kValue, kRed, kGreen, kBlue, kComponentCount };

/// One colour in both models.
struct Components : std::array<float, kComponentCount> {
    static constexpr bool IsValid(int component) { return component >= 0 && component < kComponentCount; }
    static constexpr bool IsHSV(int component) { return component < kRed; }
    /// The whole numbers that the user sees run from 0 to this.
    static constexpr int ScaleOf(int component) { return component == kHue ? 360 : IsHSV(component) ? 100 : 255; }

    static Components FromRGB(const Color& rgb);

    /// The colour that the model of `component` describes; the other model may be out of date.
    Color ToRGB(int component = kRed) const;
};

inline Color ColorOf(const FavoriteColor& favorite) {
    return {favorite.red, favorite.green, favorite.blue};
}

}  // namespace qor

/// The model of the colour editor. Its frames never talk to each other: they change this, and follow its events.
/// It lasts from run to run in the preference repository "VisColorManager".
class QORVisColorManager : public QORColorManager {
    QOR_DECLARE_CLASS(QORVisColorManager)

public:
    static QORVisColorManager* GetInstance();

    HRESULT GetCurrentColor(float& red, float& green, float& blue) override;
    HRESULT SetCurrentColor(float red, float green, float blue) override;
    HRESULT GetNewColor(float& red, float& green, float& blue) override;
    HRESULT SetNewColor(float red, float green, float blue) override;
    HRESULT GetNewColorHSV(float& hue, float& saturation, float& value) const;
    HRESULT SetNewColorHSV(float hue, float saturation, float value);

    const qor::Color& GetCurrentColor() const { return m_current; }
    qor::Color GetNewColor() const { return m_new.ToRGB(); }
    const qor::Components& GetNewComponents() const { return m_new; }
    void SetNewColor(const qor::Color& rgb) { SetNewColor(rgb[0], rgb[1], rgb[2]); }
    /// Takes the three components of the model that `component` belongs to.
    void SetNewComponents(const qor::Components& components, int component);
    /// The new colour becomes the current one, and the other way round.
    void KeepNewColor();
    void DropNewColor() { SetNewColor(m_current); }

    /// A qor::Component, or whatever the preferences held.
    int GetMainComponent() const { return m_mainComponent; }
    void SetMainComponent(int component);

    int GetCurrentTabPage() const { return m_tabPage; }
    void SetCurrentTabPage(int page) { m_tabPage = page; }
    QORUnicodeString GetPlugInApplication() const { return m_plugIn; }
    void SetPlugInApplication(const QORUnicodeString& name) { m_plugIn = name; }

    /// The records belong to the manager.
    QORRawCollPV GetFavoriteColorList() const { return m_favorites; }
    /// Only compares, so the record may have been freed.
    bool IsFavorite(FavoriteColor* favorite) const { return m_favorites.Locate(favorite) != 0; }
    /// Takes the record over. E_FAIL for null.
    HRESULT AddFavoriteColor(FavoriteColor* favorite);
    /// Frees the record. E_FAIL, and nothing happens, when it is not listed.
    HRESULT RemoveFavoriteColor(FavoriteColor* favorite);
    /// For a caller who has changed a record. E_FAIL when it is not listed.
    HRESULT NotifyFavoriteColorChanged(FavoriteColor* favorite);

    HRESULT ReadSettings();
    HRESULT SaveSettings();

    /// The data is the manager.
    static const char* MAIN_COMPONENT_CHANGED();
    /// The data is the record, except for one that was deleted.
    static const char* FAVORITE_COLOR_CREATED();
    static const char* FAVORITE_COLOR_DELETED();
    static const char* FAVORITE_COLOR_CHANGED();

private:
    QORVisColorManager();
    ~QORVisColorManager() override;

    HRESULT Publish(const char* event, void* data);
    void DropRepeatedFavorites();
    void FreeFavorites();

    int m_tabPage = 0;
    QORUnicodeString m_plugIn = "ORVEL Basic Colors";
    int m_mainComponent = qor::kHue;
    QORRawCollPV m_favorites;
    qor::Components m_new{};
    qor::Color m_current{};
};
