#pragma once

#include "qor/QORExport.h"
#include "qor/system/QORResult.h"

/// Selects one visual property of a QORVisPropertiesValues, or all of them.
enum QORVisPropertyType : int {
    QORVPColor = 0,
    QORVPOpacity = 1,
    QORVPSymbol = 2,
    QORVPLineType = 3,
    QORVPWidth = 4,
    QORVPInheritance = 5,
    QORVPLayer = 6,
    QORVPShow = 7,
    QORVPPick = 8,
    QORVPLowInt = 9,
    QORVPRenderingStyle = 10,
    QORVPAllPropertyType = 11,
};

/// The part of an object that a property applies to. Signatures take an `int`, so that applications can add their own.
enum QORVisGeomType : int {
    QORVPGlobalType = 0,  ///< The whole object: layer, show, pick, low intensity and rendering style.
    QORVPMesh = 1,
    QORVPEdge = 2,
    QORVPLine = 3,
    QORVPPoint = 4,
    QORVPAsm = 5,  ///< An assembly node, whose inherited properties are imposed on everything below it.
};

/// What is about to be done to a property when its owner is asked for.
enum QORVisPropertyAction : int { QORVPGet = 0, QORVPSet = 1, QORVPReset = 2 };

/// A kind of property editor. The values belong to the application.
enum QORVisPropertyEditorType : int {};

inline constexpr HRESULT S_READONLY = 0x40201;
inline constexpr HRESULT S_UNDEFINED = 0x40202;
/// The object has no value of its own, and the standard value applies.
inline constexpr HRESULT S_AUTOMATIC = 0x40203;

/// For traces. Every unknown result is named "E_FAIL".
QOR_VIS_API const char* QORVPGetHRESULTName(HRESULT result);
QOR_VIS_API const char* QORVPGetPropertyTypeName(QORVisPropertyType type);
