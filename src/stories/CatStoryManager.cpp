/*
 * Runs the cats' story quests: offers them, counts progress, plays their scenes line by line and
 * leads the player through a lesson about them. Quests come in blocks of 32, with parts one, two
 * and three starting at 0, 32 and 64. Three endless routines begun in Start look for offers, light
 * completion marks and copy game state into counters. Accepting a quest raises catQuestBool and
 * locks the resource buttons; StoryLineClosed steps through the scene until CatQuestStop releases
 * both. The lesson is a table of steps walked by CatStoryTutorialTalkIndex.
 */
#include "stories/CatStoryManager.h"

#include <algorithm>
#include <limits>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "garret/GarretManager.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/ItemManager.h"
#include "minigames/DdongVoidManager.h"
#include "minigames/FishGameManager.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MoleGameManager.h"
#include "missions/MissionManager.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/tween.h"
#include "shop/AdManager.h"
#include "stories/cat_story_scripts.h"
#include "stories/cat_story_tutorial.h"
#include "missions/QuestManager.h"
#include "missions/TutorialPointer.h"
#include "stories/cat_story_table.h"
#include "frame/TalkManager.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "workers/ArbeitManager.h"

namespace game {

namespace {

// Offers are looked at every 5 s; completion marks, quest icons and state-derived counters every 0.3 s.
constexpr float kReadyWait = 5.0f;
constexpr float kMarkWait = 0.3f;

// A negative index, or a list too short to hold it, reads as not owned.
bool Owned(const std::vector<bool>& flags, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
}

template <class T>
void FillWhenShort(std::vector<T>& list, std::size_t size, T value) {
  // It only ever grows the list, so values already in it are kept and just the new places get the
  // default.
  if (list.size() < size) list.resize(size, value);
}

}  // namespace

CatStoryManager::CatStoryManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  // Routines are started and stopped by these names, so the text here must match the text at each
  // StartCoroutine and StopCoroutine call.
  RegisterRoutine("CatQuestStoryBtnMoveCorutine",
                  [this](const platform::RoutineArg&) { return CatQuestStoryBtnMoveCorutine(); });
  RegisterRoutine("CatStoryIllustrationCorutine",
                  [this](const platform::RoutineArg& a) { return CatStoryIllustrationCorutine(a.AsInt()); });
  RegisterRoutine("CatStoryTutorialCheck", [this](const platform::RoutineArg&) { return CatStoryTutorialCheck(); });
  RegisterRoutine("CashRewardMove", [this](const platform::RoutineArg&) { return CashRewardMove(); });
  RegisterRoutine("CatQuestBackImgAmount", [this](const platform::RoutineArg&) { return CatQuestBackImgAmount(); });
  RegisterRoutine("CatQuestBackInitImgAmount",
                  [this](const platform::RoutineArg&) { return CatQuestBackInitImgAmount(); });
}

// The flag lists and the quest table must exist before Start, whose passes index both.
void CatStoryManager::Awake() {
  ObjectInit();
  GuestCatGenerate();
}

void CatStoryManager::ObjectInit() {
  FillWhenShort(catQuestCompltedBool, kQuestListSize, false);
  FillWhenShort(catQuestAcceptBool, kQuestListSize, false);
  FillWhenShort(catQuestProgressOneCnt, kQuestListSize, 0);
  FillWhenShort(catQuestProgressTwoCnt, kQuestListSize, 0);
  FillWhenShort(catQuestProgressThreeCnt, kQuestListSize, 0);
  FillWhenShort(catQuestReadyBool, kQuestListSize, false);
}

void CatStoryManager::GuestCatGenerate() {
  questCatList.clear();
  questCatList = story_tables::BuildCatStoryList();
}

void CatStoryManager::Start() {
  QuestCatTalkCenerate();
  catQuestReadyCorutine = StartCoroutine(CatQuestReadyCorutine());
  questComplteExImgCoroutine = StartCoroutine(QuestComplteExImgCorutine());
  questUiCoroutine = StartCoroutine(QuestUiCorutine());
  // The lines have to be loaded before the lesson is resumed, since resuming may speak one at
  // once.
  CatStoryTutorialGenerate();
  // A run that stopped mid-tutorial takes it up again, so its panels never wait for nothing.
  ResumeTheLesson();
}

// A negative q becomes a huge unsigned number, so the single size test covers it too and the
// answer is false.
bool CatStoryManager::Completed(int q) const {
  return static_cast<std::size_t>(q) < catQuestCompltedBool.size() && catQuestCompltedBool[static_cast<std::size_t>(q)];
}

// Any subGoal other than 1 and 2 gets the third list, so the range has to be right before the
// call.
std::vector<std::int32_t>& CatStoryManager::CounterList(int subGoal) {
  return subGoal == 1 ? catQuestProgressOneCnt : subGoal == 2 ? catQuestProgressTwoCnt : catQuestProgressThreeCnt;
}

