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

// Only a soft limit can be raised while the program runs (by prlimit, from outside); a hard one
// stays until the program is started without it.
std::string HandHistoryFailureAdvice(int error, const FileSizeLimitStop& limit) {
  if (CauseOf(error) != Cause::kFileSizeLimit) return "";
  if (limit.hard) {
    return "The limit was set before Velmora started and can not be raised while it runs: start "
           "Velmora without it to record every hand again. ";
  }
  return "Raise or lift the file-size limit for Velmora to record every hand again. ";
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
