/*
 * Builds the interior tab's lower tabs, the background pages, the background buy pop-up and the
 * help window, and stores their parts in ItemManager's fields. The work comes in two calls.
 * BuildLowerTabs is called by BuildUpgradePopUp while the shop window is being made and creates
 * the interior pages; BuildUpgradeScreens fills the background pages and adds the pop-up and the
 * help. The second needs the first, since it uses commonUpgradePopUp, specialInteriorSet and
 * backGroundSet as parents, and it also reads UIManager's room objects.
 */
#include "items/UpgradeScreens.h"

#include <array>
#include <string>

#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "items/upgrade_tables.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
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

constexpr Color kEntry{0.95f, 0.88f, 0.76f, 1};

// The rooms' pictures, plain and in the hanok style, by background index.
constexpr std::array<const char*, 4> kRoomNames = {"BookCafe", "Kitchen", "GroupRoom", "ComicBook"};

// The second of the five texts is the fallback, the place ItemVO gives to English, so a language
// without texts still gets a caption.
std::string Word(const Five& words, const std::string& language) {
  const std::string* word = platform::Pick(words, language);
  return word ? *word : words[1];
}

// A tab of two looks, each a button; `pair[tapped]` is the one the player taps.
void TabPair(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size, const Five& caption,
             const std::string& language, std::vector<GameObject>& pair, size_t selectedLook) {
  // `pair` must already hold two elements. Both looks are made at the same place and left active,
  // so choosing the one to show is left to later code. With `selectedLook` 0, pair[0] becomes the
  // brown "On" button and pair[1] the "Off" one.
  for (size_t look = 0; look < 2; ++look) {
    const bool selected = look == selectedLook;
    pair[look] = platform::Localize(ButtonBox(w, name + (selected ? "On" : "Off"), parent, at, size,
                                              selected ? kBrown : kTabOff, Word(caption, language)),
                                    caption, language);
    if (!selected) InkCaption(pair[look]);
  }
}

// Called once per page, so the page's name goes into the entry's name: InteriorPageSpecialEntry0
// and BackGroundSetEntry0 stay distinct. `marks` may be true for one page only, because
// specialItemConfirmImg has one slot per background and a second call would overwrite the first
// call's handles.
void BuildSpecialEntries(World& w, GameObject page, ItemManager& items, const std::string& language, bool marks) {
  for (int i = 0; i < upgrade_tables::kBackgrounds; ++i) {
    const size_t b = static_cast<size_t>(i);
    // Steps of 250 with a height of 220 leave 30 between entries: y is 240, -10, -260 and -510 for
    // indexes 0 to 3.
    const Vec3 at{0, 240 - 250 * static_cast<float>(i), 0};
    GameObject entry = ButtonBox(w, page.name() + "Entry" + std::to_string(i), page, at, {880, 220}, kEntry);
    // specialSprite must be filled before this runs. The picture is no raycast target, so taps on
    // it are left to the entry's button.
    Panel(w, "Picture", entry, {-300, 0, 0}, {160, 200}, kWhite, items.specialSprite[b]).GetImage()->raycastTarget = false;
    const upgrade_tables::BackgroundRow& row = upgrade_tables::Background(i);
    platform::Localize(Label(w, "Title", entry, {40, 40, 0}, {520, 60}, 34, kInk, Word(row.title, language)), row.title,
                       language);
    Panel(w, "PriceIcon", entry, {-120, -40, 0}, {56, 56}, kWhite, "UI/FishCan").GetImage()->raycastTarget = false;
    Label(w, "Price", entry, {0, -40, 0}, {160, 60}, 32, kInk, upgrade_tables::kPriceText);
    entry.GetButton()->AddListener([&items, i] { items.SelectSpecialItemPopup(i); });
    if (marks) {
      items.specialItemConfirmImg[b] = Panel(w, "SpecialItemConfirmImg" + std::to_string(i), entry, {375, -40, 0},
                                             {90, 90}, kWhite, "UI/Stamp");
      items.specialItemConfirmImg[b].GetImage()->raycastTarget = false;
      items.specialItemConfirmImg[b].SetActive(false);
    }
  }
}