// A read-only partner of CounterList: a quest beyond the list reads as 0.
std::int32_t CatStoryManager::Counter(int q, int subGoal) const {
  const std::vector<std::int32_t>& list =
      subGoal == 1 ? catQuestProgressOneCnt : subGoal == 2 ? catQuestProgressTwoCnt : catQuestProgressThreeCnt;
  return q >= 0 && static_cast<std::size_t>(q) < list.size() ? list[static_cast<std::size_t>(q)] : 0;
}

void CatStoryManager::RaiseQuestCounter(int q, int subGoal, std::int64_t amount) {
  if (!ValidQuest(q) || static_cast<std::size_t>(q) >= questCatList.size()) return;
  // Progress counts only between acceptance and completion; what happened before the quest was
  // accepted isn't added later.
  if (!catQuestAcceptBool[static_cast<std::size_t>(q)] || Completed(q)) return;
  const std::vector<std::int32_t>& targets = questCatList[static_cast<std::size_t>(q)].catQuestCompleteCnt;
  if (subGoal < 1 || static_cast<std::size_t>(subGoal) > targets.size()) return;
  std::vector<std::int32_t>& counters = CounterList(subGoal);
  if (static_cast<std::size_t>(q) >= counters.size()) return;
  std::int32_t& counter = counters[static_cast<std::size_t>(q)];
  // A reached target stops further counting but doesn't trim the last step: with a target of 10, a
  // counter at 9 raised by 5 becomes 14. The sum is made in 64 bits and then brought into the
  // 32-bit range, so a large amount can't wrap the counter round.
  if (counter < targets[static_cast<std::size_t>(subGoal - 1)])
    counter = platform::SaturateToInt32(std::int64_t{counter} + amount);
}

bool CatStoryManager::QuestCountersReached(int q) const {
  if (!ValidQuest(q) || static_cast<std::size_t>(q) >= questCatList.size()) return false;
  const CatStoryVO& row = questCatList[static_cast<std::size_t>(q)];
  // There are three counter lists, so a quest with no sub-goals, or more than three, never counts
  // as reached.
  if (row.catQuestKindCnt < 1 || row.catQuestKindCnt > 3) return false;
  for (int k = 1; k <= row.catQuestKindCnt; ++k) {
    // Sub-goals count from 1 and targets from 0. One short counter is enough to fail, and the
    // target list must be at least catQuestKindCnt long.
    if (Counter(q, k) < row.catQuestCompleteCnt[static_cast<std::size_t>(k - 1)]) return false;
  }
  return true;
}

bool CatStoryManager::QuestHeldOff() const {
  const SceneContext& s = scene();
  return s.arbeitManager->servArbeitCatFirstVisitBool || s.comicBookManager->comicbookQuestTutoBool ||
         s.groupRoomManager->reservationTutorialBool || s.bookCafeManager->firstCatVisitBool;
}

// Expects q to be inside both questCatList and the accepted flags; CatQuestReadyPass checks this
// before it asks.
bool CatStoryManager::QuestOfferable(int q) const {
  const SceneContext& s = scene();
  const std::vector<int>& visits = s.missionManager->CatKindVisitCnt;
  const int cat = story_tables::StoryCatOf(q);
  // A cat beyond the end of the visit list counts as never seen, so a quest that needs visits
  // keeps waiting.
  const int visited = static_cast<std::size_t>(cat) < visits.size() ? visits[static_cast<std::size_t>(cat)] : 0;
  if (visited < questCatList[static_cast<std::size_t>(q)].visitCnt) return false;
  // Parts open in order. Quest 40 needs its cat's part one, while quest 70 needs part one and also
  // quest 38, which is 70 - 32.
  if (q >= 32 && !Completed(story_tables::StoryCatOf(q))) return false;  // part one of the cat
  if (q >= 64 && !Completed(q - 32)) return false;              // part two of the cat
  // catQuestBool is true while a scene is playing, so no other quest becomes ready in the middle
  // of one.
  if (catQuestAcceptBool[static_cast<std::size_t>(q)] || catQuestBool) return false;
  if (s.fishGameManager->fishingGameBool || s.moleGameManager->moleGameBool || s.ddongVoidManager->ddongGameBool ||
      s.miniGameManager->laundryGameBool)
    return false;
  for (int before : story_tables::PartThreePrerequisites(q)) {
    if (!Completed(before)) return false;
  }
  return true;
}

// The smaller of the quest count and the flag list, so a walk up to this number passes the end of
// neither.
int CatStoryManager::QuestsKept() const {
  return static_cast<int>(std::min<std::size_t>(kQuestCount, catQuestAcceptBool.size()));
}

// Calls visit, in rising order, for each quest below count that is accepted and not completed. The
// walk holds iterators into catQuestAcceptBool, so visit must not resize that list.
template <class Visit>
void CatStoryManager::ForOpenQuests(int count, Visit visit) const {
  // The accepted flags are searched for the next one set, rather than read one by one: most quests
  // are not accepted, and the passes that call this run several times a second.
  const auto accepted = catQuestAcceptBool.cbegin();
  // The clamp keeps the end inside the flags even when count is negative or larger than the list.
  const auto end = accepted + std::clamp(count, 0, QuestsKept());
  // With flags 0, 1, 0, 1 and a count of 4, the visits go to 1 and 3; the search after 3 gives the
  // end and stops the loop.
  for (auto it = std::find(accepted, end, true); it != end; it = std::find(it + 1, end, true)) {
    const int q = static_cast<int>(it - accepted);
    if (!Completed(q)) visit(q);
  }
}

