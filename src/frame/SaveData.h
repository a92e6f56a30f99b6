/*
 * Holds a saved game as one plain value that SaveJson.cpp writes as a flat JSON object and reads
 * back. Both directions walk the same blocks, which pair a member's name with a pointer to a field
 * here: the writer prints fields in block order, and the reader captures members by name, then
 * fills a fresh record. A member the text lacks leaves its initializer standing, so every default
 * is also what an older save yields. A member of the wrong kind refuses the whole record.
 * WholeSaveFromJsonText also refuses repeated members, missing required ones and broken rules
 * before it repairs room values.
 */
#pragma once
// The one save record: a field for every value that survives a restart, in blocks by owning manager,
// in the file's order. Lists and arrays start empty; numbers at 0, flags false, texts empty. The save
// blocks (SaveTable.h) say how each field is copied and named in the file.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// A new field needs an entry in the blocks too: the writer and the reader walk nothing else, so a
// field without one is not written and comes back at its default with no error. Its type must be
// one that SaveJson.cpp both writes and reads: int32_t, int64_t, float, bool, std::string, or a
// vector of bool, int32_t or float.
struct SaveData {
  // GameManager
  int64_t Money = 0;
  // A 32-bit field refuses what it cannot hold and does not clamp it: 3000000000 reads into Money,
  // but here it is above 2147483647, so Read returns false and the whole record is refused.
  int32_t MoneyPerSecMax = 0;
  int32_t Popularity = 0;
  int32_t MoneyPerSec = 0;
  int32_t CashMoney = 0;
  int32_t timeAfterLastPlay = 0;
  int32_t autoMoney = 0;
  // QuestManager
  int32_t QuestIndex = 0;
  // A flag takes true or false alone. A 0 or 1 in the text is of integer kind and refuses the
  // record, so changing a field between bool and a number makes existing files unreadable unless
  // they are converted.
  bool tutorialClearBool = false;
  bool questCompleteBool = false;
  bool lastQuestBool = false;
  // MissionManager
  int32_t MoneyRamassageCnt = 0;
  int32_t NewCatVisitCnt = 0;
  int32_t DishWashingCnt = 0;
  int32_t TotalCatVisitCnt = 0;
  int32_t ComicBookShowCnt = 0;
  int32_t CookOrderCnt = 0;
  // An empty list is written as [] and a null in its place reads as empty, but a null among the
  // entries refuses the record, as does one entry out of range.
  std::vector<int32_t> CatKindVisitCnt;
  int32_t NewBookBuyCnt = 0;
  int32_t NewRecipeBuyCnt = 0;
  // Written as a double in its shortest form: 0.1f becomes 0.10000000149011612 and 3 becomes 3.0,
  // and both read back to the same float. NaN and infinity are written as 0.0. Whole numbers are
  // accepted here, so an int32_t field can become a float and still read old files. The reverse
  // fails, because 3.0 is of float kind and an integer field refuses it.
  float MoneyRamassageLevel = 0;
  float NewCatVisitLevel = 0;
  float DishWashingLevel = 0;
  float TotalCatVisitLevel = 0;
  float ComicBookShowLevel = 0;
  float CookOrderLevel = 0;
  std::vector<float> CatKindVisitLevel;
  float NewBookBuyLevel = 0;
  float NewRecipeBuyLevel = 0;
  float WakeUpArbeitCatLevel = 0;
  float AdViewCntLevel = 0;
  int32_t WakeUpArbeitCatCnt = 0;
  int32_t AdViewCnt = 0;
  int32_t DayMoneyRamassageCnt = 0;
  int32_t DayDishWashingCnt = 0;
  int32_t DayComicBookShowCnt = 0;
  int32_t DayCookOrderCnt = 0;
  int32_t DayTotalCatVisitCnt = 0;
  int32_t DayAdViewCnt = 0;
  int32_t DayGroupRoomUseCnt = 0;
  int32_t DayComicBookRentalCnt = 0;
  bool DayMoneyRamassageBool = false;
  bool DayDishWashingBool = false;
  bool DayComicBookShowBool = false;
  bool DayCookOrderBool = false;
  bool DayTotalCatVisitBool = false;
  bool DayAdViewBool = false;
  bool DayGroupRoomUseBool = false;
  bool DayComicBookRentalBool = false;
  bool DayMissionCompleteBool = false;
  // A null in the text clears this field and a missing member leaves it empty, so after reading
  // neither can be told from a saved empty text.
  std::string DayMissionExitDate;
  int32_t GroupRoomUseCnt = 0;
  float GroupRoomUseLevel = 0;
  bool dayMissionGroupRoomOpenBool = false;
  bool dayMissionComicBookRoomOpenBool = false;
  // A vector of bool packs its entries as bits, so no bool& or bool* can refer to one. The reader
  // therefore fills a local bool and appends it, and the writer converts each entry to bool before
  // printing.
  std::vector<bool> newCatMissionRewardBool;
  int32_t silverVineWaterCnt = 0;
  float SilverVineWaterCntLevel = 0;
  // Kept in the file since it also keeps the store's copy of them (-1: a file from before)
  int32_t ComicBookRentalCnt = -1;
  // The -1 survives reading because an absent member is skipped, while a saved 0 overwrites it.
  // Test for it before doing arithmetic: adding 1 to an absent value would give 0, which looks
  // like a real one. A record written with -1 still in it keeps the mark in the new file.
  float ComicBookRentalLevel = -1;
  int32_t ComicBookCleanCnt = -1;
  float ComicBookCleanLevel = -1;
  int32_t QuizRightAnswerCnt = -1;
  float QuizRightAnswerLevel = -1;
  // ItemManager
  std::vector<bool> bookCafeItemBuyBool;
  std::vector<bool> kitchenItemBuyBool;
  std::vector<bool> comicBookItemBuyBool;
  std::vector<bool> recipeItemBuyBool;
  std::vector<bool> bookBuyBool;
  std::vector<bool> recipeBuyBool;
  float recipeTimeDecrease = 0;
  std::vector<bool> specialBuyBool;
  std::vector<bool> specialUseBool;
  std::vector<bool> comicBookRoomItemBuyBool;
  std::vector<bool> groupRoomItemBuyBool;  // a file without it: none bought
  // UIManager
  bool appraisalBool = false;
  float appraisalTime = 0;
  std::string lastCloudSaveDate;
  bool noticeBool107 = false;
  bool alramBool = false;
  // ArbeitManager
  int32_t bookCafeArbeitCatExp = 0;
  int32_t bookCafeArbeitCatLevelExp = 0;
  int32_t bookCafeArbeitCatGrade = 0;
  int32_t bookCafeArbeitCatStrawGrade = 0;
  float bookCafeArbeitCatSpeed = 0;
  int32_t bookCafeArbeitCatWorkCnt = 0;
  int32_t bookCafeArbeitCatStrawWorkCnt = 0;
  std::vector<bool> arbeitCatComicBookSkill;
  std::vector<bool> arbeitCatCookSkill;
  std::vector<bool> arbeitCatMoneySkill;
  std::vector<bool> arbeitCatWorkCntSkill;
  std::vector<bool> arbeitCatStrawWorkCntSkill;
  float bookCafeArbeitCatBookSpeed = 0;
  float bookCafeArbeitCatCookSpeed = 0;
  float bookCafeArbeitCatMoneySpeed = 0;
  bool servArbeitCatFirstVisitBool = false;
  // Spelled Strw where fields above have Straw. File members are matched by exact name, so a block
  // entry with a changed spelling would pass over the value in existing files and leave 0 here,
  // with no refusal.
  int32_t bookCafeArbeitCatStrwExp = 0;
  int32_t bookCafeArbeitCatStrwLevelExp = 0;
  bool arbeitCatTutoBool = false;
  int32_t ArrbeitCatTalkIndex = 0;
  std::vector<int32_t> arbeitCatHoduBookSkillUpMoney;
  std::vector<int32_t> arbeitCatHoduCookSkillUpMoney;
  std::vector<int32_t> arbeitCatHoduWorkSkillUpMoney;
  std::vector<int32_t> arbeitCatStrawMoneySkillUpMoney;
  std::vector<int32_t> arbeitCatStrawWorkSkillUpMoney;
  int32_t arbeitCatHoduWakeSleepMoney = 0;
  int32_t arbeitCatStrawWakeSleepMoney = 0;
  float kitchenArbeitCatToriDecrease = 0;
  float kitchenArbeitCatToriWorkTime = 0;
  std::vector<bool> kitchenArbeitCatToriDecreaseSkill;
  std::vector<bool> kitchenArbeitCatToriWorkTimeSkill;
  int32_t kitchenArbeitCatToriExp = 0;
  int32_t kitchenArbeitCatToriLevelExp = 0;
  int32_t kitchenArbeitCatToriGrade = 0;
  std::vector<int32_t> kitchenArbeitCatToriDecreaseSkillUpMoney;
  std::vector<int32_t> kitchenArbeitCatToriWorkTimeSkillUpMoney;
  int32_t arbeitCatToriWakeSleepMoney = 0;
  std::vector<bool> arbeitCatEmployBool;
  int32_t kitchenArbeitCatRatteWorkCnt = 0;
  float kitchenArbeitCatRatteWorkSpeed = 0;
  std::vector<bool> kitchenArbeitCatRatteWashSkill;
  std::vector<bool> kitchenArbeitCatRatteWorkCntSkill;
  int32_t kitchenArbeitCatRatteExp = 0;
  int32_t kitchenArbeitCatRatteLevelExp = 0;
  int32_t kitchenArbeitCatRatteGrade = 0;
  std::vector<int32_t> kitchenArbeitCatRatteWashSkillUpMoney;
  std::vector<int32_t> kitchenArbeitCatRatteWorkCntSkillUpMoney;
  int32_t arbeitCatRatteWakeSleepMoney = 0;
  std::vector<bool> vitaNangUseBool;
  std::vector<float> vitaNangTime;
  // BookCafeManager
  bool FirstAtticBuyBpool = false;
  bool SecondAtticBuyBpool = false;
  std::vector<bool> guestCatFirstVisitBool;
  bool roomCatBookPriceAbility = false;
  bool roomCatTipMaxAbility = false;
  bool roomCatCookPriceAbility = false;
  // A file without this list leaves it empty, not filled with false, so even index 0 is then out
  // of range. Check the size or extend the list before using an entry.
  std::vector<bool> sittingCushionLevelBool;
  std::vector<bool> countBool;
  std::vector<bool> nOneTableBool;
  std::vector<bool> nTwoTableBool;
  std::vector<bool> nThreeTableBool;
  std::vector<bool> nFourTableBool;
  std::vector<bool> nFiveTableBool;
  std::vector<bool> nSixTableBool;
  std::vector<bool> airConditionerBool;
  std::vector<bool> footHoldBool;
  std::vector<bool> snackBarBool;
  std::vector<bool> stairsBool;
  std::vector<bool> sittingCushionBool;
  std::vector<bool> wallBool;
  std::vector<bool> bookcafeWindowBool;
  // The reader keeps at most save_rules::kLongestList entries. Later ones are counted but neither
  // stored nor checked for kind, so an overlong list is shortened without refusing the record, and
  // the next save writes the short form.
  std::vector<int32_t> comicBookCount;
  int32_t catNipUseCnt = 0;
  int32_t catNipUseCat = 0;
  bool catNipUseBool = false;
  int32_t cookBoosterCnt = 0;
  float catchCatTime = 0;
  std::vector<int32_t> recipeServingCnt;
  std::vector<int32_t> recipeServingLevel;
  std::vector<int32_t> comicBookServingCnt;
  std::vector<int32_t> comicBookServingLevel;
  // KitchenManager
  std::vector<bool> coffeeMachineBool;
  std::vector<bool> ramenMachineBool;
  std::vector<bool> friedMachineBool;
  std::vector<bool> windowBool;
  std::vector<bool> materialBool;
  std::vector<bool> drinkingMachineBool;
  std::vector<bool> riceCookerMachineBool;
  std::vector<bool> saucePailBool;
  std::vector<bool> kitchenAirConditionerBool;
  std::vector<bool> refrigeratorBool;
  std::vector<bool> sinkBool;
  std::vector<bool> popConMachineBool;
  std::vector<bool> ovenMachineBool;
  std::vector<bool> wasteBasketBool;
  std::vector<bool> kitchCounterBool;
  // GroupRoomManager
  int32_t ReservationTalkIndex = 0;
  // Printable ASCII without a quote or backslash is written as it stands; other text goes through
  // the JSON library's escaping, which throws on invalid UTF-8. On reading, a single escape or
  // non-ASCII character anywhere makes the quick reader give up, and the library parses the whole
  // text again from the start.
  std::string ExitDate;
  int32_t buyPopUpLevel = 0;
  int32_t groupRoomBuyLevel = 0;
  std::vector<float> reservationTime;
  int32_t reservationIdSave = 0;
  float reservationRewardTime = 0;
  std::vector<int32_t> groupRoomBoxMoney;
  bool talkBool = false;
  bool reservationTutorialBool = false;
  bool reservationListLevel1Bool = false;
  std::vector<bool> reservationSetBool;
  std::vector<bool> reservationOrgSetBool;
  std::vector<bool> groupCatFirstTalkBool;
  bool ticketResaleUseBool = false;
  std::vector<bool> catQuestShotCutBool;
  // ComicBookManager
  std::vector<bool> nOneBookSelfBool;
  std::vector<bool> nTwoBookSelfBool;
  std::vector<bool> nThreeBookSelfBool;
  std::vector<bool> nFourBookSelfBool;
  std::vector<bool> nFiveBookSelfBool;
  std::vector<bool> nSixBookSelfBool;
  std::vector<bool> librarianTableBool;
  std::vector<bool> returnBookBool;
  std::vector<bool> gateBool;
  std::vector<bool> treeBool;
  std::vector<bool> ladderBool;
  std::vector<bool> wallBookBool;
  // Each list is read by itself with whatever length the file gives it. Code that uses one index
  // across several lists must check it against each size.
  std::vector<float> bookRentalTime;
  std::vector<bool> bookRentalBool;
  std::vector<bool> bookRentalBookSelfBool;
  std::vector<int32_t> bookRentalingIndex;
  float dumyTime = 0;
  int32_t ComicBookQuestIndex = 0;
  bool comicBookQuestClear = false;
  std::vector<int32_t> bookRentalCnt;
  bool comicBookLastQuestBool = false;
  bool comicBookQuestCompleteBool = false;
  int32_t comicBookMoneyPerSec = 0;
  int32_t comicBookMoneyPerSecMax = 0;
  int32_t comicBookAutoMoney = 0;
  // QuizManager
  float quizTime = 0;
  bool quizJoinBool = false;
  // MiniGameManager
  int32_t launderHeart = 0;
  int32_t launderStar = 0;
  int32_t launderetteGameMoney = 0;
  int32_t launderHeart24 = 0;
  std::vector<int32_t> rewardLaunderStars;
  int32_t launderetteGameRound = 0;
  int32_t launderetteTabSpeedLevel = 0;
  int32_t basketCapacityLevel = 0;
  int32_t laundryLineCapacityLevel = 0;
  int32_t churu = 0;
  std::vector<bool> rewardBoxBool;
  std::vector<bool> miniGameLockOpenBool;
  // CatStoryManager
  std::vector<int32_t> catQuestProgressOneCnt;
  std::vector<int32_t> catQuestProgressTwoCnt;
  std::vector<int32_t> catQuestProgressThreeCnt;
  std::vector<bool> catQuestAcceptBool;
  std::vector<bool> catQuestCompltedBool;
  int32_t CatStoryTutorialTalkIndex = 0;
  std::vector<bool> catQuestReadyBool;
  // GuestCatManager
  std::vector<int32_t> catMedalGrade;
  // Holds integers despite the Bool in its name: entries are written as numbers, and a true or
  // false in the file refuses the record.
  std::vector<int32_t> catStoryLockBool;
  // DayCheckManager
  int32_t dayCheckCount = 0;
  std::vector<bool> dayCheckBool;
  bool toDayCheckBool = false;
  // FishGameManager
  int32_t fishGameHeart = 0;
  int32_t fishGameCoin = 0;
  int32_t fishingRodLevel = 0;
  int32_t fishingCorkLevel = 0;
  int32_t fishingTimePlusLevel = 0;
  int32_t fishingAttck = 0;
  // DdongVoidManager
  int32_t ddongGameHeart = 0;
  int32_t bestScoreInt = 0;
  float ddongHeartPlusTime = 0;
  // MoleGameManager
  int32_t moleGameHeart = 0;
  // The file has no level per manager, so names must be unique across all blocks. A second member
  // called bestScore would be written twice, and WholeSaveFromJsonText refuses a text that repeats
  // a member.
  int32_t bestScore = 0;
  float moleHeartPlusTime = 0;
  // BagManager
  int32_t catNip = 0;
  int32_t sandWatch5Min = 0;
  int32_t sandWatch10Min = 0;
  int32_t sandWatch30Min = 0;
  int32_t sandWatch1Hour = 0;
  int32_t vitaNang = 0;
  bool catNipTutorialClearBool = false;
  int32_t CatNipTutoTalkIndex = -1;  // -1: a file from before it was kept there
  int32_t cookBooster10Cnt = 0;
  int32_t cookBooster20Cnt = 0;
  int32_t cookBooster40Cnt = 0;
  int32_t cookBooster60Cnt = 0;
  int32_t groupRoomTicketResale = 0;
  int32_t cookBoosterUseIndex = 0;
  // These seven are separate members, not a list, so a file lacking one leaves just that one at 0
  // and the others keep their saved values.
  int32_t silverVineFruit0 = 0;
  int32_t silverVineFruit1 = 0;
  int32_t silverVineFruit2 = 0;
  int32_t silverVineFruit3 = 0;
  int32_t silverVineFruit4 = 0;
  int32_t silverVineFruit5 = 0;
  int32_t silverVineFruit6 = 0;
  int32_t silverVineWaterPlus = 0;
  // GarretManager
  bool garretOpenBool = false;
  std::vector<bool> lockGarretRoomOpenBool;
  std::vector<bool> lockGarretRoomCatBool;
  std::vector<bool> lockGarretRoomCatBatchBool;
  std::vector<bool> lockGarretRoomBatchBool;
  std::vector<float> garretRoomUseTime;
  std::vector<int32_t> garretRoomCatBatchIndex;
  float comicBookPriceUp = 0;
  float cookPriceUp = 0;
  float cookMakeTimeDecrease = 0;
  float comicBookRentalTimeDecrease = 0;
  float groupRoomTimeDecrease = 0;
  float allTimeDecrease = 0;
  std::vector<float> returnVisitTime;
  // With 0 as the default, an absent member and a saved 0 look alike, unlike CatNipTutoTalkIndex,
  // where -1 keeps them apart.
  int32_t garretTutoTalkIndex = 0;  // 0 also in a file from before it was kept
  // CashShopManager
  int32_t moneyAdViewCnt = 0;
  int32_t cashAdViewCnt = 0;
  int32_t itemAllAdViewCnt = 0;
  std::vector<bool> cashCanFirstBuyBool;
  // AdManager
  bool bannerDelBool = false;
  // SilverVineManager
  bool silverVineOpenBool = false;
  std::vector<bool> silverVineBuyBool;
  std::vector<int32_t> silverVineWater;
  std::vector<int32_t> silverVineWaterLevel;
  std::vector<float> silverVineRestTime;
  bool silverVineTutorialBool = false;
  int32_t silverVineTutorialTalkIndex = 0;
  bool silverVineTutorialCompleteBool = false;
  // FlatBirdManager
  int32_t presentGetScoreLevel = 0;
  std::vector<bool> presentGetBool;
  int32_t totalScore = 0;
  int32_t presentGameHeart = 0;
  float presentHeartTime = 0;
  int32_t plusAdViewCnt = 0;
  int32_t continueAdCnt = 0;
  bool flatBirdFirstVisit = false;
  std::vector<bool> weekInitialization;
  // SilverVineManager (continued)
  std::vector<int32_t> freeWaterItem;
  // The order in the file comes from the blocks, not from these declarations, and reading goes by
  // name. Moving a member within the blocks changes the written text but still reads older files.
  int32_t waterItem = 0;
  // IAPManager: the purchases already granted, one transaction a line (the store's copy survives as
  // long as the store; this one survives a store made again from the file)
  std::string PurchaseGrants;
  // DataManager: the key-value store's state when the file was written (0 in a file older than it)
  int64_t StoreGeneration = 0;
};

// The record has this many fields.
inline constexpr int kSaveDataFieldCount = 317;

}  // namespace game
