#include "engine/between_hands/hand_history_causes.h"

#include <cerrno>
#include <system_error>

namespace velmora {

namespace {

enum class Cause { kFileSizeLimit, kNoRoom, kFolder, kOther };

Cause CauseOf(int error) {
  switch (error) {
    case EFBIG:
      return Cause::kFileSizeLimit;
    case ENOSPC:
    case EDQUOT:
      return Cause::kNoRoom;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
      return Cause::kFolder;
    default:
      return Cause::kOther;
  }
}

std::string ErrorText(int error) {
  return "(" + std::generic_category().message(error) + ")";
}

constexpr char kLargestSize[] =
    "the largest size this program may write (the file-size limit, ulimit -f)";

}  // namespace

std::string HandHistoryFailureCause(int error, const FileSizeLimitStop& limit) {
  switch (CauseOf(error)) {
    case Cause::kFileSizeLimit:
      return std::string(limit.reached ? "the file has reached " : "the file would pass ") +
             kLargestSize;
    case Cause::kNoRoom:
      return "there is no room left for it on the disk";
    case Cause::kFolder:
      return "its folder can not be made or written to";
    case Cause::kOther:
      break;
  }
  return "of an error " + ErrorText(error);
}

// Only a soft limit can be raised while the program runs (by prlimit, from outside), up to the
// hard one; the hard one stays as long as the program runs.
std::string HandHistoryFailureAdvice(int error, const FileSizeLimitStop& limit) {
  if (CauseOf(error) != Cause::kFileSizeLimit || limit.hard) return "";
  return "Raise or lift the file-size limit for Velmora to record every hand again. ";
}

// Under a hard limit the run keeps only what still fits, so the box promises no more: the hands
// that do fit, each after a line naming those left out before it; or, where no hand at the table
// as it is can fit, none while it stays so (a table that shrinks may deal a shorter one, which
// is tried like any other).
std::string HandHistoryFailureOutcome(int error, const FileSizeLimitStop& limit,
                                      bool anotherHandFits) {
  if (CauseOf(error) != Cause::kFileSizeLimit || !limit.hard) {
    return "The event goes on, and each hand is tried there again as it ends. A hand that\r\n"
           "can not be written is left out, and a line in the file names it above the next hand "
           "written there.";
  }
  const std::string fixed =
      limit.setBeforeStart
          ? "The limit was set before Velmora started and can not be raised while it runs"
          : "The limit was lowered while Velmora runs and can not be raised again";
  if (anotherHandFits) {
    return fixed +
           ", so only the hands\r\nthat still fit under it are recorded there. The event goes "
           "on, and each hand is tried there as it ends. A hand\r\nthat does not fit is left "
           "out, and a line in the file names it above the next hand written there.";
  }
  if (!limit.reached) {
    return fixed +
           ", and the room left\r\nunder it is too small for a hand at your table as it is now. The "
           "event goes on, and each\r\nhand is still tried there as it ends.";
  }
  return std::string(limit.setBeforeStart
                         ? "The limit was set before Velmora started and can not be raised "
                           "while it runs, so\r\nthe hands you play"
                         : "The limit was lowered while Velmora runs and can not be raised "
                           "again, so the hands\r\nyou play") +
         " in this run of Velmora are not recorded there. The event goes on.";
}

std::string HandHistoryMissedCause(int error, bool limitReached, bool oneHand) {
  const std::string them = oneHand ? "it" : "them";
  switch (CauseOf(error)) {
    case Cause::kFileSizeLimit:
      return std::string(limitReached ? "the file had reached " : "the file would have passed ") +
             kLargestSize;
    case Cause::kNoRoom:
      return "there was no room for " + them + " on the disk";
    case Cause::kFolder:
      return "its folder could not be made or written to";
    case Cause::kOther:
      break;
  }
  return "an error kept " + them + " out " + ErrorText(error);
}

}  // namespace velmora
