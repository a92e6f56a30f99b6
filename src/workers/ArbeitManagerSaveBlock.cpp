// The save block of ArbeitManager: a line per saved field, in the file's order.
#include "frame/SaveBlocks.h"

#include "frame/SaveTable.h"
#include "workers/ArbeitManager.h"

namespace game {

// Builds the save table that pairs each listed SaveData member with the ArbeitManager member it
// belongs to, under a text key that here equals the field's name. Assigned rows carry single
// values, and Array rows carry the lists the manager constructs with two, three or four entries.
// The two List rows carry the vitamin vectors, which start empty. The talk index has no field of
// its own, so its Property row goes through the getter and setter. Block() closes the chain and
// yields the result handed back to the caller.
SaveBlock ArbeitManagerSaveBlock(ArbeitManager& m) {
  // A new saved value needs a member in SaveData, one in ArbeitManager and a row here joining the
  // two. The check intervals, patrol cursors and the selected worker have no row: the intervals
  // are made again from the saved speeds, for example bookCafeArbeitCatBookSpeedWait from
  // bookCafeArbeitCatBookSpeed. Figures are not rows either. The row arbeitCatEmployBool stands
  // for them, and OnRestored turns each true entry back into an active figure, which is what
  // counts as hired. The vitamin flag and its seconds are two separate rows that belong together
  // by worker index.
  return SaveTable<ArbeitManager>("ArbeitManager", m)
      .Assigned("bookCafeArbeitCatExp", &SaveData::bookCafeArbeitCatExp, &ArbeitManager::bookCafeArbeitCatExp)
      .Assigned("bookCafeArbeitCatLevelExp", &SaveData::bookCafeArbeitCatLevelExp, &ArbeitManager::bookCafeArbeitCatLevelExp)
      .Assigned("bookCafeArbeitCatGrade", &SaveData::bookCafeArbeitCatGrade, &ArbeitManager::bookCafeArbeitCatGrade)
      .Assigned("bookCafeArbeitCatStrawGrade", &SaveData::bookCafeArbeitCatStrawGrade, &ArbeitManager::bookCafeArbeitCatStrawGrade)
      .Assigned("bookCafeArbeitCatSpeed", &SaveData::bookCafeArbeitCatSpeed, &ArbeitManager::bookCafeArbeitCatSpeed)
      .Assigned("bookCafeArbeitCatWorkCnt", &SaveData::bookCafeArbeitCatWorkCnt, &ArbeitManager::bookCafeArbeitCatWorkCnt)
      .Assigned("bookCafeArbeitCatStrawWorkCnt", &SaveData::bookCafeArbeitCatStrawWorkCnt, &ArbeitManager::bookCafeArbeitCatStrawWorkCnt)
      .Array("arbeitCatComicBookSkill", &SaveData::arbeitCatComicBookSkill, &ArbeitManager::arbeitCatComicBookSkill)
      .Array("arbeitCatCookSkill", &SaveData::arbeitCatCookSkill, &ArbeitManager::arbeitCatCookSkill)
      .Array("arbeitCatMoneySkill", &SaveData::arbeitCatMoneySkill, &ArbeitManager::arbeitCatMoneySkill)
      .Array("arbeitCatWorkCntSkill", &SaveData::arbeitCatWorkCntSkill, &ArbeitManager::arbeitCatWorkCntSkill)
      .Array("arbeitCatStrawWorkCntSkill", &SaveData::arbeitCatStrawWorkCntSkill, &ArbeitManager::arbeitCatStrawWorkCntSkill)
      .Assigned("bookCafeArbeitCatBookSpeed", &SaveData::bookCafeArbeitCatBookSpeed, &ArbeitManager::bookCafeArbeitCatBookSpeed)
      .Assigned("bookCafeArbeitCatCookSpeed", &SaveData::bookCafeArbeitCatCookSpeed, &ArbeitManager::bookCafeArbeitCatCookSpeed)
      .Assigned("bookCafeArbeitCatMoneySpeed", &SaveData::bookCafeArbeitCatMoneySpeed, &ArbeitManager::bookCafeArbeitCatMoneySpeed)
      .Assigned("servArbeitCatFirstVisitBool", &SaveData::servArbeitCatFirstVisitBool, &ArbeitManager::servArbeitCatFirstVisitBool)
      .Assigned("bookCafeArbeitCatStrwExp", &SaveData::bookCafeArbeitCatStrwExp, &ArbeitManager::bookCafeArbeitCatStrwExp)
      .Assigned("bookCafeArbeitCatStrwLevelExp", &SaveData::bookCafeArbeitCatStrwLevelExp, &ArbeitManager::bookCafeArbeitCatStrwLevelExp)
      .Assigned("arbeitCatTutoBool", &SaveData::arbeitCatTutoBool, &ArbeitManager::arbeitCatTutoBool)
      .Property("ArrbeitCatTalkIndex", &SaveData::ArrbeitCatTalkIndex, &ArbeitManager::ArrbeitCatTalkIndex, &ArbeitManager::SetArrbeitCatTalkIndex)
      .Array("arbeitCatHoduBookSkillUpMoney", &SaveData::arbeitCatHoduBookSkillUpMoney, &ArbeitManager::arbeitCatHoduBookSkillUpMoney)
      .Array("arbeitCatHoduCookSkillUpMoney", &SaveData::arbeitCatHoduCookSkillUpMoney, &ArbeitManager::arbeitCatHoduCookSkillUpMoney)
      .Array("arbeitCatHoduWorkSkillUpMoney", &SaveData::arbeitCatHoduWorkSkillUpMoney, &ArbeitManager::arbeitCatHoduWorkSkillUpMoney)
      .Array("arbeitCatStrawMoneySkillUpMoney", &SaveData::arbeitCatStrawMoneySkillUpMoney, &ArbeitManager::arbeitCatStrawMoneySkillUpMoney)
      .Array("arbeitCatStrawWorkSkillUpMoney", &SaveData::arbeitCatStrawWorkSkillUpMoney, &ArbeitManager::arbeitCatStrawWorkSkillUpMoney)
      .Assigned("arbeitCatHoduWakeSleepMoney", &SaveData::arbeitCatHoduWakeSleepMoney, &ArbeitManager::arbeitCatHoduWakeSleepMoney)
      .Assigned("arbeitCatStrawWakeSleepMoney", &SaveData::arbeitCatStrawWakeSleepMoney, &ArbeitManager::arbeitCatStrawWakeSleepMoney)
      .Assigned("kitchenArbeitCatToriDecrease", &SaveData::kitchenArbeitCatToriDecrease, &ArbeitManager::kitchenArbeitCatToriDecrease)
      .Assigned("kitchenArbeitCatToriWorkTime", &SaveData::kitchenArbeitCatToriWorkTime, &ArbeitManager::kitchenArbeitCatToriWorkTime)
      .Array("kitchenArbeitCatToriDecreaseSkill", &SaveData::kitchenArbeitCatToriDecreaseSkill, &ArbeitManager::kitchenArbeitCatToriDecreaseSkill)
      .Array("kitchenArbeitCatToriWorkTimeSkill", &SaveData::kitchenArbeitCatToriWorkTimeSkill, &ArbeitManager::kitchenArbeitCatToriWorkTimeSkill)
      .Assigned("kitchenArbeitCatToriExp", &SaveData::kitchenArbeitCatToriExp, &ArbeitManager::kitchenArbeitCatToriExp)
      .Assigned("kitchenArbeitCatToriLevelExp", &SaveData::kitchenArbeitCatToriLevelExp, &ArbeitManager::kitchenArbeitCatToriLevelExp)
      .Assigned("kitchenArbeitCatToriGrade", &SaveData::kitchenArbeitCatToriGrade, &ArbeitManager::kitchenArbeitCatToriGrade)
      .Array("kitchenArbeitCatToriDecreaseSkillUpMoney", &SaveData::kitchenArbeitCatToriDecreaseSkillUpMoney, &ArbeitManager::kitchenArbeitCatToriDecreaseSkillUpMoney)
      .Array("kitchenArbeitCatToriWorkTimeSkillUpMoney", &SaveData::kitchenArbeitCatToriWorkTimeSkillUpMoney, &ArbeitManager::kitchenArbeitCatToriWorkTimeSkillUpMoney)
      .Assigned("arbeitCatToriWakeSleepMoney", &SaveData::arbeitCatToriWakeSleepMoney, &ArbeitManager::arbeitCatToriWakeSleepMoney)
      .Array("arbeitCatEmployBool", &SaveData::arbeitCatEmployBool, &ArbeitManager::arbeitCatEmployBool)
      .Assigned("kitchenArbeitCatRatteWorkCnt", &SaveData::kitchenArbeitCatRatteWorkCnt, &ArbeitManager::kitchenArbeitCatRatteWorkCnt)
      .Assigned("kitchenArbeitCatRatteWorkSpeed", &SaveData::kitchenArbeitCatRatteWorkSpeed, &ArbeitManager::kitchenArbeitCatRatteWorkSpeed)
      .Array("kitchenArbeitCatRatteWashSkill", &SaveData::kitchenArbeitCatRatteWashSkill, &ArbeitManager::kitchenArbeitCatRatteWashSkill)
      .Array("kitchenArbeitCatRatteWorkCntSkill", &SaveData::kitchenArbeitCatRatteWorkCntSkill, &ArbeitManager::kitchenArbeitCatRatteWorkCntSkill)
      .Assigned("kitchenArbeitCatRatteExp", &SaveData::kitchenArbeitCatRatteExp, &ArbeitManager::kitchenArbeitCatRatteExp)
      .Assigned("kitchenArbeitCatRatteLevelExp", &SaveData::kitchenArbeitCatRatteLevelExp, &ArbeitManager::kitchenArbeitCatRatteLevelExp)
      .Assigned("kitchenArbeitCatRatteGrade", &SaveData::kitchenArbeitCatRatteGrade, &ArbeitManager::kitchenArbeitCatRatteGrade)
      .Array("kitchenArbeitCatRatteWashSkillUpMoney", &SaveData::kitchenArbeitCatRatteWashSkillUpMoney, &ArbeitManager::kitchenArbeitCatRatteWashSkillUpMoney)
      .Array("kitchenArbeitCatRatteWorkCntSkillUpMoney", &SaveData::kitchenArbeitCatRatteWorkCntSkillUpMoney, &ArbeitManager::kitchenArbeitCatRatteWorkCntSkillUpMoney)
      .Assigned("arbeitCatRatteWakeSleepMoney", &SaveData::arbeitCatRatteWakeSleepMoney, &ArbeitManager::arbeitCatRatteWakeSleepMoney)
      .List("vitaNangUseBool", &SaveData::vitaNangUseBool, &ArbeitManager::vitaNangUseBool)
      .List("vitaNangTime", &SaveData::vitaNangTime, &ArbeitManager::vitaNangTime)
      .Block();
}

}  // namespace game
