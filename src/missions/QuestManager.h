#pragma once
#include <span>
// The main quest line, which carries the tutorial: the quest position, the current quest, the opening
// story, the tutorial's steps with their pointer, highlight and button locks, and the quest window.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "missions/QuestVO.h"
#include "missions/TutorialPointer.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "scene/Manager.h"

namespace game {

class QuestManager : public Manager {
 public:
  bool HoldsOffSwipes(bool sideways) const override;
  std::span<const WindowRow> Windows() const override;
  std::span<const char* const> NewGameKeys() const override;
  explicit QuestManager(platform::Scheduler* scheduler = nullptr);

  // Creation: the quest table and the opening story's captions. Start: the tutorial decision.
  void Awake() override;
  void Start() override;
  // The pointer kit follows its targets once a frame.
  void LateUpdate() override;

  // Position of the current quest in questList, kept in the store under "QuestIndex" (0 when missing).
  int QuestIndex() const;
  void SetQuestIndex(int value);
  // Moves on one quest: QuestIndex + 1, and that quest becomes nextQuest.
  void NextQuestIndex();

  void QuestGenerate();
  void TutorialAnimationTxtGenerate();

  // Start, the opening story, the skip and the end of the tutorial.
  void TutorialStart();
  void TutorialAnimationNext(const std::string& status);  // "plus": the next page; anything else: back
  platform::Routine TutorialAnimationEnd();
  void TutorialSkip();
  void TutorialSkipUICall();
  void TutorialSkipUICallExit();
  void TutorialComplete();
  void TutorialClearMoneyBoxGet();
  platform::Routine TutorialClearMoneyBoxGetCorutine();

  // The tutorial's steps.
  void QuestInitialization();  // speaks the current quest's line
  void QuestProgress();        // runs the step of the current quest
  void QuestProgressAfterTutorial();  // the kitchen sink lesson, after the main tutorial
  void QuestTutorialInIt();
  void QuestTutorialAceept();
  void TutorialMoneyBoxGet();
  platform::Routine TutorialMoneyBoxGetCorutine();
  void QuestMenuPointMove();
  void OnPlaceEnter(const std::string& place) override;
  void OnDimTapped() override;
  void QuestCompleteUIInit();

  // The quest window.
  void QuestInIt();
  void QuestMove();
  void QuestComplete();
  // The quest a claim names and pays: the accepted tutorial quest while one waits, else the current one.
  const QuestVO& ClaimedQuest() const;
  void QuestCompleteOneStep(const QuestVO& quest);
  void QuestReward();
  void QuestUiInit();
  // Closes the quest window without a choice.
  void QuestSetExit();
  // The quest window shut under a tutorial step: the hand goes back on the button that reopens it.
  void PointBackAtTheScroll();

  std::vector<QuestVO> questList;
  QuestVO nextQuest;  // questList[QuestIndex]; others compare its questID
  // The tutorial quest whose window the player accepted, until its reward is taken: some steps move the
  // line on before the goal is claimed, and the claim names and pays the quest the player took on.
  std::optional<QuestVO> acceptedQuest;

  bool tutorialClearBool = false;  // the main tutorial is over; saved
  bool questCompleteBool = false;  // the current quest's goal is met; saved
  bool lastQuestBool = false;      // the last quest's comic book was bought; saved

  int tutorialAniIndex = 0;                // page of the opening story, 0-8
  std::map<int, std::string> tutorialTxt;  // its captions, pages 0-7
  platform::Vec3 questPointXy;             // where the pointer hand goes
  platform::Vec2 tutorialWhiteSize;        // size of the highlight frame
  platform::Vec3 tutorialWhitePosition;    // where the highlight frame goes

