#pragma once

#include <cstdlib>
#include <vector>

#include "qor/scene/QORMbx.h"
#include "qor/scene/QOROwnedRep.h"

namespace qor::test {

/// The bytes of an MBX buffer, with no room to spare behind them.
struct MbxBuffer {
    /// Empty when the scene cannot be written.
    static MbxBuffer Of(QORRep* scene, QORSettingMbx setting = QORMbxEverything, int version = 0) {
        char* buffer = nullptr;
        int size = 0;
        QORWriteMbx(scene, buffer, size, setting, nullptr, version);
        return Adopt(buffer, size);
    }

    static MbxBuffer Adopt(char* buffer, int size) {
        MbxBuffer copy{{buffer, buffer + size}};
        std::free(buffer);
        return copy;
    }

    char* Data() { return bytes.data(); }
    int Size() const { return static_cast<int>(bytes.size()); }
    QOROwnedRep<QORRep> Read() const { return QOROwnedRep<QORRep>(QORReadMbx(bytes.data(), Size())); }

    std::vector<char> bytes;
};

}  // namespace qor::test
