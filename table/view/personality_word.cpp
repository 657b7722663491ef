/*
 * "Aggressive" with trait 100 shows as "Super-Aggressive". "Aggressive" with any other trait, or
 * any personality with a non-zero trait, keeps its own word. A trait of 0 gives "Rock", or "Tough
 * Rock" for "Tough".
 */
#include "table/view/personality_word.h"

namespace velmora {

std::string PersonalityDisplayWord(const std::string& strPersonality, int32_t lngAggroGene) {
  if (strPersonality == "Aggressive" && lngAggroGene == 100) return "Super-Aggressive";
  if (strPersonality == "Aggressive" || lngAggroGene != 0) return strPersonality;
  return strPersonality == "Tough" ? "Tough Rock" : "Rock";
}

}  // namespace velmora
