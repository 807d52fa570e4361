// The forwards of QORViewerOperations.inc that the library compiles: their symbols are what hosts link against.
#include "qor/viewers/QORViewer.h"

// Entries written with this macro, the three below it or QOR_VIEWER_DEFAULT expand to nothing
// here, so they add no definition to this translation unit.
#define QOR_VIEWER_INLINE(Virtuality, Answer, Name, Parameters, Arguments, Qualifier)
#define QOR_VIEWER_SUPPORT(Virtuality, Answer, Name, Parameters, Arguments, Qualifier)
#define QOR_VIEWER_OWN(Virtuality, Answer, Name, Parameters, Qualifier)
#define QOR_VIEWER_NOTHING(Virtuality, Name, Parameters)
// Parameters and Arguments bring their own parentheses. Returning the call also works where Answer
// is void, so one macro covers both kinds.
#define QOR_VIEWER_FORWARD(Virtuality, Answer, Name, Parameters, Arguments, Qualifier) \
    Answer QORViewer::Name Parameters Qualifier {                                      \
        return m_viz->Name Arguments;                                                  \
    }
// Both pointers must be given; with either one null the call ends here without reaching m_viz.
#define QOR_VIEWER_WHEN_GIVEN(Name)                                        \
    void QORViewer::Name(QORManipulator* manipulator, QORDevice* device) { \
        if (manipulator && device)                                         \
            m_viz->Name(manipulator, device);                              \
    }
#define QOR_VIEWER_DEFAULT(value)
#include "qor/viewers/QORViewerOperations.inc"
