#pragma once
// One row of the group room's reservation table; row index = reservationId - 1000.
#include <string>

namespace game {

struct ReservationVO {
  int reservationId = 0;
  std::string reservationDesc;
  float reservationTime = 0;  // visit time in seconds
  int reservationReward = 0;  // paid into the money box when the visit ends
  int reservationLevel = 0;
  std::string reservationTalk;
  std::string reservationCatName;
  std::string reservationEnDesc;
  std::string reservationEnTalk;
  std::string reservationEnCatName;
  std::string reservationJaDesc;
  std::string reservationJaTalk;
  std::string reservationJaCatName;
  std::string reservationCh0Desc;
  std::string reservationCh0Talk;
  std::string reservationCatCh0Name;
  std::string reservationCh1Desc;
  std::string reservationCh1Talk;
  std::string reservationCatCh1Name;
};

}  // namespace game