  // Quest buttons and the quest window.
  platform::GameObject tutorialBtn;
  platform::GameObject questBtn;
  platform::GameObject questCompleteBtn;
  platform::GameObject questCompleteSpeachBtn;
  platform::GameObject questSet;
  platform::GameObject questPopUpTitleTxt;
  platform::GameObject questPopUpDescTxt;
  platform::GameObject questMoneyRewardTxt;
  std::vector<platform::GameObject> questMoveReward = std::vector<platform::GameObject>(3);  // go, reward, accept
  platform::GameObject questSetExitBtn;  // closes the window without a choice; not in a tutorial step

  // Pointer hands, dim layers and highlight frames. Every lesson points its hands and frames through
  // `pointer`, which keeps them on their objects and shows one hand at a time.
  TutorialPointer pointer;
  platform::GameObject questPoint;  // the hand, animation flag "isMove"
  std::vector<std::string> questPointSprite = std::vector<std::string>(4);
  platform::GameObject shopPopUpPoint;
  platform::GameObject tutorialBlack;
  platform::GameObject tutorialWhite;
  platform::GameObject tutorialKitchenBlack;
  platform::GameObject tutorialKitchenWhite;
  std::vector<platform::GameObject> kitchenTutorialBlackWhite = std::vector<platform::GameObject>(2);
  std::vector<platform::GameObject> buyPopUpBlackWhite = std::vector<platform::GameObject>(2);

  // Buttons the tutorial locks and groups it shows.
  std::vector<platform::GameObject> bottomBtns = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> kitchenBottomBtns = std::vector<platform::GameObject>(4);
  platform::GameObject placeMoveSet;
  platform::GameObject kitchenPlaceMoveSet;
  std::vector<platform::GameObject> placeMoveBtn = std::vector<platform::GameObject>(3);
  platform::GameObject kitchenPlaceMoveBtn;
  platform::GameObject talkCatImg;
  platform::GameObject tipBtn;
  std::vector<platform::GameObject> conFirmShopBtn;

  // Coin groups flying to the money counter: 7 coins (1,000) and 9 coins (1,500).
  platform::GameObject tutorialMoneyBox;
  platform::GameObject tutorialClearMoneyBox;

  // The skip and the opening story.
  platform::GameObject tutorialSkipBtn;
  platform::GameObject tutorialSkipUISet;
  platform::GameObject tutorialAnimationSet;
  platform::GameObject tutorialAnimationImg;
  platform::GameObject tutorialAnimationTxt;
  std::vector<std::string> tutorialAniSprite = std::vector<std::string>(8);
  platform::GameObject priusBtn;
  platform::GameObject plusBtn;

  // The shop of a tutorial purchase shut before the purchase: the hand goes back to the shop button of the
  // place on screen.
  void PointBackAtTheShop();

 private:
  const std::string& Language() const;
  void Click(const char* soundEvent = "Click") const;
  void SetCurrentQuest();  // nextQuest = questList[QuestIndex]
  // Shows the hand and sends its fingertip onto `target` in 1 s with sprite `variant` (-1: the image stays).
  void PointAt(platform::GameObject target, int variant);
  // Shows a highlight frame and fits it round the target(s) in 1 s.
  void Frame(platform::GameObject frame, platform::GameObject target);
  void Frame(platform::GameObject frame, const std::vector<platform::GameObject>& targets);
  std::vector<platform::GameObject> ResourceBar() const;  // money, popularity and fish cans
  // The hand on the first guest's wished book or dish, which takes a tap from now on.
  void PointAtTheGuestsWish(LessonSpot spot);
  void PointAtShopButton();  // the hand and frame on bottom button 0, which is unlocked
  void FillQuestSet(const QuestVO& quest);
  void ShowQuestSetButton(int index);
  // A coin flight to the money counter: the box shows, its coins fly in 1 s, and on arrival it hides and
  // the money is paid.
  platform::Vec3 ShowCoins(platform::GameObject box);
  void FlyCoins(platform::GameObject box, int coins, platform::Vec3 target);
  void CoinsArrive(platform::GameObject box, int money);
  bool TargetOwned(int questID) const;
  bool SaveRecordPresent() const;  // a save file (or its kept copy) is in the data folder
  void OpenQuestTarget(int questID);
};

}  // namespace game
