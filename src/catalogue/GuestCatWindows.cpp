// The catalogue's windows: the dictionary, the cat description pop-up, the cat story window with its
// locks and transcripts, and the picture diaries.
#include <algorithm>
#include <string>

#include "cafe/BookCafeManager.h"
#include "catalogue/GuestCatManager.h"
#include "catalogue/catalogue_tables.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/authored_texts.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "platform/ui_kit.h"
#include "shop/AdManager.h"
#include "stories/CatStoryManager.h"
#include "stories/cat_story_scripts.h"
#include "stories/cat_story_table.h"

namespace game {

namespace {

using catalogue_tables::Five;

// Stands in for the name and description of a cat not yet met. LockCondition also returns it for
// the third lock of a cat without a story.
constexpr const char* kUnknown = "- ????? -";
// The lock coroutine waits out both times in turn, so an opened lock is credited 1.3 s after it
// starts.
constexpr float kLockOpenSeconds = 0.8f;
constexpr float kLockFadeSeconds = 0.5f;

// Indices 16 to 22, both included, are the seven cats with ids 1017 to 1023. Their pop-up shows an
// ability in place of liked books and has no liked dishes, medal set or diary button.
bool IsGarretGuest(int g) { return g >= 16 && g <= 22; }

// A negative column stands for a language without texts and gives nullptr. Callers that
// dereference the result directly must have ruled that out first.
const std::string* Column(const Five& texts, int column) {
  return column >= 0 && column < 5 ? &texts[static_cast<size_t>(column)] : nullptr;
}

// Zero duration makes this a plain placement instead of a visible movement; z is set to 0 as well.
void Place(platform::Tweens& tweens, platform::GameObject o, float x, float y) {
  tweens.DOLocalMove(o, {x, y, 0}, 0);
}

void Size(platform::Tweens& tweens, platform::GameObject o, float w, float h) { tweens.DOSizeDelta(o, {w, h}, 0); }

// A transcript line: the speaker without the Korean frame, " : ", the line on one row.
std::string TranscriptLine(std::string name, std::string talk) {
  // The frame is two characters at each end, so a length above 4 guarantees that something is left
  // between them: "- x -" becomes "x". A name lacking either end passes through unchanged.
  if (name.rfind("- ", 0) == 0 && name.size() > 4 && name.compare(name.size() - 2, 2, " -") == 0)
    name = name.substr(2, name.size() - 4);
  std::replace(talk.begin(), talk.end(), '\n', ' ');
  return name + " : " + talk + "\n";
}

// Joins the spoken lines of quest q in one language. The column indexes two plain arrays without a
// check, so it must be 0 to 4; WriteTranscripts returns early for a negative one.
std::string Transcript(int q, int column) {
  std::string text;
  const std::vector<CatStoryTalkVO> lines = story_scripts::BuildScript(q);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Placeholders are recognised by their position in the full script, so i has to count the
    // skipped lines too.
    if (story_scripts::IsPlaceholder(q, static_cast<int>(i))) continue;
    const CatStoryTalkVO& l = lines[i];
    const std::string* names[] = {&l.catName, &l.catEnName, &l.catJaName, &l.catCh0Name, &l.catCh1Name};
    const std::string* talks[] = {&l.catTalk, &l.catEnTalk, &l.catJaTalk, &l.catCh0Talk, &l.catCh1Talk};
    text += TranscriptLine(*names[column], *talks[column]);
  }
  // The last line already ends in a newline, so two blank rows separate it from the dots.
  return text + "\n\n......";
}

}  // namespace

// ---- Dictionary ----

void GuestCatManager::CatDictionaryUICall() {
  // Opens the dictionary and uncovers the cats met so far. Cells are never masked again here, so
  // repeated openings can only add cats.
  CatStoryManager& stories = *scene().catStoryManager;
  // At this tutorial index the quest manager's hand is stopped and hidden, and the dictionary's
  // own hand takes over. It is made active before the routine that starts its animation 0.1 s
  // later.
  if (stories.CatStoryTutorialTalkIndex == 15) {
    platform::GameObject hand = scene().questManager->questPoint;
    if (platform::Animator* animator = hand.GetAnimator()) animator->SetBool("isMove", false);
    scene().questManager->pointer.Hide(hand);
    catStoryQuestPoint.SetActive(true);
    StartCoroutine("QuestPointAnimator");
    // The hand goes to the first cat of the grid, the one the tutorial is about.
    scene().questManager->pointer.Point(catStoryQuestPoint, guestCatImg[0]);
  }
  services().sound->PostEvent("Click");
  const std::string& language = services().localization->CurrentLanguage();
  const std::vector<bool>& met = scene().bookCafeManager->guestCatFirstVisitBool;
  for (size_t i = 0; i < guestCatList.size() && i < guestCatImg.size(); ++i) {
    // A cat beyond the end of the visit list counts as not met and keeps its silhouette.
    if (i >= met.size() || !met[i]) continue;
    guestCatImg[i].SetColor({1, 1, 1, 1});
    // In a language without texts the picture still gains its colours while the masked name stays.
    if (const std::string* name = guestCatList[i].Name(language)) guestCatNameTxt[i].SetText(*name);
  }
  CatStoryDictionryExImg();
  scene().fadeBlack.SetActive(true);
  scene().uIManager->catDictionary.SetActive(true);
  scene().catStoryManager->PointTheWayOn();
}

