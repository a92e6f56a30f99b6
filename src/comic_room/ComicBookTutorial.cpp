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

// One saved number, ComicBookQuestIndex, drives both the tutorial and the purchase quests, and
// comicBookQuestClear tells which of the two it currently means. Paying for the room starts
// QuestProgress, which runs the current step's action, has its line spoken and moves the index on,
// or waits there for the player to act. The last step unlocks everything and sets
// comicBookQuestClear, after which the same index picks purchase quests, paid one by one in
// QuestReward. QuestGenerate builds the texts at start-up and resumes whichever half the player
// was in.
struct QuestRow {
  int questID;
  int questReward;
  const char* kind;  // "tutorial" or "quest"
};
// The quest index is a position in this table, not a questID. The two differ: 1006 fills rows 6
// and 7, and the IDs jump from 1015 to 1019, so row 18 holds 1020.
constexpr QuestRow kQuestRows[26] = {
    {1000, 0, "tutorial"},    {1001, 0, "tutorial"},    {1002, 0, "tutorial"},    {1003, 0, "tutorial"},
    {1004, 0, "tutorial"},    {1005, 500, "tutorial"},  {1006, 500, "tutorial"},  {1006, 500, "tutorial"},
    {1007, 500, "tutorial"},  {1008, 0, "tutorial"},    {1009, 0, "tutorial"},    {1010, 0, "tutorial"},
    {1011, 0, "tutorial"},    {1012, 0, "tutorial"},    {1013, 0, "tutorial"},    {1014, 0, "tutorial"},
    {1015, 0, "tutorial"},    {1019, 0, "tutorial"},    {1020, 2800, "quest"},    {1021, 3000, "quest"},
    {1022, 3500, "quest"},    {1023, 2300, "quest"},    {1024, 2500, "quest"},    {1025, 4000, "quest"},
    {1026, 4500, "quest"},    {1027, 4800, "quest"},
};
// Row 18 is also the number of the tutorial's closing step. That step does not advance the index,
// so the first purchase quest is already selected when the tutorial ends.
constexpr int kFirstQuestRow = 18;
constexpr int kLastQuestRow = 25;

// A purchase quest's item row in the room's upgrade list (also its row of comicBookRoomItemBuyBool).
int QuestItemRow(int questID) {
  // The rows do not follow the order of the chain, so they cannot be computed from the ID. An ID
  // outside the chain gives -1, which callers must test before using it as an index.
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

// A tap on the closed gate's Open button while another lesson or story holds the opening.
const Texts kOpenAfterTheStory = {"지금 진행 중인 이야기를 먼저 끝내 달라냥.", "Finish the story under way first, meow.",
                                  "今進んでいるお話を先に終えてにゃん。", "请先完成正在进行的故事喵。",
                                  "請先完成正在進行的故事喵。"};

void SetAllInteractable(const std::vector<GameObject>& objects, bool on) {
  for (GameObject o : objects) o.SetInteractable(on);
}

}  // namespace

// ---- Opening ----

bool ComicBookManager::OpenButtonUsable() const {
  // Index 0 means the room has not been paid for. Step 0 moves it to 1 within the opening call
  // itself, so the button goes dead from then on.
  const SceneContext& s = scene();
  return s.gameManager->Popularity() >= kOpenPopularity && ComicBookQuestIndex() == 0 &&
         !s.bookCafeManager->firstCatVisitBool && !s.groupRoomManager->reservationTutorialBool &&
         !s.catStoryManager->catQuestBool && s.gameManager->Money() >= kOpenMoney;
}

// The order of the tests matters: once popularity and money have passed, a refusal from
// OpenButtonUsable can only come from another lesson or story, or from an index already past 0.
void ComicBookManager::SayWhyNotOpen() {
  static const Texts kOpensAt = {"만화방은 인기도 {n}부터 열 수 있어요.", "The comic book room opens at {n} popularity.",
                                 "漫画部屋は人気度{n}から開けます。", "漫画屋在人气度达到{n}后开放。", "漫畫屋在人氣度達到{n}後開放。"};
  UIManager& ui = *scene().uIManager;
  const GameManager& game = *scene().gameManager;
  if (game.Popularity() < kOpenPopularity) return ui.SayWhy(kOpensAt, kOpenPopularity);
  if (game.Money() < kOpenMoney) return ui.SayWhy(shop_tables::NotEnoughFishLine());
  if (!OpenButtonUsable()) return ui.SayWhy(kOpenAfterTheStory);
  ui.SayWhyNotNow();
}