void CatStoryManager::CatQuestReadyPass() {
  // Whether the other rooms hold quests off is asked once: marking a quest ready changes none of it.
  if (QuestHeldOff()) return;
  // ValidQuest is part of the loop's condition, so the first index beyond the flags ends the loop
  // instead of being skipped.
  for (int q = 0; q < static_cast<int>(questCatList.size()) && ValidQuest(q); ++q) {
    if (!QuestOfferable(q)) continue;
    // This repeats on each pass while the quest can be offered, so a dictionary badge switched off
    // elsewhere lights again at a later pass.
    catQuestReadyBool[static_cast<std::size_t>(q)] = true;
    BottomDictionryExImg();
  }
}

void CatStoryManager::QuestComplteExImgPass() {
  // A mark needs both an icon and a quest row, so the shorter list sets the limit.
  const int count = static_cast<int>(std::min(catQuest.size(), questCatList.size()));
  ForOpenQuests(count, [this](int q) {
    // Reached counters light the marks and nothing more: this pass doesn't record the quest as
    // completed.
    if (!QuestCountersReached(q)) return;
    platform::SetActiveAt(questCatIconExImg, q, true);
    questCatExImg.SetActive(true);
  });
}

void CatStoryManager::QuestUiPass() {
  const int icons = static_cast<int>(std::min<std::size_t>(catQuest.size(), kQuestCount));
  bool anyOpen = false;
  ForOpenQuests(QuestsKept(), [&](int q) {
    anyOpen = true;
    // An open quest without an icon still sets anyOpen, so its state goals are written although
    // nothing is shown for it.
    if (q < icons) catQuest[static_cast<std::size_t>(q)].SetActive(true);
  });
  // The state goals count only for quests accepted and not completed: with none, nothing is written.
  if (anyOpen) WriteStateGoals();
}

// Serves the goals that describe a state, such as owning a recipe or having money, where no event
// raises a counter. A goal's read picks the source, and its write decides how the counter takes
// the result.
void CatStoryManager::WriteStateGoals() {
  const SceneContext& s = scene();
  const ItemManager& items = *s.itemManager;
  for (const story_tables::StateGoal& goal : story_tables::StateGoals()) {
    const int q = goal.quest;
    // Once a quest is completed its counters stay as they were, even if the state behind them
    // changes.
    if (!ValidQuest(q) || !catQuestAcceptBool[static_cast<std::size_t>(q)] || Completed(q)) continue;
    std::int64_t value = 0;
    bool holds = false;
    using R = story_tables::StateRead;
    switch (goal.read) {
      case R::Recipe: holds = Owned(items.recipeItemBuyBool, goal.index); break;
      case R::RecipeBought: holds = Owned(items.recipeBuyBool, goal.index); break;
      case R::ComicBook: holds = Owned(items.comicBookItemBuyBool, goal.index); break;
      case R::BookCafeItem: holds = Owned(items.bookCafeItemBuyBool, goal.index); break;
      case R::ComicRoomItem: holds = Owned(items.comicBookRoomItemBuyBool, goal.index); break;
      case R::TwoAirCons:
        // the cafe's air conditioner 2030 and the kitchen's 1010, both tier 2
        value = int{Owned(items.bookCafeItemBuyBool, 29)} + int{Owned(items.kitchenItemBuyBool, 9)};
        // The sum is 0, 1 or 2, and a single air conditioner is enough for the counter to be
        // written.
        holds = value > 0;
        break;
      case R::TierThreeTable:
        // Any one of the six tables meets the goal.
        for (int table : {6, 10, 14, 18, 22, 26}) holds = holds || Owned(items.bookCafeItemBuyBool, table);
        break;
      case R::GarretOpen: holds = s.garretManager->garretOpenBool; break;
      case R::GroupRoomBought: holds = s.groupRoomManager->groupRoomBuyLevel >= 1; break;
      // Popularity and Money fill value and leave holds false, so a goal reading them needs the
      // Live write; the other two writes would do nothing.
      case R::Popularity: value = s.gameManager->Popularity(); break;
      case R::Money: value = s.gameManager->Money(); break;
    }
    std::vector<std::int32_t>& counters = CounterList(goal.subGoal);
    if (static_cast<std::size_t>(q) >= counters.size()) continue;
    std::int32_t& counter = counters[static_cast<std::size_t>(q)];
    using W = story_tables::StateWrite;
    switch (goal.write) {
      case W::SetOne:
        // TwoAirCons writes how many are owned, so one gives 1 and both give 2. With holds false
        // nothing is written, and the counter isn't set back to 0.
        if (holds) counter = goal.read == R::TwoAirCons ? static_cast<std::int32_t>(value) : 1;
        break;
      case W::RaiseToOne:
        // A counter at 1 or more is left alone here, whereas SetOne writes over it.
        if (holds && counter < 1) counter += 1;
        break;
      // Live follows the value in both directions, so spending money lowers the counter again.
      case W::Live:
        // A fortune past the 32-bit range reads as the largest count, never as a negative one.
        counter = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                                     std::numeric_limits<std::int32_t>::max()));
        break;
    }
  }
}

