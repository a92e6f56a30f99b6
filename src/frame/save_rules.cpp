#include "frame/save_rules.h"

#include <cmath>
#include <cstdint>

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

}  // namespace game::save_rules
