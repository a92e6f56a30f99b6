// Opening the room, its nineteen-step tutorial, the daily rental row's unlock pop-up and the chain
// of eight purchase quests.
#include <array>
#include <cstddef>
#include <string>

#include "cafe/BookCafeManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "frame/UIManager.h"
#include "items/shop_tables.h"
#include "group_rooms/GroupRoomManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "missions/QuestManager.h"
#include "platform/authored_texts.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "stories/CatStoryManager.h"

namespace game {

using platform::At;

namespace {

using platform::GameObject;
using Texts = std::array<std::string, 5>;

struct QuestRow {
  int questID;
  int questReward;
  const char* kind;  // "tutorial" or "quest"
};
constexpr QuestRow kQuestRows[26] = {
    {1000, 0, "tutorial"},    {1001, 0, "tutorial"},    {1002, 0, "tutorial"},    {1003, 0, "tutorial"},
    {1004, 0, "tutorial"},    {1005, 500, "tutorial"},  {1006, 500, "tutorial"},  {1006, 500, "tutorial"},
    {1007, 500, "tutorial"},  {1008, 0, "tutorial"},    {1009, 0, "tutorial"},    {1010, 0, "tutorial"},
    {1011, 0, "tutorial"},    {1012, 0, "tutorial"},    {1013, 0, "tutorial"},    {1014, 0, "tutorial"},
    {1015, 0, "tutorial"},    {1019, 0, "tutorial"},    {1020, 2800, "quest"},    {1021, 3000, "quest"},
    {1022, 3500, "quest"},    {1023, 2300, "quest"},    {1024, 2500, "quest"},    {1025, 4000, "quest"},
    {1026, 4500, "quest"},    {1027, 4800, "quest"},
};
constexpr int kFirstQuestRow = 18;
constexpr int kLastQuestRow = 25;

// A purchase quest's item row in the room's upgrade list (also its row of comicBookRoomItemBuyBool).
int QuestItemRow(int questID) {
  switch (questID) {
    case 1020: return 32;
    case 1021: return 4;
    case 1022: return 8;
    case 1023: return 40;
    case 1024: return 36;
    case 1025: return 12;
    case 1026: return 16;
    case 1027: return 20;
    default: return -1;
  }
}

const Texts kRuzu = {"- 타로 -", "- Ruzu -", "- 太郎 -", "- 塔罗 -", "- 塔羅 -"};
const Texts kCeo = {"- 사장님 고양이 -", "- Boss cat -", "- 社長猫 -", "- 老板猫 -", "- 老闆貓 -"};
const Texts kDailyTitle = {"- 일일 미션. 만화책 대여. 오픈. -", "- New daily mission: comic book rentals -",
                           "- デイリーミッション「漫画レンタル」オープン -", "- 每日任务。漫画出借。开启。 -",
                           "- 每日任務。漫畫出借。開啟。 -"};
const Texts kDailyText = {
    "일일 미션 만화책 대여가 열렸습니다. 추가된 일일 미션을 완료하고 강화된 보상을 받으세요..",
    "A new daily mission, renting out comic books, is open. Complete it too for bigger rewards.",
    "デイリーミッション「漫画レンタル」が開放されました。追加されたデイリーミッションを達成して、強化された報酬を受け取りましょう。",
    "每日任务“漫画出借”已开启。完成新增的每日任务，领取强化后的奖励吧..",
    "每日任務「漫畫出借」已開啟。完成新增的每日任務，領取強化後的獎勵吧.."};

void SetAllInteractable(const std::vector<GameObject>& objects, bool on) {
  for (GameObject o : objects) o.SetInteractable(on);
}

}  // namespace

// ---- Opening ----

bool ComicBookManager::OpenButtonUsable() const {
  const SceneContext& s = scene();
  return s.gameManager->Popularity() >= kOpenPopularity && ComicBookQuestIndex() == 0 &&
         !s.bookCafeManager->firstCatVisitBool && !s.groupRoomManager->reservationTutorialBool &&
         !s.catStoryManager->catQuestBool && s.gameManager->Money() >= kOpenMoney;
}

void ComicBookManager::SayWhyNotOpen() {
  static const Texts kOpensAt = {"만화방은 인기도 {n}부터 열 수 있어요.", "The comic book room opens at {n} popularity.",
                                 "漫画部屋は人気度{n}から開けます。", "漫画屋在人气度达到{n}后开放。", "漫畫屋在人氣度達到{n}後開放。"};
  UIManager& ui = *scene().uIManager;
  const GameManager& game = *scene().gameManager;
  if (game.Popularity() < kOpenPopularity) return ui.SayWhy(kOpensAt, kOpenPopularity);
  if (game.Money() < kOpenMoney) return ui.SayWhy(shop_tables::NotEnoughFishLine());
  ui.SayWhyNotNow();
}

platform::Routine ComicBookManager::ComicBookTutorialCheck() {
  while (true) {
    comicBookRoomOpenBtn.SetInteractable(OpenButtonUsable());
    co_await platform::Wait(0.5f);
  }
}

void ComicBookManager::ComicBookRoomOpenUICall() {
  services().sound->PostEvent("Click");
  comicBookRoomOpenSet.SetActive(true);
  comicBookRoomOpenSetFadeBlack.SetActive(true);
}

void ComicBookManager::ComicBookRoomOpenStart() {
  GameManager& game = *scene().gameManager;
  // Opened once: a second confirm (or a confirm after the room is open) charges nothing.
  if (ComicBookQuestIndex() != 0 || comicBookQuestClear) return;
  if (game.Money() < kOpenMoney || game.Popularity() < kOpenPopularity) return;
  if (!game.SpendMoney(kOpenMoney)) return;
  if (rentalTimeUIInit_.Valid()) StopCoroutine(rentalTimeUIInit_);
  rentalTimeUIInit_ = StartCoroutine(RentalTimeUIInit());
  scene().itemManager->groupComicBookLeftTabSet[1].SetActive(true);
  ComicBookRoomUIExit();
  QuestProgress();
}

platform::Routine ComicBookManager::WorkImgFadeCorutine() {
  services().tweens->DOFade(workImg, 0, 1.5f);
  co_await platform::Wait(1.5f);
  workImg.SetActive(false);
}

// ---- Quest list and start-up ----

void ComicBookManager::QuestGenerate() {
  const platform::AuthoredTexts texts = platform::ReadAuthoredTexts("comic_room/quests.json", {"title", "desc"});
  comicBookQuestList.clear();
  for (int r = 0; r < 26; ++r) {
    std::array<std::vector<std::string>, 5> t;
    if (auto it = texts.find(r); it != texts.end()) t = it->second;
    for (auto& language : t) language.resize(2);
    const QuestRow& row = kQuestRows[r];
    comicBookQuestList.emplace_back(row.questID, t[0][0], t[0][1], row.questReward, false, row.kind, t[1][0], t[1][1],
                                    t[2][0], t[2][1], t[3][0], t[3][1], t[4][0], t[4][1]);
  }
  if (!comicBookQuestClear) {
    openCheck_ = StartCoroutine(ComicBookTutorialCheck());
    const int step = ComicBookQuestIndex();
    if (step >= 1 && step <= 18) {
      // The game closed in the middle of the tutorial: pick it up at its step, never leave the room covered.
      comicbookQuestTutoBool = true;
      workImg.SetActive(false);
      sendItemUseBtn.SetInteractable(false);
      SetAllInteractable(bookRentalItemBtn, false);
      SetAllInteractable(scene().catStoryManager->resourceBtns, false);
      comicBookFadeBlack.SetActive(true);
      scene().uIManager->MovePlace("ComicBook");
      if (step == 15 || step == 16 || step == 17) {
        scene().fadeBlack.SetInteractable(false);
        At(returnBook, 0).SetInteractable(true);
        if (!bottomMenuSet.empty()) bottomMenuSet[0].SetInteractable(false);
        PointerAt('D');
        if (step >= 16) ComicBookRentalReturnUiCall();
      } else {
        QuestProgress();
      }
    }
    return;
  }
  const int at = ComicBookQuestIndex();
  if (!lastQuestBool && at >= kFirstQuestRow && at <= kLastQuestRow) {
    const int item = QuestItemRow(comicBookQuestList[static_cast<std::size_t>(at)].questID);
    const std::vector<bool>& owned = scene().itemManager->comicBookRoomItemBuyBool;
    if (questCompleteBool || (item >= 0 && static_cast<std::size_t>(item) < owned.size() && owned[static_cast<std::size_t>(item)])) {
      QuestCompleteUIInit();
    } else {
      questBtn.SetActive(true);
    }
  }
  AutoMoneyCheck();
  tipLabel_ = StartCoroutine(ComicBookAutoMoneyUiInit());
  StartTipLoop();
  workImg.SetActive(false);
}

// ---- Lines ----

void ComicBookManager::CatTalk() {
  const int at = ComicBookQuestIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= comicBookQuestList.size()) return;
  const QuestVO& row = comicBookQuestList[static_cast<std::size_t>(at)];
  const std::string* name = platform::Pick(kRuzu, Language());
  const std::string* line = platform::Pick(Language(), row.questDesc, row.questEnDesc, row.questJapanDesc,
                                           row.questCh0Desc, row.questCh1Desc);
  if (name && line) scene().talkManager->CatTalkStart(0, *name, *line, "comicBookTutorial");
}

