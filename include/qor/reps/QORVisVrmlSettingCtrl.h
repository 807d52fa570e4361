/*
 * Keeps a copy in memory of the VRML import and export options and puts typed accessors over the
 * settings repository behind it. The inline getters answer from that copy, while the inline
 * setters write to the repository first and touch the copy once the write has succeeded. Both go
 * through small private templates, which also convert between the byte flags of the interface and
 * the unsigned integers that are stored. Locks bypass the copy and go to the base class by key.
 * Since the values are cached, a change made in the repository by another route shows up here
 * after a fresh read.
 */
#pragma once

#include <array>
#include <type_traits>

#include "qor/QORExport.h"
#include "qor/system/QORNotification.h"
#include "qor/system/QORSysSettingController.h"

/// Names the event that the controller sends, with a QORSettingNotif, after a rollback or a reset.
class QOR_VIS_API QORVisVrmlSettingCtrlUpdatedEvt : public QORNotification {
    QOR_DECLARE_CLASS(QORVisVrmlSettingCtrlUpdatedEvt)
};

/// The interface `id` of the one controller, with a reference.
QOR_VIS_API HRESULT QORGetVrmlSettingController(const IID& id, void** controller);

/// Caches the "VrmlFormat" settings, which QORVrmlSettings.h describes. It answers QORISysSettingController and
/// QORIVisVrmlSettingAtt.
class QOR_VIS_API QORVisVrmlSettingCtrl : public QORSysSettingController {
    QOR_DECLARE_CLASS(QORVisVrmlSettingCtrl)

public:
    // These strings are the names under which values are written and locked, so changing one would
    // cut the setting off from what is already stored under the old name.
    static constexpr const char* kImportUnit = "ImportUnit";
    static constexpr const char* kImportCreaseAngle = "ImportCreaseAngle";
    static constexpr const char* kExportVersion = "ExportVersion";
    static constexpr const char* kExportNormals = "ExportNormals";
    static constexpr const char* kExportEdges = "ExportEdges";
    static constexpr const char* kExportTexture = "ExportTexture";
    static constexpr const char* kExportTextureFile = "ExportTextureFile";
    static constexpr const char* kExportTextureFormat = "ExportTextureFormat";
    static constexpr const char* kExportBackgroundColor = "ExportBackgroundColor";
    static constexpr std::array kKeys = {kImportUnit,        kImportCreaseAngle,   kExportVersion,
                                         kExportNormals,     kExportEdges,         kExportTexture,
                                         kExportTextureFile, kExportTextureFormat, kExportBackgroundColor};

    /// Made at the first call, and never destroyed.
    static QORVisVrmlSettingCtrl& Instance();

    HRESULT Rollback() override;
    HRESULT ResetToAdminValues(const char* const* keys = nullptr, int count = 0) override;
    HRESULT Reload() override;
    /// Unlike `Reload`, keeps the cached value of a setting that the repository lacks.
    void ReadAll();
    /// Stores the default of every setting that is not locked. No event is sent.
    void WriteDefaults();

    HRESULT GetImportUnit(unsigned& unit) { return Get(m_values.importUnit, unit); }
    // As in the other inline setters, a refused write answers E_FAIL and the getter goes on
    // answering the previous value.
    HRESULT SetImportUnit(unsigned unit) { return Set(kImportUnit, m_values.importUnit, unit); }
    HRESULT GetImportUnitInfo(QORSettingInfo* info);
    HRESULT SetImportUnitLock(unsigned char locked) { return SetLock(kImportUnit, locked); }

    HRESULT GetImportCreaseAngle(float& angle) { return Get(m_values.importCreaseAngle, angle); }
    HRESULT SetImportCreaseAngle(float angle) { return Set(kImportCreaseAngle, m_values.importCreaseAngle, angle); }
    HRESULT GetImportCreaseAngleInfo(QORSettingInfo* info);
    HRESULT SetImportCreaseAngleLock(unsigned char locked) { return SetLock(kImportCreaseAngle, locked); }

    HRESULT GetExportVersion(unsigned& version) { return Get(m_values.exportVersion, version); }
    HRESULT SetExportVersion(unsigned version) { return Set(kExportVersion, m_values.exportVersion, version); }
    HRESULT GetExportVersionInfo(QORSettingInfo* info);
    HRESULT SetExportVersionLock(unsigned char locked) { return SetLock(kExportVersion, locked); }

    HRESULT GetExportNormals(unsigned char& on) { return Get(m_values.exportNormals, on); }
    // Any nonzero byte counts as on: passing 5 stores 1, and the getter then answers 1.
    HRESULT SetExportNormals(unsigned char on) { return Set(kExportNormals, m_values.exportNormals, on); }
    HRESULT GetExportNormalsInfo(QORSettingInfo* info);
    HRESULT SetExportNormalsLock(unsigned char locked) { return SetLock(kExportNormals, locked); }

