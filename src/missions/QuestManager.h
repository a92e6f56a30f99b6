#pragma once
// The main quest line, which carries the tutorial: the quest position, the current quest, and the tutorial's
// pointers, highlight and button locks.
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "missions/QuestVO.h"
#include "platform/object.h"
#include "platform/scheduler.h"

namespace platform {
class KeyValueStore;
}  // namespace platform

namespace game {

class QuestManager : public Manager {
 public:
  explicit QuestManager(platform::Scheduler* scheduler = nullptr);

  // Position of the current quest in questList, kept in the store under "QuestIndex" (0 when missing).
  int QuestIndex() const;
  void SetQuestIndex(int value);

  // Speaks the current quest's line.
  void QuestInitialization();
  // Runs the tutorial step of the current quest.
  void QuestProgress();
  // Moves on one quest: QuestIndex + 1, and that quest becomes nextQuest.
  void NextQuestIndex();
  void TutorialComplete();
  void TutorialSkip();
  void QuestMenuPointMove();
  void QuestMove();
  void QuestUiInit();
  void QuestCompleteUIInit();



  std::vector<QuestVO> questList;
  QuestVO nextQuest;  // questList[QuestIndex]; others compare its questID

  bool tutorialClearBool = false;  // the main tutorial is over; saved
  bool questCompleteBool = false;  // the current quest's goal is met; saved
  bool lastQuestBool = false;      // the last quest's comic book was bought; saved

  // Tutorial screen objects.
  platform::GameObject questPoint;  // the hand pointer, animation flag "isMove"
  std::vector<std::string> questPointSprite = std::vector<std::string>(4);
  platform::GameObject shopPopUpPoint;  // the pointer inside the shop's pop-ups
  platform::GameObject tutorialBtn;
  platform::GameObject tutorialWhite;  // highlight frame
  platform::GameObject tutorialBlack;  // the dim layer over the cafe
  std::vector<platform::GameObject> placeMoveBtn = std::vector<platform::GameObject>(3);
  platform::GameObject tutorialSkipUISet;
  std::vector<platform::GameObject> buyPopUpBlackWhite = std::vector<platform::GameObject>(2);
  platform::GameObject questCompleteSpeachBtn;
  platform::GameObject questSet;
  platform::GameObject questBtn;
  std::vector<platform::GameObject> bottomBtns = std::vector<platform::GameObject>(4);
  std::vector<platform::GameObject> kitchenBottomBtns = std::vector<platform::GameObject>(4);
  platform::GameObject kitchenPlaceMoveBtn;
  platform::GameObject tutorialKitchenBlack;
};

}  // namespace game