void ComicBookManager::CatTalkCeo() {
  const int at = ComicBookQuestIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= comicBookQuestList.size()) return;
  const QuestVO& row = comicBookQuestList[static_cast<std::size_t>(at)];
  const std::string* name = platform::Pick(kCeo, Language());
  const std::string* line = platform::Pick(Language(), row.questDesc, row.questEnDesc, row.questJapanDesc,
                                           row.questCh0Desc, row.questCh1Desc);
  if (name && line) scene().talkManager->CatTalkStart(0, *name, *line, "comicBookTutorial");
}

void ComicBookManager::NextQuestIndex() { SetComicBookQuestIndex(ComicBookQuestIndex() + 1); }

void ComicBookManager::PointerAt(char which) {
  // A and B: the shop button; C: bookshelf 1; D: the return box.
  QuestManager& quest = *scene().questManager;
  GameObject target = which == 'C' ? At(nOneBookSelf, 0) : which == 'D' ? At(returnBook, 0) : At(bottomMenuSet, 0);
  const int sprite = which == 'D' ? 3 : 2;
  quest.pointer.Point(quest.questPoint, target, quest.questPointSprite[static_cast<std::size_t>(sprite)]);
  quest.pointer.Frame(comicBookFadeWhite, {target});
}

void ComicBookManager::SetTalkBoxTappable(bool on) {
  talkBox.SetInteractable(on);
  if (platform::Image* image = talkBox.GetImage()) image->raycastTarget = on;
  if (platform::Button* button = talkBox.GetButton()) button->enabled = on;
}

