#pragma once
// The cat stories: 96 quests (three parts for each of 32 story cats), their per-quest state that the
// rest of the game advances, the story scenes and the cat-story tutorial.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "scene/Manager.h"
#include "platform/object.h"
#include "platform/scheduler.h"
#include "stories/CatStoryVO.h"

namespace platform {
class Tweens;
}

namespace game {

class CatStoryManager : public Manager {
 public:
  // Entries of every per-quest list; only the cat quest indices 0-95 are used.
  static constexpr std::size_t kQuestListSize = 500;
  static constexpr int kQuestCount = 96;

  explicit CatStoryManager(platform::Scheduler* scheduler = nullptr);

  // Scene creation: the per-quest lists, then the quest table.
  void Awake() override;
  std::span<const WindowRow> Windows() const override;
  void OnProgress(const Progress& what) override;
  bool HoldsOffSwipes(bool sideways) const override;
  // Scene start: the readiness, completion-mark and quest-icon routines.
  void Start() override;
  bool HoldsOffPopUps() const override;
  bool HoldsOffCheckIn() const override;
  void OnMainLesson(LessonCue cue) override;
  void OnDimTapped() override;
  // Fills each empty per-quest list with 500 false/0 entries; a shorter list from an old save is
  // padded to 500 so every cat quest index can be read.
  void ObjectInit();
  // Rebuilds questCatList (cleared first).
  void GuestCatGenerate();

  // Story scenes: accepting a quest plays its scene (parts one and three); the dialogue box hands each
  // closed line back; the end lights the quest's badge and flies the quest button to the list button.
  void CatQuestAccept(int catIndex);
  void CatQuestStop();
  // The player tapped a story line away: the next line, the scene's illustration or the scene's end.
  void StoryLineClosed();
  void CatQuestNoTalkStop();
  void CatStoryStart();
  platform::Routine CatQuestStoryBtnMoveCorutine();
  // Fills the dialogue list of every story cat whose part one is not completed with its part-one lines.
  void QuestCatTalkCenerate();
  void QuestCatTalk(int catQuestIndex, int catTalkIndex);
  void CatStoryIllustration(int catStoryIndex);
  platform::Routine CatStoryIllustrationCorutine(int catStoryIndex);
  // The dialogue list of a cat quest index with a scene (0-31, 64-95), else nullptr.
  const std::vector<CatStoryTalkVO>* TalkListOf(int catQuestIndex) const;

  // The cat-story tutorial's step machine: does the step named by CatStoryTutorialTalkIndex and
  // moves it on by one; nothing past step 26.
  void QuestProgress();
  // After a restart mid-lesson: the step its index names again, or the hand back on what opens its windows.
  void ResumeTheLesson();
  // A window of the lesson opened or closed another way than the step asked: the hand goes to what leads on.
  void PointTheWayOn();
  void CatStoryTutorialGenerate();
  void CatStoryTutorialTalkStart();
  platform::Routine CatStoryTutorialCheck();
  // The one way an event advances a quest: while quest `catQuestIndex` is accepted and not completed and
  // the counter of `subGoal` (1-3) is below its target, adds `amount` (1 for every event but the tips,
  // which add what was collected and may pass the target). Anything else changes nothing.
  void RaiseQuestCounter(int catQuestIndex, int subGoal, std::int64_t amount = 1);
  // Every sub-goal of an accepted quest has reached its target.
  bool QuestCountersReached(int catQuestIndex) const;
  std::int32_t Counter(int catQuestIndex, int subGoal) const;

  // One pass of each of the three scene-long routines (the routines run them on their waits).
  void CatQuestReadyPass();
  void QuestComplteExImgPass();
  void QuestUiPass();
  platform::Routine CatQuestReadyCorutine();
  platform::Routine QuestComplteExImgCorutine();
  platform::Routine QuestUiCorutine();

  // The quest list window and the quest's detail pop-up.
  void CatQuestUiCall();
  void CatQuestUiCallExit();
  void CatQuestFirstFadeBlackExit();
  void QuestDescPopupCall(int questID);
  void QuestDescPopUpExit();
  // Completion: the complete button, then the reward window's close (a part-two quest's fish can flies).
  void CatQuestRewardUiCall();
  void CatQuestRewardUiCallExit();
  platform::Routine CashRewardMove();
  void BottomDictionryExImg();
  // The story-start certificate and the two fills of its background.
  void CatStoryUiInit(int index);
  platform::Routine CatQuestBackImgAmount();
  platform::Routine CatQuestBackInitImgAmount();
  void CatQuestBackInitStop();
  // The detail pop-up's progress lines for quest q in `language` (empty for a language the game lacks).
  std::string ProgressText(int catQuestIndex, const std::string& language) const;

  // Set by the scene.

  // The 96 quests by cat quest index.
  std::vector<CatStoryVO> questCatList;
  // The 32 dialogue lists (tigerCatTalkList_0 ... kingCatTalkList_0) by story-cat index: the part-one
  // lines from the scene's start, the part-three lines once that quest is accepted.
  std::array<std::vector<CatStoryTalkVO>, 32> catTalkLists;

  // Per-quest state by cat quest index (saved). Other subsystems raise the counters only while the
  // quest is accepted and the counter is below its target.
  std::vector<bool> catQuestReadyBool;
  std::vector<bool> catQuestAcceptBool;
  std::vector<bool> catQuestCompltedBool;
  std::vector<std::int32_t> catQuestProgressOneCnt;
  std::vector<std::int32_t> catQuestProgressTwoCnt;
  std::vector<std::int32_t> catQuestProgressThreeCnt;

