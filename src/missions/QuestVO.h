#pragma once
// One quest of a quest line (the main one, and the comic book room's own).
#include <string>

namespace game {

struct QuestVO {
  QuestVO() = default;
  QuestVO(int _questID, std::string _questTitle, std::string _questDesc, int _questReward, bool _questCompleteBool,
          std::string _tutorialQuest, std::string _questEnTitle, std::string _questEnDesc,
          std::string _questJapanTitle, std::string _questJapanDesc, std::string _questCh0Title,
          std::string _questCh0Desc, std::string _questCh1Title, std::string _questCh1Desc);

  int questID = 0;
  std::string questTitle;  // Korean
  std::string questDesc;   // Korean; the line spoken in the dialogue box
  int questReward = 0;     // money
  bool questCompleteBool = false;
  std::string tutorialQuest;  // talk type of the line: "tutorial", "quest" or "tutorialComplete"
  std::string questEnTitle;
  std::string questEnDesc;
  std::string questJapanTitle;
  std::string questJapanDesc;
  std::string questCh0Title;  // simplified Chinese
  std::string questCh0Desc;
  std::string questCh1Title;  // traditional Chinese
  std::string questCh1Desc;
};

}  // namespace game