platform::Routine CatStoryManager::CatQuestReadyCorutine() {
  while (true) {
    // The pass comes before the wait, so a quest that is already due needn't sit out the first
    // five seconds.
    CatQuestReadyPass();
    co_await platform::Wait(kReadyWait);
  }
}

platform::Routine CatStoryManager::QuestComplteExImgCorutine() {
  while (true) {
    QuestComplteExImgPass();
    co_await platform::Wait(kMarkWait);
  }
}

platform::Routine CatStoryManager::QuestUiCorutine() {
  while (true) {
    QuestUiPass();
    co_await platform::Wait(kMarkWait);
  }
}

// Covers the fixed quest count and the length of the accepted flags, but not questCatList, so
// methods that read a quest's row test that size as well.
bool CatStoryManager::ValidQuest(int catQuestIndex) const {
  return catQuestIndex >= 0 && catQuestIndex < kQuestCount &&
         static_cast<std::size_t>(catQuestIndex) < catQuestAcceptBool.size();
}

void CatStoryManager::SetResourceButtonsInteractable(bool on) {
  for (auto& button : resourceBtns) button.SetInteractable(on);
}

void CatStoryManager::CatQuestAccept(int catIndex) {
  if (!ValidQuest(catIndex) || static_cast<std::size_t>(catIndex) >= questCatList.size()) return;
  // Kept because CatQuestStop and the button's flight take no argument and read the quest from
  // here.
  catStoryIndex = catIndex;
  SetResourceButtonsInteractable(false);
  scene().itemManager->FadeBlickExit();
  scene().uIManager->MovePlace("BookCafe");
  catStoryFadeBlack.SetActive(true);
  catQuestBool = true;
  catQuestAcceptBool[static_cast<std::size_t>(catIndex)] = true;
  // Each cat has one script slot. A part-three script is built on acceptance and takes the place
  // of whatever the slot held, so this must come before the first line is asked for.
  if (catIndex >= 64) {
    catTalkLists[static_cast<std::size_t>(story_tables::StoryCatOf(catIndex))] = story_scripts::BuildScript(catIndex);
  }
  if (questCatList[static_cast<std::size_t>(catIndex)].questID == 2) {
    CatQuestStop();  // part two has no scene
    return;
  }
  // The scene's music lasts until StoryLineClosed, after the last line, changes the playlist back
  // to "Bgm".
  services().sound->ChangePlaylist(story_scripts::Playlist(catIndex));
  QuestCatTalk(catIndex, 0);
}

void CatStoryManager::StoryLineClosed() {
  TalkManager& talk = *scene().talkManager;
  // Taken before the step forward, because the question about an illustration concerns the line
  // that has just closed.
  const int closedLine = talk.catStoryTalkIndex;
  ++talk.catStoryTalkIndex;
  if (talk.catStoryTalkIndex >= talk.catTalkLength) {
    services().sound->ChangePlaylist("Bgm");
    talk.HandBack("CatStoryManager.CatQuestStop");
    CatQuestStop();
  } else if (talk_tables::IsIllustrationBreak(talk.catStoryIndex, closedLine)) {
    talk.HandBack("CatStoryManager.CatStoryIllustration");
    CatStoryIllustration(talk.catStoryIndex);
  } else {
    talk.HandBack("CatStoryManager.QuestCatTalk");
    QuestCatTalk(talk.catStoryIndex, talk.catStoryTalkIndex);
  }
}

// The shared end of a played scene and of a part-two quest, which comes here straight from
// CatQuestAccept. It works on the quest in catStoryIndex.
void CatStoryManager::CatQuestStop() {
  platform::SetActiveAt(questCatIconExImg, catStoryIndex, true);
  catStoryFadeBlack.SetActive(false);
  catQuestBool = false;
  StartCoroutine("CatQuestStoryBtnMoveCorutine");
  SetResourceButtonsInteractable(true);
}

void CatStoryManager::CatQuestNoTalkStop() { CatQuestStop(); }

void CatStoryManager::CatStoryStart() {
  catStortStartSet.SetActive(false);
  catStoryAlarmFadeBlack.SetActive(false);
  StartCoroutine("CatQuestBackImgAmount");
  platform::SetActiveAt(questCatIconExImg, catStoryIndex, true);
}

platform::Routine CatStoryManager::CatQuestStoryBtnMoveCorutine() {
  constexpr float kFlight = 1.5f;
  catQuestMoveBtn.SetActive(true);
  services().tweens->DOMove(catQuestMoveBtn, catQuestMovePosition.position(), kFlight);
  // The wait is as long as the flight, so the button has time to arrive before it is hidden below.
  co_await platform::Wait(kFlight);
  // An index of 0 means the lesson hasn't begun, so the end of quest 0's flight is what starts the
  // watch for its opening moment.
  if (catStoryIndex == 0 && CatStoryTutorialTalkIndex == 0) {
    co_await platform::Wait(0.5f);
    StartCoroutine("CatStoryTutorialCheck");
  }
  catQuestMoveBtn.SetActive(false);
  catQuestMovePosition.SetActive(true);
  questCatExImg.SetActive(true);
  // Already hidden, the button goes back to the place where its next flight begins.
  services().tweens->DOLocalMove(catQuestMoveBtn, {0, -1000, 0}, 0.3f);
  StopCoroutine("CatQuestStoryBtnMoveCorutine");
}

