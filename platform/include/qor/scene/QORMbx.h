#pragma once

#include <vector>

#include "qor/scene/QORRep.h"
#include "qor/system/QORRef.h"

class QORColorMap;

// An MBX buffer holds a 3D scene as tessellated geometry: bags with their matrices and shared children, faces, curves
// and points with their attribute sets and identifiers, layers, sags and levels of detail. Cylinders and pipes become
// faces, and leaves other than surfacic reps custom reps. Materials, view modes and layer filters are not stored.

/// What to write.
enum QORSettingMbx : int {
    QORMbxLevelsBit = 0x1,
    QORMbxFacesBit = 0x2,
    QORMbxEdgesBit = 0x4,        ///< The curves and points that lie on faces.
    QORMbxBodiesOnlyBit = 0x10,  ///< Leaves wires and free points out,
    QORMbxLineicBit = 0x20,      ///< unless this is set too.
    QORMbxHasLevelsBit = 0x400,  ///< In a header only: some rep of the buffer has levels of detail.

    QORMbxEverything = QORMbxFacesBit | QORMbxEdgesBit | QORMbxLevelsBit,
    QORMbxPlain = QORMbxFacesBit | QORMbxEdgesBit | QORMbxBodiesOnlyBit,
    QORMbxPlainWithLevels = QORMbxPlain | QORMbxLevelsBit,
    QORMbxLineic = QORMbxPlain | QORMbxLineicBit,
    QORMbxLineicWithLevels = QORMbxLineic | QORMbxLevelsBit,
};

class QOR_PLATFORM_API QORMbxHeader : public QORVizBaseIUnknown {
    QOR_DECLARE_CLASS(QORMbxHeader)

public:
    /// The first versions whose header has a sag, and `QORMbxHasLevelsBit`.
    static constexpr int kVersionWithSag = 1101220;
    static constexpr int kVersionWithLevelsBit = 1101430;
    static constexpr int kCurrentVersion = kVersionWithLevelsBit;

    QORMbxHeader(int version, int setting, float sag) : m_version(version), m_setting(setting), m_sag(sag) {}

    int GetVersionNumber() const { return m_version; }
    int GetSetting() const { return m_setting; }
    /// That of the coarsest rep; 0 when unknown.
    float GetSag() const { return m_sag; }

private:
    int m_version;
    int m_setting;
    float m_sag;
};

/// A new scene, which the caller destroys; null, without a message, for anything but a whole and sound buffer. Any
/// bytes may be given: what is read and allocated stays in proportion to `size`, and so does what drawing and picking
/// go through, which visit a shared rep once for each way to it. A buffer whose bags hold reps again so often that the
/// scene would show more instances or corners of faces and curves than its size allows is refused.
QOR_PLATFORM_API QORRep* QORReadMbx(const char* buffer, int size);
/// `header` is null when the result is.
QOR_PLATFORM_API QORRep* QORReadMbxWithHeader(const char* buffer, int size, QORRef<QORMbxHeader>& header);
/// One scene or null for each buffer. Without sizes nothing can be checked, so the CALLER GUARANTEES of each buffer
/// that is not null: one that starts with "QMBX" holds the length word that follows and at least as many bytes as that
/// word says; any other can be read up to its first byte that differs from "QMBX". A buffer cut short after "QMBX"
/// is read beyond its end. Readers of bytes from outside use `QORReadMbx(buffer, size)`.
QOR_PLATFORM_API std::vector<QORRep*> QORReadMbx(const char* const* buffers, int count);

/// Answers 0 and a buffer that the caller gives to `free`. Answers 1, null and 0 for a null rep, an unknown version, a
/// scene nested more than 256 deep or too large, and one that holds what a buffer cannot (2D reps, texts, lights, a rep
/// with more than 256 levels of detail).
/// With `colors`, colour indexes are stored as the colours they stand for. Version 0 is the current one.
QOR_PLATFORM_API int QORWriteMbx(QORRep* rep, char*& buffer, int& size, QORSettingMbx setting,
                                 const QORColorMap* colors = nullptr, int version = 0);

/// `E_FAIL` for null, and when the user has asked for a fixed accuracy that is finer than the buffer's.
QOR_PLATFORM_API HRESULT CompareMbxHeaderWithSession(const QORMbxHeader* header);
