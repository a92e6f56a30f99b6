// The room's first-visit tutorial, its pointing hand and locks, and the daily missions' unlock pop-up.
#include "group_rooms/GroupRoomManager.h"

#include "cafe/BookCafeManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "group_rooms/group_tables.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/tween.h"

namespace game {

using platform::At;

namespace {

const std::array<std::string, 5> kNarratorName = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};

}  // namespace

// ---- Tutorial ----

void GroupRoomManager::ReservationTutorialGenerate() {
  reservationTutorial = group_tables::TutorialLines();
  if (!reservationTutorialBool && ReservationTalkIndex() == 0) StartCoroutine(reservationTutorialCheck_);
}

void GroupRoomManager::ReservationTutorialTalkStart() { SpeakLine(ReservationTalkIndex()); }

void GroupRoomManager::SpeakLine(int key) {
  auto line = reservationTutorial.find(key);
  if (line == reservationTutorial.end()) return;
  const std::string* name = services().localization->Pick(kNarratorName);
  const std::string* text = services().localization->Pick(line->second);
  if (!name || !text) return;
  scene().talkManager->CatTalkStart(0, *name, *text, "reservationTutorial");
}

void GroupRoomManager::PointAt(platform::GameObject hand, platform::GameObject target, int sprite) {
  QuestManager& quest = *scene().questManager;
  const std::string picture = sprite >= 0 ? quest.questPointSprite[static_cast<size_t>(sprite)] : std::string();
  quest.pointer.Point(hand, target, picture);
  if (platform::Animator* a = hand.GetAnimator()) a->SetBool("isMove", true);
}

void GroupRoomManager::FrameRound(platform::GameObject frame, platform::GameObject target) {
  scene().questManager->pointer.Frame(frame, {target});
}

void GroupRoomManager::HideTutorialAids() {
  TutorialPointer& pointer = scene().questManager->pointer;
  for (platform::GameObject o : {scene().questManager->questPoint, scene().questManager->shopPopUpPoint,
                                 reservationQuestPoint, groupRoomPopUpPoint, groupRoomFadeWhite, reservationWhite})
    pointer.Hide(o);
}

void GroupRoomManager::SetTutorialLocks(bool usable) {
  QuestManager& quest = *scene().questManager;
  for (auto* list : {&quest.bottomBtns, &quest.kitchenBottomBtns, &groupRoomBottomBtn})
    for (platform::GameObject b : *list) b.SetInteractable(usable);
  for (platform::GameObject b : quest.placeMoveBtn) b.SetInteractable(usable);
  quest.kitchenPlaceMoveBtn.SetInteractable(usable);
  groupRoomPlaceMoveBtn.SetInteractable(usable);
  silverVinePlaceMoveBtn.SetInteractable(usable);
  At(reservationItemUseBtn, 0).SetInteractable(usable && scene().bagManager->groupRoomTicketResale >= 1);
  // The list's gallery tab would hide the row the tour points at.
  At(reservationListTabSet, 1).SetInteractable(usable);
}

// The tour's hold on the screen: the dim and the room's ways out locked, the room in view.
void GroupRoomManager::HoldTheRoom() {
  reservationListRefreshBtn.SetInteractable(false);
  scene().fadeBlack.SetInteractable(false);
  groupRoomFadeBlack.SetActive(true);
  scene().uIManager->MovePlace("GroupRoom");
  SetTutorialLocks(false);
}

// ---- The tour's steps ----

// What each step of the tour does: its setting, whether Ruzu speaks its line (the step then moves on when
// the line is tapped away) and whether it moves on without a line. The other lines are spoken by the room's
// own operations as the player makes the step (the shop opened, level 1 bought, the list opened).
struct GroupTourSteps {
  using Act = void (*)(GroupRoomManager&);
  struct Step {
    Act act;
    bool speaks;
    bool advance;
  };

  static QuestManager& Quest(GroupRoomManager& g) { return *g.scene().questManager; }
  static platform::GameObject ShopButton(GroupRoomManager& g) { return At(g.groupRoomBottomBtn, 0); }