void CatStoryManager::QuestCatTalkCenerate() {
  for (int cat = 0; cat < story_tables::kStoryCats; ++cat) {
    // A cat's number is also the number of its part-one quest. When that is completed the slot
    // stays unfilled here, and part three fills it on acceptance.
    if (Completed(cat)) continue;
    catTalkLists[static_cast<std::size_t>(cat)] = story_scripts::BuildScript(cat);
  }
}

// Quests 32 to 63 are part two and have no script, so they give null. Parts one and three share
// the cat's slot, so the list found is the one built last; don't keep the pointer across
// CatQuestAccept, which can replace the contents.
const std::vector<CatStoryTalkVO>* CatStoryManager::TalkListOf(int q) const {
  if (!((q >= 0 && q < 32) || (q >= 64 && q < kQuestCount))) return nullptr;
  return &catTalkLists[static_cast<std::size_t>(story_tables::StoryCatOf(q))];
}

void CatStoryManager::QuestCatTalk(int catQuestIndex, int catTalkIndex) {
  const std::vector<CatStoryTalkVO>* list = TalkListOf(catQuestIndex);
  if (!list || catTalkIndex < 0 || static_cast<std::size_t>(catTalkIndex) >= list->size()) return;
  const CatStoryTalkVO& line = (*list)[static_cast<std::size_t>(catTalkIndex)];
  const std::string& language = services().localization->CurrentLanguage();
  const std::string* name = platform::Pick(language, line.catName, line.catEnName, line.catJaName, line.catCh0Name,
                                           line.catCh1Name);
  const std::string* talk = platform::Pick(language, line.catTalk, line.catEnTalk, line.catJaTalk, line.catCh0Talk,
                                           line.catCh1Talk);
  // When no text can be picked for the current language, the line is not opened.
  if (!name || !talk) return;
  scene().talkManager->CatStoryTalkStart(catQuestIndex, line.catQuestSpriteID, catTalkIndex, *name, *talk,
                                         static_cast<int>(list->size()));
}

void CatStoryManager::CatStoryIllustration(int catStoryIndex) {
  StartCoroutine("CatStoryIllustrationCorutine", catStoryIndex);
}

// Puts a picture between two lines of a scene, holds it for the time its row gives, then takes the
// talk up again at the row's resumeLine.
platform::Routine CatStoryManager::CatStoryIllustrationCorutine(int q) {
  const story_scripts::Illustration* picture = story_scripts::IllustrationOf(q);
  if (!picture) co_return;
  IllustrationFadeBlack.SetActive(true);
  IllustrationImg.SetActive(true);
  platform::Animator* animator = IllustrationImg.GetAnimator();
  if (animator) animator->controller.clear();
  // The image's own colour is remembered because the fade has to begin at alpha 0. The fade climbs
  // to the remembered alpha, and the colour is put back when the picture closes.
  const platform::Color shown = IllustrationImg.GetImage() ? IllustrationImg.GetImage()->color : platform::Color{};
  IllustrationImg.SetColor({shown.r, shown.g, shown.b, 0});
  services().tweens->DOFade(IllustrationImg, shown.a, 1.5f);
  const std::size_t entry = static_cast<std::size_t>(picture->entry);
  if (animator) animator->controller = IllustrationAnimatorController[entry];
  IllustrationImg.SetSprite(IllustrationSprite[entry]);
  co_await platform::Wait(picture->hold);
  IllustrationFadeBlack.SetActive(false);
  IllustrationImg.SetActive(false);
  IllustrationImg.SetColor(shown);
  QuestCatTalk(q, picture->resumeLine);
}

void CatStoryManager::CatStoryTutorialGenerate() {
  catStoryTutorial.clear();
  catStoryTutorial = story_tutorial::Script();
}

platform::Routine CatStoryManager::CatStoryTutorialCheck() {
  while (true) {
    const SceneContext& s = scene();
    // The lesson waits until three other tutorials are out of the way and quest 0 is accepted.
    // Asking again each frame lets it begin as soon as the last of these gives way.
    if (!s.groupRoomManager->reservationTutorialBool && !catStoryTutorialBool && CatStoryTutorialTalkIndex == 0 &&
        !s.comicBookManager->comicbookQuestTutoBool && !s.bookCafeManager->firstCatVisitBool && catQuestAcceptBool[0]) {
      // Raised before the first step runs, so the next frame finds the lesson under way and
      // doesn't start it twice.
      catStoryTutorialBool = true;
      QuestProgress();
    }
    co_await platform::NextFrame();
  }
}

