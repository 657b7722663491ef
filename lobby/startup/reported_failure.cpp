/*
 * Compares the count of database failure boxes shown before and after running the procedure.
 */
#include "lobby/startup/reported_failure.h"

#include "core/database_messages.h"

namespace velmora {

bool ReportsDatabaseFailure(const std::function<void()>& procedure) {
  const int32_t before = DatabaseFailuresShown();
  procedure();
  return DatabaseFailuresShown() != before;
}

}  // namespace velmora
