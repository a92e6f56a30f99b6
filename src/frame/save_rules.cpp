#include "frame/save_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "missions/QuestTable.h"

namespace game::save_rules {

// Every member of the record as the game has always written it, in the file's order.
const std::vector<const char*> kMembersOfEverySave = {
    "Money", "MoneyPerSecMax", "Popularity", "MoneyPerSec", "CashMoney", "timeAfterLastPlay", "autoMoney",
    "QuestIndex", "tutorialClearBool", "questCompleteBool", "lastQuestBool", "MoneyRamassageCnt", "NewCatVisitCnt",
    "DishWashingCnt", "TotalCatVisitCnt", "ComicBookShowCnt", "CookOrderCnt", "CatKindVisitCnt", "NewBookBuyCnt",
    "NewRecipeBuyCnt", "MoneyRamassageLevel", "NewCatVisitLevel", "DishWashingLevel", "TotalCatVisitLevel",
    "ComicBookShowLevel", "CookOrderLevel", "CatKindVisitLevel", "NewBookBuyLevel", "NewRecipeBuyLevel",
    "WakeUpArbeitCatLevel", "AdViewCntLevel", "WakeUpArbeitCatCnt", "AdViewCnt", "DayMoneyRamassageCnt",
    "DayDishWashingCnt", "DayComicBookShowCnt", "DayCookOrderCnt", "DayTotalCatVisitCnt", "DayAdViewCnt",
    "DayGroupRoomUseCnt", "DayComicBookRentalCnt", "DayMoneyRamassageBool", "DayDishWashingBool", "DayComicBookShowBool",
    "DayCookOrderBool", "DayTotalCatVisitBool", "DayAdViewBool", "DayGroupRoomUseBool", "DayComicBookRentalBool",
    "DayMissionCompleteBool", "DayMissionExitDate", "GroupRoomUseCnt", "GroupRoomUseLevel", "dayMissionGroupRoomOpenBool",
    "dayMissionComicBookRoomOpenBool", "newCatMissionRewardBool", "silverVineWaterCnt", "SilverVineWaterCntLevel",
    "bookCafeItemBuyBool", "kitchenItemBuyBool", "comicBookItemBuyBool", "recipeItemBuyBool", "bookBuyBool",
    "recipeBuyBool", "recipeTimeDecrease", "specialBuyBool", "specialUseBool", "comicBookRoomItemBuyBool",
    "appraisalBool", "appraisalTime", "lastCloudSaveDate", "noticeBool107", "alramBool", "bookCafeArbeitCatExp",
    "bookCafeArbeitCatLevelExp", "bookCafeArbeitCatGrade", "bookCafeArbeitCatStrawGrade", "bookCafeArbeitCatSpeed",
    "bookCafeArbeitCatWorkCnt", "bookCafeArbeitCatStrawWorkCnt", "arbeitCatComicBookSkill", "arbeitCatCookSkill",
    "arbeitCatMoneySkill", "arbeitCatWorkCntSkill", "arbeitCatStrawWorkCntSkill", "bookCafeArbeitCatBookSpeed",
    "bookCafeArbeitCatCookSpeed", "bookCafeArbeitCatMoneySpeed", "servArbeitCatFirstVisitBool", "bookCafeArbeitCatStrwExp",
    "bookCafeArbeitCatStrwLevelExp", "arbeitCatTutoBool", "ArrbeitCatTalkIndex", "arbeitCatHoduBookSkillUpMoney",
    "arbeitCatHoduCookSkillUpMoney", "arbeitCatHoduWorkSkillUpMoney", "arbeitCatStrawMoneySkillUpMoney",
    "arbeitCatStrawWorkSkillUpMoney", "arbeitCatHoduWakeSleepMoney", "arbeitCatStrawWakeSleepMoney", "kitchenArbeitCatToriDecrease",
    "kitchenArbeitCatToriWorkTime", "kitchenArbeitCatToriDecreaseSkill", "kitchenArbeitCatToriWorkTimeSkill",
    "kitchenArbeitCatToriExp", "kitchenArbeitCatToriLevelExp", "kitchenArbeitCatToriGrade", "kitchenArbeitCatToriDecreaseSkillUpMoney",
    "kitchenArbeitCatToriWorkTimeSkillUpMoney", "arbeitCatToriWakeSleepMoney", "arbeitCatEmployBool", "kitchenArbeitCatRatteWorkCnt",
    "kitchenArbeitCatRatteWorkSpeed", "kitchenArbeitCatRatteWashSkill", "kitchenArbeitCatRatteWorkCntSkill",
    "kitchenArbeitCatRatteExp", "kitchenArbeitCatRatteLevelExp", "kitchenArbeitCatRatteGrade", "kitchenArbeitCatRatteWashSkillUpMoney",
    "kitchenArbeitCatRatteWorkCntSkillUpMoney", "arbeitCatRatteWakeSleepMoney", "vitaNangUseBool", "vitaNangTime",
    "FirstAtticBuyBpool", "SecondAtticBuyBpool", "guestCatFirstVisitBool", "roomCatBookPriceAbility", "roomCatTipMaxAbility",
    "roomCatCookPriceAbility", "sittingCushionLevelBool", "countBool", "nOneTableBool", "nTwoTableBool",
    "nThreeTableBool", "nFourTableBool", "nFiveTableBool", "nSixTableBool", "airConditionerBool", "footHoldBool",
    "snackBarBool", "stairsBool", "sittingCushionBool", "wallBool", "bookcafeWindowBool", "comicBookCount",
    "catNipUseCnt", "catNipUseCat", "catNipUseBool", "cookBoosterCnt", "catchCatTime", "recipeServingCnt",
    "recipeServingLevel", "comicBookServingCnt", "comicBookServingLevel", "coffeeMachineBool", "ramenMachineBool",
    "friedMachineBool", "windowBool", "materialBool", "drinkingMachineBool", "riceCookerMachineBool", "saucePailBool",
    "kitchenAirConditionerBool", "refrigeratorBool", "sinkBool", "popConMachineBool", "ovenMachineBool",
    "wasteBasketBool", "kitchCounterBool", "ReservationTalkIndex", "ExitDate", "buyPopUpLevel", "groupRoomBuyLevel",
    "reservationTime", "reservationIdSave", "reservationRewardTime", "groupRoomBoxMoney", "talkBool", "reservationTutorialBool",
    "reservationListLevel1Bool", "reservationSetBool", "reservationOrgSetBool", "groupCatFirstTalkBool",
    "ticketResaleUseBool", "catQuestShotCutBool", "nOneBookSelfBool", "nTwoBookSelfBool", "nThreeBookSelfBool",
    "nFourBookSelfBool", "nFiveBookSelfBool", "nSixBookSelfBool", "librarianTableBool", "returnBookBool",
    "gateBool", "treeBool", "ladderBool", "wallBookBool", "bookRentalTime", "bookRentalBool", "bookRentalBookSelfBool",
    "bookRentalingIndex", "dumyTime", "ComicBookQuestIndex", "comicBookQuestClear", "bookRentalCnt", "comicBookLastQuestBool",
    "comicBookQuestCompleteBool", "comicBookMoneyPerSec", "comicBookMoneyPerSecMax", "comicBookAutoMoney",
    "quizTime", "quizJoinBool", "launderHeart", "launderStar", "launderetteGameMoney", "launderHeart24",
    "rewardLaunderStars", "launderetteGameRound", "launderetteTabSpeedLevel", "basketCapacityLevel", "laundryLineCapacityLevel",
    "churu", "rewardBoxBool", "miniGameLockOpenBool", "catQuestProgressOneCnt", "catQuestProgressTwoCnt",
    "catQuestProgressThreeCnt", "catQuestAcceptBool", "catQuestCompltedBool", "CatStoryTutorialTalkIndex",
    "catQuestReadyBool", "catMedalGrade", "catStoryLockBool", "dayCheckCount", "dayCheckBool", "toDayCheckBool",
    "fishGameHeart", "fishGameCoin", "fishingRodLevel", "fishingCorkLevel", "fishingTimePlusLevel", "fishingAttck",
    "ddongGameHeart", "bestScoreInt", "ddongHeartPlusTime", "moleGameHeart", "bestScore", "moleHeartPlusTime",
    "catNip", "sandWatch5Min", "sandWatch10Min", "sandWatch30Min", "sandWatch1Hour", "vitaNang", "catNipTutorialClearBool",
    "cookBooster10Cnt", "cookBooster20Cnt", "cookBooster40Cnt", "cookBooster60Cnt", "groupRoomTicketResale",
    "cookBoosterUseIndex", "silverVineFruit0", "silverVineFruit1", "silverVineFruit2", "silverVineFruit3",
    "silverVineFruit4", "silverVineFruit5", "silverVineFruit6", "silverVineWaterPlus", "garretOpenBool",
    "lockGarretRoomOpenBool", "lockGarretRoomCatBool", "lockGarretRoomCatBatchBool", "lockGarretRoomBatchBool",
    "garretRoomUseTime", "garretRoomCatBatchIndex", "comicBookPriceUp", "cookPriceUp", "cookMakeTimeDecrease",
    "comicBookRentalTimeDecrease", "groupRoomTimeDecrease", "allTimeDecrease", "returnVisitTime", "moneyAdViewCnt",
    "cashAdViewCnt", "itemAllAdViewCnt", "cashCanFirstBuyBool", "bannerDelBool", "silverVineOpenBool", "silverVineBuyBool",
    "silverVineWater", "silverVineWaterLevel", "silverVineRestTime", "silverVineTutorialBool", "silverVineTutorialTalkIndex",
    "silverVineTutorialCompleteBool", "presentGetScoreLevel", "presentGetBool", "totalScore", "presentGameHeart",
    "presentHeartTime", "plusAdViewCnt", "continueAdCnt", "flatBirdFirstVisit", "weekInitialization", "freeWaterItem",
    "waterItem",
};

namespace {

// A number the game never writes outside [min, max]: a file holding one was not written by the game.
template <class T>
struct Range {
  const char* name;
  T SaveData::*member;
  double min, max;
};

constexpr double kNoMax = 1e300;

const Range<int64_t> kWideRanges[] = {
    {"Money", &SaveData::Money, 0, kNoMax},
};

const Range<int32_t> kRanges[] = {
    {"CashMoney", &SaveData::CashMoney, 0, kNoMax},
    {"MoneyPerSecMax", &SaveData::MoneyPerSecMax, 0, kNoMax},
    {"MoneyPerSec", &SaveData::MoneyPerSec, 0, kNoMax},
    {"Popularity", &SaveData::Popularity, 0, kNoMax},
    {"autoMoney", &SaveData::autoMoney, 0, kNoMax},
    {"QuestIndex", &SaveData::QuestIndex, 0, kQuestCount},
    {"ComicBookQuestIndex", &SaveData::ComicBookQuestIndex, 0, kNoMax},
    {"ReservationTalkIndex", &SaveData::ReservationTalkIndex, 0, kNoMax},
    {"ArrbeitCatTalkIndex", &SaveData::ArrbeitCatTalkIndex, 0, kNoMax},
    {"MoneyRamassageCnt", &SaveData::MoneyRamassageCnt, 0, kNoMax},
    {"NewCatVisitCnt", &SaveData::NewCatVisitCnt, 0, kNoMax},
    {"DishWashingCnt", &SaveData::DishWashingCnt, 0, kNoMax},
    {"TotalCatVisitCnt", &SaveData::TotalCatVisitCnt, 0, kNoMax},
    {"ComicBookShowCnt", &SaveData::ComicBookShowCnt, 0, kNoMax},
    {"CookOrderCnt", &SaveData::CookOrderCnt, 0, kNoMax},
    {"NewBookBuyCnt", &SaveData::NewBookBuyCnt, 0, kNoMax},
    {"NewRecipeBuyCnt", &SaveData::NewRecipeBuyCnt, 0, kNoMax},
    {"WakeUpArbeitCatCnt", &SaveData::WakeUpArbeitCatCnt, 0, kNoMax},
    {"AdViewCnt", &SaveData::AdViewCnt, 0, kNoMax},
    {"GroupRoomUseCnt", &SaveData::GroupRoomUseCnt, 0, kNoMax},
    {"groupRoomBuyLevel", &SaveData::groupRoomBuyLevel, 0, 4},
    {"catNip", &SaveData::catNip, 0, kNoMax},
    {"churu", &SaveData::churu, 0, kNoMax},
    {"vitaNang", &SaveData::vitaNang, 0, kNoMax},
    {"sandWatch5Min", &SaveData::sandWatch5Min, 0, kNoMax},
    {"sandWatch10Min", &SaveData::sandWatch10Min, 0, kNoMax},
    {"sandWatch30Min", &SaveData::sandWatch30Min, 0, kNoMax},
    {"sandWatch1Hour", &SaveData::sandWatch1Hour, 0, kNoMax},
    {"cookBooster10Cnt", &SaveData::cookBooster10Cnt, 0, kNoMax},
    {"cookBooster20Cnt", &SaveData::cookBooster20Cnt, 0, kNoMax},
    {"cookBooster40Cnt", &SaveData::cookBooster40Cnt, 0, kNoMax},
    {"cookBooster60Cnt", &SaveData::cookBooster60Cnt, 0, kNoMax},
    {"comicBookMoneyPerSec", &SaveData::comicBookMoneyPerSec, 0, kNoMax},
    {"comicBookMoneyPerSecMax", &SaveData::comicBookMoneyPerSecMax, 0, kNoMax},
    {"comicBookAutoMoney", &SaveData::comicBookAutoMoney, 0, kNoMax},
};

// Mission levels start at 1 and only grow.
const Range<float> kFloatRanges[] = {
    {"MoneyRamassageLevel", &SaveData::MoneyRamassageLevel, 0, kNoMax},
    {"NewCatVisitLevel", &SaveData::NewCatVisitLevel, 0, kNoMax},
    {"DishWashingLevel", &SaveData::DishWashingLevel, 0, kNoMax},
    {"TotalCatVisitLevel", &SaveData::TotalCatVisitLevel, 0, kNoMax},
    {"ComicBookShowLevel", &SaveData::ComicBookShowLevel, 0, kNoMax},
    {"CookOrderLevel", &SaveData::CookOrderLevel, 0, kNoMax},
    {"NewBookBuyLevel", &SaveData::NewBookBuyLevel, 0, kNoMax},
    {"NewRecipeBuyLevel", &SaveData::NewRecipeBuyLevel, 0, kNoMax},
    {"WakeUpArbeitCatLevel", &SaveData::WakeUpArbeitCatLevel, 0, kNoMax},
    {"AdViewCntLevel", &SaveData::AdViewCntLevel, 0, kNoMax},
    {"GroupRoomUseLevel", &SaveData::GroupRoomUseLevel, 0, kNoMax},
};

// Lists of counts: none below 0.
const std::pair<const char*, std::vector<int32_t> SaveData::*> kCountLists[] = {
    {"CatKindVisitCnt", &SaveData::CatKindVisitCnt},
    {"recipeServingCnt", &SaveData::recipeServingCnt},
    {"comicBookServingCnt", &SaveData::comicBookServingCnt},
};

// Lists the game fills when it first starts, so every save holds them: a record with all of them
// empty is not a game (an older file may hold some shorter, or one empty).
const std::pair<const char*, std::vector<bool> SaveData::*> kFilledLists[] = {
    {"bookCafeItemBuyBool", &SaveData::bookCafeItemBuyBool},
    {"kitchenItemBuyBool", &SaveData::kitchenItemBuyBool},
    {"recipeItemBuyBool", &SaveData::recipeItemBuyBool},
    {"bookBuyBool", &SaveData::bookBuyBool},
    {"recipeBuyBool", &SaveData::recipeBuyBool},
};

template <class T>
std::string Outside(const Range<T>& range, double value) {
  if (value >= range.min && value <= range.max) return {};
  return std::string(range.name) + " is " + std::to_string(value) + ", outside the game's rules";
}

}  // namespace

std::string BrokenRule(const SaveData& record) {
  for (const auto& range : kWideRanges) {
    if (auto broken = Outside(range, static_cast<double>(record.*range.member)); !broken.empty()) return broken;
  }
  for (const auto& range : kRanges) {
    if (auto broken = Outside(range, record.*range.member); !broken.empty()) return broken;
  }
  for (const auto& range : kFloatRanges) {
    if (auto broken = Outside(range, record.*range.member); !broken.empty()) return broken;
  }
  for (const auto& [name, list] : kCountLists) {
    for (int32_t count : record.*list) {
      if (count < 0) return std::string(name) + " holds a count below 0";
    }
  }
  bool anyFilled = false;
  for (const auto& [name, list] : kFilledLists) anyFilled = anyFilled || !(record.*list).empty();
  if (!anyFilled) return "its item lists are empty, as no save of the game has them";
  return {};
}

namespace {

// ---- The rooms' values: one outside its bounds is put back to the nearest bound ----

template <class T>
std::vector<Bound<T>> Joined(std::initializer_list<std::vector<Bound<T>>> parts) {
  std::vector<Bound<T>> rows;
  for (const std::vector<Bound<T>>& part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

const std::vector<Bound<int32_t>>& RoomNumbers() {
  static const std::vector<Bound<int32_t>> rows = Joined<int32_t>({
      GroupRoomBounds().numbers,
      MiniGameBounds().numbers,
      {
          // the garden
          {"silverVineTutorialTalkIndex", &SaveData::silverVineTutorialTalkIndex, 0, kAny},
          {"waterItem", &SaveData::waterItem, 0, kAny},
      },
      GarretBounds().numbers,
      // the stories
      {{"CatStoryTutorialTalkIndex", &SaveData::CatStoryTutorialTalkIndex, 0, kAny}},
      ShopBounds().numbers,
      {
          // the bag
          {"groupRoomTicketResale", &SaveData::groupRoomTicketResale, 0, kAny},
          {"silverVineFruit0", &SaveData::silverVineFruit0, 0, kAny},
          {"silverVineFruit1", &SaveData::silverVineFruit1, 0, kAny},
          {"silverVineFruit2", &SaveData::silverVineFruit2, 0, kAny},
          {"silverVineFruit3", &SaveData::silverVineFruit3, 0, kAny},
          {"silverVineFruit4", &SaveData::silverVineFruit4, 0, kAny},
          {"silverVineFruit5", &SaveData::silverVineFruit5, 0, kAny},
          {"silverVineFruit6", &SaveData::silverVineFruit6, 0, kAny},
          {"silverVineWaterPlus", &SaveData::silverVineWaterPlus, 0, kAny},
          // the cafe's catnip and boosters in use, the day's counts, the workers
          {"catNipUseCnt", &SaveData::catNipUseCnt, 0, kAny},
          {"cookBoosterCnt", &SaveData::cookBoosterCnt, 0, kAny},
          {"DayMoneyRamassageCnt", &SaveData::DayMoneyRamassageCnt, 0, kAny},
          {"DayDishWashingCnt", &SaveData::DayDishWashingCnt, 0, kAny},
          {"DayComicBookShowCnt", &SaveData::DayComicBookShowCnt, 0, kAny},
          {"DayCookOrderCnt", &SaveData::DayCookOrderCnt, 0, kAny},
          {"DayTotalCatVisitCnt", &SaveData::DayTotalCatVisitCnt, 0, kAny},
          {"DayAdViewCnt", &SaveData::DayAdViewCnt, 0, kAny},
          {"DayGroupRoomUseCnt", &SaveData::DayGroupRoomUseCnt, 0, kAny},
          {"DayComicBookRentalCnt", &SaveData::DayComicBookRentalCnt, 0, kAny},
          {"silverVineWaterCnt", &SaveData::silverVineWaterCnt, 0, kAny},
          {"bookCafeArbeitCatExp", &SaveData::bookCafeArbeitCatExp, 0, kAny},
          {"bookCafeArbeitCatStrwExp", &SaveData::bookCafeArbeitCatStrwExp, 0, kAny},
          {"kitchenArbeitCatToriExp", &SaveData::kitchenArbeitCatToriExp, 0, kAny},
          {"kitchenArbeitCatRatteExp", &SaveData::kitchenArbeitCatRatteExp, 0, kAny},
          {"bookCafeArbeitCatWorkCnt", &SaveData::bookCafeArbeitCatWorkCnt, 0, kAny},
          {"bookCafeArbeitCatStrawWorkCnt", &SaveData::bookCafeArbeitCatStrawWorkCnt, 0, kAny},
          {"kitchenArbeitCatRatteWorkCnt", &SaveData::kitchenArbeitCatRatteWorkCnt, 0, kAny},
          {"arbeitCatHoduWakeSleepMoney", &SaveData::arbeitCatHoduWakeSleepMoney, 0, kAny},
          {"arbeitCatStrawWakeSleepMoney", &SaveData::arbeitCatStrawWakeSleepMoney, 0, kAny},
          {"arbeitCatToriWakeSleepMoney", &SaveData::arbeitCatToriWakeSleepMoney, 0, kAny},
          {"arbeitCatRatteWakeSleepMoney", &SaveData::arbeitCatRatteWakeSleepMoney, 0, kAny},
      },
  });
  return rows;
}

const std::vector<Bound<float>>& RoomTimes() {
  static const std::vector<Bound<float>> rows = Joined<float>({
      GroupRoomBounds().times,
      // a book drops once a minute; the count may run a frame past it
      {{"dumyTime", &SaveData::dumyTime, 0, 120}},
      MiniGameBounds().times,
      GarretBounds().times,
  });
  return rows;
}

const std::vector<Bound<std::vector<int32_t>>>& RoomNumberLists() {
  static const std::vector<Bound<std::vector<int32_t>>> rows = Joined<std::vector<int32_t>>({
      {
          // a finished visit's pay waits in its box; the box saturates, never wraps
          {"groupRoomBoxMoney", &SaveData::groupRoomBoxMoney, 0, kAny},
          {"bookRentalCnt", &SaveData::bookRentalCnt, 0, kAny},
          {"rewardLaunderStars", &SaveData::rewardLaunderStars, 0, 3},
          {"catQuestProgressOneCnt", &SaveData::catQuestProgressOneCnt, 0, kAny},
          {"catQuestProgressTwoCnt", &SaveData::catQuestProgressTwoCnt, 0, kAny},
          {"catQuestProgressThreeCnt", &SaveData::catQuestProgressThreeCnt, 0, kAny},
          // a guest cat's story has three parts
          {"catMedalGrade", &SaveData::catMedalGrade, 0, 3},
          {"catStoryLockBool", &SaveData::catStoryLockBool, 0, 3},
      },
      GarretBounds().numberLists,
      {{"comicBookCount", &SaveData::comicBookCount, 0, kAny}},
  });
  return rows;
}

const std::vector<Bound<std::vector<float>>>& RoomTimeLists() {
  static const std::vector<Bound<std::vector<float>>> rows = Joined<std::vector<float>>({
      GroupRoomBounds().timeLists,
      ComicRoomBounds().timeLists,
      GarretBounds().timeLists,
  });
  return rows;
}

template <class T>
bool Fit(T& value, double min, double max) {
  const double v = static_cast<double>(value);
  if (v >= min && v <= max) return false;
  value = static_cast<T>(v < min ? min : max);
  return true;
}

}  // namespace

std::vector<std::string> RepairRoomValues(SaveData& record) {
  std::vector<std::string> repaired;
  for (const auto& row : RoomNumbers()) {
    if (Fit(record.*row.member, row.min, row.max)) repaired.emplace_back(row.name);
  }
  for (const auto& row : RoomTimes()) {
    if (Fit(record.*row.member, row.min, row.max)) repaired.emplace_back(row.name);
  }
  for (const auto& row : RoomNumberLists()) {
    bool any = false;
    for (int32_t& value : record.*row.member) any = Fit(value, row.min, row.max) || any;
    if (any) repaired.emplace_back(row.name);
  }
  for (const auto& row : RoomTimeLists()) {
    bool any = false;
    for (float& value : record.*row.member) any = Fit(value, row.min, row.max) || any;
    if (any) repaired.emplace_back(row.name);
  }
  return repaired;
}

namespace {

template <class Row>
void AddNames(const std::vector<Row>& rows, std::vector<const char*>& names) {
  for (const auto& row : rows) names.push_back(row.name);
}

}  // namespace

std::vector<const char*> RepairedMembers() {
  std::vector<const char*> names;
  AddNames(RoomNumbers(), names);
  AddNames(RoomTimes(), names);
  AddNames(RoomNumberLists(), names);
  AddNames(RoomTimeLists(), names);
  return names;
}

}  // namespace game::save_rules
