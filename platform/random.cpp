/*
 * Keeps one random source for the whole process: a 64-bit Mersenne Twister and a queue of scripted
 * values that Rnd hands out first, in order, before drawing from the generator again. PercentRoll
 * turns Rnd into a roll of 1..100, and RndForRoll gives the value that produces a chosen roll, so
 * tests can script rolls by number. Only the generator's state is saved as text; the script is
 * left out of it.
 */
#include <chrono>
#include <deque>
#include <random>
#include <sstream>

#include "platform/random_state.h"
#include "platform/runtime.h"
#include "platform/runtime_state.h"

namespace velmora {

namespace {

struct RandomSource {
  std::mt19937_64 generator;
  std::deque<double> script;
};

RandomSource& Source() {
  static RandomSource source;
  return source;
}

}  // namespace

double Rnd() {
  RandomSource& source = Source();
  if (!source.script.empty()) {
    const double value = source.script.front();
    source.script.pop_front();
    return value;
  }
  // The top 53 bits make every double of [0, 1) on the 2^-53 grid equally likely.
  return static_cast<double>(source.generator() >> 11) * 0x1.0p-53;
}

// Seeds from the system clock's tick count, so each start draws differently; scripted values stay
// queued.
void Randomize() {
  Randomize(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Randomize(uint64_t seed) {
  Source().generator.seed(seed);
}

void ScriptRnd(std::initializer_list<double> values) {
  Source().script.insert(Source().script.end(), values.begin(), values.end());
}

void ScriptRnd(const std::vector<double>& values) {
  Source().script.insert(Source().script.end(), values.begin(), values.end());
}

void ClearRndScript() {
  Source().script.clear();
}

size_t ScriptedRndLeft() {
  return Source().script.size();
}

// For roll 37 this returns (37 - 0.5) / 100 = 0.365, and PercentRoll then gives Int(36.5) + 1 =
// 37.
double RndForRoll(int32_t roll) {
  if (roll < 1 || roll > 100) {
    throw RuntimeError(errInvalidProcedureCall,
                       "A percentage roll is 1 to 100, not " + std::to_string(roll) + ".");
  }
  // The middle of the roll's hundredth, far from both edges that Int could fall across.
  return (roll - 0.5) / 100;
}

int32_t PercentRoll() {
  return static_cast<int32_t>(Int(Rnd() * 100)) + 1;
}

// Writes the standard library's text form of the engine, which SetRandomSourceState reads back.
std::string RandomSourceState() {
  std::ostringstream text;
  text << Source().generator;
  return text.str();
}

void SetRandomSourceState(const std::string& state) {
  std::istringstream text(state);
  // The state is read into a fresh generator, so a failed read leaves the source as it was.
  std::mt19937_64 generator;
  text >> generator;
  // The whole text must be the generator's words and nothing else.
  if (text.fail() || !(text >> std::ws).eof()) {
    throw RuntimeError(errInvalidProcedureCall, "The random source's state is not readable.");
  }
  Source().generator = generator;
}

// Back to the fixed default seed with the script emptied, so a test's draws repeat.
void ResetRandom() {
  Source().generator.seed(std::mt19937_64::default_seed);
  Source().script.clear();
}

}  // namespace velmora