  static void Open(GroupRoomManager& g) {
    g.StartCoroutine("WorkImgFadeCorutine");
    BookCafeManager& cafe = *g.scene().bookCafeManager;
    const std::vector<bool>& bought = g.scene().itemManager->bookCafeItemBuyBool;
    for (size_t t = 0; t < 3 && t < bought.size() && t < cafe.groupRoomCounter.size(); ++t) {
      if (bought[t]) cafe.groupRoomCounter[t].SetActive(true);
    }
    g.HoldTheRoom();
  }
  static void PointAtShop(GroupRoomManager& g) {
    ShopButton(g).SetInteractable(true);
    g.PointAt(Quest(g).questPoint, ShopButton(g), 2);
    g.FrameRound(g.groupRoomFadeWhite, ShopButton(g));
  }
  static void ShopOpened(GroupRoomManager& g) { ShopButton(g).SetInteractable(false); }
  static void LockRows(GroupRoomManager& g) {
    for (platform::GameObject b : g.reservationBtn) b.SetInteractable(false);
  }
  static void PointAtLevel(GroupRoomManager& g) {
    LockRows(g);
    g.PointAt(Quest(g).shopPopUpPoint, At(g.groupRoomInteriorItemSet, g.groupRoomBuyLevel), -1);
  }
  static void PointAtTable(GroupRoomManager& g) {
    g.PointAt(Quest(g).questPoint, g.reservationTableBtn, 2);
    g.FrameRound(g.groupRoomFadeWhite, g.reservationTableBtn);
  }
  static void PointAtFirstRow(GroupRoomManager& g) {
    At(g.reservationBtn, 0).SetInteractable(true);
    g.PointAt(g.reservationQuestPoint, At(g.reservationBtn, 0), 2);
    g.FrameRound(g.reservationWhite, At(g.reservationBtn, 0));
  }
  static void PointAtHourglass(GroupRoomManager& g) {
    ShopButton(g).SetInteractable(false);
    g.PointAt(Quest(g).questPoint, g.sandglassSet, 1);
    g.FrameRound(g.groupRoomFadeWhite, g.sandglassSet);
  }
  static void GiveBack(GroupRoomManager& g) {
    g.HideTutorialAids();
    g.SetTutorialLocks(true);
    // The last line tapped away after the tour's end: now it is finished, and the daily mission's pop-up comes.
    if (!g.reservationTutorialBool) g.SetReservationTalkIndex(GroupRoomManager::kTutorialFinished);
  }

  static constexpr Step kSteps[] = {
      {Open, true, false},              // 0: the room opened
      {nullptr, true, false},           // 1
      {PointAtShop, false, false},      // 2: the shop opened speaks line 2
      {ShopOpened, true, false},        // 3
      {PointAtLevel, false, false},     // 4: level 1 bought speaks line 4
      {PointAtTable, false, false},     // 5: the list opened speaks line 5
      {nullptr, true, false},           // 6
      {PointAtFirstRow, false, false},  // 7: the first group's own line, then line 8
      {PointAtHourglass, false, true},  // 8
      {nullptr, false, false},          // 9: the list opened through the hourglass speaks line 9
      {GiveBack, false, false},         // 10: the visit's end closes the tour and speaks line 10
  };
  static constexpr int kLevelStep = 4;
  static constexpr int kTableStep = 5;
  static constexpr int kFirstRowStep = 7;
  static constexpr int kHourglassStep = 8;
  static constexpr int kCountdownStep = 10;

  // Where a tour cut short by a restart picks up, by the step it was saved at: the step set again and the
  // line spoken again before it (-1: the step itself runs). A step whose window was open goes back to the
  // button that opens it; a step whose goal was met goes on past it.
  struct Resume {
    int step;
    int line;
  };
  static constexpr int kEnds = GroupRoomManager::kTutorialFinished;
  static Resume ResumeAt(int saved, bool levelBought, bool visitStarted) {
    if (!levelBought) return saved <= 1 ? Resume{0, -1} : saved == 2 ? Resume{1, -1} : Resume{2, -1};
    // The first group's visit is what steps 8 to 10 are about: without it the player reserves again,
    // unless it has come and gone already (the tour then ends, its last line spoken again).
    if (!visitStarted) return saved >= kCountdownStep ? Resume{kEnds, -1} : Resume{kTableStep, kLevelStep};
    if (saved < kCountdownStep) return {kHourglassStep, kHourglassStep};
    return {kCountdownStep, kCountdownStep - 1};
  }
};