void CatStoryManager::CatStoryTutorialTalkStart() {
  const std::string& language = services().localization->CurrentLanguage();
  static const std::array<std::string, 5> kSpeaker = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};
  const int column = platform::LanguageIndex(language);
  auto line = catStoryTutorial.find(CatStoryTutorialTalkIndex);
  // A language without a column, or a step without a line, opens no talk.
  if (column < 0 || line == catStoryTutorial.end()) return;
  scene().talkManager->CatTalkStart(0, kSpeaker[static_cast<std::size_t>(column)],
                                    line->second[static_cast<std::size_t>(column)], "catStoryTutorial");
}

// Sets the lesson's dim one way and the buttons the other, so the same call with false undoes a
// lock. A step that leaves one button live must free it after this call, or it is switched off
// again.
void CatStoryManager::LockCafe(bool locked) {
  QuestManager& quests = *scene().questManager;
  SetResourceButtonsInteractable(!locked);
  catStoryTutorialFadeBlack.SetActive(locked);
  for (platform::GameObject& button : quests.bottomBtns) button.SetInteractable(!locked);
  for (platform::GameObject& button : quests.placeMoveBtn) button.SetInteractable(!locked);
  // The quest window would open its dim over what the lesson's hand shows.
  quests.questBtn.SetInteractable(!locked);
}

// What each step of the stories' lesson does, whether Ruzu speaks the step's line, and the step a run
// that stopped at this index takes up again (its windows are shut by then: a step inside them goes back to
// the hand on what opens them; -1: the lesson waits for quest 0's reward, as it did).
namespace {

enum class StoryAct {
  Speak, Start, ToTheQuestList, LockTheQuestIcon, ToTheQuestIcon, LockTheDetailDim, Unlock, LockAgain,
  ToTheDictionary, FrameTheCard, ToTheStoryButton, FreeTheLock, ToTheDiary, End, UnlockAtTheEnd
};

// The index names the next step to run, since QuestProgress raises it after each one. A run
// stopped at 3 had just spoken step 2, so row 3 resumes at 2.
struct StoryLessonStep {
  StoryAct act;
  bool speaks;
  int resumeAt;  // the step run again after a restart at this index
};

constexpr int kStoryLessonSteps = 27;
// Read by position, so inserting a step also means moving the resumeAt numbers and the step
// numbers in ResumeTheLesson and PointTheWayOn. Stopped at 8, inside the quest window, a run goes
// back to step 4, which points at the button that opens it.
constexpr StoryLessonStep kStorySteps[kStoryLessonSteps] = {
    {StoryAct::Start, true, 0},               {StoryAct::Speak, true, 0},
    {StoryAct::Speak, true, 1},               {StoryAct::Speak, true, 2},
    {StoryAct::ToTheQuestList, false, 3},     {StoryAct::LockTheQuestIcon, true, 4},
    {StoryAct::Speak, true, 4},               {StoryAct::ToTheQuestIcon, false, 4},
    {StoryAct::LockTheDetailDim, true, 4},    {StoryAct::Unlock, false, 4},
    {StoryAct::LockAgain, true, -1},          {StoryAct::Speak, true, 10},
    {StoryAct::Speak, true, 11},              {StoryAct::Speak, true, 12},
    {StoryAct::ToTheDictionary, false, 13},   {StoryAct::FrameTheCard, true, 14},
    {StoryAct::Speak, true, 14},              {StoryAct::Speak, true, 14},
    {StoryAct::ToTheStoryButton, false, 14},  {StoryAct::Speak, true, 14},
    {StoryAct::Speak, true, 14},              {StoryAct::Speak, true, 14},
    {StoryAct::FreeTheLock, false, 14},       {StoryAct::Speak, true, 14},
    {StoryAct::ToTheDiary, false, 14},        {StoryAct::End, true, 14},
    {StoryAct::UnlockAtTheEnd, false, 26},
};

}  // namespace

void CatStoryManager::ResumeTheLesson() {
  const int at = CatStoryTutorialTalkIndex;
  // 0 means the lesson hasn't begun, and 26 that its last line has been spoken; neither has
  // anything to take up again.
  if (at < 1 || at > 25) return;
  // Keeps CatStoryTutorialCheck from starting the lesson from the beginning beside this one.
  catStoryTutorialBool = true;
  const int step = kStorySteps[at].resumeAt;
  if (step < 0) {
    // Waiting for quest 0's reward: a quest completed before the restart (its reward window shut by it) goes on.
    if (Completed(0)) {
      // Row 10 is the one with -1, so the index is 10 already, and the step that runs is
      // LockAgain.
      CatStoryTutorialTalkIndex = 10;
      QuestProgress();
    }
    return;
  }
  // The locks the lesson's first or second half set, which a restart lifted.
  if ((step >= 1 && step <= 4) || (step >= 11 && step <= 14)) {
    // Steps 0 and 10 are outside both ranges because their own actions, Start and LockAgain, set
    // the locks they need.
    scene().itemManager->FadeBlickExit();
    LockCafe(true);
    scene().uIManager->MovePlace("BookCafe");
  }
  CatStoryTutorialTalkIndex = step;
  QuestProgress();
}

