/*
 * Turns result codes and property types into their names, with a fixed text for values outside the
 * lists. Any result code not listed reads as E_FAIL.
 */
#include "qor/contract/QORVisPropertyType.h"

#include <iterator>

const char* QORVPGetHRESULTName(HRESULT result) {
    switch (result) {
        case S_OK: return "S_OK";
        case S_READONLY: return "S_READONLY";
        case S_UNDEFINED: return "S_UNDEFINED";
        case S_AUTOMATIC: return "S_AUTOMATIC";
        default: return "E_FAIL";
    }
}

const char* QORVPGetPropertyTypeName(QORVisPropertyType type) {
    static constexpr const char* kNames[] = {
        "QORVPColor", "QORVPOpacity", "QORVPSymbol", "QORVPLineType", "QORVPWidth",          "QORVPInheritance",
        "QORVPLayer", "QORVPShow",    "QORVPPick",   "QORVPLowInt",   "QORVPRenderingStyle", "QORVPAllPropertyType"};
    // A negative type becomes a large index and so gets the unknown text. The names must follow
    // the enumeration order.
    const auto index = static_cast<unsigned>(type);
    return index < std::size(kNames) ? kNames[index] : "Unknown QORVisPropertyType";
}
