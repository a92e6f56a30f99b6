/*
 * Builds the upgrade shop's window and the shared item pop-up, and stores the created objects in
 * ItemManager's fields, through which the manager reaches them later. BuildUpgradePopUp makes the
 * top tabs and pages, has BuildLowerTabs create the interior pages, then runs BuildList for six
 * table-driven lists and InUseMarks over their entries. Taps go back to ItemManager through
 * listeners that hold a raw pointer or reference to it, so the manager must outlive the buttons.
 * BuildShopScreens has to run before BuildUpgradeScreens, which parents its own parts to the
 * window and pages made here.
 */
#include "items/ShopScreens.h"

#include <functional>
#include <span>

#include <string>
#include <vector>

#include "frame/UIManager.h"
#include "items/ItemCatalogue.h"
#include "items/ItemManager.h"
#include "items/UpgradeScreens.h"
#include "items/item_tables.h"
#include "items/popup_tables.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/ui_kit.h"
#include "scene/room_parts.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;

namespace {

constexpr Color kListBack{0.95f, 0.89f, 0.78f, 1};
constexpr Color kTabOn{0.98f, 0.72f, 0.30f, 1};
constexpr Color kPriceInk{0.55f, 0.33f, 0.05f, 1};

// The list: three entries a row under the viewport's top edge.
constexpr Vec2 kViewport{960, 1160};
constexpr float kViewportY = -130;
// An entry panel is drawn 14 smaller each way, 286 by 356, so with columns 315 apart neighbours
// stand 29 apart across and 14 apart down.
constexpr float kEntryW = 300, kEntryH = 370;
constexpr float kColumnX[3] = {-315, 0, 315};

// What one list shows and where its entry parts go.
struct ListParts {
  std::string name;
  std::span<const item_tables::ItemRow> rows;
  // These point to vectors owned by ItemManager. Slot i of each belongs to row i of `rows`, and
  // the same i is what `buy` and `open` receive.
  std::vector<GameObject>* icons;
  std::vector<GameObject>* priceTags;
  std::vector<GameObject>* prices;
  std::vector<GameObject>* owned;
  std::vector<GameObject>* names = nullptr;    // books and recipes
  std::vector<GameObject>* useMarks = nullptr;  // books and recipes
  void (ItemManager::*buy)(int) = nullptr;
  void (ItemManager::*open)(int) = nullptr;     // the owned pop-up; none for the group room
  std::vector<GameObject>* servingMarks = nullptr;  // books and recipes: the serving level's "!"
};

// A scroll view clipped to its viewport; its content hangs from the top edge and grows downwards.
// `restY` is the content's local y at its top, where the tab switch puts it back.
GameObject ScrollList(World& w, const std::string& name, GameObject parent, size_t rows, float restY, GameObject* content) {
  GameObject view = Panel(w, name + "ScrollView", parent, {0, kViewportY, 0}, kViewport, kListBack);
  GameObject top = w.Create(name + "Top", view);
  // The rest offset is taken off here and added back on the content, so the list starts with its
  // top edge at the viewport's whatever `restY` is. With -2240 the holder sits at 580 + 2240 =
  // 2820 and the content at 2820 - 2240 = 580.
  top.SetLocalPosition({0, kViewport.y / 2 - restY, 0});
  // Adding 2 before the integer division rounds a part-filled line up: 7 entries take 3 lines, so
  // the height is 3 * 370 + 20 = 1130. The extra 20 is a margin of 10 above the first line and 10
  // below the last.
  const float height = static_cast<float>((rows + 2) / 3) * kEntryH + 20;
  *content = w.Create(name + "Content", top);
  content->SetSizeDelta({kViewport.x, height});
  content->SetLocalPosition({0, restY, 0});
  platform::ScrollRect& scroll = view.Add<platform::ScrollRect>();
  scroll.content = *content;
  scroll.contentTop = restY;
  scroll.horizontal = false;
  return view;
}

// Creates one entry per table row and files its parts under the row's index. Object names end in
// the item id instead, so an entry can be found without knowing its place in the list, as
// InUseMarks does. Price and name labels are created without text. An empty table gives a content
// of height 20 with no entries.
void BuildList(World& w, GameObject parent, ItemManager& items, const ListParts& list, float restY, GameObject* content) {
  const size_t n = list.rows.size();
  GameObject view = ScrollList(w, list.name, parent, n, restY, content);
  (void)view;
  // Sized to the table before the loop because the parts are written by index; handles from an
  // earlier build are dropped.
  for (std::vector<GameObject>* v : {list.icons, list.priceTags, list.prices, list.owned}) v->assign(n, GameObject());
  if (list.names) list.names->assign(n, GameObject());
  if (list.useMarks) list.useMarks->assign(n, GameObject());
  ItemManager* m = &items;
  for (size_t i = 0; i < n; ++i) {
    const int index = static_cast<int>(i);
    const std::string id = std::to_string(list.rows[i].id);
    const Vec3 at{kColumnX[i % 3], -(static_cast<float>(i / 3) * kEntryH + kEntryH / 2 + 10), 0};
    GameObject entry = Panel(w, "ShopEntry" + id, *content, at, {kEntryW - 14, kEntryH - 14}, kEntryCream);
    NoTaps(entry);
    GameObject icon = Panel(w, "ShopIcon" + id, entry, {0, 45, 0}, {210, 210}, kWhite);
    // The member pointer and the index are copied into the listener because `list` belongs to a
    // local array of BuildUpgradePopUp that is gone by the time the player taps.
    icon.Add<platform::Button>().AddListener([m, f = list.buy, index] { (m->*f)(index); });
    (*list.icons)[i] = icon;
    GameObject tag = Panel(w, "ShopPriceTag" + id, entry, {0, -95, 0}, {240, 54}, {1, 0.93f, 0.70f, 1});
    NoTaps(tag);
    GameObject coin = Panel(w, "ShopPriceCoin" + id, tag, {-92, 0, 0}, {44, 44}, kWhite, "UI/Coin");
    NoTaps(coin);
    (*list.priceTags)[i] = tag;
    (*list.prices)[i] = Label(w, "ShopPrice" + id, tag, {20, 0, 0}, {180, 50}, 32, kPriceInk);
    if (list.names)
      (*list.names)[i] = Label(w, "ShopName" + id, entry, {0, -150, 0}, {kEntryW - 20, 44}, 28, kInk);
    // The owned mark covers the icon; through it an owned entry opens its own pop-up.
    GameObject owned = Panel(w, "ShopOwned" + id, entry, {0, 45, 0}, {210, 210}, {0.35f, 0.65f, 0.35f, 0.35f},
                             "UI/Owned");
    // A null `open` must not be wrapped in a listener, as calling through a null member pointer is
    // undefined; such a mark is made to ignore taps instead.
    if (list.open) owned.Add<platform::Button>().AddListener([m, f = list.open, index] { (m->*f)(index); });
    else NoTaps(owned);
    owned.SetActive(false);
    (*list.owned)[i] = owned;
    if (list.useMarks) {
      GameObject use = Panel(w, "ShopUse" + id, entry, {95, 140, 0}, {70, 70}, kGreenButton, "UI/Use");
      NoTaps(use);
      use.SetActive(false);
      (*list.useMarks)[i] = use;
    }
    // This vector is not assigned above, so its length, set beforehand, decides how many entries
    // get a badge; a row past its end gets none.
    if (list.servingMarks && i < list.servingMarks->size())
      (*list.servingMarks)[i] = Badge(w, "ShopServingMark" + id, entry, {-105, 150, 0}, 60);
  }
}

// The tier in use of a furniture entry: a badge on the entry, kept by the room its family names.
void InUseMarks(World& w, std::span<const item_tables::ItemRow> rows, GameObject content, SceneContext& scene) {
  // The vector of marks comes from the row's family, not from ItemManager. A row without a family,
  // or whose family has no such vector, is skipped, so all six lists can be passed through here.
  for (const item_tables::ItemRow& row : rows) {
    const ItemFamilyRow* family = scene.ItemFamilyOf(row.id);
    std::vector<GameObject>* marks = family && family->inUseMarks ? family->inUseMarks(scene, row.id) : nullptr;
    // Four consecutive ids form the tiers of one family: id 2003 gives (2003 - 1) % 4 = 2 and id
    // 2005 starts again at 0. Ids must be positive, since id 0 would give -1, a huge index as
    // size_t.
    const size_t tier = static_cast<size_t>((row.id - 1) % 4);
    // A vector shorter than four is left alone and not resized. A slot already filled is kept, so
    // a second row with the same vector and tier adds no second badge.
    if (!marks || marks->size() < 4 || (*marks)[tier].IsValid()) continue;
    // The lookup goes by name, so BuildList must already have filled `content`.
    GameObject entry = content.Find("ShopEntry" + std::to_string(row.id));
    GameObject mark = Panel(w, "ShopInUse" + std::to_string(row.id), entry, {-95, 140, 0}, {70, 70}, kTabOn, "UI/InUse");
    NoTaps(mark);
    mark.SetActive(false);
    (*marks)[tier] = mark;
  }
}

// A tab: an unselected and a selected look, each a button of its own (the tutorials lock them one by one),
// under one picture.
GameObject Tab(World& w, const std::string& name, GameObject parent, Vec3 at, Vec2 size, const std::string& icon,
               std::vector<GameObject>& looks, std::function<void()> onTap) {
  // `looks` must already hold two elements, since they are assigned by index. Here element 0 is
  // the unselected look and element 1 the selected one, the opposite of the lower tabs made by
  // BuildLowerTabs.
  GameObject tab = w.Create(name, parent);
  tab.SetLocalPosition(at);
  tab.SetSizeDelta(size);
  looks[0] = ButtonBox(w, name + "Off", tab, {0, 0, 0}, size, kTabOff);
  looks[1] = ButtonBox(w, name + "On", tab, {0, 0, 0}, size, kTabOn);
  for (GameObject look : looks) look.GetButton()->AddListener(onTap);
  looks[1].SetActive(false);
  // The picture lies over both looks, so one serves either state; it ignores taps to leave them to
  // the look beneath.
  GameObject picture = Panel(w, name + "Icon", tab, {0, 0, 0}, {size.y - 14, size.y - 14}, kWhite, icon);
  NoTaps(picture);
  return tab;
}

// The order of steps matters: the top tabs' pages come first, BuildLowerTabs then creates the
// interior pages that four of the lists use as parents, and the marks need finished entries. The
// window is hidden only at the end.
void BuildUpgradePopUp(World& w, GameObject canvas, ItemManager& items, SceneContext& scene) {
  // The lists are laid out from the item tables' rows (their ids, in the catalogue's order); the manager
  // fills them, names and prices, when the scene is created.
  GameObject window = WindowFrame(w, "CommonUpgradePopUp", canvas, {0, -40, 0}, {1020, 1620});
  items.commonUpgradePopUp = window;
  ItemManager* m = &items;
  CloseButton(w, "CommonUpgradePopUpExitBtn", window, {440, 740, 0}, {100, 100}, kRedButton)
      .GetButton()
      ->AddListener([m] { m->FadeBlickExit(); });

  // Top tabs: interior, recipes, comic books, backgrounds.
  const char* tabIcons[4] = {"ItemIcon/2001", "ItemIcon/5001", "ItemIcon/4001", "UI/Background"};
  // Index t means the same tab in the icons, in these looks, in `panels` below and in the argument
  // of TopTabChange, so the four orders must change together. The tabs stand at x = -390, -175, 40
  // and 255.
  std::vector<GameObject>* looks[4] = {&items.interiorTab, &items.recipeTab, &items.comicBookTab, &items.backGroundTab};
  GameObject tabs[4];
  for (int t = 0; t < 4; ++t)
    tabs[t] = Tab(w, "TopTab" + std::to_string(t), window, {-390 + 215.0f * t, 740, 0}, {200, 110}, tabIcons[t],
                  *looks[t], [m, t] { m->TopTabChange(t); });
  // A book or a recipe ready for its next serving level marks its tab.
  items.recipeTabExImg = Badge(w, "RecipeTabServingMark", tabs[1], {78, 34, 0});
  items.comicBookTabExImg = Badge(w, "ComicBookTabServingMark", tabs[2], {78, 34, 0});

  // KitchenInteriorSet is the whole page of the interior tab. The field kitchenInteriorSet, which
  // differs only in its first letter, is the kitchen page that BuildLowerTabs creates inside it.
  items.KitchenInteriorSet = w.Create("KitchenInteriorSet", window);
  items.RecipeSet = w.Create("RecipeSet", window);
  items.BookSet = w.Create("BookSet", window);
  // Stays empty here; BuildUpgradeScreens puts the background entries on it.
  items.backGroundSet = w.Create("BackGroundSet", window);

  // The interior tab's lower tabs and its five pages (with the backgrounds' page).
  items.leftTabSet = w.Create("LeftTabSet", window);
  items.leftTabSet.SetLocalPosition({0, 610, 0});
  BuildLowerTabs(w, items.leftTabSet, items.KitchenInteriorSet, items);

  // scrollViewContent: kitchen, book cafe, group room, comic room, recipes, comic books.
  const ListParts lists[6] = {
      {"Kitchen", item_tables::KitchenRows(), &items.kitchenItemImg, &items.kitchenPriceImg, &items.kitchenItemPriceTxt,
       &items.kitchenBuyConFirmImg, &items.kitchenNameTxt, nullptr, &ItemManager::SelectKitchenItemPopUp,
       &ItemManager::SelectKitchenItemConFirmPopUp},
      {"BookCafe", item_tables::BookCafeRows(), &items.bookCafeItemImg, &items.bookCafePriceImg, &items.bookCafeItemPriceTxt,
       &items.bookCafeBuyConFirmImg, nullptr, nullptr, &ItemManager::SelectBookCafeItemPopUp,
       &ItemManager::SelectBookCafeItemConfirmPopUp},
      {"GroupRoom", item_tables::GroupRoomRows(), &items.groupRoomItemImg, &items.groupRoomPriceImg,
       &items.groupRoomItemPriceTxt, &items.groupRoomBuyConFirmImg, nullptr, nullptr,
       &ItemManager::SelectGroupRoomItemPopUp, nullptr},
      {"ComicBookRoom", item_tables::ComicBookRoomRows(), &items.comicBookRoomItemImg, &items.comicBookRoomPriceImg,
       &items.comicBookRoomItemPriceTxt, &items.comicBookRoomBuyConFirmImg, nullptr, nullptr,
       &ItemManager::SelectComicBookRoomItemPopUp, &ItemManager::SelectComicBookRoomItemConFirmPopUp},
      {"Recipe", item_tables::RecipeRows(), &items.recipeItemImg, &items.recipePriceImg, &items.recipeItemPriceTxt,
       &items.recipeBuyConFirmImg, &items.recipeNameTxt, &items.recipeBuyUseImg, &ItemManager::SelectRecipeItemPopUp,
       &ItemManager::SelectRecipeItemConFirmPopUp, &items.recipeServingExImg},
      {"ComicBook", item_tables::ComicBookRows(), &items.comicBookItemImg, &items.comicBookPriceImg,
       &items.comicBookItemPriceTxt, &items.comicBookBuyConFirmImg, &items.comicBookNameTxt, &items.comicBookBuyUseImg,
       &ItemManager::SelectComicBookItemPopUp, &ItemManager::SelectComicBookItemConFirmPopUp, &items.comicBookServingExImg},
  };
  // The handles are copied, so this must stay after BuildLowerTabs, which sets the first four. The
  // order follows `lists`, `kRestY` and slots 0 to 5 of scrollViewContent; BuildLowerTabs has
  // already set slot 6.
  const GameObject parents[6] = {items.kitchenInteriorSet, items.bookCafeInteriorSet, items.groupRoomInteriorSet,
                                 items.comicBookInteriorSet, items.RecipeSet, items.BookSet};
  // Where the tab switch puts each list back to its top.
  constexpr float kRestY[6] = {0, 0, 0, 0, -2240, -1680};
  for (size_t l = 0; l < 6; ++l) BuildList(w, parents[l], items, lists[l], kRestY[l], &items.scrollViewContent[l]);
  for (size_t l = 0; l < 6; ++l) InUseMarks(w, lists[l].rows, items.scrollViewContent[l], scene);

  // The toggle: close every window after putting an owned tier in use.
  items.buyAfterExit = Panel(w, "BuyAfterExit", window, {-430, -755, 0}, {70, 70}, kWhite);
  items.buyAfterExit.Add<platform::Button>();
  platform::Toggle& toggle = items.buyAfterExit.Add<platform::Toggle>();
  GameObject check = Panel(w, "BuyAfterExitCheck", items.buyAfterExit, {0, 0, 0}, {50, 50}, kGreenButton);
  NoTaps(check);
  check.SetActive(false);
  toggle.onValueChanged = [check](bool on) { check.SetActive(on); };
  // The button's tap flips the toggle, and the toggle's value change shows or hides the check. The
  // toggle is fetched from the object at each tap instead of keeping the reference above, and a
  // missing one makes the tap do nothing.
  items.buyAfterExit.GetButton()->AddListener([t = items.buyAfterExit] {
    if (platform::Toggle* tg = t.GetToggle()) tg->SetIsOn(!tg->isOn());
  });
  items.buyAfterExitTxt = Label(w, "BuyAfterExitTxt", window, {-180, -755, 0}, {420, 60}, 32, kInk);

  // The window opens on the interior tab's book cafe page.
  const GameObject panels[4] = {items.KitchenInteriorSet, items.RecipeSet, items.BookSet, items.backGroundSet};
  for (int t = 0; t < 4; ++t) {
    panels[t].SetActive(t == 0);
    (*looks[t])[0].SetActive(t != 0);
    (*looks[t])[1].SetActive(t == 0);
  }
  // Comes after the lower tabs, pages and list contents have been created, as the switch works on
  // them.
  items.InteriorBottomTabChange("BookCafe");
  window.SetActive(false);
}

// The shared item pop-up over its own dim panel, and the table chain's warning.
void BuildItemPopUp(World& w, GameObject canvas, ItemManager& items) {
  ItemManager* m = &items;
  const std::string& language = items.services().localization->CurrentLanguage();
  items.buyPopupFadeBlack = Panel(w, "BuyPopupFadeBlack", canvas, {0, 0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}, kDim);
  items.buyPopupFadeBlack.Add<platform::Button>();  // takes the taps behind the pop-up
  items.buyPopupFadeBlack.SetActive(false);

  GameObject p = WindowFrame(w, "BuyPopUpSet", canvas, {0, 20, 0}, {880, 1220});
  items.buyPopUpSet = p;
  CloseButton(w, "BuyPopUpExitBtn", p, {380, 550, 0}, {90, 90}, kRedButton).GetButton()->AddListener([m] {
    m->ItemPopUpExit();
  });
  items.buyPopUpItemImg = Panel(w, "BuyPopUpItemImg", p, {0, 380, 0}, {280, 280}, kWhite);
  NoTaps(items.buyPopUpItemImg);
  items.buyPopUpItemName = Label(w, "BuyPopUpItemName", p, {0, 200, 0}, {800, 70}, 48, kInk);
  items.buyPopUpItemDesc = Label(w, "BuyPopUpItemDesc", p, {0, 120, 0}, {800, 90}, 30, {0.45f, 0.35f, 0.25f, 1});
  // The first ability's label; the kitchen's pop-ups write their cooking-time label over it while open.
  items.poplutyRecipeTimeTxt = platform::Localize(Label(w, "PoplutyRecipeTimeTxt", p, {-180, 30, 0}, {420, 60}, 34, kInk),
                                                  popup_tables::PopularityLabel(), language);
  items.buyPopUpPoplutyImg = Panel(w, "BuyPopUpPoplutyImg", p, {60, 30, 0}, {56, 56}, kWhite, "UI/Popularity");
  NoTaps(items.buyPopUpPoplutyImg);
  items.buyPopUpItemAbility_0 = Label(w, "BuyPopUpItemAbility_0", p, {240, 30, 0}, {300, 60}, 36, kPriceInk);
  items.itemMaxDescTxt = Label(w, "ItemMaxDescTxt", p, {-180, -45, 0}, {420, 60}, 30, kInk);
  items.buyPopUpItemAbility_1 = Label(w, "BuyPopUpItemAbility_1", p, {240, -45, 0}, {300, 60}, 36, kPriceInk);
  items.itemBuyPopUpAblityTxt = Label(w, "ItemBuyPopUpAblityTxt", p, {0, -115, 0}, {800, 56}, 30, {0.16f, 0.38f, 0.62f, 1});
  items.itemBuyPopUpAblityTxt.SetActive(false);
  // This set and kitchenConditionSet lie at the same place, y = -180, so showing both would print
  // one line over the other; only this one starts hidden.
  items.lifeConditionSet = w.Create("LifeConditionSet", p);
  items.lifeConditionSet.SetLocalPosition({0, -180, 0});
  items.buyPopUpItemLiftCondition = Label(w, "BuyPopUpItemLiftCondition", items.lifeConditionSet, {0, 0, 0}, {800, 56}, 32);
  items.lifeConditionSet.SetActive(false);
  items.kitchenConditionSet = w.Create("KitchenConditionSet", p);
  items.kitchenConditionSet.SetLocalPosition({0, -180, 0});
  items.kitchenConditionTxt = Label(w, "KitchenConditionTxt", items.kitchenConditionSet, {0, 0, 0}, {800, 56}, 30);
  items.moneyWarningTxt = Label(w, "MoneyWarningTxt", p, {-200, -250, 0}, {380, 56}, 32, kRedButton);
  items.popularityWarningTxt = Label(w, "PopularityWarningTxt", p, {200, -250, 0}, {380, 56}, 32, kRedButton);
  items.buyPopUpItemPrice = Label(w, "BuyPopUpItemPrice", p, {60, -330, 0}, {500, 70}, 44, kPriceInk);
  GameObject coin = Panel(w, "BuyPopUpCoin", p, {-230, -330, 0}, {60, 60}, kWhite, "UI/Coin");
  NoTaps(coin);
  // The buy and use buttons share one place and size, so only one of them should be active at a
  // time; the use button starts hidden.
  items.buyConFirmBtn = ButtonBox(w, "BuyConFirmBtn", p, {0, -470, 0}, {420, 130}, kGreenButton);
  items.buyConFirmBtn.GetButton()->onRefused = [&items] { items.SayWhyNoBuy(); };
  items.buyPopUpBuyTxt = Panel(w, "BuyPopUpBuyTxt", items.buyConFirmBtn, {0, 0, 0}, {90, 90}, kWhite, "UI/Cart");
  NoTaps(items.buyPopUpBuyTxt);
  items.buyConFirmBtn.GetButton()->AddListener([m] { m->ItemBuy(); });
  items.useConFirmBtn = ButtonBox(w, "UseConFirmBtn", p, {0, -470, 0}, {420, 130}, {0.36f, 0.56f, 0.85f, 1});
  items.useConFirmTxt = Label(w, "UseConFirmTxt", items.useConFirmBtn, {0, 0, 0}, {400, 120}, 40, kWhite);
  items.useConFirmBtn.GetButton()->AddListener([m] { m->ItemUse(); });
  items.useConFirmBtn.SetActive(false);

  // The serving panel of owned books and recipes.
  items.servingSet = w.Create("ServingSet", p);
  items.servingSet.SetLocalPosition({0, -400, 0});
  items.servingSlider = Panel(w, "ServingSlider", items.servingSet, {-120, 0, 0}, {440, 40}, {0.85f, 0.80f, 0.70f, 1});
  // Whole steps only, so the slider cannot stop between two values; its range is not set here.
  items.servingSlider.Add<platform::Slider>().wholeNumbers = true;
  items.servingSliderTxt = Label(w, "ServingSliderTxt", items.servingSlider, {0, 0, 0}, {440, 40}, 28, kInk);
  items.servingPriceUpTxt = Label(w, "ServingPriceUpTxt", items.servingSet, {-120, -60, 0}, {440, 50}, 28, kInk);
  items.servingPriceUpBtn = ButtonBox(w, "ServingPriceUpBtn", items.servingSet, {260, -20, 0}, {240, 110}, kTabOn);
  items.servingPriceUpBtnTxt = Label(w, "ServingPriceUpBtnTxt", items.servingPriceUpBtn, {0, 0, 0}, {230, 100}, 32, kWhite);
  items.servingPriceUpBtn.GetButton()->AddListener([m] { m->RecipeComicBookPriceUp(); });
  items.servingPriceUpBtn.GetButton()->onRefused = [m] { m->SayWhyNoPriceUp(); };
  items.servingSet.SetActive(false);
  // Closed by scale and not by SetActive: the pop-up stays active at size zero, while its dim
  // panel is switched off. Opening it means changing both.
  p.SetLocalScale(0.0f);

  items.warningSetPanel = Panel(w, "WarningSetPanel", canvas, {0, 300, 0}, {760, 200}, {0.30f, 0.22f, 0.16f, 0.92f});
  NoTaps(items.warningSetPanel);
  items.warningText = Label(w, "WarningText", items.warningSetPanel, {0, 0, 0}, {720, 180}, 38, kWhite);
  items.warningSetPanel.SetLocalScale(0.0f);
}

}  // namespace

// The window is built first so that the pop-up lies over it. scene.itemManager must be set, its
// tab vectors must hold two elements each, and scrollViewContent must reach index 6, because these
// are written by index.
void BuildShopScreens(World& world, GameObject canvas, SceneContext& scene) {
  BuildUpgradePopUp(world, canvas, *scene.itemManager, scene);
  BuildItemPopUp(world, canvas, *scene.itemManager);
}

}  // namespace game
