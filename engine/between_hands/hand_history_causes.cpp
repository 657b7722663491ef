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

}  // namespace

std::string HandHistoryFailureCause(int error) {
  switch (CauseOf(error)) {
    case Cause::kFileSizeLimit:
      return "the file has reached the largest size this program may write";
    case Cause::kNoRoom:
      return "there is no room left for it on the disk";
    case Cause::kFolder:
      return "its folder can not be made or written to";
    case Cause::kOther:
      break;
  }
  return "of an error " + ErrorText(error);
}

std::string HandHistoryMissedCause(int error, bool oneHand) {
  const std::string them = oneHand ? "it" : "them";
  switch (CauseOf(error)) {
    case Cause::kFileSizeLimit:
      return "the file had reached the largest size this program may write";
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
