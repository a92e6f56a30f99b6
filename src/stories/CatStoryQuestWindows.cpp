// The cat stories' quest list window, the quest's detail pop-up and the reward of a completed quest.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/GuestCatManager.h"
#include "comic_room/ComicBookManager.h"
#include "frame/DataManager.h"
#include "frame/GameManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "platform/format.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "platform/ui_kit.h"
#include "shop/AdManager.h"
#include "stories/CatStoryManager.h"
#include "stories/cat_story_table.h"

namespace game {

namespace {

using Five = std::array<std::string, 5>;

// Each text table here runs Korean, English, Japanese, simplified Chinese, traditional Chinese,
// the same order as the columns in LabelsIn. Pick gives null for a language without a column, and
// the callers then leave the label as it was.
const Five kListTitle = {"고양이 이야기 퀘스트", "Cat story quests", "猫の物語クエスト", "猫咪故事任务", "貓咪故事任務"};
const Five kFirstStoryNote = {"첫 고양이 이야기를 시작하면\n여기에 퀘스트가 나타나요.",
                              "Quests appear here\nonce the first cat story begins.",
                              "最初の猫の物語が始まると、\nここにクエストが表示されます。",
                              "第一个猫咪故事开始后，\n任务会显示在这里。", "第一個貓咪故事開始後，\n任務會顯示在這裡。"};
const Five kRewardOk = {"확인", "OK", "確認", "确定", "確定"};
const Five kCompleteLabel = {"퀘스트 완료", "Quest complete", "クエスト完了", "任务完成", "任務完成"};
const Five kOngoingLabel = {"진행중", "In progress", "進行中", "进行中", "進行中"};
const Five kMissingItems = {"!! 미보유 레시피 또는 만화책이 있습니다. !! ",
                            "!! Some recipes or comic books are not owned yet. !! ",
                            "!! まだ持っていないレシピかマンガがあります。 !! ", "!! 有未拥有的食谱或漫画. !! ",
                            "!! 有未擁有的食譜或漫畫. !! "};
const Five kLibrary = {"!! 만화 서재를 확장해 주세요. !! ", "!! Please expand the comic book room. !! ",
                       "!! 漫画部屋を広げてください。 !! ", "!! 请扩建漫画书图书馆. !! ",
                       "!! 請擴建漫畫書圖書館. !! "};
// The reward lines are put straight after the cat's name, so they bring their own leading newline:
// the name stands on the first line and the message on the second.
const Five kLevelUp = {"\n손님 등급이 올랐습니다.", "\nThe guest's grade has gone up.", "\nお客さんの等級が上がりました。",
                       "\n顾客等级提高了.", "\n顧客等級提高了."};
const Five kPartOneOpened = {"\n냥이 이야기 1부가 오픈되었습니다.", "\nPart 1 of the cat story is now open.",
                             "\n猫物語1部がオープンしました.", "\n猫咪故事1部公开了.", "\n貓咪故事1部公開了."};
// Korean follows the name directly: it begins with the possessive particle.
const Five kPartTwoFee = {"의 만화책 요금이 5% 인상되었습니다.", "\nComic book fees have increased by 5%.",
                          "\nマンガの利用料が5%上がりました。", "\n漫画书使用费上调了5%.", "\n漫畫書使用費上調了5%."};
// Shown for the grade 3 quest. The story has two parts for three grades: grade 1 opens part 1,
// grade 2 pays a fish can, and grade 3 opens part 2.
const Five kPartThreeOpened = {"\n냥이 이야기 2부가 오픈되었습니다.",
                               "\nPart 2 of the cat story is now open.", "\n猫物語2部がオープンしました.",
                               "\n猫咪故事2部公开了.", "\n貓咪故事2部公開了."};

// The quests whose detail warns of items not owned (recipes 5xxx, comic books 4xxx).
struct Needs {
  // Quest index as used in catQuest and questCatList; a 0 in items means there is no second item.
  int quest;
  std::array<int, 2> items;
};
constexpr Needs kNeeds[] = {
    {22, {5038, 5039}}, {23, {5043, 0}}, {24, {5041, 0}}, {26, {5026, 5032}}, {31, {5053, 0}},
    {47, {5023, 0}},    {52, {5034, 5011}}, {55, {4036, 5044}}, {57, {5024, 5039}}, {58, {5046, 5026}},
    {60, {5052, 0}},    {61, {5056, 5061}}, {83, {5020, 0}},    {85, {5033, 5037}}, {86, {5017, 0}},
};
// Quests that need the comic book room finished.
constexpr int kRoomQuests[] = {17, 38, 39};

// Icons laid out three to a row; the content's height by the number shown (more than 18 keep theirs).
constexpr int kIconColumns = 3;
// The icons are built 244 by 128, so these pitches leave a gap of 16 across and 12 down.
constexpr float kIconPitchX = 260;
constexpr float kIconPitchY = 140;

// Steps by full rows of three: 10 shown icons start a fourth row and get 600, while 9 or fewer,
// even none, get 475.
float ContentHeight(int shown, float current) {
  if (shown <= 9) return 475;
  if (shown <= 12) return 600;
  if (shown <= 15) return 705;
  if (shown <= 18) return 830;
  return current;
}

// Null for a column outside 0 to 4; ProgressText turns negative columns away before it
// dereferences the result.
const std::vector<std::string>* LabelsIn(const CatStoryVO& row, int language) {
  switch (language) {
    case 0: return &row.catQuestDescTxt;
    case 1: return &row.catEnQuestDescTxt;
    case 2: return &row.catJaQuestDescTxt;
    case 3: return &row.catCh0QuestDescTxt;
    case 4: return &row.catCh1QuestDescTxt;
    default: return nullptr;
  }
}

// Ignores an index outside the list; the negative test has to come before the cast to size_t,
// which would turn -1 into a huge number.
void SetShown(std::vector<platform::GameObject>& objects, int index, bool on) {
  if (index >= 0 && static_cast<size_t>(index) < objects.size()) objects[static_cast<size_t>(index)].SetActive(on);
}

}  // namespace

// Opens the quest list. Which icons are active decides what is listed: they are counted for the
// content's height, then packed into the grid without gaps, so the layout is redone at each
// opening. Names are set again too, which picks up a language changed since the last time.
void CatStoryManager::CatQuestUiCall() {
  services().sound->PostEvent("Click");
  const int shown = static_cast<int>(std::count_if(catQuest.begin(), catQuest.end(),
                                                   [](const platform::GameObject& icon) { return icon.activeSelf(); }));
  // Shown icons fill the grid from the top, in quest order; their names follow the language.
  int slot = 0;
  const std::string& language = services().localization->CurrentLanguage();
  if (const std::string* title = platform::Pick(kListTitle, language)) catQuestTitleTxt.SetText(*title);
  if (const std::string* note = platform::Pick(kFirstStoryNote, language)) firstCatFadeBlackTxt.SetText(*note);
  for (size_t q = 0; q < catQuest.size(); ++q) {
    if (q < catQuestNameTxt.size() && q < questCatList.size()) {
      const CatStoryVO& row = questCatList[q];
      if (const std::string* name =
              platform::Pick(language, row.catName, row.catEnName, row.catJaName, row.catCh0Name, row.catCh1Name))
        catQuestNameTxt[q].SetText(*name);
    }
    // Hidden icons have had their name set but take no slot, so the next shown icon moves up into
    // the gap.
    if (!catQuest[q].activeSelf()) continue;
    const float x = (static_cast<float>(slot % kIconColumns) - 1) * kIconPitchX;
    // Slot 4 is column 1 of row 1: x is 0 and y is -(140 + 70 + 20) = -230. Slot 0 lands at (-260,
    // -90).
    const float y = -(static_cast<float>(slot / kIconColumns) * kIconPitchY + kIconPitchY / 2 + 20);
    catQuest[q].SetLocalPosition({x, y, 0});
    ++slot;
  }
  // Puts the scroll back to the top, keeping x and z.
  platform::Vec3 at = catStoryContent.localPosition();
  at.y = 0;
  catStoryContent.SetLocalPosition(at);
  catStoryContent.SetSizeDelta({0, ContentHeight(shown, catStoryContent.sizeDelta().y)});
  scene().adManager->ToggleAd(true);
  scene().fadeBlack.SetActive(true);
  catQuestSet.SetActive(true);
  // The note over the list stands only until the first story is under way; a list closed another way than by
  // the note leaves it switched on.
  firstCatFadeBlack.SetActive(!catQuestAcceptBool[0]);
  questCatExImg.SetActive(false);
  // At this step of the story lesson the dim stops taking taps, so the list cannot be closed
  // through it, and opening the list moves the lesson on.
  if (CatStoryTutorialTalkIndex == 5) {
    scene().fadeBlack.SetInteractable(false);
    QuestProgress();
  }
  PointTheWayOn();
}

// Hides the list and brings back the mark on the quest list button if an icon still carries its
// own; one such icon is enough, so the search stops there. The shared dim is not touched here, so
// a caller that wants it gone must see to that itself.
void CatStoryManager::CatQuestUiCallExit() {
  scene().adManager->ToggleAd(false);
  catQuestSet.SetActive(false);
  for (const auto& mark : questCatIconExImg) {
    if (mark.activeSelf()) {
      questCatExImg.SetActive(true);
      break;
    }
  }
  PointTheWayOn();
}

// Runs from a tap on the note that covers the list before the first story is accepted. Unlike
// CatQuestUiCallExit it switches the shared dim off too.
void CatStoryManager::CatQuestFirstFadeBlackExit() {
  scene().adManager->ToggleAd(false);
  firstCatFadeBlack.SetActive(false);
  catQuestSet.SetActive(false);
  scene().fadeBlack.SetActive(false);
}

// Builds one coloured line per goal, brown once the counter reaches its target and red while it is
// short. A single goal at 1200 of 1500 ends in "(1,200 / 1,500)"; with two goals the same numbers
// stay ungrouped. An invalid quest or a language without a column gives an empty text.
std::string CatStoryManager::ProgressText(int q, const std::string& language) const {
  const int column = platform::LanguageIndex(language);
  if (!ValidQuest(q) || static_cast<size_t>(q) >= questCatList.size() || column < 0) return {};
  const CatStoryVO& row = questCatList[static_cast<size_t>(q)];
  const std::vector<std::string>& labels = *LabelsIn(row, column);
  // The smaller of the stated goal count and the targets present, so the loop cannot read past the
  // targets. A missing label only leaves its text out.
  const int goals = std::min<int>(row.catQuestKindCnt, static_cast<int>(row.catQuestCompleteCnt.size()));
  std::string text;
  for (int k = 1; k <= goals; ++k) {
    const std::int32_t counter = Counter(q, k);
    const std::int32_t target = row.catQuestCompleteCnt[static_cast<size_t>(k - 1)];
    // One goal groups its digits; two or three show plain numbers.
    auto number = [goals](std::int32_t n) { return goals == 1 ? platform::FormatN0(n) : std::to_string(n); };
    if (k > 1) text += "\n";
    text += counter >= target ? "<color=#8C644B>" : "<color=#BF281E>";
    text += (static_cast<size_t>(k - 1) < labels.size() ? labels[static_cast<size_t>(k - 1)] : std::string()) + " (" +
            number(counter) + " / " + number(target) + ")</color>";
  }
  return text;
}

// Fills the detail pop-up for one quest, then scales it into view. An index without a row stops
// after the click sound, before the lesson or the selection is changed.
void CatStoryManager::QuestDescPopupCall(int questID) {
  services().sound->PostEvent("Click");
  if (!ValidQuest(questID) || static_cast<size_t>(questID) >= questCatList.size()) return;
  if (CatStoryTutorialTalkIndex == 8) {
    catStoryTutorialQuestPopupPoint.SetActive(false);
    QuestProgress();
  }
  // The reward button carries no quest number of its own: CatQuestRewardUiCall and its exit work
  // on this index, so it must be set before the pop-up can be used.
  selectQuestIndex = questID;
  SetShown(questCatIconExImg, questID, false);
  const CatStoryVO& row = questCatList[static_cast<size_t>(questID)];
  const std::string& language = services().localization->CurrentLanguage();
  const int column = platform::LanguageIndex(language);
  if (const std::string* desc = platform::Pick(language, row.catQuestDesc, row.catEnQuestDesc, row.catJaQuestDesc,
                                               row.catCh0QuestDesc, row.catCh1QuestDesc))
    catQuestDescTxt.SetText(*desc);
  if (column >= 0) catQuestCntTxt.SetText(ProgressText(questID, language));

  // One test drives the button's state, its label and the mark on the list button, so the three
  // cannot disagree. A tap on the button while a goal is short is answered by the onRefused hook
  // set in StoryScreens.
  const bool reached = QuestCountersReached(questID);
  platform::ui::ShowLive(catQuestCompleteBtn, reached);
  if (reached) questCatExImg.SetActive(true);
  if (const std::string* label = platform::Pick(reached ? kCompleteLabel : kOngoingLabel, language))
    catQuestCompleteBtnTxt.SetText(*label);

  // The pop-up is shared by the quests, so the last quest's warning is hidden first. The
  // missing-items text is the default, and a room quest replaces it below.
  catStoryWarningTxt.SetActive(false);
  if (const std::string* line = platform::Pick(kMissingItems, language)) catStoryWarningTxt.SetText(*line);
  const ItemManager& items = *scene().itemManager;
  if (std::find(std::begin(kRoomQuests), std::end(kRoomQuests), questID) != std::end(kRoomQuests)) {
    if (!scene().comicBookManager->comicBookQuestClear) {
      catStoryWarningTxt.SetActive(true);
      if (const std::string* line = platform::Pick(kLibrary, language)) catStoryWarningTxt.SetText(*line);
    }
  } else {
    for (const Needs& needs : kNeeds) {
      if (needs.quest != questID) continue;
      for (int id : needs.items) {
        if (id == 0) continue;
        // The id picks the list to look in, recipes or comic books. Quest 55 needs comic book 4036
        // and recipe 5044; lacking either one is enough to show the warning.
        const bool owned = platform::FlagAt(IsRecipe(id) ? items.recipeBuyBool : items.bookBuyBool, BookOrRecipeIndex(id));
        if (!owned) catStoryWarningTxt.SetActive(true);
      }
    }
  }
  services().tweens->DOScale(catQuestDescPopUpSet, 1.0f, 0.2f);
  catQuestDescFadeBlack.SetActive(true);
}

void CatStoryManager::QuestDescPopUpExit() {
  services().tweens->DOScale(catQuestDescPopUpSet, 0.0f, 0.2f);
  catQuestDescFadeBlack.SetActive(false);
}

// Pays out the selected quest: marks it complete, closes the list and detail windows, raises the
// guest cat's grade, fills the reward window for the quest's grade and saves. The save comes last
// so that it takes in the changes made above it.
void CatStoryManager::CatQuestRewardUiCall() {
  const int q = selectQuestIndex;
  // The button only takes a tap once every goal is reached; a quest done already pays nothing twice.
  if (!ValidQuest(q) || static_cast<size_t>(q) >= questCatList.size() || Completed(q) || !QuestCountersReached(q))
    return;
  const CatStoryVO& row = questCatList[static_cast<size_t>(q)];
  catQuestCompltedBool[static_cast<size_t>(q)] = true;
  scene().itemManager->FadeBlickExit();
  QuestDescPopUpExit();
  CatQuestUiCallExit();
  questRewardFadeBlack.SetActive(true);
  questRewardSet.SetActive(true);
  rewardCashBox.SetActive(false);
  catQuestRewardCashImg.SetActive(false);
  // Cleared for each reward because only a grade 2 quest sets it again. Left over from an earlier
  // reward, it would start the fish can's flight for a quest that pays none.
  cashRewardBool = false;

  const std::string& language = services().localization->CurrentLanguage();
  const std::string* name =
      platform::Pick(language, row.catName, row.catEnName, row.catJaName, row.catCh0Name, row.catCh1Name);
  // The cat's name in the language, then the line; nothing for a language the game has no texts in.
  auto line = [&](const Five& texts) -> std::optional<std::string> {
    const std::string* text = platform::Pick(texts, language);
    // With no text the caller leaves its label alone rather than showing half a line.
    if (!name || !text) return std::nullopt;
    return *name + *text;
  };
  if (auto grade = line(kLevelUp)) questRewardGradeTxt.SetText(*grade);
  if (const std::string* ok = platform::Pick(kRewardOk, language)) questRewardOkTxt.SetText(*ok);

  const int g = story_tables::GuestCatOf(q);
  std::vector<int>& grades = scene().guestCatManager->catMedalGrade;
  // The grades are indexed by guest cat, not by quest, and the list may be shorter than this cat's
  // index; new entries start at grade 0.
  if (static_cast<size_t>(g) >= grades.size()) grades.resize(static_cast<size_t>(g) + 1, 0);
  grades[static_cast<size_t>(g)] += 1;

  // The story line and the fee line sit at the same spot in the window, as do their marks, so what
  // the last reward showed must go before one of them is switched on.
  for (platform::GameObject text : {questRewardCatStoryTxt, questRewardBookPriceTxt, questRewardCookPriceTxt})
    text.SetActive(false);
  for (platform::GameObject& mark : rewardDescImg) mark.SetActive(false);
  if (static_cast<size_t>(g) >= catDiaryDescExImgBool.size()) catDiaryDescExImgBool.resize(static_cast<size_t>(g) + 1);
  // Keeps the grade within the medal list, whose entry 0 is empty, and sends an out-of-range value
  // to the nearest of the three cases.
  const int part = std::clamp(row.catQuestCompleteGrade, 1, 3);
  rewardMedalImg.SetSprite(catStortStartMedalSprite[static_cast<size_t>(part)]);
  SetShown(catDiaryUIExImg, g, true);
  catDiaryDescExImgBool[static_cast<size_t>(g)] = true;
  catDiaryDescExImg.SetActive(true);
  rewardDescImg[0].SetActive(true);
  // Grade 2 shows the fee line with mark 2 and pays one fish can; grades 1 and 3 show the story
  // line with mark 1 and light the first or second story mark.
  if (part == 2) {
    questRewardBookPriceTxt.SetActive(true);
    if (auto fee = line(kPartTwoFee)) questRewardBookPriceTxt.SetText(*fee);
    rewardDescImg[2].SetActive(true);
    catQuestRewardCashImg.SetActive(true);
    cashRewardBool = true;
    // The fish can is the player's from this moment: the flight only shows it arriving.
    scene().gameManager->EarnCashMoney(1);
  } else {
    questRewardCatStoryTxt.SetActive(true);
    if (auto opened = line(part == 1 ? kPartOneOpened : kPartThreeOpened))
      questRewardCatStoryTxt.SetText(*opened);
    rewardDescImg[1].SetActive(true);
    catStoryMarkImg[part == 1 ? 0 : 1].SetActive(true);
  }
  for (platform::GameObject& badge : bottomCatDiaryExImg) badge.SetActive(true);
  // The completion, the grade and a paid fish can are kept together, so a closed app loses none of them.
  scene().dataManager->SaveDataToJson();
}

// Closes the reward window. The can was paid and saved when the window opened, so the flag decides
// only whether the flight is shown.
void CatStoryManager::CatQuestRewardUiCallExit() {
  if (cashRewardBool) {
    StartCoroutine("CashRewardMove");
  } else {
    StopCoroutine("CashRewardMove");
  }
  questRewardFadeBlack.SetActive(false);
  questRewardSet.SetActive(false);
  questCatExImg.SetActive(false);
  SetShown(questCatIconExImg, selectQuestIndex, false);
  // The finished quest leaves the list here; the next CatQuestUiCall closes the gap.
  SetShown(catQuest, selectQuestIndex, false);
  // Quest 0 is part of the story lesson, which goes on once its reward is closed.
  if (selectQuestIndex == 0) QuestProgress();
}

platform::Routine CatStoryManager::CashRewardMove() {
  rewardCashBox.SetActive(true);
  rewardCashImg[0].SetActive(true);
  services().tweens->DOMove(rewardCashImg[0], cashResourcePosition.position(), 1.0f);
  // Matches the length of the move above, so the box is hidden and the sound played when the can
  // arrives.
  co_await platform::Wait(1.0f);
  rewardCashBox.SetActive(false);
  services().sound->PostEvent("MoneyGet");
  // These are the rest places BuildRewardWindow gives the cans; change them in both places.
  services().tweens->DOLocalMove(rewardCashImg[0], {-275, -959, 0}, 0.3f);
  services().tweens->DOLocalMove(rewardCashImg[1], {-356, -1011, 0}, 0.3f);
}

// Fills the certificate for a quest; an index without a row leaves it as it was.
void CatStoryManager::CatStoryUiInit(int index) {
  if (!ValidQuest(index) || static_cast<size_t>(index) >= questCatList.size()) return;
  const CatStoryVO& row = questCatList[static_cast<size_t>(index)];
  catStortStartTitleTxt.SetText(row.catName + "\n고양이 이야기" + std::to_string(row.catQuestCompleteGrade) +
                                " 단계 조건 완료");
  catStortStartDescTxt.SetText("귀하는 " + row.catName +
                               " 와 단골이 될수 있게 만화카페 운영에 심혈을 귀울였으므로 이 상장을 줌.");
  // Grade 0 is allowed here, unlike in the reward window, and picks the empty sprite entry.
  const size_t part = static_cast<size_t>(std::clamp(row.catQuestCompleteGrade, 0, 3));
  catStortStartMedalImg.SetSprite(catStortStartMedalSprite[part]);
}

// Fills the backdrop from empty to full in three seconds: a frame of 0.03 s adds 0.01. It has no
// end of its own and keeps holding the fill at 1 until it is stopped from outside.
platform::Routine CatStoryManager::CatQuestBackImgAmount() {
  while (true) {
    if (platform::Image* image = questBGround.GetImage()) {
      image->fillAmount = std::clamp(image->fillAmount + GetScheduler()->Clock().deltaTime / 3.0f, 0.0f, 1.0f);
    }
    co_await platform::NextFrame();
  }
}

// The reverse of CatQuestBackImgAmount at the same speed, hiding the backdrop and ending once the
// fill reaches 0. The two change the same fillAmount, so they would work against each other if
// both ran.
platform::Routine CatStoryManager::CatQuestBackInitImgAmount() {
  while (true) {
    if (platform::Image* image = questBGround.GetImage()) {
      image->fillAmount = std::clamp(image->fillAmount - GetScheduler()->Clock().deltaTime / 3.0f, 0.0f, 1.0f);
      if (image->fillAmount <= 0) {
        questBGround.SetActive(false);
        CatQuestBackInitStop();
        co_return;
      }
    }
    co_await platform::NextFrame();
  }
}

void CatStoryManager::CatQuestBackInitStop() { StopCoroutine("CatQuestBackInitImgAmount"); }

}  // namespace game