void GuestCatManager::CatStoryDictionryExImg() {
  const CatStoryManager& stories = *scene().catStoryManager;
  for (size_t q = 0; q < stories.questCatList.size(); ++q) {
    // Ready but not accepted means the quest is on offer. The quest rows and both flag lists run
    // in parallel, so q has to be valid in all three. Badges are switched on here and never off.
    if (!stories.catQuestReadyBool[q] || stories.catQuestAcceptBool[q]) continue;
    // A negative catIndex turns into a huge unsigned value, which the bound check below rejects.
    const size_t c = static_cast<size_t>(stories.questCatList[q].catIndex);
    if (c < catDictionryExImg.size()) catDictionryExImg[c].SetActive(true);
  }
}

// ---- Description pop-up ----

void GuestCatManager::SelectGuestCatPopUp(int catId) {
  // A bad index returns before anything changes, so the earlier selection and window stay as they
  // are.
  if (catId < 0 || static_cast<size_t>(catId) >= guestCatList.size()) return;
  CatStoryManager& stories = *scene().catStoryManager;
  // The pop-up's notice is lit when this cat has a quest on offer; DescPopUpExit puts it out.
  for (size_t q = 0; q < stories.questCatList.size(); ++q) {
    if (stories.catQuestReadyBool[q] && !stories.catQuestAcceptBool[q] && stories.questCatList[q].catIndex == catId)
      stories.catDiaryDescExImg.SetActive(true);
  }
  // Choosing a cat is the step awaited at index 15, where CatDictionaryUICall has set the hand on
  // the first cell.
  if (stories.CatStoryTutorialTalkIndex == 15) stories.QuestProgress();
  // The story window, its locks and the picture diaries work on this cat from now until another is
  // chosen.
  selectCatID = catId;
  scene().adManager->ToggleAd(true);
  // The same objects serve every cat, so they are masked first; otherwise a cat not yet met would
  // show the name and colours of the one viewed before.
  descPopUpCatImg.SetColor({0, 0, 0, 1});
  descPopUpCatName.SetText(kUnknown);
  descPopUpCatDesc.SetText(kUnknown);
  const int grade = static_cast<size_t>(catId) < catMedalGrade.size() ? catMedalGrade[static_cast<size_t>(catId)] : 0;
  // Lights medals from the first one up, so grade 2 lights entries 0 and 1. Medals are not cleared
  // here: that is left to DescPopUpExit.
  for (int k = 0; k < grade && k < static_cast<int>(catMedalImg.size()); ++k) catMedalImg[static_cast<size_t>(k)].SetActive(true);
  pictureDiaryBtn.SetActive(false);
  const GuestCatVO& cat = guestCatList[static_cast<size_t>(catId)];
  const std::string& language = services().localization->CurrentLanguage();
  const int column = platform::LanguageIndex(language);
  const std::vector<bool>& met = scene().bookCafeManager->guestCatFirstVisitBool;
  if (static_cast<size_t>(catId) < met.size() && met[static_cast<size_t>(catId)]) {
    descPopUpCatImg.SetColor({1, 1, 1, 1});
    const std::string* name = platform::Pick(language, cat.catName, cat.catEnName, cat.catJaName, cat.catCh0Name, cat.catCh1Name);
    const std::string* desc = platform::Pick(language, cat.catDesc, cat.catEnDesc, cat.catJaDesc, cat.catCh0Desc, cat.catCh1Desc);
    // Name and description are written together or not at all, so the pop-up never mixes a real
    // name with a masked description.
    if (name && desc) {
      descPopUpCatName.SetText(*name);
      descPopUpCatDesc.SetText(*desc);
    }
    catStandardMedalImg.SetActive(true);
    metalSet.SetActive(!IsGarretGuest(catId));
    pictureDiaryBtn.SetActive(!IsGarretGuest(catId));
  }
  // Opening a cat clears the shared bottom badges but only this cat's own diary badge. If other
  // news remains, CatDictionaryUIExit lights the bottom badges again.
  for (platform::GameObject& badge : stories.bottomCatDiaryExImg) badge.SetActive(false);
  if (static_cast<size_t>(selectCatID) < stories.catDiaryUIExImg.size())
    stories.catDiaryUIExImg[static_cast<size_t>(selectCatID)].SetActive(false);
  // The icon is set for a cat not yet met too; the black colour set above turns it into a
  // silhouette.
  descPopUpCatImg.SetSprite(cat.catIcon);

  const catalogue_tables::PopUpLabels& labels = catalogue_tables::PopUpLabelTexts();
  const std::string* likeBook =
      platform::Pick(language, cat.catLikeBook, cat.catEnLikeBook, cat.catJaLikeBook, cat.catCh0LikeBook, cat.catCh1LikeBook);
  const std::string* likeCook =
      platform::Pick(language, cat.catLikeCook, cat.catEnLikeCook, cat.catJaLikeCook, cat.catCh0LikeCook, cat.catCh1LikeCook);
  const std::string* visit = platform::Pick(language, cat.catVisitCondition, cat.catEnVisitCondition,
                                            cat.catJaVisitCondition, cat.catCh0VisitCondition, cat.catCh1VisitCondition);
  if (IsGarretGuest(catId)) {
    services().tweens->DOLocalMove(catVisitCondition, {-311, -228, 0}, 0.1f);
    // A non-negative column means the language has texts, which is what allows the label and the
    // picked texts to be dereferenced here and in the branch below. Otherwise the text objects
    // keep their contents.
    if (column >= 0) {
      descPopUpCatLikeBook.SetText(*Column(labels.ability, column) + *likeBook);
      descPopUpCatVisitCondition.SetText(*Column(labels.visit, column) + *visit);
    }
    descPopUpCatLikeCook.SetActive(false);
  } else if (column >= 0) {
    descPopUpCatLikeBook.SetText(*Column(labels.likeBook, column) + *likeBook);
    // Needed because a garret cat viewed earlier has switched this object off.
    descPopUpCatLikeCook.SetActive(true);
    descPopUpCatLikeCook.SetText(*Column(labels.likeCook, column) + *likeCook);
    descPopUpCatVisitCondition.SetText(*Column(labels.visit, column) + *visit);
  }
  // The pop-up is shown and hidden by its scale, not by its active flag; DescPopUpExit scales it
  // back to 0.
  services().tweens->DOScale(descPopUpSet, 1.0f, 0.2f);
  descPopupFadeBlack.SetActive(true);
  scene().catStoryManager->PointTheWayOn();
}

