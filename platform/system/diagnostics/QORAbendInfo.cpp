/*
 * Keeps a register of the living QORAbendInfo objects by slot number, from which Report collects
 * their texts under the slot titles. One recursive mutex guards the register, also while the
 * objects are asked for their text.
 */
#include "qor/system/QORAbendInfo.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace {

struct Slot {
    std::string title = "INFORMATION";
    int maxTexts = 10;
    bool enabled = true;
    std::vector<const QORAbendInfo*> sources;

    std::string NewestTexts() const {
        std::string texts;
        int room = maxTexts;
        // Picks from the newest back but inserts in front, so the texts read oldest first: with
        // room for 2, sources a, b and c give b, then c. Empty texts use up no room.
        for (auto source = sources.rbegin(); source != sources.rend() && room > 0; ++source) {
            const char* text = (*source)->GetInformation();
            if (!text || !*text)
                continue;
            texts.insert(0, std::string(text) + '\n');
            --room;
        }
        return texts;
    }
};

struct Slots {
    std::recursive_mutex mutex;  // A report may be wanted by a thread that failed while it held this.
    std::map<int, Slot> byNumber;
};

Slots& AllSlots() {
    // Never deleted, so static objects can still unregister while the program exits.
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

QORAbendInfo::QORAbendInfo(int slot) : m_slot(slot) {
    const std::lock_guard lock(AllSlots().mutex);
    AllSlots().byNumber[m_slot].sources.push_back(this);
}

QORAbendInfo::~QORAbendInfo() {
    const std::lock_guard lock(AllSlots().mutex);
    std::erase(AllSlots().byNumber[m_slot].sources, this);
}

void QORAbendInfo::SetInformationSpecs(int slot, const char* title, int maxTexts, int enabled) {
    const std::lock_guard lock(AllSlots().mutex);
    Slot& specs = AllSlots().byNumber[slot];
    // A null title keeps the one the slot has.
    if (title)
        specs.title = title;
    specs.maxTexts = maxTexts;
    specs.enabled = enabled != 0;
}

std::string QORAbendInfo::Report() {
    const std::lock_guard lock(AllSlots().mutex);
    std::string report;
    // Slots appear in ascending number, and one without text gets no heading.
    for (const auto& [number, slot] : AllSlots().byNumber) {
        const std::string texts = slot.enabled ? slot.NewestTexts() : std::string();
        if (!texts.empty())
            report += "--- " + slot.title + " ---\n" + texts;
    }
    return report;
}
