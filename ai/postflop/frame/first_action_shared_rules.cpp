/*
 * Rules that the flop, turn and river first-action procedures share, each taking the calling
 * street's note codes as text placed inside the note. NoteMadeStraight compares the seat's
 * straight top with the board's best straight and records both in a note. CheckAndCallPlan keeps,
 * cancels or passes on a check-and-call plan by comparing the hand value with the board's top
 * rank.
 */
#include "ai/postflop/frame/first_action_shared_rules.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

MadeStraight NoteMadeStraight(const FirstActionView& v, const char* code) {
  const MadeStraight s{v.straightTop, BoardStraightTop(BoardCardsOfStreet())};
  WriteColonNote("I have a MADE Straight at a rank of " + std::to_string(s.top) +
                 " on a board where the maximum straight size is a rank of  " +
                 std::to_string(s.boardTop) + " (" + code + ").");
  return s;
}

bool CheckAndCallPlan(const FirstActionView& v, const char* cancelCode, const char* checkCode) {
  if (!IsCheckAndCallPlan(v.Seat().strAIPlan)) return false;
  // Example: with a top board rank of 12, a hand value of 111.4 gives 111 < 112, so the plan is
  // cleared and the rules go on.
  if (Int(v.ownHandValue) < 100 + v.boardRank[1]) {
    WritePlan("");
    WriteColonNote(
        std::string("I was using Special play 'Check and call (all kinds)', but have fallen below "
                    "Top Pair in strength, so I'm cancelling the 'Check and Call' mode so we don't "
                    "keep calling big bets with weak hands (") +
        cancelCode + "). Is that okay under circumstances?");
    return false;
  }
  if (v.ownHandValue >= 300) return false;
  return first_action_rule::CheckWithNote(
      std::string("Special play 'Check and call (any kind)', could be to human or another AI "
                  "player (") +
      checkCode + ").");
}

}  // namespace velmora