void GuestCatManager::DescPopUpExit() {
  scene().catStoryManager->catDiaryDescExImg.SetActive(false);
  // While the picture diary's open set is active this call is held back; PictureDiaryUiExit makes
  // the same call when the diary closes.
  if (!pictureDiaryOpenSet.activeSelf()) scene().adManager->ToggleAd(false);
  // Opening only lights medals. Without this reset, a grade 3 cat would leave its three medals
  // showing for a grade 0 cat chosen next.
  for (platform::GameObject& medal : catMedalImg) medal.SetActive(false);
  catStandardMedalImg.SetActive(false);
  services().tweens->DOScale(descPopUpSet, 0.0f, 0.2f);
  descPopupFadeBlack.SetActive(false);
  // The medal help lies over this pop-up, so it is closed along with it and cannot be left
  // standing alone.
  MedalDescPopupUiExit();
  scene().catStoryManager->PointTheWayOn();
}

void GuestCatManager::MedalDescPopupUiCall() {
  medalDescFadeBlack.SetActive(true);
  medalDescSet.SetActive(true);
}

void GuestCatManager::MedalDescPopupUiExit() {
  medalDescFadeBlack.SetActive(false);
  medalDescSet.SetActive(false);
}

// ---- Cat story window ----

std::string GuestCatManager::LockCondition(int g, int lock, const std::string& language) const {
  // A story cat's three parts lie 32 apart in the quest list: story cat 7 has quests 7, 39 and 71.
  // A negative index means that the guest cat has no story.
  const int s = story_tables::StoryCatOfGuestCat(g);
  const int column = platform::LanguageIndex(language);
  // Without a story the first two locks get the plain mask and the third gets the framed one. A
  // story cat in a language without texts gets the plain mask on all three.
  if (s < 0 || column < 0) return lock == 2 && s < 0 ? kUnknown : "?????";
  const CatStoryManager& stories = *scene().catStoryManager;
  const catalogue_tables::StoryLabels& labels = catalogue_tables::StoryLabelTexts();
  auto visits = [&](int q) {
    // A quest missing from the list is written as 0 visits. With visitCnt 5 the result is the
    // visit word, "5" and the count word in the chosen language.
    const int n = static_cast<size_t>(q) < stories.questCatList.size() ? stories.questCatList[static_cast<size_t>(q)].visitCnt : 0;
    return *Column(labels.visitWord, column) + std::to_string(n) + *Column(labels.countWord, column);
  };
  switch (lock) {
    case 0: return "① " + visits(s);
    case 1: return "① " + *Column(labels.partOneDone, column) + "\n② " + visits(s + 32);
    case 2:
      // Korean names the cat as a word of its own: "베리 고양이 이야기 2단계 완료."
      return "① " + visits(s + 64) + "\n② " + *Column(catalogue_tables::PrerequisiteText(s), column) +
             (column == 0 ? " " : "") + *Column(catalogue_tables::PrerequisiteClosing(s), column);
    default: return "?????";
  }
}

