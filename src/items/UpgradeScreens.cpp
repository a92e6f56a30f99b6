#include "items/UpgradeScreens.h"

#include <array>
#include <string>

#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "items/upgrade_tables.h"
#include "platform/localization.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
using upgrade_tables::Five;

namespace {

constexpr Color kWindowCream{0.99f, 0.95f, 0.87f, 1};
constexpr Color kTabOn{0.58f, 0.40f, 0.26f, 1};
constexpr Color kTabOff{0.86f, 0.74f, 0.58f, 1};
constexpr Color kGreen{0.55f, 0.75f, 0.35f, 1};
constexpr Color kOrange{0.95f, 0.62f, 0.25f, 1};
constexpr Color kCloseRed{0.70f, 0.35f, 0.30f, 1};
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Color kEntry{0.95f, 0.88f, 0.76f, 1};

// The rooms' pictures, plain and in the hanok style, by background index.
constexpr std::array<const char*, 4> kRoomNames = {"BookCafe", "Kitchen", "GroupRoom", "ComicBook"};

std::string Word(const Five& words, const std::string& language) {
  const std::string* word = platform::Pick(words, language);
  return word ? *word : words[1];
}

GameObject Page(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size) {
  GameObject page = w.Create(name, parent);
  page.SetLocalPosition(at);
  page.SetSizeDelta(size);
  page.SetActive(false);
  return page;
}

// A scrolling list: the viewport clips, the content (filled by the shop's lists) moves.
GameObject ScrollList(World& w, const std::string& name, GameObject page, Vec2 size) {
  GameObject view = Panel(w, name + "View", page, {0, 0, 0}, size, {1, 1, 1, 0.35f});
  platform::ScrollRect& scroll = view.Add<platform::ScrollRect>();
  scroll.vertical = true;
  GameObject content = w.Create(name + "Content", view);
  content.SetSizeDelta({size.x, size.y});
  scroll.contentSize = {size.x, size.y};
  return content;
}

// A tab of two looks; `pair[tapped]` is the one the player taps.
void TabPair(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size, const std::string& caption,
             std::vector<GameObject>& pair, size_t selectedLook) {
  for (size_t look = 0; look < 2; ++look) {
    const bool selected = look == selectedLook;
    pair[look] = ButtonBox(w, name + (selected ? "On" : "Off"), parent, at, size, selected ? kTabOn : kTabOff, caption);
  }
}

void BuildTopTabs(World& w, GameObject window, UIManager& ui, const std::string& language) {
  std::array<std::vector<GameObject>*, 4> tabs = {&ui.interiorTab, &ui.recipeTab, &ui.comicBookTab, &ui.backGroundTab};
  std::array<GameObject*, 4> pages = {&ui.KitchenInteriorSet, &ui.RecipeSet, &ui.BookSet, &ui.backGroundSet};
  const std::array<const char*, 4> names = {"Interior", "Recipe", "ComicBook", "BackGround"};
  for (size_t i = 0; i < tabs.size(); ++i) {
    const Vec3 at{-345 + 230 * static_cast<float>(i), 640, 0};
    // Element 0 is the unselected look the player taps, element 1 the selected one.
    TabPair(w, std::string(names[i]) + "Tab", window, at, {220, 90}, Word(upgrade_tables::kTopTabLabels[i], language),
            *tabs[i], 1);
    const int position = static_cast<int>(i);
    for (GameObject tab : *tabs[i]) tab.GetButton()->AddListener([&ui, position] { ui.TopTabChange(position); });
    (*tabs[i])[0].SetActive(i != 0);
    (*tabs[i])[1].SetActive(i == 0);
    *pages[i] = Page(w, std::string(names[i]) + "TabSet", window, {0, -80, 0}, {960, 1300});
  }
  ui.KitchenInteriorSet.SetActive(true);
}

void BuildSpecialEntries(World& w, GameObject page, ItemManager& items, const std::string& language, bool marks) {
  for (int i = 0; i < upgrade_tables::kBackgrounds; ++i) {
    const size_t b = static_cast<size_t>(i);
    const Vec3 at{0, 380 - 250 * static_cast<float>(i), 0};
    GameObject entry = ButtonBox(w, page.name() + "Entry" + std::to_string(i), page, at, {880, 220}, kEntry);
    Panel(w, "Picture", entry, {-300, 0, 0}, {160, 200}, kWhite, items.specialSprite[b]).GetImage()->raycastTarget = false;
    const upgrade_tables::BackgroundRow& row = upgrade_tables::Background(i);
    Label(w, "Title", entry, {80, 40, 0}, {560, 60}, 34, kInk, Word(row.title, language));
    Panel(w, "PriceIcon", entry, {-120, -40, 0}, {56, 56}, kWhite, "UI/FishCan").GetImage()->raycastTarget = false;
    Label(w, "Price", entry, {0, -40, 0}, {160, 60}, 32, kInk, upgrade_tables::kPriceText);
    entry.GetButton()->AddListener([&items, i] { items.SelectSpecialItemPopup(i); });
    if (marks) {
      items.specialItemConfirmImg[b] = Panel(w, "SpecialItemConfirmImg" + std::to_string(i), entry, {360, 0, 0},
                                             {90, 90}, kWhite, "UI/Stamp");
      items.specialItemConfirmImg[b].GetImage()->raycastTarget = false;
      items.specialItemConfirmImg[b].SetActive(false);
    }
  }
}

void BuildInteriorPages(World& w, ItemManager& items, UIManager& ui, const std::string& language) {
  GameObject interior = ui.KitchenInteriorSet;
  std::array<std::vector<GameObject>*, 4> tabs = {&items.kitchenBottomBtn, &items.bookCafeBottomBtn,
                                                  &items.groupRoomBottomBtn, &items.comicBookBottomBtn};
  const std::array<const char*, 5> types = {"Kitchen", "BookCafe", "GroupRoom", "ComicBook", "Special"};
  for (size_t i = 0; i < tabs.size(); ++i) {
    const Vec3 at{-384 + 192 * static_cast<float>(i), 560, 0};
    // Element 0 is the selected look, element 1 the one tapped.
    TabPair(w, std::string(types[i]) + "BottomBtn", interior, at, {180, 80},
            Word(upgrade_tables::kLowerTabLabels[i], language), *tabs[i], 0);
    const std::string type = types[i];
    for (GameObject tab : *tabs[i]) tab.GetButton()->AddListener([&items, type] { items.InteriorBottomTabChange(type); });
  }
  GameObject special = ButtonBox(w, "SpecialBottomBtn", interior, {384, 560, 0}, {180, 80}, kOrange,
                                 Word(upgrade_tables::kLowerTabLabels[4], language));
  special.GetButton()->AddListener([&items] { items.InteriorBottomTabChange("Special"); });

  const Vec2 pageSize{940, 1100};
  const Vec3 pageAt{0, -70, 0};
  items.kitchenInteriorSet = Page(w, "KitchenInteriorSet", interior, pageAt, pageSize);
  items.bookCafeInteriorSet = Page(w, "BookCafeInteriorSet", interior, pageAt, pageSize);
  items.groupRoomInteriorSet = Page(w, "GroupRoomInteriorSet", interior, pageAt, pageSize);
  items.comicBookInteriorSet = Page(w, "ComicBookInteriorSet", interior, pageAt, pageSize);
  items.specialInteriorSet = Page(w, "SpecialInteriorSet", interior, pageAt, pageSize);
  // List contents: 0 kitchen, 1 book cafe, 2 group room, 3 comic book room, 4 recipes, 5 comic books;
  // the seventh, which the lower tabs also move, waits on the backgrounds page for a longer list.
  items.scrollViewContent[0] = ScrollList(w, "KitchenList", items.kitchenInteriorSet, pageSize);
  items.scrollViewContent[1] = ScrollList(w, "BookCafeList", items.bookCafeInteriorSet, pageSize);
  items.scrollViewContent[2] = ScrollList(w, "GroupRoomList", items.groupRoomInteriorSet, pageSize);
  items.scrollViewContent[3] = ScrollList(w, "ComicBookRoomList", items.comicBookInteriorSet, pageSize);
  items.scrollViewContent[4] = ScrollList(w, "RecipeList", ui.RecipeSet, {940, 1300});
  items.scrollViewContent[5] = ScrollList(w, "ComicBookList", ui.BookSet, {940, 1300});
  items.scrollViewContent[6] = ScrollList(w, "SpecialList", items.specialInteriorSet, pageSize);
  items.groupRoomWorkImg = Panel(w, "GroupRoomWorkImg", items.groupRoomInteriorSet, {0, 0, 0}, {600, 600}, kWhite,
                                 "Place/GroupRoomHanok");
  items.groupRoomWorkImg.GetImage()->raycastTarget = false;
  items.groupRoomWorkImg.SetActive(false);
  BuildSpecialEntries(w, items.specialInteriorSet, items, language, true);
  // The backgrounds top tab lists the same four.
  BuildSpecialEntries(w, ui.backGroundSet, items, language, false);
  items.bookCafeInteriorSet.SetActive(true);
  for (size_t i = 0; i < tabs.size(); ++i) {
    (*tabs[i])[0].SetActive(i == 1);
    (*tabs[i])[1].SetActive(i != 1);
  }
}

void BuildSpecialPopup(World& w, GameObject canvas, ItemManager& items, const std::string& language) {
  GameObject popup = Panel(w, "SpecialBuyPopUpSet", canvas, {0, 0, 0}, {860, 1160}, kWindowCream);
  items.specialBuyPopUpSet = popup;
  items.specialDescPopupImg = Panel(w, "SpecialDescPopupImg", popup, {0, 270, 0}, {340, 560}, kWhite);
  items.specialDescPopupImg.GetImage()->raycastTarget = false;
  items.specialDescPopupTitleTxt = Label(w, "SpecialDescPopupTitleTxt", popup, {0, -60, 0}, {780, 70}, 40);
  items.specialDescPopupDescTxt = Label(w, "SpecialDescPopupDescTxt", popup, {0, -160, 0}, {780, 130}, 30);
  items.specialItemCondition = Label(w, "SpecialItemCondition", popup, {0, -250, 0}, {780, 50}, 30, {0.85f, 0.2f, 0.2f, 1});
  items.specialBuyPriceTxt = Label(w, "SpecialBuyPriceTxt", popup, {60, -320, 0}, {200, 60}, 38, kInk, upgrade_tables::kPriceText);
  Panel(w, "SpecialBuyPriceIcon", popup, {-60, -320, 0}, {60, 60}, kWhite, "UI/FishCan").GetImage()->raycastTarget = false;
  items.specialBuyBtn = ButtonBox(w, "SpecialBuyBtn", popup, {0, -450, 0}, {300, 100}, kGreen, Word(upgrade_tables::kBuyLabel, language));
  items.specialBuyBtnTxt = items.specialBuyBtn.Find("SpecialBuyBtnTxt");
  items.specialBuyBtn.GetButton()->AddListener([&items] { items.SpecialItemBuy(); });
  items.specialBackBtn[0] = ButtonBox(w, "SpecialBackBtn0", popup, {-190, -450, 0}, {300, 100}, kTabOff,
                                      Word(upgrade_tables::kBasicLabel, language));
  items.specialBackBtn[1] = ButtonBox(w, "SpecialBackBtn1", popup, {190, -450, 0}, {300, 100}, kOrange,
                                      Word(upgrade_tables::kHanokLabel, language));
  for (int i = 0; i < 2; ++i) {
    items.specialBackBtn[static_cast<size_t>(i)].GetButton()->AddListener([&items, i] { items.SpecialItemBackUse(i); });
    items.specialBackBtn[static_cast<size_t>(i)].SetActive(false);
  }
  items.lookAheadBtn = ButtonBox(w, "LookAheadBtn", popup, {-290, -320, 0}, {220, 80}, kOrange,
                                 Word(upgrade_tables::kPreviewLabel, language));
  items.lookAheadBtn.GetButton()->AddListener([&items] { items.LookAheadCashItemBackGround(); });
  GameObject close = ButtonBox(w, "SpecialBuyPopUpExitBtn", popup, {390, 540, 0}, {80, 80}, kCloseRed, "X");
  close.GetButton()->AddListener([&items] { items.ItemPopUpExit(); });
  popup.SetLocalScale(0.0f);
  popup.SetActive(false);

  // The preview's countdown shows over the room.
  items.lookAheadCountTxt = Label(w, "LookAheadCountTxt", canvas, {0, 300, 0}, {400, 300}, 220, {1, 0, 0, 1}, "5");
  items.lookAheadCountTxt.SetActive(false);
}

void BuildWarningAndHelp(World& w, GameObject canvas, ItemManager& items, const std::string& language) {
  items.warningSetPanel = Panel(w, "WarningSetPanel", canvas, {0, 250, 0}, {860, 200}, {1, 0.97f, 0.88f, 1});
  items.warningSetPanel.GetImage()->raycastTarget = false;
  items.warningText = Label(w, "WarningText", items.warningSetPanel, {0, 0, 0}, {800, 160}, 40, {0.85f, 0.2f, 0.2f, 1});
  items.warningSetPanel.SetLocalScale(0.0f);

  items.questionSetFadeBlack = Panel(w, "QuestionSetFadeBlack", canvas, {0, 0, 0},
                                     {platform::kCanvasWidth, platform::kCanvasHeight}, kDim);
  items.questionSetFadeBlack.Add<platform::Button>().AddListener([&items] { items.QuestionSetUIExit(); });
  items.questionSetFadeBlack.SetActive(false);
  items.questionSet = Panel(w, "QuestionSet", canvas, {0, 0, 0}, {840, 600}, kWindowCream);
  Label(w, "QuestionSetTxt", items.questionSet, {0, 40, 0}, {760, 400}, 34, kInk, Word(upgrade_tables::kHelpText, language));
  GameObject ok = ButtonBox(w, "QuestionSetExitBtn", items.questionSet, {0, -220, 0}, {240, 90}, kGreen, "OK");
  ok.GetButton()->AddListener([&items] { items.QuestionSetUIExit(); });
  items.questionSet.SetActive(false);
}

}  // namespace

