#pragma once
// One cat-story quest and one line of a story scene.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// One quest: part questID (1-3) of one story cat's story; catID is the cat quest index 0-95.
struct CatStoryVO {
  CatStoryVO(int catID, int questID, std::string catName, std::string catQuestDesc,
             int catQuestConditionVisitCnt, float catQuestRewardTipPlus,
             std::vector<std::int32_t> catQuestCompleteCnt, int catQuestKindCnt,
             std::vector<std::string> catQuestDescTxt, int catQuestCompleteGrade, int visitCnt,
             int catIndex, std::string catEnName, std::string catEnQuestDesc,
             std::vector<std::string> catEnQuestDescTxt, std::string catJaName,
             std::string catJaQuestDesc, std::vector<std::string> catJaQuestDescTxt,
             std::string catCh0Name, std::string catCh0QuestDesc,
             std::vector<std::string> catCh0QuestDescTxt, std::string catCh1Name,
             std::string catCh1QuestDesc, std::vector<std::string> catCh1QuestDescTxt);

  int catID;
  int questID;
  std::string catName;
  std::string catQuestDesc;
  int catQuestConditionVisitCnt;
  float catQuestRewardTipPlus;
  std::vector<std::int32_t> catQuestCompleteCnt;  // target of sub-goal k at entry k - 1
  int catQuestKindCnt;
  std::vector<std::string> catQuestDescTxt;
  int catQuestCompleteGrade;
  std::string catIcon;  // sprite path of "StoryCatIcon/<catID>", empty when there is none
  int visitCnt;
  int catIndex;  // guest cat index of the quest's cat
  std::string catEnName;
  std::string catEnQuestDesc;
  std::vector<std::string> catEnQuestDescTxt;
  std::string catJaName;
  std::string catJaQuestDesc;
  std::vector<std::string> catJaQuestDescTxt;
  std::string catCh0Name;
  std::string catCh0QuestDesc;
  std::vector<std::string> catCh0QuestDescTxt;
  std::string catCh1Name;
  std::string catCh1QuestDesc;
  std::vector<std::string> catCh1QuestDescTxt;
};

// One dialogue line. Also used by the group rooms' story scenes (catQuestID 0 there).
struct CatStoryTalkVO {
  // Note the argument order: each language's name comes right before its line.
  CatStoryTalkVO(int catQuestID, int catQuestSpriteID, std::string catName, std::string catTalk,
                 std::string catEnName, std::string catEnTalk, std::string catJaName,
                 std::string catJaTalk, std::string catCh0Name, std::string catCh0Talk,
                 std::string catCh1Name, std::string catCh1Talk);

  int catQuestID;
  int catQuestSpriteID;  // 0 the narrator cat, otherwise guest cat index + 1
  std::string catName;
  std::string catTalk;
  std::string catEnName;
  std::string catJaName;
  std::string catCh0Name;
  std::string catCh1Name;
  std::string catEnTalk;
  std::string catJaTalk;
  std::string catCh0Talk;
  std::string catCh1Talk;
};

}  // namespace game