void GuestCatManager::CatStoryQuestListUICall() {
  CatStoryManager& stories = *scene().catStoryManager;
  // At this tutorial index opening the window is the awaited step. It also reverses the
  // ToggleAd(true) made when the description pop-up opened.
  if (stories.CatStoryTutorialTalkIndex == 19) {
    stories.QuestProgress();
    scene().adManager->ToggleAd(false);
  }
  const int g = selectCatID;
  const std::string& language = services().localization->CurrentLanguage();
  const int column = platform::LanguageIndex(language);
  const catalogue_tables::StoryLabels& labels = catalogue_tables::StoryLabelTexts();
  // The resting word is written in the language of the day: it may have been switched since the list closed.
  if (const std::string* rest = Column(labels.getQuest, column))
    for (const platform::GameObject& text : catStoryQuestBtnTxt) text.SetText(*rest);
  // Quests that are not ready are passed over, so their buttons keep the resting word and stay as
  // the last closing left them.
  for (size_t q = 0; q < stories.questCatList.size(); ++q) {
    const CatStoryVO& row = stories.questCatList[q];
    if (row.catIndex != g || !stories.catQuestReadyBool[q]) continue;
    // questID starts at 1, so part 1 belongs to entry 0. A questID of 0 wraps to a huge value and
    // is skipped by the same check as 4.
    const size_t part = static_cast<size_t>(row.questID - 1);
    if (part >= catStoryQuestBtn.size()) continue;
    if (!stories.catQuestAcceptBool[q]) {
      platform::ui::ShowLive(catStoryQuestBtn[part], true);
      catStoryQuestBtnEximg[part].SetActive(true);
      // There is a single slot for the offered quest: if several parts were on offer, the last one
      // in list order would be kept. CatStoryQuestAccept reads it later.
      questIndex = row.catID;
    } else if (const std::string* label =
                   Column(platform::FlagAt(stories.catQuestCompltedBool, q) ? labels.finished : labels.accepted, column)) {
      // An accepted quest changes the word on its button and does not make the button live. The
      // resting word returns when the window closes.
      catStoryQuestBtnTxt[part].SetText(*label);
    }
  }
  catStoryQuestList.SetActive(true);
  catStoryQuestListFadeBlack.SetActive(true);
  // Folds every entry, so one left expanded for the previous cat does not come back open for this
  // one.
  CatStoryQuestListViewInit();
  const bool news = static_cast<size_t>(g) < stories.catDiaryDescExImgBool.size() &&
                    stories.catDiaryDescExImgBool[static_cast<size_t>(g)];
  const int grade = static_cast<size_t>(g) < catMedalGrade.size() ? catMedalGrade[static_cast<size_t>(g)] : 0;
  // Without news both marks go out. With news, grade 1 shows the first mark and grade 3 the
  // second; other grades leave the marks as they were.
  if (!news) {
    stories.catStoryMarkImg[0].SetActive(false);
    stories.catStoryMarkImg[1].SetActive(false);
  } else if (grade == 1) {
    stories.catStoryMarkImg[0].SetActive(true);
    stories.catStoryMarkImg[1].SetActive(false);
  } else if (grade == 3) {
    stories.catStoryMarkImg[0].SetActive(false);
    stories.catStoryMarkImg[1].SetActive(true);
  }
  // Every lock is first put back to its closed look, since the objects may still show another
  // cat's state. This has to come before NextLockRule, because the loop hides the hands and blocks
  // the taps that NextLockRule then enables for one lock.
  for (size_t k = 0; k < catStoryLockBack.size(); ++k) {
    catStoryLockBack[k].SetSprite(catStoryLockBackInitSprite);
    catStoryLockBack[k].SetActive(true);
    catStoryLockHand[k].SetActive(false);
    catStoryLockTitleTxt[k].SetActive(true);
    catStoryLockTalkTxt[k].SetActive(true);
    catStoryLockBack[k].SetInteractable(false);
    if (const std::string* title = Column(labels.lockTitle, column)) catStoryLockTitleTxt[k].SetText(*title);
    catStoryLockTalkTxt[k].SetText(LockCondition(g, static_cast<int>(k), language));
  }
  NextLockRule();
  const int opened = static_cast<size_t>(g) < catStoryLockBool.size() ? catStoryLockBool[static_cast<size_t>(g)] : 0;
  if (opened >= 1 && opened <= 6) {
    // The saved number is a count, which is enough because locks open in order: 2 hides locks 0
    // and 1 and leaves lock 2 standing.
    for (int k = 0; k < opened && k < static_cast<int>(catStoryLockBack.size()); ++k)
      catStoryLockBack[static_cast<size_t>(k)].SetActive(false);
  }
  // Transcripts depend on completed quests, not on opened locks, so the text behind a closed lock
  // may already be filled in.
  WriteTranscripts(g, language);
  scene().catStoryManager->PointTheWayOn();
}

void GuestCatManager::NextLockRule() {
  // Readies at most one lock: the one right after those already opened, and only if the medal
  // grade has reached its part. Grade 3 with nothing opened readies lock 0 alone; once that is
  // credited, the coroutine calls this again and lock 1 follows.
  const int g = selectCatID;
  const int grade = static_cast<size_t>(g) < catMedalGrade.size() ? catMedalGrade[static_cast<size_t>(g)] : 0;
  const int opened = static_cast<size_t>(g) < catStoryLockBool.size() ? catStoryLockBool[static_cast<size_t>(g)] : 0;
  if (grade >= 1 && opened == 0) {
    catStoryLockHand[0].SetActive(true);
    // At this tutorial index the hand is shown, but neither the lock nor the dim behind the window
    // takes a tap.
    if (scene().catStoryManager->CatStoryTutorialTalkIndex == 20) {
      catStoryLockBack[0].SetInteractable(false);
      catStoryQuestListFadeBlack.SetInteractable(false);
    } else {
      catStoryLockBack[0].SetInteractable(true);
    }
  } else if (grade >= 2 && opened == 1) {
    catStoryLockBack[1].SetInteractable(true);
    catStoryLockHand[1].SetActive(true);
  } else if (grade >= 3 && opened == 2) {
    catStoryLockBack[2].SetInteractable(true);
    catStoryLockHand[2].SetActive(true);
  }
}

