/*
 * Builds the shop window, its two pop-ups, the check-in board and the main-screen buttons that
 * open them, then leaves them to the managers. Each builder stores the new objects in a manager's
 * public fields and adds listeners that call back into a manager, so the managers must outlive the
 * buttons. Lists such as moneyDescTxt are filled in row order, which makes their index the row
 * number. BuildCashShopScreens is the way in: it needs the top bar, the bag button and the tip
 * jar's button to exist already, and running it twice would append a second set of rows to the
 * same lists.
 */
#include "shop/CashShopScreens.h"

#include <string>

#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/BagManager.h"
#include "items/ItemManager.h"
#include "platform/localization.h"
#include "platform/localized_text.h"
#include "platform/render/viewport.h"
#include "platform/ui_kit.h"
#include "shop/AdRewardManager.h"
#include "shop/CashShopManager.h"
#include "shop/DayCheckManager.h"
#include "shop/IAPManager.h"
#include "shop/InAppManager.h"
#include "shop/cash_shop_tables.h"

namespace game {

using platform::Color;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using platform::World;
using namespace platform::ui;
namespace t = cash_shop_tables;

namespace {

// Alpha is 1 in these colours; the scroll view below uses alpha 0 instead, to be present but not
// seen.
constexpr Color kRowBack{0.96f, 0.89f, 0.76f, 1};
constexpr Color kTabOn = kOrange;
constexpr Color kCellBack{0.97f, 0.91f, 0.80f, 1};

constexpr Vec2 kShopSize{940, 1500};
constexpr float kRowHeight = 150;
constexpr float kPageTop = 440;  // the first row's centre, in the shop window
constexpr Vec2 kViewSize{880, 1240};
// The view's centre sits 110 below the window's centre, so the same point is 110 higher when
// measured from the view: 440 in the window is 550 here. Moving the view means changing this 110
// as well.
constexpr float kRowsY = kPageTop + 110;  // the first row's centre in the scrolled view

// A page's height for its scroll view: from the view's top edge down to its last row, and a margin, so a drag or
// the wheel brings the last row fully into the view and no further.
Vec2 PageSize(int rows) {
  // Measured from the view's centre, where up is positive. With 10 rows the last row's centre is
  // 550 - 1350 = -800 and its lower edge -875.
  const float lastBottom = kRowsY - kRowHeight * static_cast<float>(rows - 1) - kRowHeight / 2;
  // The distance from the view's top edge (620) to that lower edge, plus the 20 margin. For 10
  // rows this gives 620 + 875 + 20 = 1515, which is 275 more than the view's 1240 and so leaves
  // 275 to scroll.
  return {kViewSize.x, kViewSize.y / 2 - lastBottom + 20};
}

// Makes a red "!" mark that starts hidden; the managers switch it on through the handle they are
// given. It takes no taps, so the button it overlaps still gets them.
GameObject Badge(World& w, const std::string& name, GameObject parent, Vec3 at) {
  GameObject badge = Panel(w, name, parent, at, {44, 44}, kNewMarkRed);
  NoTaps(badge);
  GameObject mark = Label(w, name + "Txt", badge, {0, 0, 0}, {44, 44}, 30, kWhite, "!");
  (void)mark;
  badge.SetActive(false);
  return badge;
}

// Gives the text for the language, or entry 1, the English one, when Pick finds none. A label
// therefore gets readable words even for a language the table doesn't hold.
std::string Word(const t::Five& texts, const std::string& language) {
  const std::string* text = platform::Pick(texts, language);
  return text ? *text : texts[1];
}

// A row of a page: its picture, label and price button.
struct Row {
  // Handles to the parts a caller still has to fill or wire: desc and price are created without
  // text, and button without a listener. The picture is complete once made, so it isn't returned.
  GameObject back, desc, price, button;
};

// Lays out one row, measured from its parent's origin, so the parent alone decides where the first
// row goes. Both pages use it, which keeps their rows the same size and their parts aligned.
Row PageRow(World& w, GameObject page, const std::string& name, int index, const std::string& sprite) {
  Row r;
  // Rows go downwards, 150 apart: index 3 lies at -450. The panel is 16 shorter than that step,
  // which leaves a gap of 16 between neighbours.
  const float y = -kRowHeight * static_cast<float>(index);
  r.back = Panel(w, name, page, {0, y, 0}, {840, kRowHeight - 16}, kRowBack);
  Panel(w, name + "Img", r.back, {-330, 0, 0}, {110, 110}, kWhite, sprite);
  r.desc = Label(w, name + "DescTxt", r.back, {-60, 0, 0}, {380, 80}, 36);
  r.button = ButtonBox(w, name + "Btn", r.back, {280, 0, 0}, {240, 100}, kGreenButton);
  r.price = Label(w, name + "PriceTxt", r.button, {0, 0, 0}, {230, 90}, 32, kWhite);
  return r;
}

void BuildShopWindow(World& w, GameObject canvas, CashShopManager& shop, AdRewardManager& adverts, IAPManager& store,
                     const std::string& language) {
  shop.cashShopSet = WindowFrame(w, "CashShopSet", canvas, {0, -40, 0}, kShopSize);
  Panel(w, "CashShopTitleImg", shop.cashShopSet, {0, 680, 0}, {120, 120}, kWhite, "UI/CashShopMenu");
  GameObject close = CloseButton(w, "CashShopExitBtn", shop.cashShopSet, {420, 700, 0});
  // Closing takes two steps: the shop hides itself, and the dim shared with other windows is put
  // out here. Without the second step the screen would stay dark after the shop has gone.
  close.GetButton()->AddListener([&shop] {
    shop.CashShopUIExit();
    shop.scene().fadeBlack.SetActive(false);
  });

  // Tabs: each with its selected and unselected look.
  std::array<std::array<GameObject, 2>*, 3> tabs = {&shop.moneyTab, &shop.cashTab, &shop.itemTab};
  // The index is used three ways and has to mean the same in each: the tab's name, its place (x is
  // -300, 0 or 300) and the number given to CashShopTabChange. Reordering the tabs array alone
  // would light the wrong tab.
  for (int i = 0; i < 3; ++i) {
    const std::string name = std::string("CashShopTab") + std::to_string(i);
    const Vec3 at{-300.0f + 300.0f * static_cast<float>(i), 570, 0};
    // Both looks lie on the same spot and are meant to be shown one at a time. The selected look
    // is a plain panel with no listener, so tapping the open tab doesn't change the page again.
    GameObject on = Panel(w, name + "On", shop.cashShopSet, at, {280, 100}, kTabOn);
    platform::Localize(Label(w, name + "OnTxt", on, {0, 0, 0}, {270, 90}, 36, kWhite, Word(t::kTabNames[i], language)),
                       t::kTabNames[i], language);
    GameObject off = platform::Localize(
        InkCaption(ButtonBox(w, name + "Off", shop.cashShopSet, at, {280, 100}, kTabOff, Word(t::kTabNames[i], language))),
        t::kTabNames[i], language);
    // The index is captured by value, because the loop variable is gone by the time of a tap.
    off.GetButton()->AddListener([&shop, i] { shop.CashShopTabChange(i); });
    (*tabs[static_cast<size_t>(i)])[0] = on;
    (*tabs[static_cast<size_t>(i)])[1] = off;
  }

  // The scrolled view over the two pages.
  // Clear, but it takes the finger between the rows too, so a drag or the wheel anywhere on it scrolls.
  GameObject view = Panel(w, "CashShopScrollView", shop.cashShopSet, {0, -110, 0}, kViewSize, {1, 1, 1, 0});
  // One scroll component serves both pages, and its content field says which page moves. Whatever
  // swaps the visible page must also point content at it, or the drag would move the hidden one.
  platform::ScrollRect& scroll = view.Add<platform::ScrollRect>();
  shop.cashShopScrollRect = view;
  shop.moneyBack = w.Create("MoneyBack", view);
  shop.moneyBack.SetLocalPosition({0, 0, 0});
  shop.moneyBack.SetSizeDelta(PageSize(t::kSpecialRows));
  shop.cashBack = w.Create("CashBack", view);
  shop.cashBack.SetLocalPosition({0, 0, 0});
  shop.cashBack.SetSizeDelta(PageSize(t::kCashRows));
  // The money page is the first content, which matches the cash page being hidden further down.
  scroll.content = shop.moneyBack;
  scroll.contentTop = 0;

  // The rows hang from a holder placed at the first row's centre, so PageRow can count from zero
  // while the page itself stays at the view's origin and can be scrolled as a whole.
  GameObject moneyRows = w.Create("MoneyRows", shop.moneyBack);
  moneyRows.SetLocalPosition({0, kRowsY, 0});
  for (int row = 0; row < t::kSpecialRows; ++row) {
    Row r = PageRow(w, moneyRows, "MoneyRow" + std::to_string(row), row, t::SpecialSprite(row));
    shop.moneyDescTxt.push_back(r.desc);
    shop.moneyPriceTxt.push_back(r.price);
    // Two rows of this page are paid with an advert: they get a counter label and start an advert
    // at once. The other rows open the description pop-up, where the purchase is made.
    if (row == t::kMoneyOfferRow || row == t::kItemSetOfferRow) {
      const bool money = row == t::kMoneyOfferRow;
      GameObject count = Label(w, r.back.name() + "CntTxt", r.back, {-60, -50, 0}, {380, 40}, 26);
      // The text tells the advert manager which offer is being watched, so it must match the names
      // that manager knows. The row's kind is captured by value and chosen at the tap.
      r.button.GetButton()->AddListener([&adverts, money] { adverts.Show(money ? "Money" : "ItemAll"); });
      (money ? shop.moneyAdViewCntTxt : shop.itemAllAdViewCntTxt) = count;
      (money ? shop.moneyAdViewCntBtn : shop.itemAllAdViewCntBtn) = r.button;
    } else {
      r.button.GetButton()->AddListener([&shop, row] { shop.SpecialItemDescPopupUICall(row); });
    }
  }

  GameObject cashRows = w.Create("CashRows", shop.cashBack);
  cashRows.SetLocalPosition({0, kRowsY, 0});
  for (int row = 0; row < t::kCashRows; ++row) {
    Row r = PageRow(w, cashRows, "CashRow" + std::to_string(row), row, t::CashSprite(row));
    shop.cashDescTxt.push_back(r.desc);
    shop.cashPriceTxt.push_back(r.price);
    // Row 0 of the cash page is the advert offer and has no product behind it; the rows after it
    // are sold through the store.
    if (row == 0) {
      shop.cashAdViewCntTxt = Label(w, "CashRow0CntTxt", r.back, {-60, -50, 0}, {380, 40}, 26);
      shop.cashAdViewCntBtn = r.button;
      r.button.GetButton()->AddListener([&adverts] { adverts.Show("Cash"); });
    } else {
      // Copied into the listener as a string of its own, since this local ends with the loop turn
      // and a reference to it would dangle at the first tap.
      const std::string product = t::ProductId(row);
      r.button.GetButton()->AddListener([&store, product] { store.Purchase(product); });
      // The banner row keeps its button and price label apart, so they can be reached without
      // knowing the row number. It gets no "x2" mark.
      if (row == t::kBannerRow) {
        shop.bannerBuyBtn = r.button;
        shop.bannerBuyBtnTxt = r.price;
      } else {
        GameObject first = Panel(w, r.back.name() + "FirstBuy", r.back, {-250, 40, 0}, {90, 44}, kNewMarkRed);
        NoTaps(first);
        Label(w, r.back.name() + "FirstBuyTxt", first, {0, 0, 0}, {90, 44}, 26, kWhite, "x2");
        // Rows without a mark are skipped, so this list's index is not the row number: the first
        // mark is at index 0 although row 0 is the advert offer. Code that goes from a row to its
        // mark has to allow for the skipped rows.
        shop.cashCanFirstBuySet.push_back(first);
      }
    }
  }
  shop.cashBack.SetActive(false);

  // The third tab has no page of rows, just this text in the window itself. It starts hidden, like
  // the cash page, so the window first opens with the money rows alone.
  const t::Five itemTabText = {"가방에서 가진 아이템을 확인할 수 있어요.", "Your items wait for you in the bag.",
                               "持っているアイテムはバッグで確認できます。", "拥有的道具可以在背包里查看。",
                               "擁有的道具可以在背包裡查看。"};
  shop.itemTabTxt = platform::Localize(Label(w, "CashShopItemTabTxt", shop.cashShopSet, {0, 100, 0}, {800, 200}, 40,
                                             kInk, Word(itemTabText, language)),
                                       itemTabText, language);
  shop.itemTabTxt.SetActive(false);
  shop.cashShopSet.SetActive(false);
}

// Builds one pop-up that serves every row opened through SpecialItemDescPopupUICall: title,
// picture, text and price are created empty and have to be filled for the chosen row before it is
// shown.
void BuildDescPopup(World& w, GameObject canvas, CashShopManager& shop, UIManager& ui, const std::string& language) {
  shop.itemDescPopupFadeBlack = WindowDim(w, "ItemDescPopupFadeBlack", canvas, DimTaps::PassThrough);
  shop.itemDescPopup = WindowFrame(w, "CashItemDescPopup", canvas, {0, 0, 0}, {720, 760});
  shop.itemDescTitleTxt = Label(w, "CashItemDescTitleTxt", shop.itemDescPopup, {0, 300, 0}, {600, 80}, 44);
  shop.itemDescImg = Panel(w, "CashItemDescImg", shop.itemDescPopup, {0, 130, 0}, {200, 200}, kWhite);
  NoTaps(shop.itemDescImg);
  shop.itemDescPopupDescTxt = Label(w, "CashItemDescTxt", shop.itemDescPopup, {0, -20, 0}, {620, 70}, 34);
  // An empty parent for the plus and minus buttons, so both can be shown or hidden with one call
  // when the chosen row needs a count or not.
  shop.magicWatchCntBtnSet = w.Create("MagicWatchCntBtnSet", shop.itemDescPopup);
  shop.magicWatchCntBtn[0] = ButtonBox(w, "MagicWatchPlusBtn", shop.magicWatchCntBtnSet, {200, -120, 0}, {100, 100},
                                       kGreenButton, "+");
  shop.magicWatchCntBtn[1] = ButtonBox(w, "MagicWatchMinusBtn", shop.magicWatchCntBtnSet, {-200, -120, 0}, {100, 100},
                                       kGreenButton, "-");
  // The listener passes the button's own index on, 0 for plus and 1 for minus, so the order of
  // magicWatchCntBtn decides which way the count moves.
  for (int i = 0; i < 2; ++i) {
    shop.magicWatchCntBtn[static_cast<size_t>(i)].GetButton()->AddListener([&shop, i] { shop.MagicWatchPlusMinusBtn(i); });
  }
  // One more than the cans pay for is refused, and says why.
  shop.magicWatchCntBtn[0].GetButton()->onRefused = [&ui] { ui.SayWhy(t::kTooFewCans); };
  // The button is created without a caption, because the can icon takes its left part; the price
  // label is a separate object set 30 to the right of the centre.
  shop.itemDescBuyBtn = ButtonBox(w, "CashItemDescBuyBtn", shop.itemDescPopup, {0, -260, 0}, {280, 100}, kGreenButton);
  Panel(w, "CashItemDescBuyIcon", shop.itemDescBuyBtn, {-90, 0, 0}, {60, 60}, kWhite, "UI/FishCan");
  shop.itemBuyBtnTxt = Label(w, "CashItemBuyBtnTxt", shop.itemDescBuyBtn, {30, 0, 0}, {180, 90}, 38, kWhite);
  shop.itemDescBuyBtn.GetButton()->AddListener([&shop] { shop.SpecialItemBuy(); });
  // Shut while the cans are short: a tap says so.
  shop.itemDescBuyBtn.GetButton()->onRefused = [&ui] { ui.SayWhy(t::kTooFewCans); };
  // Shows in the window the same reason that a refused tap gives, so the player can read it
  // without tapping. Hidden until the cans are found short.
  shop.itemDescShortTxt = Label(w, "CashItemDescShortTxt", shop.itemDescPopup, {0, -345, 0}, {660, 50}, 28,
                                {0.75f, 0.2f, 0.15f, 1}, Word(t::kTooFewCans, language));
  shop.itemDescShortTxt.SetActive(false);
  GameObject close = CloseButton(w, "CashItemDescExitBtn", shop.itemDescPopup, {320, 340, 0});
  close.GetButton()->AddListener([&shop] { shop.SpecialItemDescPopupUIExit(); });
  shop.itemDescPopup.SetActive(false);
}

// The title, picture and text are empty here because the one pop-up reports different purchases.
// Its OK button is the only control that closes it here.
void BuildSuccessPopup(World& w, GameObject canvas, CashShopManager& shop, InAppManager& inApp) {
  shop.itemBuySucessFadeBlack = WindowDim(w, "ItemBuySucessFadeBlack", canvas, DimTaps::PassThrough);
  shop.itemBuySucessPopup = WindowFrame(w, "ItemBuySucessPopup", canvas, {0, 0, 0}, {680, 600});
  shop.itemBuySucessTitleTxt = Label(w, "ItemBuySucessTitleTxt", shop.itemBuySucessPopup, {0, 220, 0}, {600, 80}, 44);
  shop.itemBuySucessImg = Panel(w, "ItemBuySucessImg", shop.itemBuySucessPopup, {0, 60, 0}, {180, 180}, kWhite);
  NoTaps(shop.itemBuySucessImg);
  shop.itemBuySucessDescTxt =
      Label(w, "ItemBuySucessDescTxt", shop.itemBuySucessPopup, {0, -90, 0}, {620, 110}, 36);
  // This "x2" mark sits in the shop's pop-up but its handle goes to the in-app manager, which
  // therefore controls it. It starts hidden, so a purchase without the doubling shows no mark.
  inApp.firstBuyImg = Panel(w, "FirstBuyImg", shop.itemBuySucessPopup, {170, 110, 0}, {120, 60}, {0.90f, 0.25f, 0.20f, 1});
  NoTaps(inApp.firstBuyImg);
  Label(w, "FirstBuyImgTxt", inApp.firstBuyImg, {0, 0, 0}, {120, 60}, 34, kWhite, "x2");
  inApp.firstBuyImg.SetActive(false);
  GameObject ok = ButtonBox(w, "ItemBuySucessBtn", shop.itemBuySucessPopup, {0, -220, 0}, {260, 90}, kGreenButton, "OK");
  ok.GetButton()->AddListener([&shop] { shop.ItemBuySucessPopUpExit(); });
  shop.itemBuySucessPopup.SetActive(false);
}

// The check-in board: ten cells in two rows of five; a stamp falls from above each and rests on it.
void BuildDayCheckWindow(World& w, GameObject canvas, DayCheckManager& day, const std::string& language) {
  day.dayCheckSet = WindowFrame(w, "DayCheckSet", canvas, {0, 0, 0}, {960, 900});
  Panel(w, "DayCheckTitleImg", day.dayCheckSet, {-230, 360, 0}, {110, 110}, kWhite, "UI/DayCheckMenu");
  platform::Localize(Label(w, "DayCheckTitleTxt", day.dayCheckSet, {40, 360, 0}, {420, 90}, 50, kInk,
                           Word(t::kDayCheckTitle, language)),
                     t::kDayCheckTitle, language);
  GameObject close = CloseButton(w, "DayCheckExitBtn", day.dayCheckSet, {430, 400, 0});
  close.GetButton()->AddListener([&day] {
    day.DayCheckUIExit();
    day.scene().fadeBlack.SetActive(false);
  });
  // The objects of a day go into six lists in the same turn, so one day index finds all of them.
  // Skipping a push for one day would shift the later entries of that list onto the wrong cells.
  for (int i = 0; i < DayCheckManager::kDays; ++i) {
    const std::string n = std::to_string(i);
    // The column is i % 5 and the row is chosen by i < 5. Index 7 gives column 2, so x is -360 +
    // 360 = 0 and y is -168: the middle of the second row.
    const float x = -360.0f + 180.0f * static_cast<float>(i % 5);
    const float landY = i < 5 ? 45.0f : -168.0f;
    GameObject cell = Panel(w, "DayCheckCell" + n, day.dayCheckSet, {x, landY, 0}, {165, 200}, kCellBack);
    Label(w, "DayCheckDayTxt" + n, cell, {0, 75, 0}, {160, 40}, 26, kInk, std::to_string(i + 1));
    GameObject icon = Panel(w, "DayCheckRewardImg" + n, cell, {0, 5, 0}, {90, 90}, kWhite, "Goods/Money");
    NoTaps(icon);
    GameObject amount = Label(w, "DaycheckRewardTxt" + n, cell, {0, -70, 0}, {160, 44}, 30);
    // The resting, falling and flying pictures are children of the board, not of the cell, so
    // their coordinates are the board's. StampCheck relies on this when it moves a stamp to a
    // row's height.
    GameObject rest = Panel(w, "StampIn" + n, day.dayCheckSet, {x, landY, 0}, {150, 150}, kWhite, "UI/Stamp");
    NoTaps(rest);
    rest.SetActive(false);
    GameObject wind = Panel(w, "StampWind" + n, day.dayCheckSet, {x, landY, 0}, {200, 200}, {1, 1, 1, 0.8f}, "Effect/StampWind");
    NoTaps(wind);
    wind.SetActive(false);
    // Starts 260 above its cell, at 305 for the first row and 92 for the second. StampCheck ends
    // the fall at fixed heights of its own, 45 and -168, so landY and those constants must be
    // changed together.
    GameObject falling = Panel(w, "Stamp" + n, day.dayCheckSet, {x, landY + 260, 0}, {150, 150}, kWhite, "UI/Stamp");
    NoTaps(falling);
    falling.SetActive(false);
    GameObject flyer = Panel(w, "DayCheckRewardMoveImg" + n, day.dayCheckSet, {x, landY, 0}, {90, 90}, kWhite, "Goods/Money");
    NoTaps(flyer);
    flyer.SetActive(false);
    day.dayCheckRewardImg.push_back(icon);
    day.daycheckRewardTxt.push_back(amount);
    day.stampIn.push_back(rest);
    day.stampWind.push_back(wind);
    day.stamp.push_back(falling);
    day.dayCheckRewardMoveImg.push_back(flyer);
  }
  // The caption is left empty here; DayCheckManager writes it, because it depends on whether
  // today's stamp has been taken.
  day.todayCheckBtn = ButtonBox(w, "TodayCheckBtn", day.dayCheckSet, {0, -350, 0}, {420, 110}, kGreenButton);
  day.todayCheckBtnTxt = Label(w, "TodayCheckBtnTxt", day.todayCheckBtn, {0, 0, 0}, {400, 100}, 40, kWhite);
  day.todayCheckBtn.GetButton()->AddListener([&day] { day.DayCheck(); });
  day.dayCheckSet.SetActive(false);
}

// The three counters of the top bar are the flights' targets; a "+" label floats under each.
void BuildResourceMarks(World& w, GameObject topBar, DayCheckManager& day, GameManager& game, GameObject bagButton) {
  // The search starts at the top bar, so it can't meet the shop pages, which carry the same two
  // names under the shop window.
  day.moneyResourcePosition = topBar.Find("MoneyBack");
  day.cashResourcePosition = topBar.Find("CashBack");
  day.itemResourcePosition = bagButton;
  // Index 0 is money, 1 cash and 2 items. The check-in reward picks its label by this number, so
  // the order here has to agree with it. The third place is worked out from the bag button and
  // follows it if it is moved before this runs.
  const Vec3 under[3] = {{-330, -90, 0}, {350, -90, 0}, {bagButton.localPosition().x, bagButton.localPosition().y - 90, 0}};
  for (size_t i = 0; i < 3; ++i) {
    GameObject plus = Label(w, "DayCheckPlusTxt" + std::to_string(i), topBar, under[i], {300, 56}, 40,
                            {0.20f, 0.55f, 0.15f, 1});
    plus.SetActive(false);
    game.resourcePlusTxt[i] = plus;
  }
}

}  // namespace

void BuildCashShopScreens(World& world, GameObject canvas, SceneContext& scene) {
  CashShopManager& shop = *scene.cashShopManager;
  DayCheckManager& day = *scene.dayCheckManager;
  const std::string& language = shop.services().localization->CurrentLanguage();
  GameObject topBar = canvas.Find("TopBar");

  // The shop button beside the bag button under the top bar, with the free-offers badge.
  GameObject shopButton = ButtonBox(world, "CashShopBtn", topBar, {410, -160, 0}, {130, 130}, kWhite, {}, "UI/CashShopMenu");
  shopButton.GetButton()->AddListener([&shop] { shop.CashShopUICall(); });
  shop.cashPlusExImg = Badge(world, "CashPlusExImg", shopButton, {50, 50, 0});
  // The check-in button on the left, under the options; it rides on the top bar, so whatever covers the
  // frame (the intro, the game windows) covers it too.
  GameObject dayButton = ButtonBox(world, "DayCheckBtn", topBar, {-460, 390 - topBar.localPosition().y, 0}, {110, 110},
                                   kWhite, {}, "UI/DayCheckMenu");
  dayButton.GetButton()->AddListener([&day] { day.DayCheckUICall(); });
  day.dayCheckExImg = Badge(world, "DayCheckExImg", dayButton, {42, 42, 0});
  // The bag button's new-items badge.
  GameObject bagButton = scene.bagManager->bagPosition;
  scene.bagManager->bagPlusExImg = Badge(world, "BagPlusExImg", bagButton, {50, 50, 0});
  BuildResourceMarks(world, topBar, day, *scene.gameManager, bagButton);

  // The tip jar's advert button doubles its collect.
  AdRewardManager& adverts = *scene.adRewardManager;
  // This button was made elsewhere and is looked up by path, unlike the others here. Hence the
  // test before a listener is added: if it has no button part, the doubling is left out and the
  // rest is still built.
  GameObject tipAdvert = canvas.Find("AutoMoneySet/AutoMoneyAdBtn");
  adverts.bookCafeTipBtn = tipAdvert;
  if (platform::Button* button = tipAdvert.GetButton()) button->AddListener([&adverts] { adverts.Show("Tip"); });

  BuildShopWindow(world, canvas, shop, adverts, *scene.iAPManager, language);
  // An advert offer at its day's cap says so when tapped again.
  UIManager& ui = *scene.uIManager;
  // The counter is held by reference and read at the tap, so the message follows the day's count;
  // a copy would stay at the value from the build. The argument must therefore be a lasting field,
  // not a temporary. With a cap of 2, a refused tap at 2 says the offer is used up, and at 1 that
  // the advert isn't ready.
  const auto sayUsedUp = [&ui](GameObject button, const int& seen, int cap) {
    button.GetButton()->onRefused = [&ui, &seen, cap] {
      if (seen >= cap) {
        ui.SayWhy(t::kOfferUsedUp);
      } else {
        ui.SayWhy(t::kAdNotReady);  // shut while its advert is on the way
      }
    };
  };
  // Has to come after BuildShopWindow, which creates these three buttons; before it the handles
  // would be empty.
  sayUsedUp(shop.moneyAdViewCntBtn, shop.moneyAdViewCnt, t::kMoneyOfferCap);
  sayUsedUp(shop.cashAdViewCntBtn, shop.cashAdViewCnt, t::kCashOfferCap);
  sayUsedUp(shop.itemAllAdViewCntBtn, shop.itemAllAdViewCnt, t::kItemSetOfferCap);
  BuildDescPopup(world, canvas, shop, ui, language);
  BuildSuccessPopup(world, canvas, shop, *scene.inAppManager);
  BuildDayCheckWindow(world, canvas, day, language);
}

}  // namespace game