    HRESULT GetExportEdges(unsigned char& on) { return Get(m_values.exportEdges, on); }
    HRESULT SetExportEdges(unsigned char on) { return Set(kExportEdges, m_values.exportEdges, on); }
    HRESULT GetExportEdgesInfo(QORSettingInfo* info);
    HRESULT SetExportEdgesLock(unsigned char locked) { return SetLock(kExportEdges, locked); }

    HRESULT GetExportTexture(unsigned char& on) { return Get(m_values.exportTexture, on); }
    HRESULT SetExportTexture(unsigned char on) { return Set(kExportTexture, m_values.exportTexture, on); }
    HRESULT GetExportTextureInfo(QORSettingInfo* info);
    HRESULT SetExportTextureLock(unsigned char locked) { return SetLock(kExportTexture, locked); }

    HRESULT GetExportTextureFile(unsigned& choice) { return Get(m_values.exportTextureFile, choice); }
    // A choice, unlike the flag before it, is passed in the type in which it is stored, so a value
    // such as 3 arrives whole and is not cut down to 1.
    HRESULT SetExportTextureFile(unsigned choice) {
        return Set(kExportTextureFile, m_values.exportTextureFile, choice);
    }
    HRESULT GetExportTextureFileInfo(QORSettingInfo* info);
    HRESULT SetExportTextureFileLock(unsigned char locked) { return SetLock(kExportTextureFile, locked); }

    HRESULT GetExportTextureFormat(unsigned& format) { return Get(m_values.exportTextureFormat, format); }
    HRESULT SetExportTextureFormat(unsigned format) {
        return Set(kExportTextureFormat, m_values.exportTextureFormat, format);
    }
    HRESULT GetExportTextureFormatInfo(QORSettingInfo* info);
    HRESULT SetExportTextureFormatLock(unsigned char locked);

    HRESULT GetExportBackgroundColor(unsigned& red, unsigned& green, unsigned& blue);
    HRESULT SetExportBackgroundColor(unsigned red, unsigned green, unsigned blue);
    HRESULT GetExportBackgroundColorInfo(QORSettingInfo* info);
    // The three components share one key, so they are locked and unlocked together.
    HRESULT SetExportBackgroundColorLock(unsigned char locked) { return SetLock(kExportBackgroundColor, locked); }

private:
    // The initialisers are the defaults, so a freshly made object holds a complete set of them.
    // Flags are kept as unsigned integers, not bytes.
    struct Values {
        unsigned importUnit = 2;
        float importCreaseAngle = 0.5f;
        unsigned exportVersion = 2;
        unsigned exportNormals = 1;
        unsigned exportEdges = 1;
        unsigned exportTexture = 0;
        unsigned exportTextureFile = 0;
        unsigned exportTextureFormat = 0;
        std::array<unsigned, 3> exportBackgroundColor = {};

        /// Calls `visit` with the key, the address and the count of each setting.
        template <class Visitor>
        void ForEach(Visitor visit);
    };

    // Private, so that outside code cannot construct a second controller, whose cache would drift
    // away from the first.
    QORVisVrmlSettingCtrl();

    /// A flag, which is handed over as a byte, is 0 or 1.
    template <class To, class From>
    static To Convert(From value) {
        // The choice depends on the types alone, not on the size of the value. Equal types pass it
        // through, so a crease angle of 0.5 stays 0.5; different types reduce it to 0 or 1. An
        // accessor for a number must therefore use exactly the stored type: an int 2 given for an
        // unsigned setting would be stored as 1.
        return std::is_same_v<To, From> ? To(value) : To(value != 0);
    }
    template <class Stored, class T>
    static HRESULT Get(Stored cached, T& value) {
        value = Convert<T>(cached);
        return S_OK;
    }
    template <class Stored, class T>
    HRESULT Set(const char* key, Stored& cached, T value) {
        // The write takes an address, so the value must first have the stored type; a flag's
        // single byte would be too small for what is read there.
        const auto stored = Convert<Stored>(value);
        if (WriteAttr(key, &stored) != 1)
            return E_FAIL;
        // Comes after the write, so that a failure leaves the cache in step with the repository.
        cached = stored;
        return S_OK;
    }
    // The byte from the public methods becomes a bool here, so any nonzero value locks.
    HRESULT SetLock(const char* key, bool locked) { return locked ? Lock(key) : Unlock(key); }
    // The two member pointers have the signatures of the public Info and Lock methods, so each
    // setting can hand in its own pair.
    HRESULT Describe(const char* key, QORSettingInfo* info, HRESULT (QORVisVrmlSettingCtrl::*getInfo)(QORSettingInfo*),
                     HRESULT (QORVisVrmlSettingCtrl::*setLock)(unsigned char));
    HRESULT ReloadAndAnnounce();

    Values m_values;
};

/// Lets the object model reach the controller by its class name.
class QOR_VIS_API QORVisVrmlSettingCtrlExt : public QORBaseUnknown {
    QOR_DECLARE_CLASS(QORVisVrmlSettingCtrlExt)

public:
    HRESULT CreateInstance(void** controller);
};