// ---- The tutorial's steps ----

void ComicBookManager::QuestProgress() {
  comicbookQuestTutoBool = true;
  SceneContext& s = scene();
  ItemManager& items = *s.itemManager;
  QuestManager& quest = *s.questManager;
  auto ruzu = [this] {
    CatTalk();
    NextQuestIndex();
  };
  auto boss = [this] {
    CatTalkCeo();
    NextQuestIndex();
  };
  auto menu = [this](std::size_t i, bool on) { At(bottomMenuSet, i).SetInteractable(on); };
  switch (ComicBookQuestIndex()) {
    case 0:
      sendItemUseBtn.SetInteractable(false);
      SetAllInteractable(bookRentalItemBtn, false);
      SetAllInteractable(s.catStoryManager->resourceBtns, false);
      comicBookFadeBlack.SetActive(true);
      StartCoroutine("WorkImgFadeCorutine");
      s.uIManager->MovePlace("ComicBook");
      ruzu();
      break;
    case 1:
    case 2:
      ruzu();
      break;
    case 3:
      SetAllInteractable(bottomMenuSet, false);
      menu(0, true);
      placeMoveBtn.SetInteractable(false);
      PointerAt('A');
      break;
    case 4:
    case 5:
    case 8:
      boss();
      break;
    case 6:
      PointerAt('A');
      break;
    case 7:
      At(nOneBookSelf, 0).SetInteractable(false);
      quest.pointer.Hide(quest.questPoint);
      boss();
      break;
    case 9:
      menu(0, true);
      PointerAt('B');
      break;
    case 10: {
      At(returnBook, 0).SetInteractable(false);
      menu(0, false);
      if (items.scrollViewContent.size() > 3) services().tweens->DOLocalMoveY(items.scrollViewContent[3], 0, 0.1f);
      if (platform::ScrollRect* scroll = scrollRectEx.GetScrollRect()) scroll->vertical = true;
      quest.pointer.Hide(quest.questPoint);
      boss();
      break;
    }
    case 11:
      At(bookRentalItemBtn, 0).SetInteractable(true);
      At(nOneBookSelf, 0).SetInteractable(true);
      menu(0, false);
      PointerAt('C');
      break;
    case 12:
      quest.pointer.Hide(quest.questPoint);
      quest.pointer.Hide(descPoint);
      boss();
      break;
    case 13:
      At(nOneBookSelf, 0).SetInteractable(false);
      quest.pointer.Hide(comicBookFadeWhite);
      items.FadeBlickExit();
      boss();
      break;
    case 14:
      items.scene().fadeBlack.SetInteractable(false);
      At(returnBook, 0).SetInteractable(true);
      menu(0, false);
      PointerAt('D');
      NextQuestIndex();
      break;
    case 16:
      boss();
      break;
    case 17:
      boss();
      SetTalkBoxTappable(false);
      break;
    case 18:
      SelectComicBookIndexPopupExit();
      quest.pointer.Hide(comicBookFadeWhite);
      items.FadeBlickExit();
      quest.pointer.Hide(bookDictionaryPoint);
      comicBookQuestClear = true;
      comicbookQuestTutoBool = false;
      At(nOneBookSelf, 0).SetInteractable(true);
      At(returnBook, 0).SetInteractable(true);
      quest.pointer.Hide(quest.questPoint);
      comicBookFadeBlack.SetActive(false);
      quest.pointer.Hide(returnPoint);
      items.scene().fadeBlack.SetInteractable(true);
      SetAllInteractable(bottomMenuSet, true);
      placeMoveBtn.SetInteractable(true);
      quest.pointer.Hide(quest.shopPopUpPoint);
      SetAllInteractable(items.comicBookRoomItemImg, true);
      SetAllInteractable(returnBookSelfBuyBtn, true);
      SetAllInteractable(topTablBtn, true);
      for (std::size_t j = 0; j < bookRentalItemBtn.size(); ++j) {
        if (j < items.bookBuyBool.size() && items.bookBuyBool[j])
          bookRentalItemBtn[j].SetInteractable(!(j < bookRentalBool.size() && bookRentalBool[j]));
      }
      for (std::size_t j = 0; j < bookShowItemBtn.size(); ++j)
        bookShowItemBtn[j].SetInteractable(j < items.bookBuyBool.size() && items.bookBuyBool[j]);
      SetAllInteractable(s.catStoryManager->resourceBtns, true);
      SetTalkBoxTappable(true);
      questBtn.SetActive(true);
      sendItemUseBtn.SetInteractable(true);
      // The room is open from now on: its tips and dropped books begin.
      if (!tipLabel_.Valid()) tipLabel_ = StartCoroutine(ComicBookAutoMoneyUiInit());
      DayMissionOpenPopUpUIInit();
      break;
    default:
      break;
  }
}

