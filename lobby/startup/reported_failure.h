// Tells whether a procedure that handles its own database failures reported one. The store's
// procedures show their own failure box and return normally; their callers use this to stop
// without telling the user a second time.
#pragma once

#include <functional>

namespace velmora {

// Runs `procedure`; true when it showed a database failure box ("Corrupted Data", or the one
// that says why the file could not be used). Every box still reaches the user as before.
bool ReportsDatabaseFailure(const std::function<void()>& procedure);

}  // namespace velmora
