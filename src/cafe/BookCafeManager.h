#pragma once
// The book cafe floor: six seats and their guests, seven money boxes, the catnip lure and cook boosters,
// the window cat, the furniture tiers and the serving counters.
// Seats 0-5 (seat i belongs to table i); boxes 0-5 the seats', 6 the snack bar's; a guest kind is a
// story-cat index 0-31.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "cafe/cafe_tables.h"
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"


namespace game {

class BookCafeManager : public Manager {
 public:
  explicit BookCafeManager(platform::Scheduler* scheduler = nullptr);

  // Reads the screen width that picks the walking speeds.
  void Awake() override;
  void Start() override;
  void OnRestored() override;
  std::span<const ItemFamilyRow> ItemFamilies() const override;
  ServingLists Serving() override;
  void OnBackgroundLook(std::string_view place, bool special) override;
  bool HoldsOffPopUps() const override;
  bool HoldsOffCheckIn() const override;
  bool HoldsTipJar() const override;
  bool RaisesTipJarCap() const override;
  void OnMainLesson(LessonCue cue) override;
  platform::GameObject MainLessonSpot(LessonSpot spot) const override;
  const std::vector<bool>* GuestCatsCome() const override;

  // Gives each in-use list that the save did not bring its 50 entries.
  void ObjectInit();
  // (Re)starts the guest arrivals: one attempt at once, then one every 3 s.
  void GuestCatMoveInvoke();
  // One arrival attempt: seats a guest at the first free usable seat.
  void GuestCatMakeMove();
  platform::Routine GuestCatMakeMoveCorutine();
  // The kind a draw of `guestCatRandom` becomes at unlock level `randomRange`.
  int GuestCatRange(int guestCatRandom, int randomRange);
  // The number of the last unlock row whose items are all owned; 0 when none is.
  int UnlockLevel() const;

  // First visits and the owner cat's wave.
  void FirstCatVisit(int catPoint);
  platform::Routine FirstCatVisitCorutine(int catPoint);
  void FirstCatVisitTuto(int catPoint);
  platform::Routine FirstCatVisitTutoCorutine(int catPoint);
  void FirstCatVisitAfter();
  platform::Routine CeoCatGreetCorutine();

  // Wishes and their taps (also the serving worker's).
  platform::Routine AskBookItemMake(int position);
  void GuestCatAskBookItemClick(int position);
  void BookShowCnt(int bookId);
  platform::Routine AskCookItemMake(int position);
  void GuestCatAskCookItemClick(int position);
  platform::Routine MakeCookCorutine(int position);
  // What a guest at a seat was served: its book or its dish.
  enum class Served { Book, Cook };
  struct ServedAt {
    int seat;
    Served served;
  };
  // "GuestCatItemMoney", started by name with a ServedAt (`platform::RoutineArg::Object`).
  platform::Routine GuestCatItemMoney(ServedAt at);

  // The cooking effect at a seat.
  platform::Routine CookMakeEffectCorutine(int position);

  // A tap on a money box (also the accounting worker's).
  void MoneyBoxGet(int boxPosition);
  platform::Routine MoneyBoxGetEvent(int boxPosition);
  // After the last dish: a stop at the snack bar, or the walk out with the dish left in the sink.
  platform::Routine SnackBarGuestCatMove(platform::GameObject guest);
  platform::Routine GuestCatExit(platform::GameObject guest);
  // The guest recorded for a seat enters the comic book room 16 s after leaving.
  platform::Routine comicBookGuestCatExit(int guestCatNumber);
  // The tutorial guest's own exit; seat 0 is free again 8 s later.
  void GuestCatExitTuto();
  platform::Routine GuestCatDestroy();

  // ---- furniture tiers (BookCafeFurniture.cpp) ----
  // Show-tier operations, each taking the item id of the tier: the tier shown, the slot's other tiers
  // hidden, its in-use entry and mark moved, its buy effect played. They neither pay nor check ownership.
  void CounterBuyUpgrade(int counterId);
  void NOneTableBuyUpgrade(int counterId);
  void NTwoTableBuyUpgrade(int counterId);
  void NThreeTableBuyUpgrade(int counterId);
  void NFourTableBuyUpgrade(int counterId);
  void NFiveTableBuyUpgrade(int counterId);
  void NSixTableBuyUpgrade(int counterId);
  void AirConditionerBuyUpgrade(int counterId);
  void FootHoldBuyUpgrade(int counterId);
  void SnackBarBuyUpgrade(int counterId);
  void ShowSnackBarMoneyBox();
  void StairsBuyUpgrade(int counterId);
  void SittingCushionBuyUpgrade(int counterId);
  void WallBuyUpgrade(int counterId);
  void WindowBuyUpgrade(int counterId);
  // The show-tier operation of whichever slot holds the id; an id of no slot does nothing.
  void ShowTier(int itemId);
  // Whether the tier of that id is the one its slot has in use.
  bool TierInUse(int itemId) const;
  // The cushion look of the saved tier, once the save is in.
  void SittingCushionImgSprite();
  // "BuyEffectCorutine", started by name with the effect index.
  platform::Routine BuyEffectCorutine(int itemNum);

