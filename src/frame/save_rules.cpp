/*
 * Judges a save record and mends it, through tables whose rows pair a member's name and a pointer
 * to that member with its limits. BrokenRule only reads: it walks the strict tables in turn, stops
 * at the first value that breaks one, and last wants one of the starting item lists to hold
 * something. RepairRoomValues writes: it clamps the members of the four room tables into their
 * bounds and returns the names of those it changed. RepairedMembers lists their names. The strict
 * tables and the room tables share no member, so a repair cannot change what BrokenRule answers.
 */
#include "frame/save_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "comic_room/ComicBookManager.h"
#include "garret/SilverVineManager.h"
#include "garret/garden_tables.h"
#include "garret/garret_tables.h"
#include "group_rooms/GroupRoomManager.h"
#include "group_rooms/group_tables.h"
#include "minigames/FlatBirdManager.h"
#include "minigames/arcade_tables.h"
#include "minigames/fishing_tables.h"
#include "minigames/laundry_tables.h"
#include "missions/QuestTable.h"
#include "shop/DayCheckManager.h"
#include "shop/cash_shop_tables.h"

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
  // Used for the message only. Nothing ties it to the pointer beside it, so the two have to be
  // kept in step by hand.
  const char* name;
  // Picks the field out of whichever record is being checked. Its type must match the field's
  // exactly: an int64_t member in a table of int32_t rows does not compile.
  T SaveData::*member;
  // Both ends are allowed values. A double holds every int32_t and float exactly; a large int64_t
  // may round, but not far enough to cross 0 or kNoMax.
  double min, max;
};

// Lies above the largest int64_t (about 9.2e18) and the largest finite float (about 3.4e38), so a
// row using it tests the lower bound alone, save that a float infinity still fails.
constexpr double kNoMax = 1e300;

// Money needs a table of its own because its field is int64_t, and a row's pointer type has to be
// that of the field.
const Range<int64_t> kWideRanges[] = {
    {"Money", &SaveData::Money, 0, kNoMax},
};

// The order of the rows decides which fault is named when a record has several. Upper bounds count
// as allowed: QuestIndex may equal kQuestCount, and groupRoomBuyLevel may be 4, while 5 refuses
// the whole record.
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

// Gives an empty string for a value that fits, so the caller can test and return the same result.
// Each numeric type arrives here already widened to double, which lets one comparison serve the
// three range tables.
template <class T>
std::string Outside(const Range<T>& range, double value) {
  // Asks whether the value is inside rather than outside: a NaN fails every comparison, so it
  // falls through and is reported instead of passing.
  if (value >= range.min && value <= range.max) return {};
  // std::to_string prints a double with six decimals, so a CashMoney of -5 reads "CashMoney is
  // -5.000000, outside the game's rules".
  return std::string(range.name) + " is " + std::to_string(value) + ", outside the game's rules";
}

}  // namespace

// Leaves the record as it is and returns at the first fault, so later faults stay unmentioned
// until the earlier one is gone. With both Money and CashMoney below 0, only Money is named, as
// its table comes first.
std::string BrokenRule(const SaveData& record) {
  for (const auto& range : kWideRanges) {
    // The member access in range.member binds tighter than the .* operator, so this reads the
    // field of the record that the row points at. The cast is spelled out because int64_t to
    // double can lose digits.
    if (auto broken = Outside(range, static_cast<double>(record.*range.member)); !broken.empty()) return broken;
  }
  // The int32_t value turns into the double that Outside takes without loss, so no cast is needed
  // here.
  for (const auto& range : kRanges) {
    if (auto broken = Outside(range, record.*range.member); !broken.empty()) return broken;
  }
  // The rows set no upper limit of their own, yet this pass still refuses a level that is infinite
  // or NaN.
  for (const auto& range : kFloatRanges) {
    if (auto broken = Outside(range, record.*range.member); !broken.empty()) return broken;
  }
  // These lists are judged value by value and not by length, so an empty one passes. The message
  // names the list but not the position: {4, 0, -1} is refused for its third value.
  for (const auto& [name, list] : kCountLists) {
    for (int32_t count : record.*list) {
      if (count < 0) return std::string(name) + " holds a count below 0";
    }
  }
  // One list with something in it is enough. Asking for all five would turn away older files in
  // which some list is empty.
  bool anyFilled = false;
  for (const auto& [name, list] : kFilledLists) anyFilled = anyFilled || !(record.*list).empty();
  // Reached only when every number has passed. A record with default values and no lists would
  // satisfy the ranges above, and this is the test that tells it from a game that was started.
  if (!anyFilled) return "its item lists are empty, as no save of the game has them";
  return {};
}

