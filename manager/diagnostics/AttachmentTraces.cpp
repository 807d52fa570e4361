/*
 * Writes attachments and detachments to the event trace, and most of them to an `EventRecord` as
 * well. `TraceAttach` and `TraceDetach` open a block with a rule and `Describe` fills it in,
 * except for an attachment with a given rep, which prints a shorter block itself. `TraceOutcome`
 * then closes the block. When the event trace is inactive, the public functions return at once and
 * leave the record untouched.
 */
#include "manager/diagnostics/AttachmentTraces.h"

#include <string>
#include <vector>

#include "qor/manager/QORCellTableVisManager.h"
#include "qor/manager/QORVisManager.h"
#include "qor/scene/QORPathElement.h"
#include "qor/scene/QORRep.h"
#include "qor/scene/QORViewpoint.h"
#include "qor/system/QORDictionary.h"
#include "qor/viewers/QORSelector.h"

namespace qor {
namespace {

// The line break comes before the rule and none follows it, so the next message has to begin with
// its own.
void TraceRule() {
    TraceEvent("\n%s", std::string(63, '~'));
}

// Only the exact value 1 reads as yes.
const char* YesNo(int on) {
    return on == 1 ? "Oui" : "Non";
}

const char* CrossHighlightName(int crossHighlight) {
    switch (crossHighlight) {
        case QORAlwaysCallHighlight: return "AlwaysCallHighlight";
        case QORTestTreeRoot: return "TestTreeRoot";
        case QORAddTreeRoot: return "AddTreeRoot";
        default: return "no";
    }
}

// An id that is null or unknown to the dictionary is printed as NULL, so the names still match the
// count: three ids with an unknown second one give /A/NULL/C.
void TraceInterfaces(const list<_GUID>& ids) {
    if (ids.IsEmpty())
        return;
    TraceEvent("%d interface(s) : ", ids.Size());
    for (const _GUID* id : ids) {
        const QORMetaClass* interface = id ? QORDictionary::FindClass(*id) : nullptr;
        TraceEvent("/%s", interface ? interface->IsA() : "NULL");
    }
    TraceEvent("\n");
}

// Tells the same facts twice, as text for a reader and under fixed keys for the record, so a new
// field has to be added in both halves. `visuList` is dereferenced and must not be null.
void Describe(const Attachment& attachment, EventRecord& record) {
    TraceEvent("\n\t\tTreeRoot           : ");
    TracePath(EventTrace(), kTraceLevel, attachment.treeRoot);
    TraceEvent("\t\tViewpoint          : %s (0x%x)", ClassOf{attachment.viewpoint}, attachment.viewpoint);
    TraceEvent("\n\t\tVisuList           : ");
    TraceInterfaces(*attachment.visuList);
    TraceEvent("\t\tFather cmd         : %s (0x%x)", ClassOf{attachment.fatherCommand}, attachment.fatherCommand);
    TraceEvent("\n\t\tFurtif             : %s", YesNo(attachment.furtive));
    TraceEvent("\n\t\tMatrice locale     : %s", YesNo(attachment.localMatrix));
    TraceEvent("\n\t\tAttributs locaux   : %s", YesNo(attachment.localGraphicAttributes));
    TraceEvent("\n\t\tConnection events  : %s", YesNo(attachment.connected));
    TraceEvent("\n\t\tCrossHighlight     : %s", CrossHighlightName(attachment.crossHighlight));
    TraceEvent("\n\t\tEmbedded           : %s", YesNo(attachment.embedded));

    // The record gets the addresses of the interface ids, while the trace shows their names.
    record.SetObject("treeroot", attachment.treeRoot)
        .SetObject("viewpoint", attachment.viewpoint)
        .SetList("visulist", std::vector<const void*>(attachment.visuList->begin(), attachment.visuList->end()))
        .SetObject("fathercmd", attachment.fatherCommand)
        .SetInt("furtive", attachment.furtive)
        .SetInt("localmatrix", attachment.localMatrix)
        .SetInt("localgraphicattributes", attachment.localGraphicAttributes)
        .SetInt("connecttomodeldispatcher", attachment.connected)
        .SetText("crosshighlight", CrossHighlightName(attachment.crossHighlight))
        .SetInt("embedded", attachment.embedded);
}

}  // namespace

void TraceAttach(const Attachment& attachment, EventRecord& record) {
    if (!EventTrace()->IsActive())
        return;
    EventRecord::RegisterProducer();
    TraceRule();
    TraceEvent("\nQORVisManager::AttachTo");
    Describe(attachment, record);
}

// Prints only viewpoint, father command, furtive, local matrix and local attributes. The other
// fields of `attachment` are not read, so here `visuList` may be null.
void TraceAttach(const QORRep& rep, const Attachment& attachment) {
    if (!EventTrace()->IsActive())
        return;
    TraceRule();
    TraceEvent("\nQORVisManager::AttachTo avec une rep");
    TraceEvent("\n\t\tRep               : %s (0x%x)", rep.IsA(), &rep);
    TraceEvent("\n\t\tViewpoint         : %s (0x%x)", ClassOf{attachment.viewpoint}, attachment.viewpoint);
    TraceEvent("\n\t\tFather cmd         : %s (0x%x)", ClassOf{attachment.fatherCommand}, attachment.fatherCommand);
    TraceEvent("\n\t\tFurtif            : %s", YesNo(attachment.furtive));
    TraceEvent("\n\t\tMatrice locale    : %s", YesNo(attachment.localMatrix));
    TraceEvent("\n\t\tAttributs locaux  : %s", YesNo(attachment.localGraphicAttributes));
}

void TraceDetach(const QORCellTableVisManager& cell, EventRecord& record) {
    using Cell = QORCellTableVisManager;
    if (!EventTrace()->IsActive())
        return;
    TraceRule();
    TraceEvent("\nQORVisManager::DetachFrom cellule %x", &cell);
    record.SetObject("cell", &cell);
    // Rebuilds an `Attachment` from the cell so that both kinds of block look alike. The values
    // are matched by position, and the last six go into int fields, so a swap among them would
    // compile unnoticed. The cell's selector fills the place of the father command.
    Describe({cell.GetTreeRoot(), cell.GetViewpoint(), &cell.GetVisuList(), cell.GetSelector(), cell.IsFurtive(),
              cell.Has(Cell::LocalMatrix), cell.Has(Cell::LocalGraphicAttributes), cell.Has(Cell::Connected),
              cell.GetCrossHighlight(), cell.Has(Cell::Embedded)},
             record);
}

void TraceOutcome(const char* format, const void* cell) {
    if (!EventTrace()->IsActive())
        return;
    TraceEvent(format, cell);
    TraceRule();
    // Ends the line that the rule leaves open.
    TraceEvent("\n");
}

}  // namespace qor