void BuildUpgradeScreens(World& w, GameObject canvas, SceneContext& scene) {
  ItemManager& items = *scene.itemManager;
  UIManager& ui = *scene.uIManager;
  const std::string& language = items.services().localization->CurrentLanguage();
  // Each room's picture is its place's floor; a change of background shakes the whole room.
  const std::array<GameObject, 4> rooms = {ui.bookCafeSet, ui.kitchenSet, ui.groupRoomSet, ui.comicBookSet};
  for (size_t i = 0; i < rooms.size(); ++i) {
    items.bgImg[i] = rooms[i];
    items.RoomSet[i] = rooms[i];
    items.basicSprite[i] = std::string("Place/") + kRoomNames[i];
    items.specialSprite[i] = std::string("Place/") + kRoomNames[i] + "Hanok";
  }

  items.commonUpgradePopUp = Panel(w, "CommonUpgradePopUp", canvas, {0, -60, 0}, {1000, 1560}, kWindowCream);
  GameObject close = ButtonBox(w, "CommonUpgradePopUpExitBtn", items.commonUpgradePopUp, {450, 730, 0}, {80, 80}, kCloseRed, "X");
  close.GetButton()->AddListener([&items] { items.FadeBlickExit(); });
  GameObject help = ButtonBox(w, "QuestionSetBtn", items.commonUpgradePopUp, {-450, 730, 0}, {80, 80}, kOrange, "?");
  help.GetButton()->AddListener([&items] { items.QuestionSetUICall(); });
  BuildTopTabs(w, items.commonUpgradePopUp, ui, language);
  BuildInteriorPages(w, items, ui, language);
  items.commonUpgradePopUp.SetActive(false);
  BuildSpecialPopup(w, canvas, items, language);
  BuildWarningAndHelp(w, canvas, items, language);
}

}  // namespace game
