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

void GroupRoomManager::ReservationTutorialTalkStart() {
  auto line = reservationTutorial.find(ReservationTalkIndex());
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
}

void GroupRoomManager::QuestProgress() {
  const int index = ReservationTalkIndex();
  switch (index) {
    case 0: {
      StartCoroutine("WorkImgFadeCorutine");
      reservationListRefreshBtn.SetInteractable(false);
      scene().fadeBlack.SetInteractable(false);
      groupRoomFadeBlack.SetActive(true);
      BookCafeManager& cafe = *scene().bookCafeManager;
      const std::vector<bool>& bought = scene().itemManager->bookCafeItemBuyBool;
      for (size_t t = 0; t < 3 && t < bought.size() && t < cafe.groupRoomCounter.size(); ++t) {
        if (bought[t]) cafe.groupRoomCounter[t].SetActive(true);
      }
      scene().uIManager->MovePlace("GroupRoom");
      SetTutorialLocks(false);
      [[fallthrough]];
    }
    case 1:
    case 6:
      ReservationTutorialTalkStart();
      SetReservationTalkIndex(ReservationTalkIndex() + 1);
      break;
    case 2:
      At(groupRoomBottomBtn, 0).SetInteractable(true);
      PointAt(scene().questManager->questPoint, At(groupRoomBottomBtn, 0), 2);
      FrameRound(groupRoomFadeWhite, At(groupRoomBottomBtn, 0));
      break;
    case 3:
      At(groupRoomBottomBtn, 0).SetInteractable(false);
      ReservationTutorialTalkStart();
      SetReservationTalkIndex(ReservationTalkIndex() + 1);
      break;
    case 4:
      for (platform::GameObject b : reservationBtn) b.SetInteractable(false);
      PointAt(scene().questManager->shopPopUpPoint, At(groupRoomInteriorItemSet, groupRoomBuyLevel), -1);
      break;
    case 5:
      PointAt(scene().questManager->questPoint, reservationTableBtn, 2);
      FrameRound(groupRoomFadeWhite, reservationTableBtn);
      break;
    case 7:
      At(reservationBtn, 0).SetInteractable(true);
      PointAt(reservationQuestPoint, At(reservationBtn, 0), 2);
      FrameRound(reservationWhite, At(reservationBtn, 0));
      break;
    case 8:
      At(groupRoomBottomBtn, 0).SetInteractable(false);
      PointAt(scene().questManager->questPoint, sandglassSet, 1);
      FrameRound(groupRoomFadeWhite, sandglassSet);
      SetReservationTalkIndex(ReservationTalkIndex() + 1);
      break;
    case 10:
      HideTutorialAids();
      SetTutorialLocks(true);
      break;
    default:
      break;
  }
}

void GroupRoomManager::TutorialEnd() {
  StopCoroutine(reservationTutorialCheck_);
  ReservationTutorialTalkStart();
  reservationTutorialBool = false;
  ReservationPopUpExit();
  ReservationListRefresh();
  SetReservationTalkIndex(kTutorialFinished);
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
