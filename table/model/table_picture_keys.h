// Keys of the pictures the table window's definition gives its controls; the painter draws
// each of them like any other key of the table's key spaces.
#pragma once

namespace velmora {

inline constexpr const char* kDealerButtonPicture = "Dealer Button";
inline constexpr const char* kCheckmarkPicture = "Checkmark";
inline constexpr const char* kBoardObserverHelpPicture = "Board Observer Help";
inline constexpr const char* kOfficeMagicianPicture = "Office Magician";
inline constexpr const char* kRabbitCamPicture = "Rabbit Cam";

}  // namespace velmora
