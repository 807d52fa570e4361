/*
 * Declares access to nine VRML settings, two for import and seven for export, and the adapter that
 * forwards the calls. Each setting has the same four operations: read the value, write it,
 * describe it through a QORSettingInfo, and lock or unlock it. Values leave through reference
 * arguments, since the return value is taken by the HRESULT.
 */
#pragma once

#include "qor/system/QORAdapter.h"
#include "qor/system/QORRef.h"

class QORSettingInfo;

extern QOR_VIS_API const IID IID_QORIVisVrmlSettingAtt;

/// The "VrmlFormat" settings. A setter answers `E_FAIL` while its setting is locked.
class QOR_VIS_API QORIVisVrmlSettingAtt : public QORBaseUnknown {
    QOR_DECLARE_INTERFACE(QORIVisVrmlSettingAtt)

public:
    // The HRESULT is the only status, so test it before using the value.
    virtual HRESULT GetImportUnit(unsigned& unit) = 0;
    virtual HRESULT SetImportUnit(unsigned unit) = 0;
    // A single pointer cannot hand back a new object, so the caller provides the QORSettingInfo.
    virtual HRESULT GetImportUnitInfo(QORSettingInfo* info) = 0;
    // Code that wants to write a value and then lock it must call the setter first, because the
    // setter answers E_FAIL once the lock is on.
    virtual HRESULT SetImportUnitLock(unsigned char locked) = 0;

    virtual HRESULT GetImportCreaseAngle(float& angle) = 0;
    virtual HRESULT SetImportCreaseAngle(float angle) = 0;
    virtual HRESULT GetImportCreaseAngleInfo(QORSettingInfo* info) = 0;
    virtual HRESULT SetImportCreaseAngleLock(unsigned char locked) = 0;

    virtual HRESULT GetExportVersion(unsigned& version) = 0;
    virtual HRESULT SetExportVersion(unsigned version) = 0;
    virtual HRESULT GetExportVersionInfo(QORSettingInfo* info) = 0;
    virtual HRESULT SetExportVersionLock(unsigned char locked) = 0;

    // On/off settings travel as unsigned char, in the same way as the lock arguments.
    virtual HRESULT GetExportNormals(unsigned char& on) = 0;
    virtual HRESULT SetExportNormals(unsigned char on) = 0;
    virtual HRESULT GetExportNormalsInfo(QORSettingInfo* info) = 0;
    virtual HRESULT SetExportNormalsLock(unsigned char locked) = 0;

    virtual HRESULT GetExportEdges(unsigned char& on) = 0;
    virtual HRESULT SetExportEdges(unsigned char on) = 0;
    virtual HRESULT GetExportEdgesInfo(QORSettingInfo* info) = 0;
    virtual HRESULT SetExportEdgesLock(unsigned char locked) = 0;

    virtual HRESULT GetExportTexture(unsigned char& on) = 0;
    virtual HRESULT SetExportTexture(unsigned char on) = 0;
    virtual HRESULT GetExportTextureInfo(QORSettingInfo* info) = 0;
    virtual HRESULT SetExportTextureLock(unsigned char locked) = 0;

    // Separate from ExportTexture, with its own value, info and lock, so code that handles both
    // settings makes two sets of calls.
    virtual HRESULT GetExportTextureFile(unsigned& choice) = 0;
    virtual HRESULT SetExportTextureFile(unsigned choice) = 0;
    virtual HRESULT GetExportTextureFileInfo(QORSettingInfo* info) = 0;
    virtual HRESULT SetExportTextureFileLock(unsigned char locked) = 0;

    virtual HRESULT GetExportTextureFormat(unsigned& format) = 0;
    virtual HRESULT SetExportTextureFormat(unsigned format) = 0;
    virtual HRESULT GetExportTextureFormatInfo(QORSettingInfo* info) = 0;
    virtual HRESULT SetExportTextureFormatLock(unsigned char locked) = 0;

    // The one setting made of three values. They are read and written together, and a single info
    // call and a single lock cover them, so red cannot be locked apart from green and blue.
    virtual HRESULT GetExportBackgroundColor(unsigned& red, unsigned& green, unsigned& blue) = 0;
    virtual HRESULT SetExportBackgroundColor(unsigned red, unsigned green, unsigned blue) = 0;
    virtual HRESULT GetExportBackgroundColorInfo(QORSettingInfo* info) = 0;
    virtual HRESULT SetExportBackgroundColorLock(unsigned char locked) = 0;
};

template <class Impl>
class QORIVisVrmlSettingAttAdapter : public QORAdapter<QORIVisVrmlSettingAtt, Impl> {
    using Interface = QORIVisVrmlSettingAtt;
    // Nine settings with four operations each make 36 lines. A new setting needs its four here as
    // well, or the adapter stays abstract. The count is 1 except for the colour getter and setter,
    // which take 3.
    QOR_FORWARD(GetImportUnit, 1)
    QOR_FORWARD(SetImportUnit, 1)
    QOR_FORWARD(GetImportUnitInfo, 1)
    QOR_FORWARD(SetImportUnitLock, 1)
    QOR_FORWARD(GetImportCreaseAngle, 1)
    QOR_FORWARD(SetImportCreaseAngle, 1)
    QOR_FORWARD(GetImportCreaseAngleInfo, 1)
    QOR_FORWARD(SetImportCreaseAngleLock, 1)
    QOR_FORWARD(GetExportVersion, 1)
    QOR_FORWARD(SetExportVersion, 1)
    QOR_FORWARD(GetExportVersionInfo, 1)
    QOR_FORWARD(SetExportVersionLock, 1)
    QOR_FORWARD(GetExportNormals, 1)
    QOR_FORWARD(SetExportNormals, 1)
    QOR_FORWARD(GetExportNormalsInfo, 1)
    QOR_FORWARD(SetExportNormalsLock, 1)
    QOR_FORWARD(GetExportEdges, 1)
    QOR_FORWARD(SetExportEdges, 1)
    QOR_FORWARD(GetExportEdgesInfo, 1)
    QOR_FORWARD(SetExportEdgesLock, 1)
    QOR_FORWARD(GetExportTexture, 1)
    QOR_FORWARD(SetExportTexture, 1)
    QOR_FORWARD(GetExportTextureInfo, 1)
    QOR_FORWARD(SetExportTextureLock, 1)
    QOR_FORWARD(GetExportTextureFile, 1)
    QOR_FORWARD(SetExportTextureFile, 1)
    QOR_FORWARD(GetExportTextureFileInfo, 1)
    QOR_FORWARD(SetExportTextureFileLock, 1)
    QOR_FORWARD(GetExportTextureFormat, 1)
    QOR_FORWARD(SetExportTextureFormat, 1)
    QOR_FORWARD(GetExportTextureFormatInfo, 1)
    QOR_FORWARD(SetExportTextureFormatLock, 1)
    QOR_FORWARD(GetExportBackgroundColor, 3)
    QOR_FORWARD(SetExportBackgroundColor, 3)
    QOR_FORWARD(GetExportBackgroundColorInfo, 1)
    QOR_FORWARD(SetExportBackgroundColorLock, 1)
};
