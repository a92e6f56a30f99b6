/*
 * Builds the two record types behind the cat stories: a quest with its goals and texts in five
 * languages, and one line of dialogue. Both take their strings and lists by value and move them
 * into the members, and the constructors check nothing, so the lengths of the goal and label lists
 * are left for readers to test.
 */
#include "stories/CatStoryVO.h"

#include <utility>

#include "platform/assets.h"

namespace game {

// The parameters share the members' names: inside the parentheses a name means the parameter,
// which is empty once moved from. catIcon has no parameter; it is looked up from catID, so quest
// 12 asks for "StoryCatIcon/12". For the later languages the order is name, description, goal
// labels.
CatStoryVO::CatStoryVO(int catID, int questID, std::string catName, std::string catQuestDesc,
                       int catQuestConditionVisitCnt, float catQuestRewardTipPlus,
                       std::vector<std::int32_t> catQuestCompleteCnt, int catQuestKindCnt,
                       std::vector<std::string> catQuestDescTxt, int catQuestCompleteGrade,
                       int visitCnt, int catIndex, std::string catEnName,
                       std::string catEnQuestDesc, std::vector<std::string> catEnQuestDescTxt,
                       std::string catJaName, std::string catJaQuestDesc,
                       std::vector<std::string> catJaQuestDescTxt, std::string catCh0Name,
                       std::string catCh0QuestDesc, std::vector<std::string> catCh0QuestDescTxt,
                       std::string catCh1Name, std::string catCh1QuestDesc,
                       std::vector<std::string> catCh1QuestDescTxt)
    : catID(catID),
      questID(questID),
      catName(std::move(catName)),
      catQuestDesc(std::move(catQuestDesc)),
      catQuestConditionVisitCnt(catQuestConditionVisitCnt),
      catQuestRewardTipPlus(catQuestRewardTipPlus),
      catQuestCompleteCnt(std::move(catQuestCompleteCnt)),
      catQuestKindCnt(catQuestKindCnt),
      catQuestDescTxt(std::move(catQuestDescTxt)),
      catQuestCompleteGrade(catQuestCompleteGrade),
      catIcon(platform::FindSprite("StoryCatIcon/" + std::to_string(catID))),
      visitCnt(visitCnt),
      catIndex(catIndex),
      catEnName(std::move(catEnName)),
      catEnQuestDesc(std::move(catEnQuestDesc)),
      catEnQuestDescTxt(std::move(catEnQuestDescTxt)),
      catJaName(std::move(catJaName)),
      catJaQuestDesc(std::move(catJaQuestDesc)),
      catJaQuestDescTxt(std::move(catJaQuestDescTxt)),
      catCh0Name(std::move(catCh0Name)),
      catCh0QuestDesc(std::move(catCh0QuestDesc)),
      catCh0QuestDescTxt(std::move(catCh0QuestDescTxt)),
      catCh1Name(std::move(catCh1Name)),
      catCh1QuestDesc(std::move(catCh1QuestDesc)),
      catCh1QuestDescTxt(std::move(catCh1QuestDescTxt)) {}

// The parameters alternate name and line for each language, while the members keep the translated
// names together ahead of the translated lines. The list below follows the members' order. As
// these are all strings, two swapped arguments would still compile and show up only as wrong text
// on screen.
CatStoryTalkVO::CatStoryTalkVO(int catQuestID, int catQuestSpriteID, std::string catName,
                               std::string catTalk, std::string catEnName, std::string catEnTalk,
                               std::string catJaName, std::string catJaTalk,
                               std::string catCh0Name, std::string catCh0Talk,
                               std::string catCh1Name, std::string catCh1Talk)
    : catQuestID(catQuestID),
      catQuestSpriteID(catQuestSpriteID),
      catName(std::move(catName)),
      catTalk(std::move(catTalk)),
      catEnName(std::move(catEnName)),
      catJaName(std::move(catJaName)),
      catCh0Name(std::move(catCh0Name)),
      catCh1Name(std::move(catCh1Name)),
      catEnTalk(std::move(catEnTalk)),
      catJaTalk(std::move(catJaTalk)),
      catCh0Talk(std::move(catCh0Talk)),
      catCh1Talk(std::move(catCh1Talk)) {}

}  // namespace game
