/*
 * Reads and builds the event's hand-history file names. A name is checked piece by piece: no
 * slash, the .txt ending, a fixed date-time stem, the game type, then an optional continuation
 * suffix whose number becomes the file's number. The builders cut the stem from any valid name of
 * the event and append a new suffix.
 */
#include "core/hand_history_name.h"

#include <string_view>

namespace velmora {

namespace {

// Each '0' matches any digit and every other character must match exactly; the form is 20
// characters long, trailing space included.
constexpr std::string_view kStartForm = "0000-00-00 00.00.00 ";  // zeros stand for digits
constexpr std::string_view kContinued = " (continued";
constexpr std::string_view kExtension = ".txt";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "2026-12-13 08.51.07 Tournament": the start of the name, up to its continuation.
std::optional<size_t> StemLength(std::string_view name, const std::string& gameType) {
  // Checking the length first keeps name[i] below and the later substr within the name.
  if (name.size() < kStartForm.size() + gameType.size()) return std::nullopt;
  for (size_t i = 0; i < kStartForm.size(); ++i) {
    if (kStartForm[i] == '0' ? !IsDigit(name[i]) : name[i] != kStartForm[i]) return std::nullopt;
  }
  if (name.substr(kStartForm.size(), gameType.size()) != gameType) return std::nullopt;
  return kStartForm.size() + gameType.size();
}

// "", " (continued)" or " (continued n)" with n from 2 up to the highest, written without
// leading zeros.
std::optional<int32_t> ContinuationNumber(std::string_view rest) {
  if (rest.empty()) return 0;
  if (!rest.starts_with(kContinued) || !rest.ends_with(")")) return std::nullopt;
  // For " (continued 12)", removing the prefix and the ")" leaves " 12". The space is then dropped
  // and the digits give 12. A bare " (continued)" leaves nothing and is number 1.
  rest = rest.substr(kContinued.size(), rest.size() - kContinued.size() - 1);
  if (rest.empty()) return 1;
  if (rest.front() != ' ') return std::nullopt;
  rest.remove_prefix(1);
  if (rest.empty() || rest.front() == '0') return std::nullopt;
  int32_t number = 0;
  for (const char c : rest) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
    // Checked after each digit, so even a long run of digits stops before the int32 can overflow.
    if (number > kMostHandHistoryContinuation) return std::nullopt;
  }
  // "(continued 1)" is refused because number 1 is written with no digit.
  if (number < 2) return std::nullopt;
  return number;
}

}  // namespace

std::optional<int32_t> HandHistoryFileNumber(const std::string& name, const std::string& gameType) {
  std::string_view rest = name;
  if (rest.find('/') != std::string_view::npos || !rest.ends_with(kExtension)) return std::nullopt;
  rest.remove_suffix(kExtension.size());
  const std::optional<size_t> stem = StemLength(rest, gameType);
  if (!stem) return std::nullopt;
  return ContinuationNumber(rest.substr(*stem));
}

bool IsHandHistoryFileName(const std::string& name, const std::string& gameType) {
  // An empty name passes, for a saved event whose file has no name yet.
  return name.empty() || HandHistoryFileNumber(name, gameType).has_value();
}

std::string FirstHandHistoryFileName(const std::string& name, const std::string& gameType) {
  return name.substr(0, kStartForm.size() + gameType.size()) + std::string(kExtension);
}

std::string ContinuedHandHistoryFileName(const std::string& name, const std::string& gameType,
                                         int32_t number) {
  const std::string stem = name.substr(0, kStartForm.size() + gameType.size());
  const std::string continued =
      std::string(kContinued) + (number > 1 ? " " + std::to_string(number) : std::string()) + ")";
  return stem + continued + std::string(kExtension);
}

}  // namespace velmora
