// The advice both preference panels (the table's and the main screen's) give when a
// preference is refused for a game type or a delay is out of range.
#pragma once

#include <string>

#include "platform/runtime.h"

namespace velmora {

inline const std::string kNeverGoBrokeInSurvivor =
    "The currently active game is Survivor, and the purpose of this game is to last as long" +
    vbCrLf +
    "as you can protect your chipstack. By introducing the Never-Go-Broke construct you would" +
    vbCrLf +
    "be defeating that purpose. You may use the Never-Go-Broke option with any other game" +
    vbCrLf + "except this one. Apologies.";

inline const std::string kStaticBlindsInSurvivor =
    "The currently active game is Survivor, and the purpose of this game is to put you under" +
    vbCrLf +
    "growing pressure due to the constantly rising blinds, therefore you can not freeze the" +
    vbCrLf +
    "the blinds under any conditions. If you wish to play a one-table game without increasing" +
    vbCrLf + "blinds you may accomplish the same objective with a 'Sit & Go', or Cash Game.";

inline const std::string kStaticBlindsInCashGame =
    "The currently active game type is 'Cash Game', which already has static blinds.";

// Titled "AI Maximum Limitations".
inline const std::string kAIDelayMaximumAdvice =
    "The maximum AI Delay time allowed is (5) seconds. A lid had to be placed somewhere." + vbCrLf +
    "Slowing AI actions any further would reduce the game to a crawl. If you can think of" +
    vbCrLf + "any beneficial reason how a longer AI delay might improve the learning potential of" +
    vbCrLf + "the software, feel free to send me an e-mail stating your case. If your suggestion" +
    vbCrLf +
    "is found to have merit I will certainly extend the max delay option in future versions.";

}  // namespace velmora
