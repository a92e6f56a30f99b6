/*
 * Builds the catalogue's windows once, as objects under the canvas, and stores their handles in
 * the managers that later fill, show and hide them. Taps travel the other way: the listeners hold
 * references to those managers and call their methods, so the managers must outlive the objects.
 * Several handles are shared between GuestCatManager and CatStoryManager, which then act on the
 * same object. Siblings built later stand over earlier ones, so the order of creation is also the
 * order of layers. Most pieces start hidden or empty and wait for a manager to show them.
 */
#include "catalogue/CatalogueScreens.h"

#include <string>

#include "catalogue/GuestCatManager.h"
#include "catalogue/catalogue_tables.h"
#include "frame/SwipeControlsManager.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "missions/QuestManager.h"
#include "platform/localized_text.h"
#include "platform/localization.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"
#include "stories/CatStoryManager.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;

namespace {

using Five = std::array<std::string, 5>;

constexpr Color kNews = kOrange;  // under a white "!"
// Almost opaque, so the entry under a lock hardly shows through.
constexpr Color kLock{0.45f, 0.36f, 0.30f, 0.96f};
constexpr int kColumns = 4;
// Four columns take 840 of the grid view's 880 width, which leaves 20 free on each side.
constexpr float kCellW = 210, kCellH = 250;
constexpr Vec2 kGridView{880, 1260};
constexpr float kGridRestY = -450;  // where the dictionary's closing puts the grid back

// The word lists run Korean, English, Japanese, Simplified Chinese, Traditional Chinese. Keep that
// order in new lists, because the language is matched to a position and entry 1 serves as the
// fallback.
const Five kDictionaryTitle = {"고양이 도감", "Cat album", "猫図鑑", "猫咪图鉴", "貓咪圖鑑"};
const Five kStoryButton = {"고양이 이야기", "Cat story", "猫の物語", "猫咪故事", "貓咪故事"};
const Five kMedalHelp = {"고양이 이야기를 한 단계 완료할 때마다 메달을 하나 받아요.\n메달이 두 개가 되면 그 고양이의 만화책 요금이 5% 올라요.",
                         "You earn a medal each time you complete a stage of a cat story.\nWith two medals, that cat's comic book fee rises by 5%.",
                         "猫の物語を1段階完了するたびにメダルを1つもらえます。\nメダルが2つになると、その猫のマンガ料金が5%上がります。",
                         "每完成一个阶段的猫咪故事就能获得一枚奖章。\n集满两枚奖章后，该猫咪的漫画费用上涨5%。",
                         "每完成一個階段的貓咪故事就能獲得一枚獎章。\n集滿兩枚獎章後，該貓咪的漫畫費用上漲5%。"};
const Five kStoryTitle = {"고양이 이야기", "Cat story", "猫の物語", "猫咪故事", "貓咪故事"};
const Five kDiaryRead = {"그림일기", "Diary", "絵日記", "图画日记", "圖畫日記"};
// Indexed by part, from 0, like the number a diary tab passes on.
const Five kPartTabs[3] = {{"1부", "Part 1", "第1部", "第1部", "第1部"},
                           {"2부", "Part 2", "第2部", "第2部", "第2部"},
                           {"3부", "Part 3", "第3部", "第3部", "第3部"}};

// Falls back to the English entry when no word is found for the language, so a label is not left
// without text.
std::string Word(const Five& words, const std::string& language) {
  const std::string* word = platform::Pick(words, language);
  return word ? *word : words[1];
}

// A "!" mark that starts hidden; the caller keeps the handle so that a manager can switch it on.
// It hangs on its parent, so it moves and disappears with it.
GameObject Badge(World& w, const std::string& name, GameObject parent, Vec3 at, Color color = kMarkRed) {
  GameObject badge = Panel(w, name, parent, at, {48, 48}, color);
  Label(w, name + "Txt", badge, {0, 0, 0}, {48, 48}, 32, kWhite, "!");
  NoTaps(badge);
  badge.SetActive(false);
  return badge;
}

// Besides building the hidden pointing hand, this registers it with the quest pointer. A hand made
// without this helper is unknown to the pointer.
GameObject Hand(World& w, const std::string& name, GameObject parent, QuestManager& quests) {
  GameObject hand = Panel(w, name, parent, {0, 0, 0}, {140, 140}, kWhite, "Quest/Hand1");
  NoTaps(hand);
  hand.Add<platform::Animator>();
  hand.SetActive(false);
  quests.pointer.AddHand(hand);
  return hand;
}

// A label in ink colour whose alignment is set after creation; left-aligned unless the caller asks
// otherwise.
GameObject Text(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size, int font,
                platform::TextAnchor anchor = platform::TextAnchor::MiddleLeft) {
  GameObject label = Label(w, name, parent, at, size, font, kInk);
  label.GetText()->alignment = anchor;
  return label;
}

// Builds the album window and its 39 cells. Cell i, counted from 0, uses the same index in the
// picture, name and badge lists, so these must stay in step.
void BuildDictionary(World& w, GameObject canvas, SceneContext& scene, const std::string& language) {
  GuestCatManager& cats = *scene.guestCatManager;
  CatStoryManager& stories = *scene.catStoryManager;
  ItemManager& items = *scene.itemManager;
  GameObject window = WindowFrame(w, "CatDictionary", canvas, {0, 0, 0}, {940, 1480});
  scene.uIManager->catDictionary = window;
  // The title is created with the current word and also hands Localize all five, unlike labels
  // that get just the word picked at build time.
  platform::Localize(
      Label(w, "CatDictionaryTitle", window, {0, 680, 0}, {700, 80}, 46, kCardBrown, Word(kDictionaryTitle, language)),
      kDictionaryTitle, language);
  GameObject close = CloseButton(w, "CatDictionaryExitBtn", window, {420, 690, 0});
  close.GetButton()->AddListener([&items] { items.FadeBlickExit(); });

  GameObject view = Panel(w, "CatDictionaryScrollView", window, {0, -40, 0}, kGridView, {0.96f, 0.90f, 0.78f, 1});
  GameObject top = w.Create("CatDictionaryTop", view);
  // The holder makes up for the content's resting offset: 630 + 450 puts it at 1080, and content
  // resting at -450 then starts at 630, the top edge of the 1260-high view. Changing kGridRestY
  // moves both together.
  top.SetLocalPosition({0, kGridView.y / 2 - kGridRestY, 0});
  cats.scrollViewContent = w.Create("CatDictionaryContent", top);
  // Rounds up so that a part-filled last row still gets its height: (39 + 3) / 4 gives 10 rows,
  // and 10 * 250 + 20 makes the content 2520 high.
  const int rows = (39 + kColumns - 1) / kColumns;
  cats.scrollViewContent.SetSizeDelta({kGridView.x, rows * kCellH + 20});
  cats.scrollViewContent.SetLocalPosition({0, kGridRestY, 0});
  platform::ScrollRect& scroll = view.Add<platform::ScrollRect>();
  scroll.content = cats.scrollViewContent;
  // Must equal the content's starting height, or the scroll's top and the grid's rest would
  // differ.
  scroll.contentTop = kGridRestY;
  scroll.horizontal = false;

  // Sizes the list before the loop writes to it by index; an empty list would be written out of
  // bounds.
  stories.catDiaryUIExImg.assign(39, GameObject());
  for (int i = 0; i < 39; ++i) {
    const std::string id = std::to_string(1001 + i);
    // Centres the four columns on 0: they stand at -315, -105, 105 and 315.
    const float x = (static_cast<float>(i % kColumns) - 1.5f) * kCellW;
    // Rows go down from the content's top, with a margin of 10. Cell 5 is in column 1 of row 1, so
    // it stands at x -105, y -385.
    const float y = -(static_cast<float>(i / kColumns) * kCellH + kCellH / 2 + 10);
    GameObject cell = ButtonBox(w, "GuestCatCell" + id, cats.scrollViewContent, {x, y, 0}, {kCellW - 14, kCellH - 14}, kCardCream);
    // The index is captured by value, so each cell keeps its own number after the loop moves on.
    cell.GetButton()->AddListener([&cats, i] { cats.SelectGuestCatPopUp(i); });
    cats.guestCatImg[static_cast<size_t>(i)] = Panel(w, "GuestCatImg" + id, cell, {0, 30, 0}, {150, 150}, kWhite);
    // The picture lies over the cell's button and must leave the taps to it.
    NoTaps(cats.guestCatImg[static_cast<size_t>(i)]);
    cats.guestCatNameTxt[static_cast<size_t>(i)] = Label(w, "GuestCatNameTxt" + id, cell, {0, -85, 0}, {190, 60}, 20, kInk);
    cats.guestCatNameTxt[static_cast<size_t>(i)].GetText()->bestFit = true;
    // The two marks take opposite corners and different colours, so both can show on one cell: red
    // for the album, orange for the story.
    cats.catDictionryExImg[static_cast<size_t>(i)] = Badge(w, "CatDictionryExImg" + id, cell, {78, 100, 0});
    stories.catDiaryUIExImg[static_cast<size_t>(i)] = Badge(w, "CatDiaryUIExImg" + id, cell, {-78, 100, 0}, kNews);
  }
  window.SetActive(false);
}

// Needs the quest manager's bottom button lists to be filled already, with at least four entries
// each, since it hangs its marks on their fourth buttons.
void BuildBottomBadges(World& w, SceneContext& scene) {
  GuestCatManager& cats = *scene.guestCatManager;
  CatStoryManager& stories = *scene.catStoryManager;
  QuestManager& quests = *scene.questManager;
  // The cafe floor's fourth bottom button opens the dictionary.
  quests.bottomBtns[3].GetButton()->AddListener([&cats] { cats.CatDictionaryUICall(); });
  // Both lists are filled by push_back, so they are emptied first to keep one mark per button.
  cats.bottomDictionryExImg.clear();
  stories.bottomCatDiaryExImg.clear();
  int n = 0;
  // Index 0 of both lists is the cafe's button and index 1 the kitchen's. The kitchen button gets
  // marks here but no listener.
  for (GameObject button : {quests.bottomBtns[3], quests.kitchenBottomBtns[3]}) {
    const std::string id = std::to_string(n++);
    cats.bottomDictionryExImg.push_back(Badge(w, "BottomDictionryExImg" + id, button, {65, 60, 0}));
    stories.bottomCatDiaryExImg.push_back(Badge(w, "BottomCatDiaryExImg" + id, button, {-65, 60, 0}, kNews));
  }
}

// Builds two layers: the cat's description, and above it the medal help with its own dim. Both
// dims close their window on a tap, just as its cross does.
void BuildDescPopUp(World& w, GameObject canvas, SceneContext& scene, const std::string& language) {
  GuestCatManager& cats = *scene.guestCatManager;
  CatStoryManager& stories = *scene.catStoryManager;
  cats.descPopupFadeBlack = WindowDim(w, "DescPopupFadeBlack", canvas, DimTaps::Button);
  cats.descPopupFadeBlack.GetButton()->AddListener([&cats] { cats.DescPopUpExit(); });
  cats.descPopUpSet = WindowFrame(w, "DescPopUpSet", canvas, {0, 0, 0}, {880, 1040});
  // Kept out of sight by a zero scale, not by being inactive, so showing it means scaling it up.
  cats.descPopUpSet.SetLocalScale({0, 0, 0});
  GameObject set = cats.descPopUpSet;
  cats.descPopUpCatImg = Panel(w, "DescPopUpCatImg", set, {-270, 330, 0}, {240, 240}, kWhite);
  NoTaps(cats.descPopUpCatImg);
  cats.descPopUpCatName = Text(w, "DescPopUpCatName", set, {110, 410, 0}, {500, 80}, 32);
  cats.descPopUpCatName.GetText()->bestFit = true;
  cats.descPopUpCatDesc = Text(w, "DescPopUpCatDesc", set, {110, 300, 0}, {500, 150}, 26);
  // Groups the medals and the help button, so the row can be moved or hidden as one.
  cats.metalSet = w.Create("MetalSet", set);
  cats.metalSet.SetLocalPosition({110, 175, 0});
  cats.catStandardMedalImg = Panel(w, "CatStandardMedalImg", cats.metalSet, {-180, 0, 0}, {80, 80}, kWhite, "Story/Medal1");
  NoTaps(cats.catStandardMedalImg);
  // Starts hidden like the three medals beside it, though it uses the first medal's picture.
  cats.catStandardMedalImg.SetActive(false);
  const char* medals[3] = {"Story/Medal1", "Story/Medal2", "Story/Medal3"};
  for (size_t k = 0; k < 3; ++k) {
    // The medals stand 100 apart, at -80, 20 and 120, to the right of the standard medal at -180.
    cats.catMedalImg[k] = Panel(w, "CatMedalImg" + std::to_string(k), cats.metalSet,
                                {-80 + 100 * static_cast<float>(k), 0, 0}, {80, 80}, kWhite, medals[k]);
    NoTaps(cats.catMedalImg[k]);
    cats.catMedalImg[k].SetActive(false);
  }
  GameObject help = ButtonBox(w, "MedalDescBtn", cats.metalSet, {230, 0, 0}, {70, 70}, kCardBrown, "?");
  help.GetButton()->AddListener([&cats] { cats.MedalDescPopupUiCall(); });
  cats.descPopUpCatLikeBook = Text(w, "DescPopUpCatLikeBook", set, {0, 50, 0}, {800, 90}, 26);
  cats.descPopUpCatLikeCook = Text(w, "DescPopUpCatLikeCook", set, {0, -50, 0}, {800, 90}, 26);
  // The text has a holder of its own, so the whole condition line can be switched without touching
  // the text.
  cats.catVisitCondition = w.Create("CatVisitCondition", set);
  cats.catVisitCondition.SetLocalPosition({0, -150, 0});
  cats.descPopUpCatVisitCondition = Text(w, "DescPopUpCatVisitCondition", cats.catVisitCondition, {0, 0, 0}, {800, 90}, 26);
  cats.pictureDiaryBtn = ButtonBox(w, "PictureDiaryBtn", set, {0, -330, 0}, {380, 110}, kGreenButton);
  Label(w, "PictureDiaryBtnTxt", cats.pictureDiaryBtn, {0, 0, 0}, {380, 110}, 36, kWhite, Word(kStoryButton, language));
  cats.pictureDiaryBtn.GetButton()->AddListener([&cats] { cats.CatStoryQuestListUICall(); });
  // Hidden until a manager shows it. The badge below is its child, so turning the badge on shows
  // nothing while the button is off.
  cats.pictureDiaryBtn.SetActive(false);
  // Both managers hold this same button; a change of state through one is seen by the other.
  stories.catStoryReadBtn = cats.pictureDiaryBtn;
  stories.catDiaryDescExImg = Badge(w, "CatDiaryDescExImg", cats.pictureDiaryBtn, {175, 45, 0}, kNews);
  GameObject close = CloseButton(w, "DescPopUpExitBtn", set, {400, 480, 0});
  close.GetButton()->AddListener([&cats] { cats.DescPopUpExit(); });
  // The position and size are placeholders at the window's centre; the frame stays hidden until it
  // is needed.
  stories.catDescPopupYellowMove = Panel(w, "CatDescPopupYellowMove", set, {0, 0, 0}, {100, 100}, kHighlight,
                                         "Quest/HighlightFrame");
  NoTaps(stories.catDescPopupYellowMove);
  stories.catDescPopupYellowMove.SetActive(false);

  // Created after the description window so that the help and its dim cover it.
  cats.medalDescFadeBlack = WindowDim(w, "MedalDescFadeBlack", canvas, DimTaps::Button);
  cats.medalDescFadeBlack.GetButton()->AddListener([&cats] { cats.MedalDescPopupUiExit(); });
  cats.medalDescSet = WindowFrame(w, "MedalDescSet", canvas, {0, 0, 0}, {760, 420});
  Label(w, "MedalDescTxt", cats.medalDescSet, {0, 20, 0}, {700, 300}, 30, kInk, Word(kMedalHelp, language));
  GameObject helpClose = CloseButton(w, "MedalDescExitBtn", cats.medalDescSet, {340, 170, 0}, {70, 70});
  helpClose.GetButton()->AddListener([&cats] { cats.MedalDescPopupUiExit(); });
  cats.medalDescSet.SetActive(false);
}

// Builds the three story entries, each with its plate, texts, buttons and lock, and then hands the
// shared pieces to the cat stories. Entry i is part i + 1.
void BuildStoryWindow(World& w, GameObject canvas, SceneContext& scene, const std::string& language) {
  GuestCatManager& cats = *scene.guestCatManager;
  CatStoryManager& stories = *scene.catStoryManager;
  QuestManager& quests = *scene.questManager;
  cats.catStoryQuestListFadeBlack = WindowDim(w, "CatStoryQuestListFadeBlack", canvas, DimTaps::Button);
  cats.catStoryQuestListFadeBlack.GetButton()->AddListener([&cats] { cats.CatStoryQuestListUIExit(); });
  // Tall enough that the title stands above the first entry's plate (its top at 766).
  cats.catStoryQuestList = WindowFrame(w, "CatStoryQuestList", canvas, {0, 0, 0}, {980, 1720});
  GameObject list = cats.catStoryQuestList;
  // At 808 with a height of 70 the title reaches from 773 to 843, between the first plate's top
  // and the window's edge at 860.
  platform::Localize(
      Label(w, "CatStoryQuestListTitle", list, {0, 808, 0}, {700, 70}, 42, kCardBrown, Word(kStoryTitle, language)),
      kStoryTitle, language);
  GameObject close = CloseButton(w, "CatStoryQuestListExitBtn", list, {440, 808, 0});
  close.GetButton()->AddListener([&cats] { cats.CatStoryQuestListUIExit(); });
  cats.catStoryQuestListBackSprite = {"Story/EntryBack", "Story/EntryBackOpen"};
  cats.catStoryLockBackInitSprite = "Story/LockBack";
  // The second part's pictures are numbered from 32, so entry 0 is StoryCatIcon/32.
  for (size_t s = 0; s < cats.catStory2Sprite.size(); ++s) cats.catStory2Sprite[s] = "StoryCatIcon/" + std::to_string(s + 32);
  // Makes a bare object for every place in the array; the loop below furnishes the first three.
  for (size_t e = 0; e < cats.catStoryQuestListObj.size(); ++e) {
    cats.catStoryQuestListObj[e] = w.Create("CatStoryQuestListObj" + std::to_string(e), list);
  }
  for (size_t i = 0; i < 3; ++i) {
    const std::string id = std::to_string(i);
    GameObject entry = cats.catStoryQuestListObj[i];
    // Has the same place and size as the lock plate further down, so the lock covers it exactly.
    // Move or resize the two together.
    cats.catStoryQuestListObjBack[i] = Panel(w, "CatStoryQuestListObjBack" + id, entry, {0, 26, 0}, {900, 210}, kCardCream,
                                             "Story/EntryBack");
    NoTaps(cats.catStoryQuestListObjBack[i]);
    cats.catStoryQuestListObjImg[i] = Panel(w, "CatStoryQuestListObjImg" + id, entry, {-365, 0, 0}, {140, 140}, kWhite,
                                            std::string("Story/Medal") + std::to_string(i + 1));
    NoTaps(cats.catStoryQuestListObjImg[i]);
    // Title and talk each sit in a holder, so a text can be moved or hidden through its holder.
    cats.catStoryQuestListObjTitle[i] = w.Create("CatStoryQuestListObjTitle" + id, entry);
    cats.catStoryQuestTitleTxt[i] = Text(w, "CatStoryQuestTitleTxt" + id, cats.catStoryQuestListObjTitle[i], {0, 0, 0},
                                         {495, 105}, 26);
    cats.catStoryQuestListObjTalk[i] = w.Create("CatStoryQuestListObjTalk" + id, entry);
    cats.catStoryQuestTalkTxt[i] = Text(w, "CatStoryQuestTalkTxt" + id, cats.catStoryQuestListObjTalk[i], {0, 0, 0},
                                        {495, 75}, 22, platform::TextAnchor::UpperLeft);
    cats.catStoryQuestTalkTxt[i].GetText()->keepInBox = true;
    // Localize passes the button back, so the stored handle is the button itself.
    cats.catStoryQuestListObjRead[i] = platform::Localize(
        ButtonBox(w, "CatStoryQuestListObjRead" + id, entry, {340, 20, 0}, {150, 80}, kCardBrown, Word(kDiaryRead, language)),
        kDiaryRead, language);
    cats.catStoryQuestListObjView[i] = ButtonBox(w, "CatStoryQuestListObjView" + id, entry, {420, -70, 0}, {60, 60},
                                                 kCardBrown, "+");
    cats.catStoryQuestListObjView[i].GetButton()->AddListener([&cats, i] { cats.CatStoryQuestListView(static_cast<int>(i)); });
    cats.catStoryQuestListObjMinus[i] = ButtonBox(w, "CatStoryQuestListObjMinus" + id, entry, {330, -70, 0}, {60, 60},
                                                  kCardBrown, "-");
    // Takes no entry number, unlike the plus button, because the call resets the list's view and
    // does not pick an entry.
    cats.catStoryQuestListObjMinus[i].GetButton()->AddListener([&cats] { cats.CatStoryQuestListViewInit(); });
    cats.catStoryQuestBtn[i] = ButtonBox(w, "CatStoryQuestBtn" + id, entry, {180, -70, 0}, {240, 70}, kGreenButton);
    // No entry number is passed on, so the manager has to know from its own state which part is
    // being accepted.
    cats.catStoryQuestBtn[i].GetButton()->AddListener([&cats] { cats.CatStoryQuestAccept(); });
    // A refused tap does pass the entry, so the explanation can suit that part.
    cats.catStoryQuestBtn[i].GetButton()->onRefused = [&cats, i] { cats.SayWhyQuestShut(static_cast<int>(i)); };
    // Starts out not live; a manager has to enable it before a part can be accepted.
    platform::ui::ShowLive(cats.catStoryQuestBtn[i], false);
    // Its word from the first opening on; the window writes it again as it opens and closes.
    cats.catStoryQuestBtnTxt[i] = Label(w, "CatStoryQuestBtnTxt" + id, cats.catStoryQuestBtn[i], {0, 0, 0}, {240, 70}, 26,
                                        kWhite, Word(catalogue_tables::StoryLabelTexts().getQuest, language));
    cats.catStoryQuestBtnEximg[i] = Badge(w, "CatStoryQuestBtnEximg" + id, cats.catStoryQuestBtn[i], {110, 30, 0});
    // The lock covers the entry until its part is opened.
    GameObject lock = Panel(w, "CatStoryLockBack" + id, entry, {0, 26, 0}, {900, 210}, kLock, "Story/LockBack");
    // The plate is a plain panel, so it needs a button of its own to take the tap that opens the
    // part.
    lock.Add<platform::Button>().AddListener([&cats, i] { cats.CatStoryLockOpen(static_cast<int>(i)); });
    lock.Add<platform::Animator>();
    cats.catStoryLockBack[i] = lock;
    cats.catStoryLockTitleTxt[i] = Label(w, "CatStoryLockTitleTxt" + id, lock, {0, 60, 0}, {800, 60}, 30, kWhite);
    cats.catStoryLockTalkTxt[i] = Label(w, "CatStoryLockTalkTxt" + id, lock, {0, -30, 0}, {800, 120}, 26, kWhite);
    // Built as a panel, not with Hand, so the quest pointer does not know it, and it goes away
    // together with its lock.
    cats.catStoryLockHand[i] = Panel(w, "CatStoryLockHand" + id, lock, {330, -50, 0}, {110, 110}, kWhite, "Quest/Hand1");
    NoTaps(cats.catStoryLockHand[i]);
    cats.catStoryLockHand[i].SetActive(false);
    // A part is offered before its lock opens: its button stands over the lock plate, with its badge.
    cats.catStoryQuestBtn[i].SetAsLastSibling();
  }
  // Hangs below the second entry's plate: centred at -250 and 420 high, it reaches from -40 to
  // -460 in that entry's space.
  cats.catStory2Img = Panel(w, "CatStory2Img", cats.catStoryQuestListObj[1], {0, -250, 0}, {420, 420}, kWhite);
  NoTaps(cats.catStory2Img);
  cats.catStory2Img.SetActive(false);
  // Entry 0 reads the first diary, entry 2 the second; part two has no diary of its own.
  stories.catStoryListReadBtn = {cats.catStoryQuestListObjRead[0], cats.catStoryQuestListObjRead[2]};
  // The two read buttons call different methods, so the first and second diary open by separate
  // paths.
  stories.catStoryListReadBtn[0].GetButton()->AddListener([&cats] { cats.PictureDiaryUiCall(); });
  stories.catStoryListReadBtn[1].GetButton()->AddListener([&cats] { cats.PictureDiary2UiCall(); });
  // The loop gives all three entries a read button; this one gets no listener and is hidden.
  cats.catStoryQuestListObjRead[1].SetActive(false);
  // Marks follow the diary index, not the entry index: mark 1 belongs to entry 2.
  stories.catStoryMarkImg[0] = Badge(w, "CatStoryMarkImg0", stories.catStoryListReadBtn[0], {65, 35, 0}, kNews);
  stories.catStoryMarkImg[1] = Badge(w, "CatStoryMarkImg1", stories.catStoryListReadBtn[1], {65, 35, 0}, kNews);
  // An alias of the first entry's lock, so the cat stories can reach it without going through the
  // entries.
  stories.catStoryListLockBack = cats.catStoryLockBack[0];
  // The hands are children of the canvas, built after the window, so they stand over it and can
  // point anywhere on the screen.
  cats.catStoryQuestPoint = Hand(w, "CatStoryQuestPoint", canvas, quests);
  stories.catStoryDescQuestPoint = Hand(w, "CatStoryDescQuestPoint", canvas, quests);
  stories.catStoryListQuestPoint = Hand(w, "CatStoryListQuestPoint", canvas, quests);
  list.SetActive(false);
}

// Builds the diary window: part tabs, two page backs, pictures, texts, arrows, and a notice that
// can cover them. It also fills the picture lists and gives the swipe control its handles.
void BuildDiary(World& w, GameObject canvas, SceneContext& scene, const std::string& language) {
  GuestCatManager& cats = *scene.guestCatManager;
  cats.pictureDiarySetFadeBlack = WindowDim(w, "PictureDiarySetFadeBlack", canvas, DimTaps::Button);
  cats.pictureDiarySet = WindowFrame(w, "PictureDiarySet", canvas, {0, 0, 0}, {960, 1500});
  GameObject set = cats.pictureDiarySet;
  GameObject close = CloseButton(w, "PictureDiaryExitBtn", set, {430, 700, 0});
  close.GetButton()->AddListener([&cats] { cats.PictureDiaryUiExit(); });
  for (size_t t = 0; t < 3; ++t) {
    // Tabs stand at -300, -100 and 100, which leaves the right side free for the cross at 430.
    GameObject tab = ButtonBox(w, "PictureDiaryTab" + std::to_string(t), set, {-300 + 200 * static_cast<float>(t), 640, 0},
                               {180, 80}, kCardBrown, Word(kPartTabs[t], language));
    tab.GetButton()->AddListener([&cats, t] { cats.PictureDiaryBuMove(static_cast<int>(t)); });
    // A thin bar under each tab, one per part, so the chosen part can be marked.
    cats.pictureDiaryBuImg[t] = Panel(w, "PictureDiaryBuImg" + std::to_string(t), tab, {0, -48, 0}, {180, 12}, kNews);
    NoTaps(cats.pictureDiaryBuImg[t]);
  }
  cats.pictureDiaryOpenSet = w.Create("PictureDiaryOpenSet", set);
  GameObject open = cats.pictureDiaryOpenSet;
  // Both page backs share one place and size and differ in tint, so the later one covers the
  // earlier while both are active.
  for (size_t b = 0; b < 2; ++b) {
    cats.pictureDiaryOpenImg[b] = Panel(w, "PictureDiaryOpenImg" + std::to_string(b), open, {0, -60, 0}, {900, 1300},
                                        b == 0 ? Color{1, 0.99f, 0.94f, 1} : Color{0.98f, 0.97f, 0.99f, 1});
    NoTaps(cats.pictureDiaryOpenImg[b]);
  }
  cats.pictureDiaryInimg = Panel(w, "PictureDiaryInimg", open, {0, 300, 0}, {520, 520}, kWhite);
  NoTaps(cats.pictureDiaryInimg);
  for (size_t p = 0; p < 2; ++p) {
    // Fully transparent and laid exactly over the inner picture; they show nothing until their
    // alpha is raised.
    cats.pictureDiary[p] = Panel(w, "PictureDiary" + std::to_string(p), open, {0, 300, 0}, {520, 520}, {1, 1, 1, 0});
    NoTaps(cats.pictureDiary[p]);
  }
  cats.pictureDiaryTitleTxt = Label(w, "PictureDiaryTitleTxt", open, {0, -10, 0}, {820, 70}, 38, kCardBrown);
  // The two titles share one place, as do the two descriptions below, so text in both of a pair
  // would overlap. The En texts use smaller fonts.
  cats.pictureDiaryEnTitleTxt = Label(w, "PictureDiaryEnTitleTxt", open, {0, -10, 0}, {820, 70}, 34, kCardBrown);
  cats.pictureDiaryDescTxt = Text(w, "PictureDiaryDescTxt", open, {0, -330, 0}, {820, 520}, 30, platform::TextAnchor::UpperLeft);
  cats.pictureDiaryEnDescTxt = Text(w, "PictureDiaryEnDescTxt", open, {0, -330, 0}, {820, 520}, 26, platform::TextAnchor::UpperLeft);
  cats.pictureDiaryMoveBtnSet = w.Create("PictureDiaryMoveBtnSet", set);
  const char* arrows[2] = {"<", ">"};
  for (size_t b = 0; b < 2; ++b) {
    // The left arrow passes 0 and the right one 1. Both start hidden.
    cats.pictureDiaryMoveBtn[b] = ButtonBox(w, "PictureDiaryMoveBtn" + std::to_string(b), cats.pictureDiaryMoveBtnSet,
                                            {b == 0 ? -330.0f : 330.0f, 300, 0}, {90, 90}, kCardBrown, arrows[b]);
    cats.pictureDiaryMoveBtn[b].GetButton()->AddListener([&cats, b] { cats.PictureDiaryMove(static_cast<int>(b)); });
    cats.pictureDiaryMoveBtn[b].SetActive(false);
  }
  // A child of the window and as large as it, built after the tabs and pages so that it dims them
  // all. The notice comes next and so stands above the dim.
  cats.pictureDiaryNoOpenFadeBlack = Panel(w, "PictureDiaryNoOpenFadeBlack", set, {0, 0, 0}, {960, 1500}, kDim);
  cats.pictureDiaryNoOpenFadeBlack.SetActive(false);
  cats.pictureDiaryNoOpenSet = WindowFrame(w, "PictureDiaryNoOpenSet", set, {0, 0, 0}, {720, 300});
  cats.pictureDiaryNoOpenTxt = Label(w, "PictureDiaryNoOpenTxt", cats.pictureDiaryNoOpenSet, {0, 0, 0}, {660, 240}, 32, kInk);
  GameObject ok = platform::Localize(ButtonBox(w, "PictureDiaryNoOpenBtn", cats.pictureDiaryNoOpenSet, {0, -110, 0}, {200, 70},
                                               kGreenButton, Word(catalogue_tables::NoticeOkLabel(), language)),
                                     catalogue_tables::NoticeOkLabel(), language);
  // Dismissing the notice leads back to the first part.
  ok.GetButton()->AddListener([&cats] { cats.PictureDiaryBuMove(0); });
  cats.pictureDiaryNoOpenSet.SetActive(false);
  // One picture per story cat for two of the parts: cat 5 gets StoryCatIcon/5 and StoryCatIcon/69.
  // Numbers 32 to 63 are left out here.
  for (size_t s = 0; s < 32; ++s) {
    cats.pictureDiaryInSprite[s] = "StoryCatIcon/" + std::to_string(s);
    cats.pictureDiaryInSprite2[s] = "StoryCatIcon/" + std::to_string(s + 64);
  }
  for (size_t i = 0; i < 8; ++i) {
    // Halving the index gives each picture to two neighbouring entries: entries 0 and 1 get 32,
    // entries 6 and 7 get 35. The list below does the same from 64 to 67.
    cats.pictureDiarySpriteTwo[i] = "StoryCatIcon/" + std::to_string(32 + i / 2);
    cats.pictureDiarySpriteThree[i] = "StoryCatIcon/" + std::to_string(64 + i / 2);
  }
  set.SetActive(false);
  // The place swipes hold off while the diary or the story window is open.
  scene.swipeControlsManager->pictureDiarySet = cats.pictureDiarySet;
  // This handle is made by BuildStoryWindow, so that must have run first; otherwise an empty
  // handle would be passed on.
  scene.swipeControlsManager->catStoryListFadeBlack = cats.catStoryQuestListFadeBlack;
}

}  // namespace

// Needs the scene's managers in place and the cafe's and kitchen's bottom buttons built. The diary
// comes last because it reads a handle from the story window, and because its window then stands
// above the others.
void BuildCatalogueScreens(World& w, GameObject canvas, SceneContext& scene) {
  // Read once for the whole build; labels given a word without Localize keep this language until a
  // manager writes them again.
  const std::string& language = scene.guestCatManager->services().localization->CurrentLanguage();
  BuildDictionary(w, canvas, scene, language);
  BuildBottomBadges(w, scene);
  BuildDescPopUp(w, canvas, scene, language);
  BuildStoryWindow(w, canvas, scene, language);
  BuildDiary(w, canvas, scene, language);
}

}  // namespace game
