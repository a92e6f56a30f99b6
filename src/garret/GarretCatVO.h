#pragma once
// One garret cat: its ability, stay time, return cool-down and invitation condition.
#include <string>

namespace game {

struct GarretCatVO {
  int catID = 0;  // garret cat id 0-20 = position in the table
  std::string catName;
  std::string catDesc;
  std::string catAblityDesc;
  float catAblityPoint = 0;  // money per coin for kind 0, percentage points for kinds 1-6
  int catAbiltyKind = 0;     // 0-6
  std::string catVisitCondition;
  float catWorkTime = 0;  // stay time in seconds
  float catRestTime = 0;  // return cool-down in seconds
  std::string catEnName, catEnDesc, catEnAblityDesc, catEnVisitCondition;
  std::string catJaName, catJaDesc, catJaAblityDesc, catJaVisitCondition;
  std::string catCh0Name, catCh0Desc, catCh0AblityDesc, catCh0VisitCondition;
  std::string catCh1Name, catCh1Desc, catCh1AblityDesc, catCh1VisitCondition;
};

}  // namespace game