namespace {

// ---- The rooms' values: one outside its bounds is put back to the nearest bound ----

// A room's number never leaves [min, max] in play. One outside (a hand-edited or damaged file) is put
// back to the nearest bound, so the rest of the game is kept and the room never pays from it. A time
// left may sit a little past 0 between two frames, and a negative one means "ran out" to its room:
// its bounds keep the sign and cut only the size.
template <class T>
struct Bound {
  // RepairedMembers hands this pointer on without copying the text, so it should stay a string
  // literal, which lives as long as the program.
  const char* name;
  // T is the type of the whole field. For a row whose T is a vector the pointer names the list,
  // and the bounds then hold for each element, not for the list's length.
  T SaveData::*member;
  // Two rules for a new row: min must not be above max, or Fit would find every value outside; and
  // both must be representable in the field's number type, since Fit casts the bound back and
  // stores it.
  double min, max;
};

// Leaves an int32_t with a lower bound only, as no such value can be larger. kNoMax would not do
// in these tables: Fit writes the bound into the field, and 1e300 cannot be converted to an
// int32_t.
constexpr double kAny = std::numeric_limits<int32_t>::max();

// The longest stay and return rest of the garret's cats, and the most a kind of ability adds up to
// (every cat of that kind staying at once).
float LongestStay() {
  // Starting from 0 keeps the result from going negative, even for an empty table, so the pair
  // -LongestStay() and LongestStay() used as bounds is always in the right order.
  float longest = 0;
  for (const auto& row : garret_tables::kCatRows) longest = std::max(longest, row.stay);
  return longest;
}
// Works as LongestStay does, but over the rest column; the result bounds returnVisitTime on both
// sides of 0.
float LongestRest() {
  float longest = 0;
  for (const auto& row : garret_tables::kCatRows) longest = std::max(longest, row.rest);
  return longest;
}
// Adds up the points of the rows of one kind and skips the others. If three cats had kinds 1, 2, 1
// and points 5, 9, 3, MostBonus(1) would be 5 + 3 = 8. A kind that no row has gives 0, which would
// hold its member at exactly 0.
double MostBonus(int kind) {
  double sum = 0;
  // The conditional is evaluated before the addition, so a row of another kind adds 0. The sum is
  // kept in double, the type of the bounds it feeds.
  for (const auto& row : garret_tables::kCatRows) sum += row.kind == kind ? row.point : 0;
  return sum;
}

// Single whole numbers of the rooms. Watch whether a limit is a last index or a count:
// reservationIdSave stops at kReservationRows - 1, while garretTutoTalkIndex may equal
// kTutorialSteps. The lower end is 0 throughout except for launderetteGameRound, whose rounds
// count from 1, so a stored 0 becomes 1.
const std::vector<Bound<int32_t>>& RoomNumbers() {
  namespace arcade = arcade_tables;
  namespace fishing = fishing_tables;
  namespace laundry = laundry_tables;
  namespace shop = cash_shop_tables;
  // Built on the first call and kept until the program ends, which is why a reference can be
  // returned. Integer limits must be compile-time constants here, since braces refuse to narrow a
  // run-time integer to double.
  static const std::vector<Bound<int32_t>> rows = {
      // the group room
      {"reservationIdSave", &SaveData::reservationIdSave, 0, GroupRoomManager::kReservationRows - 1},
      // the laundry, the fishing, the poop dodge, the whack-a-mouse
      {"launderHeart", &SaveData::launderHeart, 0, arcade::kMaxHearts},
      {"launderStar", &SaveData::launderStar, 0, laundry::kMaxStars},
      {"launderetteGameMoney", &SaveData::launderetteGameMoney, 0, kAny},
      {"launderHeart24", &SaveData::launderHeart24, 0, 1},
      {"launderetteGameRound", &SaveData::launderetteGameRound, 1, laundry::kRounds},
      {"launderetteTabSpeedLevel", &SaveData::launderetteTabSpeedLevel, 0, laundry::kMaxLevel},
      {"basketCapacityLevel", &SaveData::basketCapacityLevel, 0, laundry::kMaxLevel},
      {"laundryLineCapacityLevel", &SaveData::laundryLineCapacityLevel, 0, laundry::kMaxLevel},
      {"fishGameHeart", &SaveData::fishGameHeart, 0, arcade::kMaxHearts},
      {"fishGameCoin", &SaveData::fishGameCoin, 0, kAny},
      {"fishingRodLevel", &SaveData::fishingRodLevel, 0, fishing::kMaxLevel},
      {"fishingCorkLevel", &SaveData::fishingCorkLevel, 0, fishing::kMaxLevel},
      {"fishingTimePlusLevel", &SaveData::fishingTimePlusLevel, 0, fishing::kMaxLevel},
      {"fishingAttck", &SaveData::fishingAttck, 0, fishing::kMaxAttack},
      {"ddongGameHeart", &SaveData::ddongGameHeart, 0, arcade::kMaxHearts},
      {"bestScoreInt", &SaveData::bestScoreInt, 0, kAny},
      {"moleGameHeart", &SaveData::moleGameHeart, 0, arcade::kMaxHearts},
      {"bestScore", &SaveData::bestScore, 0, kAny},
      // the submarine: hearts bought and won go past the 25 a week starts with
      {"presentGameHeart", &SaveData::presentGameHeart, 0, kAny},
      {"presentGetScoreLevel", &SaveData::presentGetScoreLevel, 0, FlatBirdManager::kPresents},
      {"totalScore", &SaveData::totalScore, 0, kAny},
      {"plusAdViewCnt", &SaveData::plusAdViewCnt, 0, FlatBirdManager::kHeartAdverts},
      // the garden
      {"silverVineTutorialTalkIndex", &SaveData::silverVineTutorialTalkIndex, 0, kAny},
      {"waterItem", &SaveData::waterItem, 0, kAny},
      // the garret
      {"garretTutoTalkIndex", &SaveData::garretTutoTalkIndex, 0, garret_tables::kTutorialSteps},
      // the stories, the stamp card, the shop's advert offers
      {"CatStoryTutorialTalkIndex", &SaveData::CatStoryTutorialTalkIndex, 0, kAny},
      {"dayCheckCount", &SaveData::dayCheckCount, 0, DayCheckManager::kDays},
      {"moneyAdViewCnt", &SaveData::moneyAdViewCnt, 0, shop::kMoneyOfferCap},
      {"cashAdViewCnt", &SaveData::cashAdViewCnt, 0, shop::kCashOfferCap},
      {"itemAllAdViewCnt", &SaveData::itemAllAdViewCnt, 0, shop::kItemSetOfferCap},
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
  };
  return rows;
}

// Single times and ability sums. The countdowns have bounds on both sides of 0: if kHeartSeconds
// were 600, a ddongHeartPlusTime of -5 would stay, so its room still sees it has run out, and
// -9000 would become -600. The ability sums and dumyTime start at 0 instead, so a negative one is
// set to 0.
const std::vector<Bound<float>>& RoomTimes() {
  // Calls MostBonus once for each of the kinds 1 to 6 while the rows are built, so the cat table
  // is summed on the first use and not at every repair.
  static const std::vector<Bound<float>> rows = {
      {"reservationRewardTime", &SaveData::reservationRewardTime, -group_tables::kLongestVisitSeconds,
       group_tables::kLongestVisitSeconds},
      // a book drops once a minute; the count may run a frame past it
      {"dumyTime", &SaveData::dumyTime, 0, 120},
      {"ddongHeartPlusTime", &SaveData::ddongHeartPlusTime, -arcade_tables::kHeartSeconds, arcade_tables::kHeartSeconds},
      {"moleHeartPlusTime", &SaveData::moleHeartPlusTime, -arcade_tables::kHeartSeconds, arcade_tables::kHeartSeconds},
      {"presentHeartTime", &SaveData::presentHeartTime, -FlatBirdManager::kHeartSeconds, FlatBirdManager::kHeartSeconds},
      {"comicBookPriceUp", &SaveData::comicBookPriceUp, 0, MostBonus(1)},
      {"cookPriceUp", &SaveData::cookPriceUp, 0, MostBonus(2)},
      {"cookMakeTimeDecrease", &SaveData::cookMakeTimeDecrease, 0, MostBonus(3)},
      {"groupRoomTimeDecrease", &SaveData::groupRoomTimeDecrease, 0, MostBonus(4)},
      {"comicBookRentalTimeDecrease", &SaveData::comicBookRentalTimeDecrease, 0, MostBonus(5)},
      {"allTimeDecrease", &SaveData::allTimeDecrease, 0, MostBonus(6)},
  };
  return rows;
}

// Lists of whole numbers, with one pair of bounds for all elements of a list. catStoryLockBool
// holds numbers from 0 to 3 despite its name, so it must not be treated as a flag.
// garretRoomCatBatchIndex ends at the last index, kCats - 1, while silverVineWaterLevel may equal
// the number of bands.
const std::vector<Bound<std::vector<int32_t>>>& RoomNumberLists() {
  static const std::vector<Bound<std::vector<int32_t>>> rows = {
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
      {"garretRoomCatBatchIndex", &SaveData::garretRoomCatBatchIndex, 0, garret_tables::kCats - 1},
      // a watering past the last band still counts; the level stops at the last band
      {"silverVineWater", &SaveData::silverVineWater, 0, kAny},
      {"silverVineWaterLevel", &SaveData::silverVineWaterLevel, 0, garden_tables::kLevelBands.size()},
      {"freeWaterItem", &SaveData::freeWaterItem, 0, kAny},
      {"comicBookCount", &SaveData::comicBookCount, 0, kAny},
  };
  return rows;
}

// Lists of countdowns, with the same bounds on both sides of 0 as the single ones. The garret's
// limits come from its cat table, so a cat given a longer stay or rest there widens them without a
// change here.
const std::vector<Bound<std::vector<float>>>& RoomTimeLists() {
  static const std::vector<Bound<std::vector<float>>> rows = {
      {"reservationTime", &SaveData::reservationTime, -group_tables::kLongestVisitSeconds,
       group_tables::kLongestVisitSeconds},
      {"bookRentalTime", &SaveData::bookRentalTime, -ComicBookManager::kLongestRentalTime,
       ComicBookManager::kLongestRentalTime},
      {"garretRoomUseTime", &SaveData::garretRoomUseTime, -LongestStay(), LongestStay()},
      {"returnVisitTime", &SaveData::returnVisitTime, -LongestRest(), LongestRest()},
      {"silverVineRestTime", &SaveData::silverVineRestTime, -SilverVineManager::kRestSeconds,
       SilverVineManager::kRestSeconds},
  };
  return rows;
}

// Clamps one number in place and tells whether it had to. With bounds 0 and 3, a 5 becomes 3 and a
// -2 becomes 0, both returning true; a 3 is left alone and returns false.
template <class T>
bool Fit(T& value, double min, double max) {
  const double v = static_cast<double>(value);
  // Leaves before any write, so a value within bounds keeps its exact bits and is not passed
  // through a conversion to double and back.
  if (v >= min && v <= max) return false;
  // Only a value below min takes min. Everything else that gets here takes max, a NaN included,
  // because it compares false with both bounds.
  value = static_cast<T>(v < min ? min : max);
  return true;
}

}  // namespace

