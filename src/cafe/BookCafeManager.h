#pragma once
// The book cafe floor: six seats and their guests, seven money boxes, the catnip lure and cook boosters,
// the window cat, the furniture tiers and the serving counters.
// Seats 0-5 (seat i belongs to table i); boxes 0-5 the seats', 6 the snack bar's; a guest kind is a
// story-cat index 0-31.
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace game {

class BookCafeManager : public Manager {
 public:
  explicit BookCafeManager(platform::Scheduler* scheduler = nullptr);

  // (Re)starts the guest arrivals: one attempt at once, then one every 3 s.
  void GuestCatMoveInvoke();
  // One arrival attempt: seats a guest at the first free seat.
  void GuestCatMakeMove();
  platform::Routine GuestCatMakeMoveCorutine();
  platform::Routine FirstCatVisitCorutine(int catPoint);
  void FirstCatVisitTuto(int catPoint);
  platform::Routine FirstCatVisitTutoCorutine(int catPoint);
  void FirstCatVisitAfter();
  void GuestCatExitTuto();

  // Taps on a seat's wish bubbles (also the serving worker's).
  void GuestCatAskBookItemClick(int position);
  void GuestCatAskCookItemClick(int position);
  platform::Routine MakeCookCorutine(int position);
  // "GuestCatItemMoney", started by name with "<seat>,book" or "<seat>,cook".
  platform::Routine GuestCatItemMoney(std::string param);

  // A tap on a money box (also the accounting worker's).
  void MoneyBoxGet(int boxPosition);
  platform::Routine MoneyBoxGetEvent(int boxPosition);
  platform::Routine comicBookGuestCatExit(int position);

  // Show-tier operations, each taking the item id of the tier.
  void CounterBuyUpgrade(int counterId);
  void NOneTableBuyUpgrade(int counterId);
  void NSixTableBuyUpgrade(int counterId);
  void SittingCushionBuyUpgrade(int counterId);
  // "BuyEffectCorutine", started by name with the effect index.
  platform::Routine BuyEffectCorutine(int itemNum);


  static constexpr float guestCatMakeMoveWait = 3.0f;

  // Seats and their guests, by seat.
  std::vector<platform::GameObject> guestCat = std::vector<platform::GameObject>(32);  // templates by kind
  std::vector<platform::GameObject> guestCatClone = std::vector<platform::GameObject>(6);
  std::vector<int> bookKindCat = std::vector<int>(6);
  std::vector<int> guestCatMakeBookID = std::vector<int>(6);
  std::vector<int> guestCatMakeCookRecipeID = std::vector<int>(6);
  std::vector<platform::GameObject> guestCatAskBookItem = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> guestCatAskCookItem = std::vector<platform::GameObject>(6);

  bool firstCatVisitBool = false;  // a first-visit greeting is on screen
  std::vector<bool> guestCatFirstVisitBool = std::vector<bool>(39);  // by guest cat index
  platform::GameObject firstCatFadeBlack;

  std::vector<int> boxMoney = std::vector<int>(7);
  platform::GameObject moneyResourcePosition;  // the money counter; target of coin flights

  int catNipUseCnt = 0;    // arrivals still forced by the catnip lure
  int catNipUseCat = 0;    // the guest kind it forces
  bool catNipUseBool = false;
  int cookBoosterCnt = 0;  // dishes still cooked in no time
  platform::GameObject cookBoosterCntTxt;
  platform::GameObject cookBoosterUseImgSet;
  float catchCatTime = 0.0f;

  // Serving counters: per book index and per recipe index.
  std::vector<int> comicBookCount;
  std::vector<int> recipeServingCnt;
  std::vector<int> recipeServingLevel;
  std::vector<int> comicBookServingCnt;
  std::vector<int> comicBookServingLevel;

  // Furniture tiers: tier objects (four per slot) and in-use lists.
  std::vector<platform::GameObject> counter = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> counterUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> groupRoomCounter = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nOneTable = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nOneTableUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nTwoTable = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nTwoTableUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nThreeTable = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nThreeTableUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nFourTable = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nFourTableUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nFiveTable = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nFiveTableUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nSixTable = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> nSixTableUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> airConditioner = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> airConditionerUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> footHold = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> footHoldUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> snackBar = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> snackBarUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> stairs = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> stairsUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> walls = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> wallUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> windows = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> windowUseImg = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> sittingCushion = std::vector<platform::GameObject>(6);
  // The counter's machines: plain from tier 2, the hanok pair at tier 3; also shown in the group room.
  platform::GameObject electronic;
  platform::GameObject groupRoomElectronic;
  platform::GameObject hanokElectronic;
  platform::GameObject groupRoomHanokElectronic;
  // The attic curtains, lifted once each attic is bought.
  platform::GameObject firstCurtain;
  platform::GameObject secondCurtain;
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
  std::vector<bool> sittingCushionLevelBool = std::vector<bool>(4);
  bool FirstAtticBuyBpool = false;
  bool SecondAtticBuyBpool = false;

  // Garret cats in the cafe (guest cat indices 16-22), plain and under the special background.
  std::vector<platform::GameObject> roomCat = std::vector<platform::GameObject>(7);
  std::vector<platform::GameObject> roomCatHanok = std::vector<platform::GameObject>(7);
  bool roomCatTipMaxAbility = false;
  bool roomCatBookPriceAbility = false;
  bool roomCatCookPriceAbility = false;

 private:
  platform::RoutineHandle guestCatMakeMoveCorutine;
};

}  // namespace game
