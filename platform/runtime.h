// The language-runtime helpers every subsystem uses: the one random source, rounding,
// number formatting, the clock, yielding and waiting, message boxes and checked arithmetic.
// Nothing here knows about Qt; the app installs the Qt side through the seams below.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline const std::string vbCrLf = "\r\n";

// ---- Run-time errors -------------------------------------------------------------------
// Numbers follow the classic runtime's, so failure messages can name them.
enum RuntimeErrorNumber : int32_t {
  errInvalidProcedureCall = 5,
  errDivisionByZero = 11,
  errOverflow = 6,
  errSubscriptOutOfRange = 9,
  errTypeMismatch = 13,
  errInvalidUseOfNull = 94,
  errDatabase = 3000,
};

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int32_t number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int32_t Number() const { return number_; }

 private:
  int32_t number_;
};

// ---- Random numbers ------------------------------------------------------------------------
// Rnd() is uniform in [0, 1). Tests script exact values that are returned before the
// generator is consulted again.
double Rnd();
void Randomize();               // seed from the clock (start-up)
void Randomize(uint64_t seed);  // seed for a reproducible run
void ScriptRnd(std::initializer_list<double> values);
void ScriptRnd(const std::vector<double>& values);
void ClearRndScript();
size_t ScriptedRndLeft();
// The Rnd() value that makes the percentage roll Int(Rnd x 100) + 1 come out as `roll` (1..100);
// raises errInvalidProcedureCall for any other roll.
double RndForRoll(int32_t roll);
// Int(Rnd x 100) + 1: the percentage roll used for every random choice.
int32_t PercentRoll();

// ---- Numbers -------------------------------------------------------------------------------
double Int(double x);    // floor
double Round(double x);  // to the nearest whole number, halves to even
// Halves to even at the given decimal digit, reading x as its 15 significant decimal digits
// (so 2.675 is a half and gives 2.68); negative digits raise errInvalidProcedureCall.
double Round(double x, int32_t digits);
// A Double stored into a Long: rounds halves to even, raises errOverflow outside 32 bits.
int32_t CLng(double x);
// Checked 32-bit arithmetic: raises errOverflow instead of wrapping.
int32_t ToLong(int64_t x);
int32_t AddL(int32_t a, int32_t b);
int32_t SubL(int32_t a, int32_t b);
int32_t MulL(int32_t a, int32_t b);

// ---- Formatting ----------------------------------------------------------------------------
// Number patterns as the classic runtime reads them ("###,###,###,##0", "$###,###,##0.00",
// "#0", "##0.0%", ...), always with "," grouping and "." decimals whatever the locale.
// '#' optional digit, '0' required digit, ',' grouping, '.' decimal point (always printed when
// the pattern has one), '%' scales by 100; literals stand before or after the digits.
// Rounds halves away from zero, unlike Round. A value that shows as zero has no sign.
// A value that is not finite raises errOverflow.
std::string Format(double value, std::string_view pattern);
struct DateValue {
  int32_t year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
};
DateValue Now();
// "Short Date" is m/d/yyyy (12/5/2026), "Short Time" is HH:MM on a 24-hour clock; any other
// pattern raises errInvalidProcedureCall.
std::string Format(const DateValue& date, std::string_view pattern);
// The leading number of a text, as the runtime's Val reads it ("12abc" -> 12, "" -> 0):
// blanks, tabs and line breaks are skipped anywhere, a sign, digits, one point and an
// exponent (E or D) are read, and the first other character ends it ("1,000" -> 1).
double Val(std::string_view text);

// ---- Texts ---------------------------------------------------------------------------------
// The first / last `length` bytes (all of a shorter text); a negative length raises
// errInvalidProcedureCall.
std::string Left(std::string_view text, int32_t length);
std::string Right(std::string_view text, int32_t length);
// A whole number as the runtime's CStr writes it: digits with a leading '-', no blank.
// Only whole numbers: a fraction is shown through Format.
template <std::integral Whole>
std::string CStr(Whole value) {
  return std::to_string(value);
}

// ---- Clock ---------------------------------------------------------------------------------
// Seconds since midnight with fractions. Tests install a clock they move themselves.
double Timer();
void SetClock(std::function<double()> clock);  // empty function: the system clock again
// A test clock that a headless wait may move forward to its deadline (FakeClock uses it).
void SetClock(std::function<double()> clock, std::function<void(double)> advanceTo);
void SetDateSource(std::function<DateValue()> source);

// ---- Yielding and waiting ------------------------------------------------------------------
// DoEvents lets the window system (or a test's hook) run. WaitUntil blocks without spinning
// until `done` holds, the deadline (a Timer() value; < 0 means none) passes, or waits are
// cancelled because the table window closed or the program quits; it returns done().
// With a waitUntil hook installed (the app) the hook does the waiting. Headless, WaitUntil
// runs DoEvents once per round; a FakeClock that DoEvents left alone is moved straight to
// the deadline, the system clock is waited on by sleeping; a wait that nothing can end (no
// deadline, or a test clock that neither DoEvents nor the wait can move) raises
// errInvalidProcedureCall.
void DoEvents();
bool WaitUntil(const std::function<bool()>& done, double deadline = -1);
struct WaitHooks {
  std::function<void()> doEvents;
  std::function<bool(const std::function<bool()>& done, double deadline)> waitUntil;
};
void SetWaitHooks(WaitHooks hooks);
// Cancelling ends every wait in progress and every later one until ResetWaitCancel().
void CancelWaits();
void ResetWaitCancel();
bool WaitsCancelled();

// ---- Message boxes -------------------------------------------------------------------------
enum VbMsgBoxStyle : int32_t {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  // Velmora's own: Escape and the window's close box answer with the default button, never
  // with Cancel, for a box whose Cancel gives something up.
  vbNoDismiss = 0x10000000,
};
enum VbMsgBoxResult : int32_t {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};
struct MsgBoxCall {
  std::string prompt;
  int32_t buttons = vbOKOnly;
  std::string title;
};
struct InputBoxCall {
  std::string prompt;
  std::string title;
  std::string defaultText;
};
VbMsgBoxResult MsgBox(const std::string& prompt, int32_t buttons = vbOKOnly,
                      const std::string& title = "");
// Returns "" when the user cancels, as the runtime does.
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");
void Beep();
struct DialogHooks {
  std::function<VbMsgBoxResult(const MsgBoxCall&)> msgBox;
  std::function<std::string(const InputBoxCall&)> inputBox;
  std::function<void()> beep;
};
// Returns the hooks installed before, so a scripted stand-in can put them back.
DialogHooks SetDialogHooks(DialogHooks hooks);
// The answer of a box's first button: vbOK, vbAbort, vbYes or vbRetry by its button style.
VbMsgBoxResult FirstButtonOf(int32_t buttons);
// Boxes shown while no dialog hook is installed; each was answered by its first button
// (an input box by "").
const std::vector<MsgBoxCall>& HeadlessMsgBoxes();
const std::vector<InputBoxCall>& HeadlessInputBoxes();

// ---- Resetting for tests -------------------------------------------------------------------
// Puts every seam of this file back to its headless start-up state (no hooks, system clock,
// empty scripts, waits not cancelled, the generator at its fixed start-up seed). Install
// test stand-ins (ScriptedDialogs, FakeClock) after calling it.
void ResetRuntime();

}  // namespace velmora
