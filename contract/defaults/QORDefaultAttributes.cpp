/*
 * Serves two families of defaults from values cached in memory: the standard ones by geometry
 * type, held in a settings repository, and those proposed for creation, held in a preference
 * repository. The accessors open both repositories on first use. Setters change the cache and
 * write through to the repository object, but SaveRepository is called just by
 * QORSaveDefaultAttributesRepository, which initialization also calls when it had to fill in
 * standard values. Commit and rollback concern the settings alone.
 */
#include "qor/contract/QORDefaultAttributes.h"

#include <utility>

#include "contract/VisuFilter.h"
#include "contract/defaults/CachedSetting.h"
#include "qor/commands/QORApplication.h"
#include "qor/commands/QORCommand.h"
#include "qor/contract/QORVisPropertyType.h"
#include "qor/manager/QORVisSwitches.h"
#include "qor/scene/QORSceneTypes.h"
#include "qor/system/QORSysPreferenceRepository.h"

namespace {

/// As the first of "StandardOther", it says that the standard layer is the none layer.
constexpr unsigned kNoStandardLayer = static_cast<unsigned>(-111);
constexpr unsigned kNoneLayer = QORLayerNumber::GetNoneLayerNumber();

using Pair = qor::CachedSetting<2>;
using Single = qor::CachedSetting<1>;

// Null until initialization, which assigns both pointers; the functions that save, commit or roll
// back test this one to learn whether there is anything to act on.
QORSettingRepository* settings = nullptr;
QORSysPreferenceRepository* preferences = nullptr;

// The colour is five triples of red, green and blue, one for each type from QORVPMesh to QORVPAsm.
// In a pair the second value belongs to QORVPAsm for the opacity and to QORVPLine for dashed and
// weight, and the first serves the other types.
struct Standard {
    qor::CachedSetting<15> color{"StandardColor",
                                 {210, 210, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255}};
    Pair opacity{"StandardOpacity", {255, 255}};
    Pair dashed{"StandardDashed", {1, 1}};
    Pair weight{"StandardWeight", {2, 1}};
    Pair symbol{"StandardSymbol", {1, 1}};
    Pair other{"StandardOther", {kNoStandardLayer, 0}};
    Single layer{"StandardLayer", {kNoneLayer}};

    /// True when something was missing and has been written.
    bool Complete() {
        // The results are gathered without short-circuiting, because each setting must be read
        // even after an earlier one turned out to be missing.
        bool written = color.Complete(*settings);
        for (Pair* pair : {&opacity, &dashed, &weight, &symbol, &other})
            written |= pair->Complete(*settings);
        // Needs `other` to be read already, since the fallback of the layer comes from it. If
        // "StandardLayer" is missing and "StandardOther" starts with 5, the layer becomes 5; if it
        // starts with the marker, it becomes the none layer.
        layer.factory[0] = other.values[0] == kNoStandardLayer ? kNoneLayer : other.values[0];
        // The layer stands on the left of the `||` so that it is completed whatever `written`
        // says.
        return layer.Complete(*settings) || written;
    }
} standard;

/// A creation attribute and its switch.
struct Proposal {
    Single automatic;
    Single value;
};

// Unlike the standard values, these are read without writing the missing ones back, so a
// preference that was never set stays absent from the repository.
struct Creation {
    Single activation{"DefaultActivation", {0}};
    Single colorAutomatic{"ColorAuto", {0}};
    Single red{"ColorRed", {255}}, green{"ColorGreen", {255}}, blue{"ColorBlue", {255}};
    Proposal opacity{{"OpacityAuto", {0}}, {"Opacity", {255}}};
    Proposal lineType{{"LineTypeAuto", {0}}, {"LineType", {0}}};
    Proposal width{{"WidthAuto", {0}}, {"Width", {0}}};
    Proposal symbol{{"SymbolTypeAuto", {0}}, {"SymbolType", {0}}};
    Proposal style{{"RenderingStyleAuto", {0}}, {"RenderingStyle", {0}}};

