#pragma once
// The bag of consumables: catnip lures, hourglasses, vitamins, cook boosters, resale tickets, silver-vine
// fruits and plant nutrients, their uses, and the catnip tutorial.
#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "items/bag_tables.h"
#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class KeyValueStore;
}  // namespace platform

namespace game {

class BagManager : public Manager {
 public:
  explicit BagManager(platform::Scheduler* scheduler = nullptr);

  // Creation: the description texts. Start: the catnip lesson's button follows its state.
  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  std::span<const char* const> NewGameKeys() const override;
  void Start() override;
  bool HoldsOffPopUps() const override;
  void OnDimTapped() override;

  // The bag window.
  void BagSetUICall();
  void BagSetUiInit();  // lights the slots of the kinds owned
  void BagSetUIExit();
  void BagSetUIDescCall(int itemIndex);
  void BagSetUIDescExit();
  // Uses one item of the kind in the description (cook boosters, nutrients, the catnip pop-up).
  void BagItemUse();
  platform::Routine ItemUseEffectCorutine(int itemNum);

  // The nutrient dialog.
  void SilverVineWaterPlusSetUICall();
  void SilverVineWaterPlusMinus(int index);  // 0 plus, any other minus
  void SilverVineWaterPlus();                // confirm: nutrients become waterings
  void SilverVineWaterPlusConFirm();         // the result panel's button
  void SilverVineWaterPlusSetUIExit();

  // The catnip lure.
  void CatNipUseCatUIInit();
  // Starts a catnip lure for the guest kind (story-cat index 0-31): the next six arrivals are of that kind.
  void CatNipUse(int catIndex);
  platform::Routine CatNipUseCheckCorutine();
  void CatNipUsePopupExit();

  // The catnip tutorial.
  void CatNipTuToStart();
  void CatNipTutorialGenerate();
  void QuestProgress();  // runs the current step
  void CatNipTutorialTalkStart();
  void CatNipTutoRewardGet();
  platform::Routine CatNipTutoRewardMove();
  // The lesson's button shows while the lesson can be taken: the main tutorial over, the lesson
  // unfinished and not running.
  void CatNipTuToBtnCheck();

  // The catnip tutorial's step, kept in the store under "CatNipTutoTalkIndex" (0 when missing).
  int CatNipTutoTalkIndex() const;
  void SetCatNipTutoTalkIndex(int value);

  // The count of a description kind (nullptr for an index outside 0-18).
  int* CountOfKind(int kind);

  // Counts, saved; other subsystems change them in place.
  int catNip = 0;
  int sandWatch5Min = 0;
  int sandWatch10Min = 0;
  int sandWatch30Min = 0;
  int sandWatch1Hour = 0;
  int vitaNang = 0;
  int cookBooster10Cnt = 0;
  int cookBooster20Cnt = 0;
  int cookBooster40Cnt = 0;
  int cookBooster60Cnt = 0;
  int groupRoomTicketResale = 0;
  int silverVineFruit0 = 0;  // red
  int silverVineFruit1 = 0;  // orange
  int silverVineFruit2 = 0;  // yellow
  int silverVineFruit3 = 0;  // green
  int silverVineFruit4 = 0;  // blue
  int silverVineFruit5 = 0;  // navy
  int silverVineFruit6 = 0;  // purple
  int silverVineWaterPlus = 0;
  int cookBoosterUseIndex = 0;  // 0-2: the booster look of the cafe's badge
  bool catNipTutorialClearBool = false;

  int silverVineWaterPlusMinusCnt = 0;  // nutrients chosen in the dialog

  bool catNipTutorialBool = false;           // the catnip tutorial runs
  std::map<int, std::string> catNipTutorial;  // its 14 lines, keys 0-13

  // Description texts by kind, five languages each.
  std::vector<bag_tables::Five> itemDescTexts;

  // The bag window: its 18 slots (each a button), a highlight per description kind, the description
  // pop-up with its texts and use button, and the use effects (0 catnip, 1 cook booster; flag "isEffect").
  platform::GameObject bagSet;
  std::vector<platform::GameObject> items = std::vector<platform::GameObject>(bag_tables::kGridSlots);
  std::vector<platform::GameObject> itemSelectBackImg = std::vector<platform::GameObject>(bag_tables::kDescKinds);
  platform::GameObject bagDescPopup;
  platform::GameObject bagPlusExImg;  // the new-items badge on the bag button
  platform::GameObject bagEmptyTxt;  // shown while no slot is lit
  platform::GameObject itemDescTxt;
  platform::GameObject itemCntTxt;
  platform::GameObject itemUseBtn;
  platform::GameObject itemUseBtnTxt;
  std::vector<platform::GameObject> ItemUseEffect = std::vector<platform::GameObject>(2);
  platform::GameObject bagPosition;  // the bag button; reward icons fly to it
  platform::GameObject cookBoosterAnimator;  // bools "isBooster_0", "isBooster_1", "isBooster_2"

  // The nutrient dialog and its result panel.
  platform::GameObject silverVineWaterPlusSet;
  platform::GameObject silverVineWaterPlusFadeBlackSet;
  std::vector<platform::GameObject> silverVineWaterPlusMinusBtn = std::vector<platform::GameObject>(2);
  platform::GameObject silverVineWaterPlusBtn;
  platform::GameObject silverVineWaterPlusMinusCntTxt;
  platform::GameObject silverVineWaterPlusSucess;
  platform::GameObject silverVineWaterPlusSucessFadeBlack;
  platform::GameObject silverVineWaterPlusSucessCnt;

  // The catnip pop-up: a picture button and a name per guest cat index, and the lure badge.
  platform::GameObject catNipUsePopup;
  platform::GameObject catNipUseFadeBlack;
  std::vector<platform::GameObject> catNipUseCatImg = std::vector<platform::GameObject>(39);
  std::vector<platform::GameObject> catNipUseCatNameTxt = std::vector<platform::GameObject>(39);
  platform::GameObject catNipUseImg;     // the lure badge on the cafe screen
  platform::GameObject catNipUseCntTxt;  // arrivals left under the lure

  // The catnip tutorial's pointers, dim layer, highlights and reward pop-up.
  platform::GameObject catNipTutoStartBtn;
  platform::GameObject tutorialQuestPoint;  // flag "isMove"
  platform::GameObject tutorialBlack;
  platform::GameObject tutorialWhite;
  platform::GameObject bagSetQuestPoint;
  platform::GameObject bagSetTutorialWhite;
  platform::GameObject catNipUseQuestPoint;
  platform::GameObject tutorialDescPoint;
  platform::GameObject catNipRewardPopup;
  platform::GameObject catNipRewardBtn;
  platform::GameObject catNipRewardImg;

 private:
  const std::string& Language() const;
  void Click() const;
  void SetSlotButtons(bool usable);
  void UseBooster(int kind);
  void WriteNutrientCount();
  // Shows the pointer and sends it to (x, y) in 1 s.
  // Through the quest line's pointer kit: the hand's fingertip on `target`, the frame round it.
  void PointAt(platform::GameObject pointer, platform::GameObject target);
  void Highlight(platform::GameObject frame, platform::GameObject target);
  void HideTutorialAids();
  void OnlyHatuChosen();
  void PointTheWayOn();
  void SetResourceButtons(bool usable);

  int selectItemIndex = 0;
  bool rewardFlying_ = false;  // the tutorial's catnip is on its way to the bag
  platform::Vec3 questPointXy;
  platform::Vec2 tutorialWhiteSize;
  platform::Vec3 tutorialWhitePosition;
};

}  // namespace game