// The conditions depend on other managers' state, so they are polled twice a second rather than
// announced. The same beat restores a lost tutorial hand.
platform::Routine ComicBookManager::ComicBookTutorialCheck() {
  while (true) {
    comicBookRoomOpenBtn.SetInteractable(OpenButtonUsable());
    PointAgainIfLost();
    co_await platform::Wait(0.5f);
  }
}

// A window of a step closed another way (a tap beside it, the back key): the hand goes back to what
// opens it again, so the step can still be made.
void ComicBookManager::PointAgainIfLost() {
  // Idle outside the tutorial and while someone is talking, since the hand is only needed when the
  // player has to act.
  if (!comicbookQuestTutoBool || comicBookQuestClear || scene().talkManager->talkSet.activeSelf()) return;
  TutorialPointer& pointer = scene().questManager->pointer;
  const GameObject hand = scene().questManager->questPoint;
  // A window can be active yet shrunk to almost nothing, so a scale of 0.01 or less counts as
  // closed too.
  auto shown = [](GameObject w) { return w.activeInHierarchy() && w.lossyScale().x > 0.01f; };
  // A hand counts as lost when it is hidden or still aimed at something else, for example at a
  // tier of the shelf that is no longer the shown one. A hand already in place is left alone and
  // not restarted every half second.
  auto lost = [&](GameObject h, GameObject target) { return !h.activeSelf() || pointer.TargetOf(h) != target; };
  const int step = ComicBookQuestIndex();
  const bool shopShown = shown(scene().itemManager->commonUpgradePopUp);
  if (TutorialPurchaseStep(step)) {
    // The hand returns to the shop button only while that button can be tapped.
    if (!shopShown && At(bottomMenuSet, 0).interactable() && lost(hand, At(bottomMenuSet, 0)))
      PointerAt(step == 9 ? 'B' : 'A');
  } else if (step == 11) {
    // Lending goes through three levels: shelf, book dictionary, description pop-up. The hand
    // points at the way into the next level, so with the pop-up open there is nothing to restore.
    if (shown(bookRentalDescPopup)) return;
    if (shown(bookDictionarySet)) {
      if (lost(bookDictionaryPoint, At(bookRentalItemBtn, 0))) pointer.Point(bookDictionaryPoint, At(bookRentalItemBtn, 0));
    } else if (lost(hand, ShelfOne())) {
      PointerAt('C');
    }
  } else if (step == 15 && !shown(comicBookRentalReturnSet) && lost(hand, ReturnBox())) {
    PointerAt('D');
  }
}

// Only shows the confirmation window; the price is taken in ComicBookRoomOpenStart.
void ComicBookManager::ComicBookRoomOpenUICall() {
  services().sound->PostEvent("Click");
  comicBookRoomOpenSet.SetActive(true);
  comicBookRoomOpenSetFadeBlack.SetActive(true);
}

void ComicBookManager::ComicBookRoomOpenStart() {
  GameManager& game = *scene().gameManager;
  // Opened once: a second confirm (or a confirm after the room is open) charges nothing.
  if (ComicBookQuestIndex() != 0 || comicBookQuestClear) return;
  // Checked again at the confirm, because money may have changed since the button was enabled.
  // Nothing is unlocked unless SpendMoney also succeeds.
  if (game.Money() < kOpenMoney || game.Popularity() < kOpenPopularity) return;
  if (!game.SpendMoney(kOpenMoney)) return;
  // Stops an earlier run first, so that two rental timers never update the labels side by side.
  if (rentalTimeUIInit_.Valid()) StopCoroutine(rentalTimeUIInit_);
  rentalTimeUIInit_ = StartCoroutine(RentalTimeUIInit());
  scene().itemManager->groupComicBookLeftTabSet[1].SetActive(true);
  ComicBookRoomUIExit();
  // The index is still 0 here, so this runs the tutorial's first step.
  QuestProgress();
}