// The buy button spans x from -150 to 150, the two style buttons from -340 to -40 and from 40 to
// 340, all at y = -450. They would overlap, so they belong to different states of the pop-up, and
// the style buttons start hidden.
void BuildSpecialPopup(World& w, GameObject canvas, ItemManager& items, const std::string& language) {
  GameObject popup = WindowFrame(w, "SpecialBuyPopUpSet", canvas, {0, 0, 0}, {860, 1160});
  items.specialBuyPopUpSet = popup;
  items.specialDescPopupImg = Panel(w, "SpecialDescPopupImg", popup, {0, 270, 0}, {340, 560}, kWhite);
  items.specialDescPopupImg.GetImage()->raycastTarget = false;
  items.specialDescPopupTitleTxt = Label(w, "SpecialDescPopupTitleTxt", popup, {0, -60, 0}, {780, 70}, 40);
  items.specialDescPopupDescTxt = Label(w, "SpecialDescPopupDescTxt", popup, {0, -160, 0}, {780, 130}, 30);
  items.specialItemCondition = Label(w, "SpecialItemCondition", popup, {0, -250, 0}, {780, 50}, 30, {0.85f, 0.2f, 0.2f, 1});
  items.specialBuyPriceTxt = Label(w, "SpecialBuyPriceTxt", popup, {60, -320, 0}, {200, 60}, 38, kInk, upgrade_tables::kPriceText);
  Panel(w, "SpecialBuyPriceIcon", popup, {-60, -320, 0}, {60, 60}, kWhite, "UI/FishCan").GetImage()->raycastTarget = false;
  items.specialBuyBtn = platform::Localize(ButtonBox(w, "SpecialBuyBtn", popup, {0, -450, 0}, {300, 100}, kGreenButton,
                                                     Word(upgrade_tables::kBuyLabel, language)),
                                           upgrade_tables::kBuyLabel, language);
  // Looked up by name inside the button just made, so this string must follow if the button is
  // renamed.
  items.specialBuyBtnTxt = items.specialBuyBtn.Find("SpecialBuyBtnTxt");
  items.specialBuyBtn.GetButton()->AddListener([&items] { items.SpecialItemBuy(); });
  items.specialBackBtn[0] = InkCaption(platform::Localize(
      ButtonBox(w, "SpecialBackBtn0", popup, {-190, -450, 0}, {300, 100}, kTabOff,
                Word(upgrade_tables::kBasicLabel, language)),
      upgrade_tables::kBasicLabel, language));
  items.specialBackBtn[1] = platform::Localize(ButtonBox(w, "SpecialBackBtn1", popup, {190, -450, 0}, {300, 100},
                                                         kOrange, Word(upgrade_tables::kHanokLabel, language)),
                                               upgrade_tables::kHanokLabel, language);
  // The index doubles as the argument of SpecialItemBackUse: 0 is the basic style and 1 the hanok
  // one, as labelled above.
  for (int i = 0; i < 2; ++i) {
    items.specialBackBtn[static_cast<size_t>(i)].GetButton()->AddListener([&items, i] { items.SpecialItemBackUse(i); });
    items.specialBackBtn[static_cast<size_t>(i)].SetActive(false);
  }
  items.lookAheadBtn = platform::Localize(ButtonBox(w, "LookAheadBtn", popup, {-290, -320, 0}, {220, 80}, kOrange,
                                                    Word(upgrade_tables::kPreviewLabel, language)),
                                          upgrade_tables::kPreviewLabel, language);
  items.lookAheadBtn.GetButton()->AddListener([&items] { items.LookAheadCashItemBackGround(); });
  GameObject close = CloseButton(w, "SpecialBuyPopUpExitBtn", popup, {390, 540, 0});
  close.GetButton()->AddListener([&items] { items.ItemPopUpExit(); });
  // Scaled to zero and also inactive, unlike the shared item pop-up, which is only scaled; both
  // must be undone to show this one.
  popup.SetLocalScale(0.0f);
  popup.SetActive(false);

  // The preview's countdown shows over the room.
  items.lookAheadCountTxt = Label(w, "LookAheadCountTxt", canvas, {0, 300, 0}, {400, 300}, 220, {1, 0, 0, 1}, "5");
  items.lookAheadCountTxt.SetActive(false);
}

// The question mark button belongs to the shop window and disappears with it, while the dim panel
// and the help window hang on the canvas. Tapping the dim panel and tapping OK both end in
// QuestionSetUIExit.
void BuildHelp(World& w, GameObject canvas, ItemManager& items, const std::string& language) {
  GameObject help = ButtonBox(w, "QuestionSetBtn", items.commonUpgradePopUp, {440, -755, 0}, {90, 90}, kOrange, "?");
  help.GetButton()->AddListener([&items] { items.QuestionSetUICall(); });
  items.questionSetFadeBlack = Panel(w, "QuestionSetFadeBlack", canvas, {0, 0, 0},
                                     {platform::kCanvasWidth, platform::kCanvasHeight}, kDim);
  items.questionSetFadeBlack.Add<platform::Button>().AddListener([&items] { items.QuestionSetUIExit(); });
  items.questionSetFadeBlack.SetActive(false);
  items.questionSet = WindowFrame(w, "QuestionSet", canvas, {0, 0, 0}, {840, 600});
  platform::Localize(Label(w, "QuestionSetTxt", items.questionSet, {0, 40, 0}, {760, 400}, 34, kInk,
                           Word(upgrade_tables::kHelpText, language)),
                     upgrade_tables::kHelpText, language);
  GameObject ok = ButtonBox(w, "QuestionSetExitBtn", items.questionSet, {0, -220, 0}, {240, 90}, kGreenButton, "OK");
  ok.GetButton()->AddListener([&items] { items.QuestionSetUIExit(); });
  items.questionSet.SetActive(false);
}

}  // namespace