// Changes the record in place, and only values: no list grows or shrinks. The names come out in
// table order, each at most once, so the result is always a selection from RepairedMembers in the
// same order.
std::vector<std::string> RepairRoomValues(SaveData& record) {
  std::vector<std::string> repaired;
  // The row's member pointer yields a reference into the record, so Fit writes straight to the
  // field and nothing has to be copied back.
  for (const auto& row : RoomNumbers()) {
    if (Fit(record.*row.member, row.min, row.max)) repaired.emplace_back(row.name);
  }
  for (const auto& row : RoomTimes()) {
    if (Fit(record.*row.member, row.min, row.max)) repaired.emplace_back(row.name);
  }
  for (const auto& row : RoomNumberLists()) {
    bool any = false;
    // Fit must stand to the left of the || operator. The other way round, the first repaired
    // element would make any true and short-circuit the rest, leaving later bad values in place.
    // With bounds 0 and 3, {5, -2, 1} becomes {3, 0, 1}.
    for (int32_t& value : record.*row.member) any = Fit(value, row.min, row.max) || any;
    // Placed after the inner loop so that a list with several bad elements is named once. An empty
    // list runs no step and is not named.
    if (any) repaired.emplace_back(row.name);
  }
  for (const auto& row : RoomTimeLists()) {
    bool any = false;
    // As with the number lists, the call comes before any, so every element is visited. One timer
    // out of bounds does not disturb the others in its list.
    for (float& value : record.*row.member) any = Fit(value, row.min, row.max) || any;
    if (any) repaired.emplace_back(row.name);
  }
  return repaired;
}

namespace {

// A template over the row type because the four tables hold different Bound types; it needs
// nothing of a row but its name.
template <class Row>
void AddNames(const std::vector<Row>& rows, std::vector<const char*>& names) {
  for (const auto& row : rows) names.push_back(row.name);
}

}  // namespace

// Needs no record, so it can say what a repair may touch before one is loaded. The four calls
// follow the order of the loops in RepairRoomValues; a fifth table would have to be added in both
// places.
std::vector<const char*> RepairedMembers() {
  std::vector<const char*> names;
  AddNames(RoomNumbers(), names);
  AddNames(RoomTimes(), names);
  AddNames(RoomNumberLists(), names);
  AddNames(RoomTimeLists(), names);
  return names;
}

}  // namespace game::save_rules