platform::Routine ComicBookManager::WorkImgFadeCorutine() {
  services().tweens->DOFade(workImg, 0, 1.5f);
  // As long as the fade itself; deactivating the image earlier would cut the fade off.
  co_await platform::Wait(1.5f);
  workImg.SetActive(false);
}

// ---- Quest list and start-up ----

void ComicBookManager::QuestGenerate() {
  // Texts are looked up by table row, not by questID, which would confuse the two rows that share
  // 1006.
  const platform::AuthoredTexts texts = platform::ReadAuthoredTexts("comic_room/quests.json", {"title", "desc"});
  comicBookQuestList.clear();
  for (int r = 0; r < 26; ++r) {
    std::array<std::vector<std::string>, 5> t;
    if (auto it = texts.find(r); it != texts.end()) t = it->second;
    // A row or language without texts gets two empty strings, so the [0] title and [1] description
    // reads below stay in range.
    for (auto& language : t) language.resize(2);
    const QuestRow& row = kQuestRows[r];
    comicBookQuestList.emplace_back(row.questID, t[0][0], t[0][1], row.questReward, false, row.kind, t[1][0], t[1][1],
                                    t[2][0], t[2][1], t[3][0], t[3][1], t[4][0], t[4][1]);
  }
  // Until the tutorial is finished only this branch runs: the tips and quest buttons further down
  // are not started.
  if (!comicBookQuestClear) {
    openCheck_ = StartCoroutine(ComicBookTutorialCheck());
    const int step = ComicBookQuestIndex();
    // Index 0 is left out because the room is still closed then. Index 18 is included: a game
    // closed before the final step finished runs that step again.
    if (step >= 1 && step <= 18) {
      // The game closed in the middle of the tutorial: pick it up at its step, never leave the room covered.
      comicbookQuestTutoBool = true;
      workImg.SetActive(false);
      sendItemUseBtn.SetInteractable(false);
      SetAllInteractable(bookRentalItemBtn, false);
      SetAllInteractable(scene().catStoryManager->resourceBtns, false);
      comicBookFadeBlack.SetActive(true);
      scene().uIManager->MovePlace("ComicBook");
      // Step 14 has already moved the index on when the player gets here, so its action will not
      // run again. Its locks and pointer are repeated by hand, since step 15 has no action of its
      // own and QuestProgress would leave the player without a hint. Steps 16 and 17 take place
      // inside the return window, which is therefore reopened.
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
    // A quest is complete if it was already marked so or if its item is owned, which covers an
    // item bought before its quest came up.
    if (questCompleteBool || (item >= 0 && static_cast<std::size_t>(item) < owned.size() && owned[static_cast<std::size_t>(item)])) {
      QuestCompleteUIInit();
    } else {
      questBtn.SetActive(true);
    }
  }
  // Credits the time away before the label loop starts, so the first amount shown already includes
  // it.
  AutoMoneyCheck();
  tipLabel_ = StartCoroutine(ComicBookAutoMoneyUiInit());
  StartTipLoop();
  workImg.SetActive(false);
}

// ---- Lines ----

void ComicBookManager::CatTalk() {
  const int at = ComicBookQuestIndex();
  // The row's description is the spoken line. An index outside the list, or a list not yet filled
  // by QuestGenerate, says nothing.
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
  // The boss cat speaks in its own portrait, not the narrator's.
  if (name && line) scene().talkManager->CatTalkStart(kBossCatPortrait, *name, *line, "comicBookTutorial");
}

void ComicBookManager::NextQuestIndex() { SetComicBookQuestIndex(ComicBookQuestIndex() + 1); }

void ComicBookManager::PointerAt(char which) {
  // A and B: the shop button; C: bookshelf 1; D: the return box.
  QuestManager& quest = *scene().questManager;
  // Any letter other than C or D falls through to the shop button. The shelf and the return box
  // are looked up on each call, because their shown tier can change.
  GameObject target = which == 'C' ? ShelfOne() : which == 'D' ? ReturnBox() : At(bottomMenuSet, 0);
  const int sprite = which == 'D' ? 3 : 2;
  quest.pointer.Point(quest.questPoint, target, quest.questPointSprite[static_cast<std::size_t>(sprite)]);
  quest.pointer.Frame(comicBookFadeWhite, {target});
}

// Switches the interactable flag, the image's tap detection and the button component together, so
// no one of them keeps the box responding. Step 17 turns the box off and EndTutorial must turn it
// on again.
void ComicBookManager::SetTalkBoxTappable(bool on) {
  talkBox.SetInteractable(on);
  if (platform::Image* image = talkBox.GetImage()) image->raycastTarget = on;
  if (platform::Button* button = talkBox.GetButton()) button->enabled = on;
}

// ---- The tutorial's steps ----

// What each step of the tutorial does: its setting, who speaks its row (a spoken step moves on when the
// line is tapped away) and, for the three purchases, the upgrade list row whose first tier ends it. A
// purchase already made (the free bookshelf bought in the shop before the room opened) is not waited for.
struct ComicTutorialSteps {
  enum class Speaker { None, Ruzu, Boss };
  using Act = void (*)(ComicBookManager&);
  // A step with a speaker or with advance set moves the index on within QuestProgress. With
  // neither, as at 3, 6, 9, 11, 15 and 18, the index stays until something outside the table moves
  // it.
  struct Step {
    // Runs before the line is spoken; null when the step only talks.
    Act act;
    Speaker speaker;
    bool advance;      // the index moves on without a line
    int purchaseRow;   // the upgrade list row the step waits for, or -1
  };

  static void Menu(ComicBookManager& m, std::size_t i, bool on) { At(m.bottomMenuSet, i).SetInteractable(on); }
  static QuestManager& Quest(ComicBookManager& m) { return *m.scene().questManager; }

  // Locks what could lead away from the lesson: sending items, renting and resource buttons.
  // QuestGenerate repeats these locks when it resumes a tutorial, and EndTutorial undoes them, so
  // a lock added here belongs in both.
  static void Open(ComicBookManager& m) {
    m.sendItemUseBtn.SetInteractable(false);
    SetAllInteractable(m.bookRentalItemBtn, false);
    SetAllInteractable(m.scene().catStoryManager->resourceBtns, false);
    m.comicBookFadeBlack.SetActive(true);
    m.StartCoroutine("WorkImgFadeCorutine");
    m.scene().uIManager->MovePlace("ComicBook");
  }
  static void FirstPurchase(ComicBookManager& m) {
    // Everything is switched off first and the shop button back on after; the other order would
    // leave the player with no button to press.
    SetAllInteractable(m.bottomMenuSet, false);
    Menu(m, 0, true);
    m.placeMoveBtn.SetInteractable(false);
    m.PointerAt('A');
  }
  static void ShelfPurchase(ComicBookManager& m) { m.PointerAt('A'); }
  static void AfterShelf(ComicBookManager& m) {
    // The new shelf stays untappable until Lend, so its dictionary cannot be opened ahead of the
    // lesson.
    m.ShelfOne().SetInteractable(false);
    Quest(m).pointer.Hide(Quest(m).questPoint);
  }
  static void ReturnBoxPurchase(ComicBookManager& m) {
    Menu(m, 0, true);
    m.PointerAt('B');
  }
  static void AfterReturnBox(ComicBookManager& m) {
    ItemManager& items = *m.scene().itemManager;
    m.ReturnBox().SetInteractable(false);
    Menu(m, 0, false);
    // Undoes what ShopLessonLocks did for the return box: the list slides back from its shifted
    // height to 0, and vertical scrolling returns on the next line.
    if (items.scrollViewContent.size() > 3) m.services().tweens->DOLocalMoveY(items.scrollViewContent[3], 0, 0.1f);
    if (platform::ScrollRect* scroll = m.scrollRectEx.GetScrollRect()) scroll->vertical = true;
    Quest(m).pointer.Hide(Quest(m).questPoint);
  }
  static void Lend(ComicBookManager& m) {
    // Only the first book's rental button is opened; the others stay locked from the first step.
    At(m.bookRentalItemBtn, 0).SetInteractable(true);
    m.ShelfOne().SetInteractable(true);
    Menu(m, 0, false);
    m.PointerAt('C');
  }
  static void AfterLending(ComicBookManager& m) {
    Quest(m).pointer.Hide(Quest(m).questPoint);
    Quest(m).pointer.Hide(m.descPoint);
    Quest(m).pointer.Hide(m.bookDictionaryPoint);
  }
  static void CloseWindows(ComicBookManager& m) {
    m.ShelfOne().SetInteractable(false);
    Quest(m).pointer.Hide(m.comicBookFadeWhite);
    m.scene().itemManager->FadeBlickExit();
  }
  // This step advances without a line, so the index is already 15 when the player taps the return
  // box.
  static void OpenReturnBox(ComicBookManager& m) {
    m.scene().fadeBlack.SetInteractable(false);
    m.ReturnBox().SetInteractable(true);
    Menu(m, 0, false);
    m.PointerAt('D');
  }
  static void LockTalkBox(ComicBookManager& m) { m.SetTalkBoxTappable(false); }
  static void End(ComicBookManager& m) { m.EndTutorial(); }

  // A step's position is the saved index and also the kQuestRows row whose text is spoken.
  // Inserting or removing a step shifts every later text, the quest rows and the place where a
  // saved tutorial resumes.
  static constexpr Step kSteps[19] = {
      {Open, Speaker::Ruzu, false, -1},                 // 0
      {nullptr, Speaker::Ruzu, false, -1},              // 1
      {nullptr, Speaker::Ruzu, false, -1},              // 2
      {FirstPurchase, Speaker::None, false, 24},        // 3: the librarian desk
      {nullptr, Speaker::Boss, false, -1},              // 4
      {nullptr, Speaker::Boss, false, -1},              // 5
      {ShelfPurchase, Speaker::None, false, 0},         // 6: bookshelf 1
      {AfterShelf, Speaker::Boss, false, -1},           // 7
      {nullptr, Speaker::Boss, false, -1},              // 8
      {ReturnBoxPurchase, Speaker::None, false, 28},    // 9: the return box
      {AfterReturnBox, Speaker::Boss, false, -1},       // 10
      {Lend, Speaker::None, false, -1},                 // 11: lend book 4001 from bookshelf 1
      {AfterLending, Speaker::Boss, false, -1},         // 12
      {CloseWindows, Speaker::Boss, false, -1},         // 13
      {OpenReturnBox, Speaker::None, true, -1},         // 14
      {nullptr, Speaker::None, false, -1},              // 15: the return box is opened
      {nullptr, Speaker::Boss, false, -1},              // 16: the book is back
      {LockTalkBox, Speaker::Boss, false, -1},          // 17: the fee is collected through the line
      {End, Speaker::None, false, -1},                  // 18
  };
};

// False for a step that waits for no purchase and for an index outside the table. For step 9 it
// reads row 28 of the owned list, and a list shorter than that counts as not bought.
bool ComicBookManager::PurchaseMade(int step) const {
  if (step < 0 || step >= static_cast<int>(std::size(ComicTutorialSteps::kSteps))) return false;
  const int row = ComicTutorialSteps::kSteps[step].purchaseRow;
  const std::vector<bool>& owned = scene().itemManager->comicBookRoomItemBuyBool;
  return row >= 0 && static_cast<std::size_t>(row) < owned.size() && owned[static_cast<std::size_t>(row)];
}

// Tells only whether the step is one of the shop lessons, 3, 6 or 9, not whether its item has been
// bought.
bool ComicBookManager::TutorialPurchaseStep(int step) {
  return step >= 0 && step < static_cast<int>(std::size(ComicTutorialSteps::kSteps)) &&
         ComicTutorialSteps::kSteps[step].purchaseRow >= 0;
}

void ComicBookManager::ShopLessonLocks() {
  // The desk is the first purchase; the return box's entry sits low in the list, scrolled up to it.
  constexpr int kDeskStep = 3;
  constexpr int kReturnBoxStep = 9;
  const int step = ComicBookQuestIndex();
  if (!TutorialPurchaseStep(step)) return;
  ItemManager& shop = *scene().itemManager;
  std::vector<GameObject>& entries = shop.comicBookRoomItemImg;
  const int desk = ComicTutorialSteps::kSteps[kDeskStep].purchaseRow;
  const int row = ComicTutorialSteps::kSteps[step].purchaseRow;
  if (step == kDeskStep) {
    // For the first purchase every entry except the desk, row 24, is locked.
    for (size_t i = 0; i < entries.size(); ++i) entries[i].SetInteractable(static_cast<int>(i) == desk);
  } else {
    if (step == kReturnBoxStep) {
      platform::Vec3 at = shop.scrollViewContent[3].localPosition();
      // Moves the list so that the return box's entry is in view, then turns vertical scrolling
      // off so the player cannot drag it away. AfterReturnBox reverses both.
      at.y = 1900;
      shop.scrollViewContent[3].SetLocalPosition(at);
      if (platform::ScrollRect* scroll = scrollRectEx.GetScrollRect()) scroll->vertical = false;
    }
    // Only two entries change here: the desk is closed and the wanted row opened. The rest keep
    // the state they were in.
    At(entries, desk).SetInteractable(false);
    At(entries, row).SetInteractable(true);
  }
  // Puts the hand on the wanted entry and locks the shop's tabs apart from the comic room's, so
  // the entry stays on screen.
  shop.PointShopEntry(At(entries, row));
  shop.LockTabsBut(shop.comicBookBottomBtn);
}

// The shown tier of bookshelf 1 and of the return box: the one a player sees and taps.
platform::GameObject ComicBookManager::ShelfOne() const { return ShownTier(nOneBookSelf); }
platform::GameObject ComicBookManager::ReturnBox() const { return ShownTier(returnBook); }
platform::GameObject ComicBookManager::ShownTier(const std::vector<platform::GameObject>& tiers) {
  // The first active tier wins; if none is active the first in the list is returned, so callers
  // still get a target.
  for (GameObject tier : tiers)
    if (tier.activeSelf()) return tier;
  return At(tiers, 0);
}

void ComicBookManager::QuestProgress() {
  // Set even when the index turns out to be outside the table; PointAgainIfLost depends on it.
  comicbookQuestTutoBool = true;
  using Steps = ComicTutorialSteps;
  const int at = ComicBookQuestIndex();
  if (at < 0 || at >= static_cast<int>(std::size(Steps::kSteps))) return;
  if (PurchaseMade(at)) {
    // Bought before the lesson asked for it: go on as the purchase's effect would.
    At(bottomMenuSet, 0).SetInteractable(true);
    // Moved before the recursive call, so the recursion ends at the first step that is not already
    // bought. With bookshelf 1 owned, index 6 becomes 7 and AfterShelf runs at once.
    NextQuestIndex();
    return QuestProgress();
  }
  const Steps::Step& step = Steps::kSteps[at];
  if (step.act) step.act(*this);
  if (step.speaker == Steps::Speaker::Ruzu) CatTalk();
  if (step.speaker == Steps::Speaker::Boss) CatTalkCeo();
  // Must come after the line, because CatTalk and CatTalkCeo read their text at the current index;
  // moving on earlier would speak the next row.
  if (step.speaker != Steps::Speaker::None || step.advance) NextQuestIndex();
}

void ComicBookManager::EndTutorial() {
  SceneContext& s = scene();
  ItemManager& items = *s.itemManager;
  QuestManager& quest = *s.questManager;
  SelectComicBookIndexPopupExit();
  quest.pointer.Hide(comicBookFadeWhite);
  items.FadeBlickExit();
  quest.pointer.Hide(bookDictionaryPoint);
  // From here the unchanged index 18 means the first purchase quest, and QuestUiInit may show the
  // quest button.
  comicBookQuestClear = true;
  comicbookQuestTutoBool = false;
  ShelfOne().SetInteractable(true);
  ReturnBox().SetInteractable(true);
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
  // A bought book can be rented unless it is already lent out. Buttons of books not bought are
  // skipped and keep their state, while the loop after this one sets every show button either way.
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
  // Comes last because it makes the black backdrop untappable again, after it was made tappable
  // above.
  DayMissionOpenPopUpUIInit();
}

// Index 1 in the mission lists is the comic rental row. Its lock button, check mark and pop-up
// picture are switched on here, and the shared pop-up is filled with this row's texts.
void ComicBookManager::DayMissionOpenPopUpUIInit() {
  MissionManager& m = *scene().missionManager;
  m.missionExclamationMark.SetActive(true);
  At(m.dayMissionOpenPopUpLockHand, 1).SetActive(true);
  At(m.dayMissionOpenPopUpEx, 1).SetActive(true);
  At(m.missionCheckMark, 1).SetActive(true);
  At(m.dayMissionLockBack, 1).SetInteractable(true);
  m.dayMissionOpenRewardKind = 1;
  // Places for up to three rewards, 65 apart; a further reward image would be shown but keep its
  // own position.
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
  // A tap on the backdrop does nothing while the pop-up is open, so it cannot be dismissed by
  // tapping beside it.
  items.scene().fadeBlack.SetInteractable(false);
}

// ---- The quest chain ----

void ComicBookManager::QuestInIt() {
  services().sound->PostEvent("Click");
  const int at = ComicBookQuestIndex();
  // Leaves before the backdrop or the window is shown, so an index without a row does not darken
  // the screen.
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
  // Button 0 belongs to a quest still open and button 1 to a finished one; exactly one of them is
  // shown.
  At(ceoQuestBtn, 0).SetActive(true);
  At(ceoQuestBtn, 1).SetActive(false);
}

void ComicBookManager::QuestComplete() {
  // Must run first: it fills the window but also sets the buttons for an open quest, which the
  // next two lines then swap.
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
  // QuestReward pays only while this is set, and QuestGenerate uses it to bring the complete
  // button back after a restart.
  questCompleteBool = true;
}

void ComicBookManager::QuestMove() {
  ItemManager& items = *scene().itemManager;
  items.scene().fadeBlack.SetActive(true);
  ceoQuestSet.SetActive(false);
  const int at = ComicBookQuestIndex();
  if (at < 0 || static_cast<std::size_t>(at) >= comicBookQuestList.size()) return;
  // Takes the player to the item the quest asks for: at index 18 the ID is 1020, which gives
  // upgrade row 32. The shop is opened on its first tab before the item is selected in it.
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
  // Keeps the tutorial rows from being paid, although some of them carry a reward of 500.
  if (at < kFirstQuestRow || at > kLastQuestRow) return;
  services().sound->PostEvent("Reward");
  ceoQuestSet.SetActive(false);
  scene().fadeBlack.SetActive(false);
  scene().gameManager->EarnMoney(comicBookQuestList[static_cast<std::size_t>(at)].questReward);
  questCompleteBtn.SetActive(false);
  // Cleared before the next quest is examined below, because QuestCompleteUIInit may set it again
  // for that one.
  questCompleteBool = false;
  // The index stays at 25 after the last reward, so lastQuestBool alone marks the end. Returning
  // here also keeps the at + 1 below within the table.
  if (at == kLastQuestRow) {
    lastQuestBool = true;  // the chain is over
    questBtn.SetActive(false);
    return;
  }
  SetComicBookQuestIndex(at + 1);
  // Shown first, then replaced by the complete button if the next item is owned. A player who
  // bought ahead can thus collect several rewards in a row, one per call.
  questBtn.SetActive(true);
  // The next quest's item may be owned already: its reward is ready at once (the last one too).
  const int item = QuestItemRow(comicBookQuestList[static_cast<std::size_t>(at + 1)].questID);
  const std::vector<bool>& owned = scene().itemManager->comicBookRoomItemBuyBool;
  if (item >= 0 && static_cast<std::size_t>(item) < owned.size() && owned[static_cast<std::size_t>(item)])
    QuestCompleteUIInit();
}

}  // namespace game