void GuestCatManager::WriteTranscripts(int g, const std::string& language) {
  const int s = story_tables::StoryCatOfGuestCat(g);
  const int column = platform::LanguageIndex(language);
  // The texts stay untouched for a cat without a story or a language without texts. The check also
  // protects the array lookups by column and the dereferenced description below.
  if (s < 0 || column < 0) return;
  const CatStoryManager& stories = *scene().catStoryManager;
  auto title = [&](int q) {
    const CatStoryVO& row = stories.questCatList[static_cast<size_t>(q)];
    const std::string* desc = platform::Pick(language, row.catQuestDesc, row.catEnQuestDesc, row.catJaQuestDesc,
                                             row.catCh0QuestDesc, row.catCh1QuestDesc);
    return "<" + *desc + ">";
  };
  if (stories.catQuestCompltedBool[static_cast<size_t>(s)]) {
    catStoryQuestTitleTxt[0].SetText(title(s));
    catStoryQuestTalkTxt[0].SetText(Transcript(s, column));
  }
  // The second part has no conversation to replay; its entry lists the quest's goals instead.
  if (stories.catQuestCompltedBool[static_cast<size_t>(s + 32)]) {
    const CatStoryVO& row = stories.questCatList[static_cast<size_t>(s + 32)];
    // The pointers must follow the language columns: Korean, English, Japanese, simplified and
    // then traditional Chinese.
    const std::vector<std::string>* lists[] = {&row.catQuestDescTxt, &row.catEnQuestDescTxt, &row.catJaQuestDescTxt,
                                               &row.catCh0QuestDescTxt, &row.catCh1QuestDescTxt};
    const std::vector<std::string>& goals = *lists[column];
    // Loro's and Hwadeul's second parts show their first goal only.
    const size_t shown = (s == 7 || s == 11) ? std::min<size_t>(1, goals.size()) : goals.size();
    std::string text;
    // The line break goes before every goal but the first, so two goals "a" and "b" become "- a -"
    // and "- b -" on two rows with no empty row at the end.
    for (size_t k = 0; k < shown; ++k) text += (k ? "\n- " : "- ") + goals[k] + " -";
    catStoryQuestTitleTxt[1].SetText(title(s + 32));
    catStoryQuestTalkTxt[1].SetText(text);
  }
  if (!stories.catQuestCompltedBool[static_cast<size_t>(s + 64)]) return;
  catStoryQuestTitleTxt[2].SetText(title(s + 64));
  catStoryQuestTalkTxt[2].SetText(Transcript(s + 64, column));
}

void GuestCatManager::CatStoryQuestListUIExit() {
  // Returns the three buttons to their resting state, so a button made live for one cat is not
  // live for the next. A language without texts leaves the buttons blank. questIndex is
  // deliberately not reset here, as CatStoryQuestAccept closes the window before using it.
  const std::string* rest = platform::Pick(catalogue_tables::StoryLabelTexts().getQuest,
                                           services().localization->CurrentLanguage());
  for (size_t k = 0; k < catStoryQuestBtnTxt.size(); ++k) {
    catStoryQuestBtnTxt[k].SetText(rest ? *rest : std::string());
    platform::ui::ShowLive(catStoryQuestBtn[k], false);
    catStoryQuestBtnEximg[k].SetActive(false);
  }
  catStoryQuestList.SetActive(false);
  catStoryQuestListFadeBlack.SetActive(false);
  scene().catStoryManager->PointTheWayOn();
}

void GuestCatManager::CatStoryQuestBtnInit() {
  // Shuts the quest buttons and their badges but leaves their words and the window alone, unlike
  // the full closing above.
  for (size_t k = 0; k < catStoryQuestBtn.size(); ++k) {
    platform::ui::ShowLive(catStoryQuestBtn[k], false);
    catStoryQuestBtnEximg[k].SetActive(false);
  }
}

// A tap on a part's shut quest button: the part is under way or done, or not offered yet.
void GuestCatManager::SayWhyQuestShut(int part) {
  const CatStoryManager& stories = *scene().catStoryManager;
  UIManager& ui = *scene().uIManager;
  for (size_t q = 0; q < stories.questCatList.size() && q < stories.catQuestAcceptBool.size(); ++q) {
    const CatStoryVO& row = stories.questCatList[q];
    // part counts from 0 and questID from 1, so part 0 matches questID 1. Quests not accepted are
    // passed over, and if nothing matches, the line after the loop answers.
    if (row.catIndex != selectCatID || row.questID - 1 != part || !stories.catQuestAcceptBool[q]) continue;
    // Returning here ends the search at the first match, so a tap is answered with one line only.
    return ui.SayWhy(platform::FlagAt(stories.catQuestCompltedBool, q) ? catalogue_tables::QuestDoneLine()
                                                            : catalogue_tables::QuestUnderWayLine());
  }
  ui.SayWhy(catalogue_tables::QuestNotOfferedLine());
}

void GuestCatManager::CatStoryQuestAccept() {
  // The windows close from the innermost outwards, and the quest is accepted after they are gone.
  // None of these calls changes questIndex, so it still names the quest that was offered.
  CatStoryQuestListUIExit();
  DescPopUpExit();
  CatDictionaryUIExit();
  BottomDictionryExImgInit();
  scene().catStoryManager->CatQuestAccept(questIndex);
}

// An entry's text box and its text take one size; the text stays inside it (a few lines while the entry is
// shut, as many as fit, smaller if need be, while it is open).
void GuestCatManager::TalkBox(platform::Tweens& tweens, size_t entry, platform::Vec2 size, bool fitted) {
  Size(tweens, catStoryQuestListObjTalk[entry], size.x, size.y);
  if (entry >= catStoryQuestTalkTxt.size()) return;
  Size(tweens, catStoryQuestTalkTxt[entry], size.x, size.y);
  // Fitting is off for the folded 495 by 75 box and on for the expanded 858 by 435 box.
  if (platform::Text* text = catStoryQuestTalkTxt[entry].GetText()) text->bestFit = fitted;
}

