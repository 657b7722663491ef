/*
 * Picks the Cardroom Manager's remark on a cash game from seven bands, running from at least twice
 * the buy-in down to half of it or less. Bands are tried in order and the first that applies gives
 * the remark. Within that band, one remark is chosen at random.
 */
#include "engine/event_end/cash_out_remarks.h"

#include <array>
#include <vector>

#include "platform/runtime.h"

namespace velmora {

namespace {

// The stack against the thresholds of the bands: 2 x buy-in in 64 bits, so no buy-in can
// overflow it; 1.2 x, 0.8 x and half the buy-in as doubles.
struct Result {
  int64_t stack;
  int64_t buyIn;
  int64_t twice() const { return 2 * buyIn; }
  // With a buy-in of 1000 the thresholds are 2000 (twice), 1200 (up20), 800 (down20) and 500
  // (half). A stack of 1200 lands in the third band, 800 in the fifth and 500 in the last.
  double up20() const { return static_cast<double>(buyIn) * 0.2 + static_cast<double>(buyIn); }
  double down20() const { return static_cast<double>(buyIn) - static_cast<double>(buyIn) * 0.2; }
  double half() const { return static_cast<double>(buyIn) / 2; }
};

struct Band {
  bool (*applies)(const Result&);
  std::vector<const char*> remarks;
};

// Tried in this order; the first band that applies gives the remark.
const std::array<Band, 7> kBands{{
    {[](const Result& r) { return r.stack >= r.twice(); },
     {"Outstanding session!", "Well played!", "Well done!", "Very nice!", "Excellent session!"}},
    {[](const Result& r) { return r.stack > r.up20() && r.stack < r.twice(); },
     {"Nice playing!", "Good game!", "Nice game!", "Great job!", "Good job!", "Great session!",
      "Nice Session!", "Profitable session!", "Good playing!", "Not bad!"}},
    {[](const Result& r) { return r.stack > r.buyIn && r.stack <= r.up20(); },
     {"At least you're up!", "Every little bit!", "Better than losing!",
      "Could have been better, could have been worse!", "A small payday is still a payday!"}},
    {[](const Result& r) { return r.stack == r.buyIn; },
     {"Why bother playing?", "It's a push!", "I guess it's better than losing!",
      "You might as well have watched TV.", "It's a wash!"}},
    {[](const Result& r) { return r.stack >= r.down20() && r.stack < r.buyIn; },
     {"No worries!", "Small loss, no big deal!", "It could have been worse!",
      "Next time will be better!", "Thanks for playing!"}},
    {[](const Result& r) { return r.stack > r.half() && r.stack < r.down20(); },
     {"Everyone loses now and then!", "Better luck next time!", "Tough luck!",
      "Don't let it bother you!", "Have a better day!"}},
    {[](const Result& r) { return r.stack <= r.half(); },
     {"Whoa, tough session!", "Ack! Sorry it didn't go so good.", "Wow, tough luck!",
      "You'll do better next time!", "Maybe the cards ran bad!", "It can only get better!",
      "I've seen worse!", "Bad run of luck!", "Don't fret, it could have been real money!",
      "Next time will run better!"}},
}};

}  // namespace

std::string CashOutRemark(int32_t stack, int32_t buyIn) {
  // The int32 stack and buy-in are widened to int64, so twice() cannot overflow.
  const Result result{stack, buyIn};
  for (const Band& band : kBands) {
    if (!band.applies(result)) continue;
    const auto count = static_cast<double>(band.remarks.size());
    // For Rnd() below 1 this gives 1 to count. With five remarks and Rnd() at 0.99, Int(5.95) is
    // 5, which picks index 4.
    const auto r = static_cast<size_t>(Int(Rnd() * count + 1));
    return band.remarks.at(r - 1);
  }
  return "";
}

}  // namespace velmora