void ComicBookManager::DayMissionOpenPopUpUIInit() {
  MissionManager& m = *scene().missionManager;
  m.missionExclamationMark.SetActive(true);
  At(m.dayMissionOpenPopUpLockHand, 1).SetActive(true);
  At(m.dayMissionOpenPopUpEx, 1).SetActive(true);
  At(m.missionCheckMark, 1).SetActive(true);
  At(m.dayMissionLockBack, 1).SetInteractable(true);
  m.dayMissionOpenRewardKind = 1;
  const platform::Vec3 places[3] = {{170, 60, 0}, {235, 60, 0}, {300, 60, 0}};
  for (std::size_t i = 0; i < m.dayMissionOpenRewardImg.size(); ++i) {
    m.dayMissionOpenRewardImg[i].SetActive(true);
    if (i < m.dayMissionOpenRewardSprite.size()) m.dayMissionOpenRewardImg[i].SetSprite(m.dayMissionOpenRewardSprite[i]);
    if (i < 3) m.dayMissionOpenRewardImg[i].SetLocalPosition(places[i]);
  }
  m.dayMissionOpenPopup.SetActive(true);
  if (const std::string* title = platform::Pick(kDailyTitle, Language())) m.dayMissionOpenPopUpTitleTxt.SetText(*title);
  if (const std::string* text = platform::Pick(kDailyText, Language())) m.dayMissionOpenPopUpDescTxt.SetText(*text);
  if (m.dayMissionOpenPopUpSprite.size() > 1) m.dayMissionOpenPopUpImg.SetSprite(m.dayMissionOpenPopUpSprite[1]);
  ItemManager& items = *scene().itemManager;
  items.scene().fadeBlack.SetActive(true);
  items.scene().fadeBlack.SetInteractable(false);
}