    void Read() {
        // A recording must not depend on one user's colours.
        const bool recording = QORApplication::MainApplication() && (QORCommand::IsCapture() || QORCommand::IsReplay());
        // Must precede the reads, which fall back on these factory values. The two switches become
        // 1 during a capture or replay and 0 otherwise, wherever the preferences hold no value of
        // their own.
        colorAutomatic.factory[0] = opacity.automatic.factory[0] = recording;
        for (Single* single : {&activation, &colorAutomatic, &red, &green, &blue})
            single->Read(*preferences);
        for (Proposal* proposal : {&opacity, &lineType, &width, &symbol, &style}) {
            proposal->automatic.Read(*preferences);
            proposal->value.Read(*preferences);
        }
    }
} creation;

// The flag is set before the call, so an access made while initialization is running does not
// start it again.
void Open() {
    static bool used = false;
    if (!std::exchange(used, true))
        QORInitializeDefaultAttributesRepository();
}

template <int count>
unsigned Get(const qor::CachedSetting<count>& setting, int index = 0) {
    // `setting` refers to the cache itself, so the values that opening has just read are the ones
    // returned.
    Open();
    return setting.values[index];
}

template <int count>
void SetStandard(qor::CachedSetting<count>& setting, int index, unsigned value) {
    // Opening comes first, because its reads would overwrite a value put in the cache before it.
    Open();
    setting.values[index] = value;
    // The whole setting is written, so the neighbours of the changed value go along with it.
    setting.Write(*settings);
}

void SetPreference(Single& preference, unsigned value) {
    Open();
    preference.values[0] = value;
    preference.Write(*preferences);
}

// A template because the rendering style is handed out as int and the other values as unsigned.
template <class Value>
void GetProposal(const Proposal& proposal, Value& value, unsigned& automatic) {
    value = static_cast<Value>(Get(proposal.value));
    automatic = Get(proposal.automatic);
}

void SetProposal(Proposal& proposal, unsigned value, unsigned automatic) {
    SetPreference(proposal.automatic, automatic);
    SetPreference(proposal.value, value);
}

// Relies on the types from QORVPMesh to QORVPAsm having consecutive values.
bool HasColor(int geometryType) {
    return geometryType >= QORVPMesh && geometryType <= QORVPAsm;
}

// Index of the red value, with green and blue right after it. The type two above QORVPMesh gives 3
// * 2 = 6 and so uses 6, 7 and 8. A type without a colour gives 0, the triple of QORVPMesh.
int ColorIndex(int geometryType) {
    return HasColor(geometryType) ? 3 * (geometryType - QORVPMesh) : 0;
}

int GetStroke(const Pair& setting, int geometryType, unsigned* value) {
    *value = Get(setting, geometryType == QORVPLine);
    // The result tells whether the type has a stroke at all; `value` is filled either way, from
    // the first of the pair for anything but a line.
    return geometryType == QORVPEdge || geometryType == QORVPLine || geometryType == QORVPAsm;
}

}  // namespace

// The layer and the other standard values are completed before the preferences are read, and the
// repositories are saved once, at the end, if something had to be filled in.
void QORInitializeDefaultAttributesRepository() {
    settings = QORSettingRepository::GetRepository("DefaultAttributesRepository");
    preferences = QORSysPreferenceRepository::GetPreferenceRepository("DefaultCreationAttributesPreference");
    const bool written = standard.Complete();
    creation.Read();
    if (written)
        QORSaveDefaultAttributesRepository();
}

void QORSaveDefaultAttributesRepository() {
    if (!settings)
        return;
    // Both pointers are assigned together, so the test of `settings` covers the preferences too.
    settings->SaveRepository();
    preferences->SaveRepository();
}

void QORCommitDefaultAttributesRepository() {
    if (settings)
        settings->Commit();
}

void QORRollbackDefaultAttributesRepository() {
    if (!settings)
        return;
    settings->Rollback();
    // The cache still holds the values from before the rollback, so it is read again. Keys that
    // the restored repository lacks are written anew, and the creation preferences are not
    // touched.
    standard.Complete();
}

int QORGetColor(int geometryType, unsigned* red, unsigned* green, unsigned* blue) {
    const int first = ColorIndex(geometryType);
    *red = Get(standard.color, first);
    *green = Get(standard.color, first + 1);
    *blue = Get(standard.color, first + 2);
    // For a type outside the range the three outputs still hold the colour of QORVPMesh, and the 0
    // tells the caller that it is a substitute.
    return HasColor(geometryType);
}

void QORSetColor(int geometryType, unsigned red, unsigned green, unsigned blue) {
    Open();
    if (HasColor(geometryType)) {
        unsigned* color = &standard.color.values[ColorIndex(geometryType)];
        color[0] = red;
        color[1] = green;
        color[2] = blue;
    }
    // Reached for a type without a colour too, in which case the unchanged values are written
    // again.
    standard.color.Write(*settings);
}