void GuestCatManager::CatStoryQuestListViewInit() {
  platform::Tweens& t = *services().tweens;
  // One slot for each of the six entries, from top to bottom and about 245 apart. The first three
  // entries carry story parts, so they alone have the inner pieces that the second loop puts back.
  const float slotY[6] = {635, 388, 143, -100, -345, -590};
  for (size_t i = 0; i < catStoryQuestListObj.size(); ++i) Place(t, catStoryQuestListObj[i], 0, slotY[i]);
  for (size_t i = 0; i < catStoryQuestListObjBack.size(); ++i) {
    Place(t, catStoryQuestListObjBack[i], 0, 26);
    Size(t, catStoryQuestListObjBack[i], 900, 210);
    // Sprite 0 is the background of a folded entry; CatStoryQuestListView swaps in sprite 1 for an
    // expanded one.
    catStoryQuestListObjBack[i].SetSprite(catStoryQuestListBackSprite[0]);
    Place(t, catStoryQuestListObjImg[i], -365, 0);
    Place(t, catStoryQuestListObjRead[i], 340, 20);
    Place(t, catStoryQuestListObjTitle[i], 9, 47);
    Size(t, catStoryQuestListObjTitle[i], 495, 105);
    Place(t, catStoryQuestListObjTalk[i], 9, -45);
    TalkBox(t, i, {495, 75}, false);
    catStoryQuestListObjView[i].SetActive(true);
    catStoryQuestListObjMinus[i].SetActive(false);
    Place(t, catStoryQuestListObjMinus[i], 330, -70);
  }
  catStory2Img.SetActive(false);
  // Expanding the second part hides this text in favour of the picture, so folding has to bring it
  // back.
  catStoryQuestTalkTxt[1].SetActive(true);
}

void GuestCatManager::CatStoryQuestListView(int index) {
  // Folding everything first keeps at most one entry expanded. An index outside 0 to 2 therefore
  // simply folds the list.
  CatStoryQuestListViewInit();
  if (index < 0 || static_cast<size_t>(index) >= catStoryQuestListObjBack.size()) return;
  const size_t i = static_cast<size_t>(index);
  platform::Tweens& t = *services().tweens;
  Place(t, catStoryQuestListObj[i], 0, 630);
  // The expanded background is 700 high against slots about 245 apart, so it covers its
  // neighbours; being the last sibling puts it on top of them.
  catStoryQuestListObj[i].SetAsLastSibling();
  Place(t, catStoryQuestListObjBack[i], 0, -220);
  Size(t, catStoryQuestListObjBack[i], 900, 700);
  catStoryQuestListObjBack[i].SetSprite(catStoryQuestListBackSprite[1]);
  Place(t, catStoryQuestListObjImg[i], -370, 265);
  Place(t, catStoryQuestListObjRead[i], 385, 260);
  Place(t, catStoryQuestListObjTitle[i], -10, 255);
  Size(t, catStoryQuestListObjTitle[i], 585, 105);
  Place(t, catStoryQuestListObjTalk[i], 8, -28);
  TalkBox(t, i, {858, 435}, true);
  catStoryQuestListObjView[i].SetActive(false);
  catStoryQuestListObjMinus[i].SetActive(true);
  Place(t, catStoryQuestListObjMinus[i], 365, -310);
  // The second part shows a picture where the others show text. A cat without a story has no
  // sprite to choose, so the picture keeps the one it had.
  if (index == 1) {
    catStory2Img.SetActive(true);
    const int s = story_tables::StoryCatOfGuestCat(selectCatID);
    if (s >= 0) catStory2Img.SetSprite(catStory2Sprite[static_cast<size_t>(s)]);
    catStoryQuestTalkTxt[1].SetActive(false);
  }
}

// ---- Story locks ----

void GuestCatManager::CatStoryLockOpen(int index) {
  if (index < 0 || static_cast<size_t>(index) >= catStoryLockBack.size()) return;
  // Blocked at once: a second tap during the animation would start another coroutine and add to
  // the count of opened locks twice.
  catStoryLockBack[static_cast<size_t>(index)].SetInteractable(false);
  // The cat is taken at the tap: choosing another cat during the animation cannot credit the wrong one.
  // The tutorial's lock is always its own cat's, the first guest.
  const bool tutorialLock = scene().catStoryManager->CatStoryTutorialTalkIndex == 23;
  StartCoroutine(CatStoryLockOpenCorutine(index, tutorialLock ? 0 : selectCatID));
}