  // ---- guest draw order (GuestCat.cpp) ----
  // A guest figure's contact with the counter, snack bar or table trigger (GuestCat::Trigger).
  platform::Routine GuestCatTriggerCorutine(platform::GameObject figure, int trigger, platform::GameObject group);
  std::map<uint64_t, uint64_t> guestCatTriggerEpoch;  // by figure and trigger: bumped when a wait ends

  // ---- the window cat (WindowCat.cpp) ----
  // Counts play time while the fourth window tier shows; past 1,200 s the alarm, then the run.
  platform::Routine HanOkWindowCatCheckCorutine();
  platform::Routine AlarmAlertCorutine();
  platform::Routine HanOkWindowCatMoveCorutine();
  platform::Routine CatchCatCorutine();
  platform::Routine CatChCatRewardGetCorutine();
  void CatchCatClick();        // the running cat's button
  void CatChCatRewardInit();   // draws and shows the reward
  void CatChCatRewardGet();    // the reward pop-up's button
  static constexpr float catchCatInterval = 1200.0f;
  bool catchCatAnimationBool = false;  // the window cat is running
  bool catchCatAlarmBool = false;      // an alarm is running
  int catchCatRewardKind = 0;          // 0-6
  platform::Vec3 catchCatPosition{5, 5, 5};
  platform::Vec3 catchCatRewardPosition;
  platform::GameObject catchCatAnimator;  // flag "isRun", a button and an image
  platform::GameObject catchCatPoint;
  platform::GameObject catchCatTxt;
  platform::GameObject catchCatImg;
  platform::GameObject catchCatAlarmSet;
  platform::GameObject sairenAnimator;  // flag "isSiren"
  platform::GameObject catchCatReward;
  platform::GameObject catchCatRewardParent;
  platform::GameObject catchCatRewardUISet;
  platform::GameObject catchCatRewardUISetFadeBlack;
  std::vector<std::string> catchCatRewardSprite = std::vector<std::string>(7);
  platform::GameObject catchCatDescRewardImg;
  platform::GameObject catchCatDescRewardTxt;
  platform::GameObject catchCatRewardFigure;  // the drawn reward on its way to its counter

  static constexpr float guestCatMakeMoveWait = 3.0f;

  // Seats and their guests, by seat.
  std::vector<platform::GameObject> tableSet = std::vector<platform::GameObject>(6);  // shown = usable seat
  std::vector<bool> tableSetBool = std::vector<bool>(6);                              // taken
  std::vector<platform::GameObject> guestCat = std::vector<platform::GameObject>(32);  // templates by kind
  std::vector<platform::GameObject> guestCatClone = std::vector<platform::GameObject>(6);
  std::vector<int> bookKindCat = std::vector<int>(6);
  std::vector<int> cookKindCat;
  std::vector<int> comicBookGuestCat = std::vector<int>(6);  // kind drawn before the newest-kind rule and lure
  std::vector<int> guestCatMakeBookID = std::vector<int>(6);
  std::vector<int> guestCatMakeCookRecipeID = std::vector<int>(6);
  std::vector<bool> cookDoublePosition = std::vector<bool>(6);  // will order a second dish
  std::vector<platform::GameObject> guestCatAskBookItem = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> guestCatAskCookItem = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> guestCatAskBookImg = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> guestCatAskCookImg = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> bookReadSpeach = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> bookCatReadObj = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> recipeObj = std::vector<platform::GameObject>(6);
  std::vector<platform::GameObject> cookMakeEffect = std::vector<platform::GameObject>(6);

  bool firstCatVisitBool = false;  // a first-visit greeting is on screen
  std::vector<bool> guestCatFirstVisitBool = std::vector<bool>(39);  // by guest cat index
  platform::GameObject firstCatFadeBlack;

  // Walking: the parent of new figures, the walk targets (0-5 the seats, 6 on the snack bar),
  // the greeting spot and the door.
  platform::GameObject guestCatParent;
  std::vector<platform::GameObject> guestCatMoveAiTarget = std::vector<platform::GameObject>(7);
  platform::GameObject guestCatFirstTarget;
  platform::GameObject guestCatExitTarget;
  int width = 1080;  // screen width in pixels; 1440 walks faster
  platform::GameObject ceoCatAnimator;  // the owner cat at the counter, flag "Greet"
  platform::GameObject bottomCatDiaryBtn;

