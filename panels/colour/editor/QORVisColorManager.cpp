/*
 * Holds the state behind the colour editor in a single object: the current colour, the new colour
 * being edited, the main component, the favourites and the last tab and plug-in. Calls that change
 * a colour or a favourite do so first and publish an event afterwards, so listeners can read the
 * new state back. The new colour is kept as HSV and RGB at once, and its setters derive one half
 * from the other. Settings are read on construction and written on destruction or by SaveSettings.
 */
#include "panels/colour/editor/QORVisColorManager.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "qor/scene/QORColorSpaces.h"
#include "qor/system/QORSysPreferenceRepository.h"

using namespace qor;

QOR_IMPLEMENT_CLASS(QORColorManager, QORCommand)
QOR_IMPLEMENT_EVENT(QORColorManager, CURRENT_COLOR_CHANGED)
QOR_IMPLEMENT_EVENT(QORColorManager, NEW_COLOR_CHANGED)

QOR_IMPLEMENT_CLASS(QORVisColorManager, QORColorManager)
QOR_IMPLEMENT_EVENT(QORVisColorManager, MAIN_COMPONENT_CHANGED)
QOR_IMPLEMENT_EVENT(QORVisColorManager, FAVORITE_COLOR_CREATED)
QOR_IMPLEMENT_EVENT(QORVisColorManager, FAVORITE_COLOR_DELETED)
QOR_IMPLEMENT_EVENT(QORVisColorManager, FAVORITE_COLOR_CHANGED)

namespace {

// The destructor resets it, so that a later GetInstance creates a fresh manager instead of
// returning a dead one.
QORVisColorManager* instance = nullptr;

constexpr const char* kTabPageKey = "CurrentTabpage";
constexpr const char* kPlugInKey = "PlugInApplication";
constexpr const char* kMainComponentKey = "MainComponentName";
constexpr const char* kCurrentColorKey = "CurrentColor";
constexpr const char* kFavoriteCountKey = "FavoriteColorNumber";

QORSysPreferenceRepository* Preferences() {
    return QORSysPreferenceRepository::GetPreferenceRepository("VisColorManager");
}

std::string FavoriteKey(int position) {
    return QORFormat("Favorite_Color_%d", position);
}

/// Limited, so that one damaged number cannot ask for billions of records.
int StoredFavoriteCount(const QORSettingRepository& preferences) {
    constexpr int kMostFavorites = 65535;
    int count = 0;
    preferences.ReadSetting(kFavoriteCountKey, &count);
    return std::clamp(count, 0, kMostFavorites);
}

/// "0xRRGGBB", and the name right after it.
QORUnicodeString Encode(const FavoriteColor& favorite) {
    return "0x" + ToHex(ToBytes(ColorOf(favorite))) + favorite.name.Str();
}

FavoriteColor Decode(const QORUnicodeString& stored) {
    // With no separator, fixed lengths part colour and name: in 0xFF8000Beige the digits are
    // FF8000 and the name starts at position 8, although Be would pass for digits too. The length
    // asked for there exceeds what is left, so the name is taken to its end.
    constexpr int kPrefix = 2, kDigits = 6;
    const auto [red, green, blue] = ToFloats(FromHex(stored.SubString(kPrefix, kDigits).Str()));
    return {stored.SubString(kPrefix + kDigits, stored.GetLengthInChar()), red, green, blue};
}

}  // namespace

Components Components::FromRGB(const Color& rgb) {
    Components both{{0, 0, 0, rgb[0], rgb[1], rgb[2]}};
    QORConvertFloatRGBToFloatHSV(rgb[0], rgb[1], rgb[2], &both[kHue], &both[kSaturation], &both[kValue]);
    return both;
}