// The count of opened locks changes only after both waits. If the routine is cut short, the count
// is still the old one and the next opening of the window shows the lock closed again.
platform::Routine GuestCatManager::CatStoryLockOpenCorutine(int k, int g) {
  CatStoryManager& stories = *scene().catStoryManager;
  const size_t lock = static_cast<size_t>(k);
  if (stories.CatStoryTutorialTalkIndex == 23) {
    stories.catStoryListReadBtn[0].SetInteractable(false);
    stories.catStoryListReadBtn[1].SetInteractable(false);
  }
  // Opening a lock uses up this cat's notice, the flag that the story window and
  // CatDictionaryUIExit read as news.
  if (static_cast<size_t>(g) < stories.catDiaryDescExImgBool.size()) stories.catDiaryDescExImgBool[static_cast<size_t>(g)] = false;
  stories.catDiaryDescExImg.SetActive(false);
  catStoryLockHand[lock].SetActive(false);
  // The part's quest button is out of sight while the lock opens and comes back after the count
  // has gone up.
  catStoryQuestBtn[lock].SetActive(false);
  if (platform::Animator* animator = catStoryLockBack[lock].GetAnimator()) animator->SetBool("Open Bool", true);
  catStoryLockTitleTxt[lock].SetActive(false);
  catStoryLockTalkTxt[lock].SetActive(false);
  co_await platform::Wait(kLockOpenSeconds);
  services().tweens->DOFade(catStoryLockBack[lock], 0, kLockFadeSeconds);
  co_await platform::Wait(kLockFadeSeconds);
  // The first lock lights the mark of the first diary and the third lock that of the second;
  // FillDiary puts each out when its diary is opened. The second lock has no mark.
  if (k == 0) stories.catStoryMarkImg[0].SetActive(true);
  if (k == 2) stories.catStoryMarkImg[1].SetActive(true);
  if (platform::Animator* animator = catStoryLockBack[lock].GetAnimator()) animator->SetBool("Open Bool", false);
  // The lock object is reused for other cats. The finished fade is dropped and the opacity brought
  // back to 1, or the next closed lock would appear transparent.
  services().tweens->Kill(catStoryLockBack[lock], false);
  services().tweens->DOFade(catStoryLockBack[lock], 1, 0.1f);
  catStoryLockBack[lock].SetActive(false);
  // Adding one is enough because NextLockRule readies locks strictly in order: opening lock 1
  // takes the count from 1 to 2.
  if (static_cast<size_t>(g) < catStoryLockBool.size()) catStoryLockBool[static_cast<size_t>(g)] += 1;
  if (stories.CatStoryTutorialTalkIndex == 23) stories.QuestProgress();
  catStoryQuestBtn[lock].SetActive(true);
  // The second part unfolds by itself once its lock is open, which also shows its picture.
  if (k == 1) CatStoryQuestListView(1);
  // Must follow the increment, as the rule compares the new count with the grade. It is skipped
  // when another cat has been chosen meanwhile, since the locks on screen are then not those of g.
  if (selectCatID == g) NextLockRule();
}

// ---- Picture diaries ----

void GuestCatManager::PictureDiaryGenerate() {
  // The field names and the table pointers below share one index, so their order must match:
  // title, desc, title2, desc2.
  const platform::AuthoredTexts texts =
      platform::ReadAuthoredTexts("catalogue/picture_diaries.json", {"title", "desc", "title2", "desc2"});
  std::map<int, std::array<std::string, 5>>* tables[] = {&PictureDiaryTitle, &PictureDiaryDesc, &PictureDiaryTitle2,
                                                         &PictureDiaryDesc2};
  for (auto* table : tables) table->clear();
  // Every story cat gets an entry in all four tables, even when the file has none for it, so
  // FillDiary finds empty texts at worst.
  for (int s = 0; s < story_tables::kStoryCats; ++s) {
    std::array<std::vector<std::string>, 5> row;
    if (auto it = texts.find(s); it != texts.end()) row = it->second;
    for (size_t f = 0; f < 4; ++f) {
      std::array<std::string, 5>& value = (*tables[f])[s];
      // A language with too few fields is filled up with empty strings: two values give a title
      // and a description and leave the second diary blank.
      for (size_t l = 0; l < 5; ++l) value[l] = f < row[l].size() ? row[l][f] : std::string();
    }
  }
}

void GuestCatManager::PictureDiaryCommon() {
  // Puts the diary window on its first tab and first page with both content sets hidden, leaving
  // the caller to show one. The story window behind it is scaled to 0 but stays active, which lets
  // PictureDiaryUiExit tell whether it was open.
  catStoryQuestListFadeBlack.SetActive(false);
  services().tweens->DOScale(catStoryQuestList, 0.0f, 0.5f);
  scene().catStoryManager->catDiaryDescExImg.SetActive(false);
  for (platform::GameObject& tab : pictureDiaryBuImg) tab.SetActive(false);
  pictureDiaryBuImg[0].SetActive(true);
  pictureDiarySet.SetActive(true);
  pictureDiarySetFadeBlack.SetActive(true);
  pictureDiaryOpenSet.SetActive(false);
  pictureDiaryNoOpenSet.SetActive(false);
  pictureDiary[0].SetActive(true);
  pictureDiary[1].SetActive(false);
  pictureDiaryMoveBtn[0].SetActive(false);
  pictureDiaryMoveBtn[1].SetActive(false);
  pictureDiaryNoOpenFadeBlack.SetActive(false);
}

