#pragma once

#include "manager/diagnostics/Traces.h"
#include "qor/system/QORList.h"

class QORCellTableVisManager;
class QORPathElement;
class QORRep;

namespace qor {

/// What the event trace and its records say of an attachment.
struct Attachment {
    const QORPathElement* treeRoot;
    const QORBaseUnknown* viewpoint;
    const list<_GUID>* visuList;
    const QORBaseUnknown* fatherCommand;
    int furtive;
    int localMatrix;
    int localGraphicAttributes;
    int connected = 1;
    int crossHighlight = 0;
    int embedded = 0;
};

// Each of these opens a block of the trace, which `TraceOutcome` closes.
void TraceAttach(const Attachment& attachment, EventRecord& record);
void TraceAttach(const QORRep& rep, const Attachment& attachment);
void TraceDetach(const QORCellTableVisManager& cell, EventRecord& record);

/// `format` may print the address of `cell`, which need not exist any more.
void TraceOutcome(const char* format, const void* cell = nullptr);

}  // namespace qor