int QORGetOpacity(int geometryType, unsigned* opacity) {
    *opacity = Get(standard.opacity, geometryType == QORVPAsm);
    // The opacity is filled in for other types as well, with the value for meshes, and the result
    // is then 0.
    return geometryType == QORVPMesh || geometryType == QORVPAsm;
}

void QORSetOpacity(int geometryType, unsigned opacity) {
    SetStandard(standard.opacity, geometryType == QORVPAsm, opacity);
}

int QORGetDashed(int geometryType, unsigned* lineType) {
    return GetStroke(standard.dashed, geometryType, lineType);
}

void QORSetDashed(int geometryType, unsigned lineType) {
    SetStandard(standard.dashed, geometryType == QORVPLine, lineType);
}

int QORGetWeight(int geometryType, unsigned* width) {
    return GetStroke(standard.weight, geometryType, width);
}

void QORSetWeight(int geometryType, unsigned width) {
    SetStandard(standard.weight, geometryType == QORVPLine, width);
}

int QORGetSymbol(int geometryType, unsigned* symbol) {
    *symbol = Get(standard.symbol);
    return geometryType == QORVPPoint;
}

// There is one symbol for all types, so the type is ignored and the first of the pair is set.
void QORSetSymbol(int, unsigned symbol) {
    SetStandard(standard.symbol, 0, symbol);
}

unsigned QORGetLayer() {
    // Read before the test below, so the repositories are opened even when the none layer is the
    // answer.
    const unsigned stored = Get(standard.layer);
    if (QORVizLayerAction())
        return kNoneLayer;
    auto filter = qor::VisuFilter();
    // The filter works on a copy, so that a refusal falls back on the stored layer even if the
    // call has changed its argument.
    unsigned current = stored;
    return filter && filter->GetCurrentLayer(current) ? current : stored;
}

void QORSetLayer(unsigned layer, int) {
    Open();
    // A layer that the filter accepts becomes its current one and is not stored; the standard
    // layer changes when there is no filter or it refuses.
    if (auto filter = qor::VisuFilter(); !filter || !filter->SetCurrentLayer(layer))
        SetStandard(standard.layer, 0, layer);
}

int QORGetDefaultVPActivation() {
    return static_cast<int>(Get(creation.activation));
}

void QORSetDefaultVPActivation(unsigned active) {
    // Normalized to 0 or 1, so passing 5 stores 1.
    SetPreference(creation.activation, active != 0);
}

void QORGetDefaultCreationColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& automatic) {
    red = Get(creation.red);
    green = Get(creation.green);
    blue = Get(creation.blue);
    automatic = Get(creation.colorAutomatic);
}

void QORSetDefaultCreationColor(unsigned red, unsigned green, unsigned blue, unsigned automatic) {
    SetPreference(creation.red, red);
    SetPreference(creation.blue, blue);
    SetPreference(creation.green, green);
    SetPreference(creation.colorAutomatic, automatic);
}

void QORGetDefaultCreationOpacity(unsigned& opacity, unsigned& automatic) {
    GetProposal(creation.opacity, opacity, automatic);
}

void QORSetDefaultCreationOpacity(unsigned opacity, unsigned automatic) {
    SetProposal(creation.opacity, opacity, automatic);
}

void QORGetDefaultCreationLineType(unsigned& lineType, unsigned& automatic) {
    GetProposal(creation.lineType, lineType, automatic);
}

void QORSetDefaultCreationLineType(unsigned lineType, unsigned automatic) {
    SetProposal(creation.lineType, lineType, automatic);
}

void QORGetDefaultCreationWidth(unsigned& width, unsigned& automatic) {
    GetProposal(creation.width, width, automatic);
}

void QORSetDefaultCreationWidth(unsigned width, unsigned automatic) {
    SetProposal(creation.width, width, automatic);
}

void QORGetDefaultCreationSymbolType(unsigned& symbol, unsigned& automatic) {
    GetProposal(creation.symbol, symbol, automatic);
}

void QORSetDefaultCreationSymbolType(unsigned symbol, unsigned automatic) {
    SetProposal(creation.symbol, symbol, automatic);
}

void QORGetDefaultCreationRS(int& style, unsigned& automatic) {
    GetProposal(creation.style, style, automatic);
}

void QORSetDefaultCreationRS(int style, unsigned automatic) {
    // The style is stored as unsigned and cast back on reading, so with 32-bit integers -1 is held
    // as 4294967295 and returns as -1.
    SetProposal(creation.style, style, automatic);
}