void GroupRoomManager::QuestProgress() {
  using Steps = GroupTourSteps;
  const int index = ReservationTalkIndex();
  if (index < 0 || index >= static_cast<int>(std::size(Steps::kSteps))) return;
  const Steps::Step& step = Steps::kSteps[index];
  if (step.act) step.act(*this);
  if (step.speaks) ReservationTutorialTalkStart();
  if (step.speaks || step.advance) SetReservationTalkIndex(index + 1);
}

bool GroupRoomManager::TourRunsAt(int step) { return step >= 1 && step < static_cast<int>(std::size(GroupTourSteps::kSteps)); }

bool GroupRoomManager::TourCountsDown(int step) { return step >= GroupTourSteps::kCountdownStep; }

// The game closed in the middle of the tour: it holds the room again and goes on from its step.
void GroupRoomManager::ResumeTour() {
  using Steps = GroupTourSteps;
  const bool visitStarted = RowInTable(reservationIdSave) && reservationTime[static_cast<size_t>(reservationIdSave)] > 0;
  const Steps::Resume at = Steps::ResumeAt(ReservationTalkIndex(), groupRoomBuyLevel >= 1, visitStarted);
  workImg.SetActive(false);
  if (at.step == Steps::kEnds) return TutorialEnd();
  HoldTheRoom();
  if (at.step >= Steps::kTableStep) Steps::LockRows(*this);
  if (at.step >= Steps::kHourglassStep) ShowTourRows();
  SetReservationTalkIndex(at.step);
  if (at.line >= 0) {
    SpeakLine(at.line);
  } else {
    QuestProgress();
  }
  WatchTheTour();
}

// The five rows the tour's list shows, offered or not.
void GroupRoomManager::ShowTourRows() {
  for (int i = 0; i < 5; ++i) At(reservationSet, i).SetActive(true);
}

void GroupRoomManager::WatchTheTour() {
  if (tourWatch_.Valid()) StopCoroutine(tourWatch_);
  tourWatch_ = StartCoroutine(TourWatchCorutine());
}

platform::Routine GroupRoomManager::TourWatchCorutine() {
  // Every frame: a hand put back at once is on its target before a player's next tap.
  while (reservationTutorialBool) {
    PointAgainIfLost();
    co_await platform::Wait(0.0f);
  }
}

// A window of a step closed another way (its X, the back key) points again at what opens it; a step whose
// goal was met without its line goes on.
void GroupRoomManager::PointAgainIfLost() {
  if (!reservationTutorialBool || scene().talkManager->talkSet.activeSelf()) return;
  using Steps = GroupTourSteps;
  QuestManager& quest = *scene().questManager;
  TutorialPointer& pointer = quest.pointer;
  auto shown = [](platform::GameObject w) { return w.activeInHierarchy() && w.lossyScale().x > 0.01f; };
  auto lost = [&](platform::GameObject hand, platform::GameObject target) {
    return !hand.activeSelf() || pointer.TargetOf(hand) != target;
  };
  const int step = ReservationTalkIndex();
  if (step == Steps::kLevelStep) {
    const platform::GameObject entry = At(groupRoomInteriorItemSet, groupRoomBuyLevel);
    if (shown(groupRoomBuyPopUp)) {
      if (lost(groupRoomPopUpPoint, itemPopUpBuyBtn)) PointAt(groupRoomPopUpPoint, itemPopUpBuyBtn, -1);
    } else if (shown(scene().itemManager->commonUpgradePopUp)) {
      if (lost(quest.shopPopUpPoint, entry)) PointAt(quest.shopPopUpPoint, entry, -1);
    } else if (lost(quest.questPoint, Steps::ShopButton(*this))) {
      Steps::PointAtShop(*this);
    }
  } else if (step == Steps::kFirstRowStep) {
    if (AnyVisitRunning()) {
      // The group came in without its line: the tour goes on as that line's end would take it.
      SetReservationTalkIndex(Steps::kHourglassStep);
      ReservationTutorialTalkStart();
    } else if (shown(reservationPopUp)) {
      if (lost(reservationQuestPoint, At(reservationBtn, 0))) Steps::PointAtFirstRow(*this);
    } else if (lost(quest.questPoint, reservationTableBtn)) {
      Steps::PointAtTable(*this);
    }
  }
}