// ---- The quest chain ----

void ComicBookManager::QuestInIt() {
  services().sound->PostEvent("Click");
  const int at = ComicBookQuestIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= comicBookQuestList.size()) return;
  const QuestVO& row = comicBookQuestList[static_cast<std::size_t>(at)];
  scene().fadeBlack.SetActive(true);
  ceoQuestSet.SetActive(true);
  const std::string& language = Language();
  if (const std::string* title = platform::Pick(language, row.questTitle, row.questEnTitle, row.questJapanTitle,
                                                row.questCh0Title, row.questCh1Title))
    questPopUpTitleTxt.SetText(*title);
  if (const std::string* desc = platform::Pick(language, row.questDesc, row.questEnDesc, row.questJapanDesc,
                                               row.questCh0Desc, row.questCh1Desc))
    questPopUpDescTxt.SetText(*desc);
  questMoneyRewardTxt.SetText(platform::FormatN0(row.questReward));
  At(ceoQuestBtn, 0).SetActive(true);
  At(ceoQuestBtn, 1).SetActive(false);
}

void ComicBookManager::QuestComplete() {
  QuestInIt();
  At(ceoQuestBtn, 0).SetActive(false);
  At(ceoQuestBtn, 1).SetActive(true);
}

void ComicBookManager::QuestUiInit() {
  // The chain over, or a reward waiting: the complete button stays, no second button comes.
  if (lastQuestBool || questCompleteBool || !comicBookQuestClear) return;
  questBtn.SetActive(true);
}

void ComicBookManager::QuestCompleteUIInit() {
  if (lastQuestBool) return;
  questBtn.SetActive(false);
  questCompleteBtn.SetActive(true);
  questCompleteBool = true;
}

void ComicBookManager::QuestMove() {
  ItemManager& items = *scene().itemManager;
  items.scene().fadeBlack.SetActive(true);
  ceoQuestSet.SetActive(false);
  const int at = ComicBookQuestIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= comicBookQuestList.size()) return;
  const int row = QuestItemRow(comicBookQuestList[static_cast<std::size_t>(at)].questID);
  if (row < 0) return;
  scene().itemManager->TopTabChange(0);
  items.CommonUpgradePopUpCall("ComicBook");
  items.SelectComicBookRoomItemPopUp(row);
}

void ComicBookManager::QuestReward() {
  // A reward is paid once, for a quest whose item has been bought.
  if (!questCompleteBool || lastQuestBool) return;
  const int at = ComicBookQuestIndex();
  if (at < kFirstQuestRow || at > kLastQuestRow) return;
  services().sound->PostEvent("Reward");
  ceoQuestSet.SetActive(false);
  scene().fadeBlack.SetActive(false);
  scene().gameManager->EarnMoney(comicBookQuestList[static_cast<std::size_t>(at)].questReward);
  questCompleteBtn.SetActive(false);
  questCompleteBool = false;
  if (at == kLastQuestRow) {
    lastQuestBool = true;  // the chain is over
    questBtn.SetActive(false);
    return;
  }
  SetComicBookQuestIndex(at + 1);
  questBtn.SetActive(true);
  // The next quest's item may be owned already: its reward is ready at once (the last one too).
  const int item = QuestItemRow(comicBookQuestList[static_cast<std::size_t>(at + 1)].questID);
  const std::vector<bool>& owned = scene().itemManager->comicBookRoomItemBuyBool;
  if (item >= 0 && static_cast<std::size_t>(item) < owned.size() && owned[static_cast<std::size_t>(item)])
    QuestCompleteUIInit();
}

}  // namespace game