// `tabRow` takes the tabs and `interiorPage` the five pages, which are created here because
// BuildList later needs the first four as parents. A tap passes a type string to
// InteriorBottomTabChange, so these strings must stay in step with that method.
void BuildLowerTabs(World& w, GameObject tabRow, GameObject interiorPage, ItemManager& items) {
  const std::string& language = items.services().localization->CurrentLanguage();
  std::array<std::vector<GameObject>*, 4> tabs = {&items.kitchenBottomBtn, &items.bookCafeBottomBtn,
                                                  &items.groupRoomBottomBtn, &items.comicBookBottomBtn};
  const std::array<const char*, 5> types = {"Kitchen", "BookCafe", "GroupRoom", "ComicBook", "Special"};
  // Covers the four tabs with two looks, at x = -400, -200, 0 and 200. Special has a single look
  // and is made separately below, at 400.
  for (size_t i = 0; i < tabs.size(); ++i) {
    const Vec3 at{-400 + 200 * static_cast<float>(i), 0, 0};
    // Element 0 is the selected look, element 1 the one tapped.
    TabPair(w, std::string("LowerTab") + types[i], tabRow, at, {180, 100}, upgrade_tables::kLowerTabLabels[i], language,
            *tabs[i], 0);
    const std::string type = types[i];
    for (GameObject tab : *tabs[i]) tab.GetButton()->AddListener([&items, type] { items.InteriorBottomTabChange(type); });
  }
  GameObject special = platform::Localize(ButtonBox(w, "LowerTabSpecial", tabRow, {400, 0, 0}, {180, 100}, kOrange,
                                                    Word(upgrade_tables::kLowerTabLabels[4], language)),
                                          upgrade_tables::kLowerTabLabels[4], language);
  special.GetButton()->AddListener([&items] { items.InteriorBottomTabChange("Special"); });

  items.kitchenInteriorSet = w.Create("InteriorPageKitchen", interiorPage);
  items.bookCafeInteriorSet = w.Create("InteriorPageBookCafe", interiorPage);
  items.groupRoomInteriorSet = w.Create("InteriorPageGroupRoom", interiorPage);
  items.comicBookInteriorSet = w.Create("InteriorPageComicBook", interiorPage);
  items.specialInteriorSet = w.Create("InteriorPageSpecial", interiorPage);
  // The seventh list content, moved with the lower tabs, waits on the backgrounds page for a longer list.
  items.scrollViewContent[6] = w.Create("SpecialListContent", items.specialInteriorSet);
  items.groupRoomWorkImg = Panel(w, "GroupRoomWorkImg", items.groupRoomInteriorSet, {0, -130, 0}, {540, 960}, kWhite,
                                 "Place/GroupRoomHanok");
  items.groupRoomWorkImg.GetImage()->raycastTarget = false;
  items.groupRoomWorkImg.SetActive(false);
}

void BuildUpgradeScreens(World& w, GameObject canvas, SceneContext& scene) {
  ItemManager& items = *scene.itemManager;
  UIManager& ui = *scene.uIManager;
  const std::string& language = items.services().localization->CurrentLanguage();
  // Each room's picture is its place's floor; a change of background shakes the whole room.
  const std::array<GameObject, 4> rooms = {ui.bookCafeSet, ui.kitchenSet, ui.groupRoomSet, ui.comicBookSet};
  // Index i runs book cafe, kitchen, group room, comic book, while the lower tabs begin with the
  // kitchen, so the two indexes are not interchangeable. Index 1 gives "Place/Kitchen" and
  // "Place/KitchenHanok". This loop must come before BuildSpecialEntries, which reads
  // specialSprite.
  for (size_t i = 0; i < rooms.size(); ++i) {
    items.bgImg[i] = rooms[i];
    items.RoomSet[i] = rooms[i];
    items.basicSprite[i] = std::string("Place/") + kRoomNames[i];
    items.specialSprite[i] = std::string("Place/") + kRoomNames[i] + "Hanok";
  }
  BuildSpecialEntries(w, items.specialInteriorSet, items, language, true);
  // The backgrounds top tab lists the same four.
  BuildSpecialEntries(w, items.backGroundSet, items, language, false);
  BuildSpecialPopup(w, canvas, items, language);
  BuildHelp(w, canvas, items, language);
}

}  // namespace game