void GroupRoomManager::TutorialEnd() {
  StopCoroutine(reservationTutorialCheck_);
  ReservationTutorialTalkStart();
  reservationTutorialBool = false;
  ReservationPopUpExit();
  ReservationListRefresh();
  // The step stays at 10 until the last line is tapped away (step 10 then finishes it): a game closed on
  // that line ends the tour again at its start, and the daily mission's pop-up still comes.
  scene().fadeBlack.SetInteractable(true);
  reservationListRefreshBtn.SetInteractable(true);
  HideTutorialAids();
  groupRoomFadeBlack.SetActive(false);
  SetTutorialLocks(true);
  StopCoroutine(reservationList24CheckCoroutine_);
  reservationList24CheckCoroutine_ = CreateRoutine(ReservationList24Check());
  StartCoroutine(reservationList24CheckCoroutine_);
}

platform::Routine GroupRoomManager::WorkImgFadeCorutine() {
  services().tweens->DOFade(workImg, 0.0f, 1.5f);
  co_await platform::Wait(1.5f);
  workImg.SetActive(false);
}

void GroupRoomManager::DayMissionOpenPopUpUIInit() {
  MissionManager& m = *scene().missionManager;
  m.missionExclamationMark.SetActive(true);
  At(m.dayMissionOpenPopUpLockHand, 0).SetActive(true);
  At(m.dayMissionOpenPopUpEx, 0).SetActive(true);
  At(m.missionCheckMark, 1).SetActive(true);
  At(m.dayMissionLockBack, 0).SetInteractable(true);
  m.dayMissionOpenRewardKind = 1;
  constexpr std::array<platform::Vec3, 3> kIcons = {{{170, 60, 0}, {235, 60, 0}, {300, 60, 0}}};
  for (size_t i = 0; i < m.dayMissionOpenRewardImg.size() && i < kIcons.size(); ++i) {
    m.dayMissionOpenRewardImg[i].SetActive(true);
    if (i < m.dayMissionOpenRewardSprite.size()) m.dayMissionOpenRewardImg[i].SetSprite(m.dayMissionOpenRewardSprite[i]);
    m.dayMissionOpenRewardImg[i].SetLocalPosition(kIcons[i]);
  }
  m.dayMissionOpenPopup.SetActive(true);
  static const std::array<std::string, 5> kTitle = {
      "- 일일 미션 단체방 이용하기 오픈 -", "- New daily mission: the group room -",
      "- デイリーミッション「団体部屋を利用する」オープン -", "- 使用一日任务群，开放 -", "- 使用一日任務羣，開放 -"};
  static const std::array<std::string, 5> kDesc = {
      "일일미션 단체방 이용하기가 오픈 되었습니다. 추가된 일일 미션을 완료하고 강화된 보상을 수령하세요.",
      "A new daily mission, using the group room, is open. Complete it too for bigger rewards.",
      "デイリーミッション「団体部屋を利用する」がオープンしました。追加されたデイリーミッションを達成して、強化された報酬を受け取りましょう。",
      "一日任务组屋开放了。 完成追加每日作业后可获得强效补偿.", "日任務組屋開放了。 完成追加每日作業後可獲得強效補償."};
  const std::string& language = services().localization->CurrentLanguage();
  // Taiwan keeps its own given wording of the description.
  if (language == "Chinese(Taiwan)") {
    m.dayMissionOpenPopUpTitleTxt.SetText(kTitle[3]);
    m.dayMissionOpenPopUpDescTxt.SetText("日任务组屋开放了。 完成追加每日作业后可获得强效补偿.");
  } else if (const std::string* title = platform::Pick(kTitle, language)) {
    m.dayMissionOpenPopUpTitleTxt.SetText(*title);
    m.dayMissionOpenPopUpDescTxt.SetText(*platform::Pick(kDesc, language));
  }
  if (!m.dayMissionOpenPopUpSprite.empty()) m.dayMissionOpenPopUpImg.SetSprite(m.dayMissionOpenPopUpSprite[0]);
  scene().fadeBlack.SetActive(true);
  scene().fadeBlack.SetInteractable(false);
}

}  // namespace game
