/*
 * Holds the constructor that fills a quest in one go, taking strings by value and moving them into
 * the fields.
 */
#include "missions/QuestVO.h"

#include <utility>

namespace game {

// Nine string parameters stand in a row from _tutorialQuest on, so swapped arguments still
// compile. After it each language gives its title, then its desc: English, Japanese, simplified
// Chinese, traditional Chinese. Korean comes earlier, before the reward.
QuestVO::QuestVO(int _questID, std::string _questTitle, std::string _questDesc, int _questReward,
                 bool _questCompleteBool, std::string _tutorialQuest, std::string _questEnTitle,
                 std::string _questEnDesc, std::string _questJapanTitle, std::string _questJapanDesc,
                 std::string _questCh0Title, std::string _questCh0Desc, std::string _questCh1Title,
                 std::string _questCh1Desc)
    : questID(_questID),
      questTitle(std::move(_questTitle)),
      questDesc(std::move(_questDesc)),
      questReward(_questReward),
      questCompleteBool(_questCompleteBool),
      tutorialQuest(std::move(_tutorialQuest)),
      questEnTitle(std::move(_questEnTitle)),
      questEnDesc(std::move(_questEnDesc)),
      questJapanTitle(std::move(_questJapanTitle)),
      questJapanDesc(std::move(_questJapanDesc)),
      questCh0Title(std::move(_questCh0Title)),
      questCh0Desc(std::move(_questCh0Desc)),
      questCh1Title(std::move(_questCh1Title)),
      questCh1Desc(std::move(_questCh1Desc)) {}

}  // namespace game