  platform::RoutineHandle catQuestReadyCorutine;
  platform::RoutineHandle questComplteExImgCoroutine;
  platform::RoutineHandle questUiCoroutine;

  // A story scene is playing: the other managers hold off their events.
  bool catQuestBool = false;
  int catStoryIndex = 0;
  int selectQuestIndex = 0;
  bool cashRewardBool = false;
  // Unread story news by guest cat index.
  std::vector<bool> catDiaryDescExImgBool = std::vector<bool>(39, false);

  // Cat-story tutorial: step 0-26 (saved) and its narrator lines, five languages per step.
  int CatStoryTutorialTalkIndex = 0;
  bool catStoryTutorialBool = false;
  std::map<int, std::array<std::string, 5>> catStoryTutorial;

  // Screen objects, set by the scene.
  platform::GameObject catStoryFadeBlack;          // backdrop of a story scene
  platform::GameObject catQuestMoveBtn;            // flies to the quest list button after a scene
  platform::GameObject catQuestMovePosition;       // the quest list button
  platform::GameObject catStortStartSet;
  platform::GameObject catStoryAlarmFadeBlack;
  platform::GameObject IllustrationFadeBlack;
  platform::GameObject IllustrationImg;
  std::array<std::string, 6> IllustrationAnimatorController;
  std::array<std::string, 6> IllustrationSprite;
  platform::GameObject catStoryTutorialFadeBlack;  // backdrop of the cat-story tutorial
  platform::GameObject catQuestSet;                // the quest list window
  platform::GameObject questCatExImg;              // badge on the quest list button
  std::vector<platform::GameObject> questCatIconExImg;  // by cat quest index
  std::vector<platform::GameObject> catQuest;           // quest icons by cat quest index
  std::vector<platform::GameObject> resourceBtns;       // top resource bar buttons
  platform::GameObject catQuestDescPopUpSet;
  platform::GameObject catQuestDescFadeBlack;
  platform::GameObject catQuestDescTxt;
  std::vector<platform::GameObject> bottomCatDiaryExImg;  // badges on the dictionary button
  std::vector<platform::GameObject> catDiaryUIExImg;      // by guest cat index
  platform::GameObject catDiaryDescExImg;
  std::array<platform::GameObject, 2> catStoryMarkImg;      // first and second diary
  std::array<platform::GameObject, 2> catStoryListReadBtn;  // first and second diary
  platform::GameObject catStoryReadBtn;
  platform::GameObject catStoryListLockBack;
  platform::GameObject catDescPopupYellowMove;

  // Quest list window and detail pop-up.
  platform::GameObject catQuestTitleTxt;
  platform::GameObject catStoryContent;
  platform::GameObject firstCatFadeBlack;
  platform::GameObject firstCatFadeBlackTxt;
  std::vector<platform::GameObject> catQuestNameTxt;  // the icon's cat name, by cat quest index
  platform::GameObject catQuestCntTxt;
  platform::GameObject catQuestCompleteBtn;
  platform::GameObject catQuestCompleteBtnTxt;
  platform::GameObject catStoryWarningTxt;
  platform::GameObject catStoryTutorialQuestPopupPoint;
  // Reward window.
  platform::GameObject questRewardFadeBlack;
  platform::GameObject questRewardSet;
  platform::GameObject questRewardGradeTxt;
  platform::GameObject questRewardCatStoryTxt;
  platform::GameObject questRewardBookPriceTxt;
  platform::GameObject questRewardCookPriceTxt;
  platform::GameObject rewardMedalImg;
  std::array<std::string, 4> catStortStartMedalSprite;  // by story part 1-3
  std::array<platform::GameObject, 3> rewardDescImg;
  platform::GameObject catQuestRewardCashImg;
  platform::GameObject rewardCashBox;
  std::array<platform::GameObject, 2> rewardCashImg;
  platform::GameObject cashResourcePosition;
  platform::GameObject questRewardOkBtn;
  platform::GameObject questRewardOkTxt;
  // The tutorial's pointer and frame on the quest list button.
  platform::GameObject catStoryTutorialQuestPoint;
  platform::GameObject catStoryTutorialWhite;
  // The tutorial's hands on the description pop-up's story button and on the story window's diary button.
  platform::GameObject catStoryDescQuestPoint;
  platform::GameObject catStoryListQuestPoint;
  platform::GameObject catStoryTutorialBookCafeFadeBlack;
  platform::GameObject bookCafeTutorialWhite;
  // Story-start certificate.
  platform::GameObject catStortStartTitleTxt;
  platform::GameObject catStortStartDescTxt;
  platform::GameObject catStortStartMedalImg;
  platform::GameObject questBGround;

 private:
  bool ValidQuest(int catQuestIndex) const;
  // The quests whose flags are kept, from 0 (the valid cat quest indices).
  int QuestsKept() const;
  // Calls `visit(q)` for each quest below `count` that is accepted and not completed, in index order.
  template <class Visit>
  void ForOpenQuests(int count, Visit visit) const;
  bool Completed(int catQuestIndex) const;
  bool QuestHeldOff() const;
  bool QuestOfferable(int catQuestIndex) const;
  std::vector<std::int32_t>& CounterList(int subGoal);
  void WriteStateGoals();
  void SetResourceButtonsInteractable(bool on);
  void LockCafe(bool locked);
};

}  // namespace game