void GuestCatManager::FillDiary(bool second) {
  CatStoryManager& stories = *scene().catStoryManager;
  services().sound->ChangePlaylist(catalogue_tables::DiaryPlaylist(selectCatID, second));
  scene().adManager->ToggleAd(true);
  // Only the first diary can satisfy this tutorial step; the second flag keeps the other one from
  // advancing it.
  if (!second && stories.CatStoryTutorialTalkIndex == 25) {
    stories.QuestProgress();
    scene().adManager->ToggleAd(false);
  }
  // Opening a diary counts as having seen it, so its mark goes out.
  stories.catStoryMarkImg[second ? 1 : 0].SetActive(false);
  PictureDiaryCommon();
  // Has to come after PictureDiaryCommon, which hides this set.
  pictureDiaryOpenSet.SetActive(true);
  const int s = story_tables::StoryCatOfGuestCat(selectCatID);
  if (s < 0) return;
  pictureDiaryInimg.SetSprite((second ? pictureDiaryInSprite2 : pictureDiaryInSprite)[static_cast<size_t>(s)]);
  // A language uses only one object of each pair, so all are hidden first; otherwise a diary
  // opened after a language switch would show the old texts beneath the new ones.
  for (platform::GameObject o : {pictureDiaryOpenImg[0], pictureDiaryOpenImg[1], pictureDiaryTitleTxt,
                                 pictureDiaryDescTxt, pictureDiaryEnTitleTxt, pictureDiaryEnDescTxt})
    o.SetActive(false);
  const int column = platform::LanguageIndex(services().localization->CurrentLanguage());
  if (column < 0) return;
  // The index operator would add an empty entry for a missing key, but PictureDiaryGenerate has
  // filled the tables for every story cat.
  const std::array<std::string, 5>& title = (second ? PictureDiaryTitle2 : PictureDiaryTitle)[s];
  const std::array<std::string, 5>& desc = (second ? PictureDiaryDesc2 : PictureDiaryDesc)[s];
  const bool english = column == 1 || column == 2;  // English and Japanese share the wide layout
  pictureDiaryOpenImg[english ? 1 : 0].SetActive(true);
  // Picture, title and description are chosen separately. Korean takes the plain object for all
  // three and English the second one for all three, while column 3 combines the first picture and
  // plain description box with the En title box.
  platform::GameObject titleBox = column == 0 ? pictureDiaryTitleTxt : pictureDiaryEnTitleTxt;
  platform::GameObject descBox = english ? pictureDiaryEnDescTxt : pictureDiaryDescTxt;
  titleBox.SetActive(true);
  descBox.SetActive(true);
  titleBox.SetText(title[static_cast<size_t>(column)]);
  descBox.SetText(desc[static_cast<size_t>(column)]);
}

void GuestCatManager::PictureDiaryUiCall() { FillDiary(false); }
void GuestCatManager::PictureDiary2UiCall() { FillDiary(true); }

void GuestCatManager::PictureDiaryUiExit() {
  services().sound->ChangePlaylist("Bgm");
  // The window was shrunk, not deactivated, so it is still active if the diary was opened over it,
  // and only then does its dim come back.
  if (catStoryQuestList.activeSelf()) catStoryQuestListFadeBlack.SetActive(true);
  scene().adManager->ToggleAd(false);
  // The scale is restored in either case, because CatStoryQuestListUICall activates the window
  // without scaling it and would otherwise show nothing.
  services().tweens->DOScale(catStoryQuestList, 1.0f, 0.5f);
  pictureDiaryNoOpenFadeBlack.SetActive(false);
  pictureDiarySet.SetActive(false);
  pictureDiarySetFadeBlack.SetActive(false);
}

void GuestCatManager::PictureDiaryMove(int index) {
  // Two pages: 0 is the first and any other value the second. Just one move button is visible at a
  // time, button 1 on the first page and button 0 on the second.
  pictureDiary[0].SetActive(index == 0);
  pictureDiary[1].SetActive(index != 0);
  pictureDiaryMoveBtn[0].SetActive(index != 0);
  pictureDiaryMoveBtn[1].SetActive(index == 0);
}

void GuestCatManager::PictureDiaryBuMove(int index) {
  if (index < 0 || index > 2) return;
  for (platform::GameObject& tab : pictureDiaryBuImg) tab.SetActive(false);
  pictureDiaryBuImg[static_cast<size_t>(index)].SetActive(true);
  // The first tab is the first diary itself, so it reloads through FillDiary, including playlist
  // and tutorial handling.
  if (index == 0) {
    PictureDiaryUiCall();
    return;
  }
  const int grade = static_cast<size_t>(selectCatID) < catMedalGrade.size() ? catMedalGrade[static_cast<size_t>(selectCatID)] : 0;
  if (grade < (index == 1 ? 3 : 5)) {
    // A tab not open yet hides the page buttons and lays the message with its dim over the diary.
    pictureDiaryMoveBtnSet.SetActive(false);
    pictureDiaryNoOpenSet.SetActive(true);
    pictureDiaryNoOpenFadeBlack.SetActive(true);
    // Tabs count from 0 and parts from 1, so tab 1 asks for the line of part 2.
    const catalogue_tables::Five& line = catalogue_tables::PartNotOpenLine(index + 1);
    const std::string* text = platform::Pick(line, services().localization->CurrentLanguage());
    // Falls back to the first column, Korean, when the language has no texts, so the message is
    // never missing.
    pictureDiaryNoOpenTxt.SetText(text ? *text : line[0]);
    return;
  }
  pictureDiaryMoveBtnSet.SetActive(true);
  pictureDiaryMoveBtn[1].SetActive(true);
  pictureDiaryOpenSet.SetActive(true);
  // Each sprite list holds eight pages, two for each of cats 0 to 3: cat 3 takes entries 6 and 7.
  // A higher index would run past the end, so other cats keep the pages already shown.
  if (selectCatID >= 0 && selectCatID <= 3) {
    const std::array<std::string, 8>& pages = index == 1 ? pictureDiarySpriteTwo : pictureDiarySpriteThree;
    for (size_t p = 0; p < 2; ++p) {
      pictureDiary[p].SetSprite(pages[static_cast<size_t>(2 * selectCatID) + p]);
      pictureDiary[p].SetColor({1, 1, 1, 1});
    }
  }
}

}  // namespace game