  // Money boxes 0-6: the money waiting, the landing slot of the next coin (0-5), where coins appear,
  // the box (its first child is its picture, the coins follow), the coin template and the pick-up label.
  std::vector<int> boxMoney = std::vector<int>(7);
  std::vector<int> moneyItemPositionCnt = std::vector<int>(7);
  std::vector<platform::GameObject> moneyItemPosition = std::vector<platform::GameObject>(7);
  std::vector<platform::GameObject> guestCatTableMoneyBox = std::vector<platform::GameObject>(7);
  platform::GameObject guestCatTableMoney;
  std::vector<platform::GameObject> moneyPlusTxt = std::vector<platform::GameObject>(7);
  int snackBarWaitCnt = 0;  // guests walking to or waiting at the snack bar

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
  std::array<int, 6> recipeServingPrice = cafe_tables::kRecipeServingPrice;
  std::array<int, 6> recipeServingScope = cafe_tables::kRecipeServingScope;
  std::array<int, 6> comicBookServingPrice = cafe_tables::kComicBookServingPrice;
  std::array<int, 6> comicBookServingScope = cafe_tables::kComicBookServingScope;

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
  std::vector<platform::GameObject> sittingCushionUseImg = std::vector<platform::GameObject>(4);
  // Cushion pictures: tier 1 sprites 0 and 1 (even and odd cushions), tier 2 2 and 3, tier 3 4 and 5, tier 4 6.
  std::vector<std::string> sittingCushionSprite = std::vector<std::string>(7);
  // Buy effects at the furniture (29 is the window cat's), each with the animation flag "isEffect".
  std::vector<platform::GameObject> buyEffect = std::vector<platform::GameObject>(30);
  bool FirstAtticBuyBpool = false;
  bool SecondAtticBuyBpool = false;

  // Garret cats in the cafe (guest cat indices 16-22), plain and under the special background.
  std::vector<platform::GameObject> roomCat = std::vector<platform::GameObject>(7);
  std::vector<platform::GameObject> roomCatHanok = std::vector<platform::GameObject>(7);
  // A garret cat 0-6 met at its invitation: counted as met (guest index 16 + k) and standing on the floor at
  // once, in the look of the cafe's background.
  void MeetRoomCat(int k);
  bool roomCatTipMaxAbility = false;
  bool roomCatBookPriceAbility = false;
  bool roomCatCookPriceAbility = false;

 private:
  // Furniture tiers: a table's seat cushion shown with its table; the cushion pictures of a tier 1-4.
  void TableSeatShow(int seat);
  void CushionSprites(int tier);
  void RegisterWindowCatRoutines();

  bool BookOwned(int id) const;
  bool RecipeOwned(int id) const;
  bool UnlockRowSatisfied(int kind, bool testSecondBook) const;
  int CurrentQuest() const;
  // Hold-offs of the first-visit greeting (all seventeen) and of the newest-kind rule (the shorter list).
  bool GreetingHeldOff() const;
  bool NewestKindHeldOff() const;
  bool FirstVisitDone(int guestCatIndex) const;
  int DrawWish(std::span<const cafe_tables::WishSlot> slots, bool book);
  void ShowSeatCookingIcon(int seat, const std::string& icon);
  // Copies template `kind` into the seat's figure slot and shows it.
  platform::GameObject MakeFigure(int templateKind, int seat);
  void WalkTo(platform::GameObject figure, platform::GameObject target, float speed);
  // Walks on at the speed the figure already has.
  void WalkOn(platform::GameObject figure, platform::GameObject target);
  int DrawSecondDish(int firstDish);
  bool SnackBarShown() const;
  void SpeakTutorialCoffeeLine();
  int ServingIncome(int seat, bool dish) const;
  // Coins: a new one at box `box`'s spot, the box's next landing slot (after its wrap from 6), the jump.
  platform::GameObject MakeCoin(int box);
  int NextCoinSlot(int box);
  void JumpCoin(platform::GameObject coin, float x, float y, int box);
  platform::Routine RichCoinsCorutine(int box, int coins, bool wait);
  void PlaySound(const std::string& name);
  int RandomRange(int min, int maxExclusive);

  platform::RoutineHandle guestCatMakeMoveCorutine;
  int guestCatAskBookID = 0;
  int guestCatAskRecipeID = 0;
  int guestCatFirstVisitIndex = 0;
  int guestCatFirstPosition = 0;
  // Whether the seat's dish order cooks at once: a booster was in hand at the dish tap.
  std::array<bool, 6> cookInstant{};
  // A kind-5 guest's second dish, wished from the moment its wish shows.
  std::array<int, 6> secondCookRecipeID{};
  // A box whose coins are flying to the counter.
  std::array<bool, 7> boxCollecting{};
};

}  // namespace game
