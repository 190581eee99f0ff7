#pragma once
// A terminal's failure as the window words it: what stands in the way, the file it concerns
// and the next step for the command that met it, in the user's language; the system's own
// text follows in brackets. The core hands over the failure's code and arguments
// (base/fs_error.h, deploy/failure_reason.h); the command line keeps the core's English.

#include <QString>

#include "base/message.h"
#include "deploy/deploy.h"

namespace installer {

// The sentence for `reason`, the reason of a Failed or NotFound terminal of `command`, e.g.
// "A folder stands where a kit file belongs: '/t/MQL5/Experts/A.ex5'. Delete or rename that
// folder, then click INSTALL FILES again. (Is a directory)". A reason of no kind known here is
// the core's message, translated.
QString failure_text(const Message& reason, DeployCommand command);

}  // namespace installer