// A window of the lesson opened or closed another way than the step asked (its X, the back key, a tap
// beside it, a restart): the hand goes to what leads on from what is open now.
void CatStoryManager::PointTheWayOn() {
  const int at = CatStoryTutorialTalkIndex;
  // At these indexes a window of the lesson may be open or closed: the quest window from 5 to 8,
  // and the dictionary with its card and story list from 15 to 25. Elsewhere no hand has to be
  // moved.
  const bool firstHalf = at >= 5 && at <= 8, secondHalf = at >= 15 && at <= 25;
  if (!firstHalf && !secondHalf) return;
  QuestManager& quests = *scene().questManager;
  GuestCatManager& cats = *scene().guestCatManager;
  TutorialPointer& pointer = quests.pointer;
  const platform::GameObject lessonHands[] = {catStoryTutorialQuestPoint, catStoryTutorialQuestPopupPoint,
                                              cats.catStoryQuestPoint, catStoryDescQuestPoint, catStoryListQuestPoint};
  if (scene().talkManager->talkSet.activeSelf()) {
    // Under a line no hand shows; the line's end points again.
    for (platform::GameObject hand : lessonHands) pointer.Hide(hand);
    return;
  }
  if (firstHalf) {
    if (catQuestSet.activeSelf()) {
      // Index 8 means step 7 has run and freed the icon. From 5 to 7 the window is open, but the
      // icon isn't yet the thing to tap.
      if (at == 8) pointer.Point(catStoryTutorialQuestPopupPoint, catQuest[0]);
    } else {
      // Freed here as well, since the button may be locked and a hand on a dead button would leave
      // the player stuck.
      resourceBtns[3].SetInteractable(true);
      pointer.Point(catStoryTutorialQuestPoint, resourceBtns[3], quests.questPointSprite[1]);
      pointer.Frame(catStoryTutorialWhite, {resourceBtns[3]});
    }
    return;
  }
  // The windows are tested from the innermost outwards: story list, card, dictionary, café. An
  // outer one can still be active beneath an inner one, so another order could point at something
  // covered.
  if (cats.catStoryQuestList.activeSelf()) {
    // 25 is the index left by step 24, ToTheDiary, which frees this button.
    if (at == 25) pointer.Point(catStoryListQuestPoint, catStoryListReadBtn[0]);
  } else if (cats.descPopupFadeBlack.activeSelf()) {
    // 19 is the index left by step 18. Before it the card is still being explained and its story
    // button stays locked.
    if (at >= 19) {
      catStoryReadBtn.SetInteractable(true);
      pointer.Point(catStoryDescQuestPoint, catStoryReadBtn);
    }
  } else if (scene().uIManager->catDictionary.activeSelf()) {
    pointer.Point(cats.catStoryQuestPoint, cats.guestCatImg[0]);
  } else {
    quests.bottomBtns[3].SetInteractable(true);
    pointer.Point(quests.questPoint, quests.bottomBtns[3], quests.questPointSprite[3]);
    pointer.Frame(bookCafeTutorialWhite, {quests.bottomBtns[3]});
  }
}