Color Components::ToRGB(int component) const {
    Color rgb{at(kRed), at(kGreen), at(kBlue)};
    // The argument names the half to trust: for an HSV component RGB is calculated afresh, for
    // another the stored RGB values are returned.
    if (IsHSV(component))
        QORConvertFloatHSVToFloatRGB(at(kHue), at(kSaturation), at(kValue), &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
}

QORColorManager* QORColorManager::GetColorManager() {
    return QORVisColorManager::GetInstance();
}

QORVisColorManager* QORVisColorManager::GetInstance() {
    if (!instance)
        instance = new QORVisColorManager;
    return instance;
}

QORVisColorManager::QORVisColorManager() {
    ReadSettings();
    DropNewColor();
}

QORVisColorManager::~QORVisColorManager() {
    // Must come before FreeFavorites, since it writes out the records that are deleted there.
    SaveSettings();
    instance = nullptr;
    FreeFavorites();
}

HRESULT QORVisColorManager::Publish(const char* event, void* data) {
    GetCallbackManager()->DispatchCallbacks(event, nullptr, data);
    return S_OK;
}

HRESULT QORVisColorManager::GetCurrentColor(float& red, float& green, float& blue) {
    // tuple_cat turns the array into a tuple, from which the references in std::tie can be
    // assigned.
    std::tie(red, green, blue) = std::tuple_cat(m_current);
    return S_OK;
}

HRESULT QORVisColorManager::SetCurrentColor(float red, float green, float blue) {
    // There is no test for an equal colour: the event goes out in any case, so listeners have to
    // cope with repeats.
    m_current = {red, green, blue};
    return Publish(CURRENT_COLOR_CHANGED(), this);
}

HRESULT QORVisColorManager::GetNewColor(float& red, float& green, float& blue) {
    std::tie(red, green, blue) = std::tuple_cat(GetNewColor());
    return S_OK;
}

HRESULT QORVisColorManager::SetNewColor(float red, float green, float blue) {
    m_new = Components::FromRGB({red, green, blue});
    return Publish(NEW_COLOR_CHANGED(), this);
}

HRESULT QORVisColorManager::GetNewColorHSV(float& hue, float& saturation, float& value) const {
    std::tie(hue, saturation, value) = std::tie(m_new[kHue], m_new[kSaturation], m_new[kValue]);
    return S_OK;
}

HRESULT QORVisColorManager::SetNewColorHSV(float hue, float saturation, float value) {
    // HSV is stored as given and not derived from RGB, because a grey has no hue to recover: at
    // saturation 0 the hue survives this way. This line zeroes the RGB half, which the next one
    // fills.
    m_new = {{hue, saturation, value}};
    std::ranges::copy(m_new.ToRGB(kHue), m_new.begin() + kRed);
    return Publish(NEW_COLOR_CHANGED(), this);
}

// Passes on the half that holds the edited component; the other may be out of date and is derived
// again by the setter.
void QORVisColorManager::SetNewComponents(const Components& components, int component) {
    if (Components::IsHSV(component))
        SetNewColorHSV(components[kHue], components[kSaturation], components[kValue]);
    else
        SetNewColor(components.ToRGB());
}

void QORVisColorManager::KeepNewColor() {
    SetCurrentColor(m_new[kRed], m_new[kGreen], m_new[kBlue]);
}

void QORVisColorManager::SetMainComponent(int component) {
    m_mainComponent = component;
    Publish(MAIN_COMPONENT_CHANGED(), this);
}

HRESULT QORVisColorManager::AddFavoriteColor(FavoriteColor* favorite) {
    if (!favorite)
        return E_FAIL;
    // The list owns the record from here on and frees it with delete, so it must come from new.
    // The same pointer may enter twice, which DropRepeatedFavorites settles before saving and
    // freeing.
    m_favorites.Append(favorite);
    return Publish(FAVORITE_COLOR_CREATED(), favorite);
}

HRESULT QORVisColorManager::RemoveFavoriteColor(FavoriteColor* favorite) {
    // Removes all occurrences of the pointer, so one delete is enough and no dangling copy stays
    // in the list. A pointer that is not listed fails without being dereferenced. The event
    // carries null, as the record is gone by then.
    if (std::erase(m_favorites.Items(), favorite) == 0)
        return E_FAIL;
    delete favorite;
    return Publish(FAVORITE_COLOR_DELETED(), nullptr);
}

HRESULT QORVisColorManager::NotifyFavoriteColorChanged(FavoriteColor* favorite) {
    return IsFavorite(favorite) ? Publish(FAVORITE_COLOR_CHANGED(), favorite) : E_FAIL;
}

void QORVisColorManager::DropRepeatedFavorites() {
    std::unordered_set<void*> seen;
    // Keeps the first of equal pointers and the order: A, B, A becomes A, B. Two records with the
    // same name and colour are different pointers, and both stay.
    std::erase_if(m_favorites.Items(), [&](void* favorite) { return !seen.insert(favorite).second; });
}

void QORVisColorManager::FreeFavorites() {
    DropRepeatedFavorites();
    // The exchange empties the member before the first delete, so the list does not hold pointers
    // to freed records.
    for (void* favorite : std::exchange(m_favorites, {}))
        delete static_cast<FavoriteColor*>(favorite);
}

HRESULT QORVisColorManager::ReadSettings() {
    const QORSysPreferenceRepository* preferences = Preferences();
    if (!preferences)
        return E_FAIL;
    preferences->ReadSetting(kTabPageKey, &m_tabPage);
    preferences->ReadSetting(kPlugInKey, &m_plugIn);
    preferences->ReadSetting(kMainComponentKey, &m_mainComponent);
    m_current = {};
    preferences->ReadSetting(kCurrentColorKey, m_current.data(), 3);

    // The stored favourites replace those in memory instead of adding to them, and no event is
    // published for it.
    FreeFavorites();
    for (int position = 1, count = StoredFavoriteCount(*preferences); position <= count; ++position) {
        QORUnicodeString stored;
        preferences->ReadSetting(FavoriteKey(position).c_str(), &stored);
        m_favorites.Append(new FavoriteColor(Decode(stored)));
    }
    return S_OK;
}

HRESULT QORVisColorManager::SaveSettings() {
    QORSysPreferenceRepository* preferences = Preferences();
    if (!preferences)
        return E_FAIL;
    preferences->WriteSetting(kTabPageKey, &m_tabPage);
    preferences->WriteSetting(kPlugInKey, &m_plugIn);
    preferences->WriteSetting(kMainComponentKey, &m_mainComponent);
    preferences->WriteSetting(kCurrentColorKey, m_current.data(), 3);

    // Runs before the new count is written, because it needs the old one: after going from five
    // favourites to three, entries 4 and 5 would otherwise stay in the repository.
    for (int position = StoredFavoriteCount(*preferences); position > 0; --position)
        preferences->DeleteSetting(FavoriteKey(position).c_str());
    DropRepeatedFavorites();
    const int count = m_favorites.Size();
    preferences->WriteSetting(kFavoriteCountKey, &count);
    // Positions count from 1, in the list as in the keys, so the last one equals the count.
    for (int position = 1; position <= count; ++position) {
        const QORUnicodeString stored = Encode(*static_cast<FavoriteColor*>(m_favorites[position]));
        preferences->WriteSetting(FavoriteKey(position).c_str(), &stored);
    }
    return SUCCEEDED(preferences->SaveRepository()) ? S_OK : E_FAIL;
}