// Runs the step at the index: its action, then its line if it has one, then the index moves on and
// the hand is placed. Each call moves the lesson by one step, so a call must stand for one event
// that the lesson was waiting for.
void CatStoryManager::QuestProgress() {
  const int step = CatStoryTutorialTalkIndex;
  if (step < 0 || step >= kStoryLessonSteps) return;
  const StoryLessonStep& row = kStorySteps[step];
  QuestManager& quests = *scene().questManager;
  GuestCatManager& cats = *scene().guestCatManager;
  TutorialPointer& pointer = quests.pointer;
  // The dictionary button is the bottom menu's fourth: the one that opens the dictionary.
  platform::GameObject dictionaryButton = quests.bottomBtns[3];
  auto animate = [](platform::GameObject hand) {
    if (platform::Animator* a = hand.GetAnimator()) a->SetBool("isMove", true);
  };
  switch (row.act) {
    case StoryAct::Speak: break;
    case StoryAct::Start:
      scene().itemManager->FadeBlickExit();
      SetResourceButtonsInteractable(false);
      catStoryTutorialFadeBlack.SetActive(true);
      scene().uIManager->MovePlace("BookCafe");
      for (platform::GameObject& button : quests.bottomBtns) button.SetInteractable(false);
      for (platform::GameObject& button : quests.placeMoveBtn) button.SetInteractable(false);
      quests.questBtn.SetInteractable(false);
      break;
    case StoryAct::ToTheQuestList:
      pointer.Point(catStoryTutorialQuestPoint, resourceBtns[3], quests.questPointSprite[1]);
      animate(catStoryTutorialQuestPoint);
      pointer.Frame(catStoryTutorialWhite, {resourceBtns[3]});
      // Start switched off all the resource buttons; this one comes back because the lesson now
      // waits for a tap on it.
      resourceBtns[3].SetInteractable(true);
      break;
    // The icon takes no taps while steps 5 and 6 are spoken; step 7 frees it.
    case StoryAct::LockTheQuestIcon: catQuest[0].SetInteractable(false); break;
    case StoryAct::ToTheQuestIcon:
      catQuest[0].SetInteractable(true);
      pointer.Point(catStoryTutorialQuestPopupPoint, catQuest[0]);
      animate(catStoryTutorialQuestPopupPoint);
      break;
    // Locked while this step's line is read; the next step, Unlock, gives it back.
    case StoryAct::LockTheDetailDim: catQuestDescFadeBlack.SetInteractable(false); break;
    case StoryAct::Unlock:
      // The pause between the two halves: dims and buttons are given back and the quest windows
      // closed, so the player can work on quest 0. The index then rests at 10.
      scene().fadeBlack.SetInteractable(true);
      catQuestDescFadeBlack.SetInteractable(true);
      LockCafe(false);
      pointer.Hide(catStoryTutorialWhite);
      pointer.Hide(catStoryTutorialQuestPoint);
      scene().fadeBlack.SetActive(false);
      QuestDescPopUpExit();
      CatQuestUiCallExit();
      break;
    case StoryAct::LockAgain: LockCafe(true); break;
    case StoryAct::ToTheDictionary:
      // One dim takes over from the other, so the two aren't left lying over each other.
      catStoryTutorialFadeBlack.SetActive(false);
      catStoryTutorialBookCafeFadeBlack.SetActive(true);
      dictionaryButton.SetInteractable(true);
      pointer.Point(quests.questPoint, dictionaryButton, quests.questPointSprite[3]);
      animate(quests.questPoint);
      pointer.Frame(bookCafeTutorialWhite, {dictionaryButton});
      break;
    case StoryAct::FrameTheCard:
      pointer.Hide(cats.catStoryQuestPoint);
      // The story button and the card's dim are locked while steps 15 to 17 are spoken. Step 18
      // frees the button; the dim waits until End.
      catStoryReadBtn.SetInteractable(false);
      cats.descPopupFadeBlack.SetInteractable(false);
      pointer.Frame(catDescPopupYellowMove, {cats.descPopUpCatName, cats.descPopUpCatDesc});
      break;
    case StoryAct::ToTheStoryButton:
      // Stays locked until step 22, FreeTheLock, so the lines of steps 19 to 21 come first.
      catStoryListLockBack.SetInteractable(false);
      pointer.Hide(catDescPopupYellowMove);
      catStoryReadBtn.SetInteractable(true);
      pointer.Point(catStoryDescQuestPoint, catStoryReadBtn);
      animate(catStoryDescQuestPoint);
      break;
    case StoryAct::FreeTheLock:
      catStoryListLockBack.SetInteractable(true);
      // Opened already (before a restart): the step the opening brings comes at once.
      if (platform::At(cats.catStoryLockBool, 0, 0) >= 1) {
        // Goes from 22 to 23 by hand and runs that step at once. The return after it matters:
        // falling through would raise the index a second time and skip a step.
        ++CatStoryTutorialTalkIndex;
        QuestProgress();
        return;
      }
      break;
    case StoryAct::ToTheDiary:
      pointer.Point(catStoryListQuestPoint, catStoryListReadBtn[0]);
      animate(catStoryListQuestPoint);
      catStoryListReadBtn[0].SetInteractable(true);
      break;
    case StoryAct::End:
      // Spoken here, while the index is still 25, because the line is looked up by the index,
      // which this case then sets to 26 itself. It returns early so that the shared ending doesn't
      // speak the line again.
      CatStoryTutorialTalkStart();
      catStoryListReadBtn[1].SetInteractable(true);
      cats.catStoryQuestListFadeBlack.SetInteractable(true);
      cats.descPopupFadeBlack.SetInteractable(true);
      CatStoryTutorialTalkIndex = 26;
      SetResourceButtonsInteractable(true);
      for (platform::GameObject o : {catStoryTutorialFadeBlack, catStoryTutorialBookCafeFadeBlack})
        o.SetActive(false);
      // Any of these may still be showing, depending on which windows were opened and closed along
      // the way, so each one is hidden.
      for (platform::GameObject o : {bookCafeTutorialWhite, catStoryTutorialWhite, catStoryTutorialQuestPoint,
                                     catStoryTutorialQuestPopupPoint, catStoryDescQuestPoint, catStoryListQuestPoint,
                                     cats.catStoryQuestPoint})
        pointer.Hide(o);
      for (platform::GameObject& button : quests.bottomBtns) button.SetInteractable(true);
      for (platform::GameObject& button : quests.placeMoveBtn) button.SetInteractable(true);
      quests.questBtn.SetInteractable(true);
      return;
    case StoryAct::UnlockAtTheEnd:
      // Leaves the index at 26, so running the step again only repeats the unlocking and never
      // leaves the table.
      LockCafe(false);
      pointer.Hide(catStoryListQuestPoint);
      return;
  }
  // The line must be spoken before the index moves, or the next step's text would be looked up.
  if (row.speaks) CatStoryTutorialTalkStart();
  ++CatStoryTutorialTalkIndex;
  // A step that waits for a tap in a window closed meanwhile shows the way back to it; under a line no hand shows.
  PointTheWayOn();
}

void CatStoryManager::BottomDictionryExImg() {
  for (auto& badge : scene().guestCatManager->bottomDictionryExImg) badge.SetActive(true);
}

}  // namespace game
