// The special backgrounds: one per room, bought once for cash, previewed with a countdown and switched
// between the special and the basic picture.
#include "frame/GameManager.h"
#include "frame/UIManager.h"
#include "items/ItemManager.h"
#include "items/upgrade_tables.h"
#include "platform/list_at.h"
#include "platform/localization.h"
#include "platform/tween.h"
#include "platform/ui_kit.h"
#include "scene/room_parts.h"

namespace game {

namespace {

using upgrade_tables::kBackgrounds;
using upgrade_tables::kBackgroundPrice;
using upgrade_tables::kGroupRoomBackground;

// Sells, previews and switches the room backgrounds. SelectSpecialItemPopup() stores the chosen
// index in specailItemIndex, and the buy, switch, shake and preview code work from that field, so
// the pop-up has to come first. Buying and switching change the flags and the picture, move to the
// room and close the pop-ups; the preview leaves the flags alone and uses them to put the right
// picture back. The routines are started by the names given in RegisterUpgradeRoutines().
constexpr size_t kServingLevels = 500;

// The index must already lie within kBackgrounds. A short or empty list is first filled up with
// false, so writing the flag of a valid background stays in bounds.
void SetFlag(std::vector<bool>& flags, int i, bool value) {
  if (flags.size() < static_cast<size_t>(kBackgrounds)) flags.resize(kBackgrounds, false);
  flags[static_cast<size_t>(i)] = value;
}

}  // namespace

void ItemManager::ShowBackground(int index, bool special) {
  const size_t i = static_cast<size_t>(index);
  bgImg[i].SetSprite(special ? specialSprite[i] : basicSprite[i]);
}

void ItemManager::SelectSpecialItemPopup(int itemIndex) {
  if (itemIndex < 0 || itemIndex >= kBackgrounds) return;
  const size_t i = static_cast<size_t>(itemIndex);
  scene().Advert(AdvertAsk::BannerShown);
  specialBuyPopUpSet.SetActive(true);
  services().tweens->DOScale(specialBuyPopUpSet, 1.0f, 0.2f);
  buyPopupFadeBlack.SetActive(true);
  specialDescPopupImg.SetSprite(specialSprite[i]);
  specailItemIndex = itemIndex;

  const bool bought = platform::FlagAt(specialBuyBool, itemIndex);
  lookAheadBtn.SetActive(!bought);
  specialItemCondition.SetActive(false);
  const int language = platform::LanguageIndex(services().localization->CurrentLanguage());
  if (bought) {
    platform::ui::ShowLive(specialBuyBtn, false);
    if (language >= 0) specialBuyBtnTxt.SetText(upgrade_tables::kBoughtLabel[static_cast<size_t>(language)]);
    specialBuyBtn.SetActive(false);
    const bool inUse = platform::FlagAt(specialUseBool, itemIndex);
    specialBackBtn[0].SetActive(true);
    specialBackBtn[1].SetActive(true);
    // One of the pair accepts a tap at a time: element 0 while the special picture is in use,
    // element 1 while the basic one is.
    specialBackBtn[0].SetInteractable(inUse);
    specialBackBtn[1].SetInteractable(!inUse);
  } else {
    specialBuyBtn.SetActive(true);
    specialBackBtn[0].SetActive(false);
    specialBackBtn[1].SetActive(false);
  }

  // A language outside the five leaves the title, description and condition empty.
  const upgrade_tables::BackgroundRow& row = upgrade_tables::Background(itemIndex);
  // For an unknown language this cast gives a meaningless index, so each use of l sits behind
  // language >= 0.
  const size_t l = static_cast<size_t>(language);
  specialDescPopupTitleTxt.SetText(language >= 0 ? row.title[l] : std::string());
  specialDescPopupDescTxt.SetText(language >= 0 ? row.desc[l] : std::string());
  specialBuyPriceTxt.SetText(upgrade_tables::kPriceText);
  const bool affordable = scene().gameManager->CashMoney() >= kBackgroundPrice;
  if (itemIndex == kGroupRoomBackground) {
    specialItemCondition.SetText(language >= 0 ? upgrade_tables::kGroupRoomCondition[l] : std::string());
    specialItemCondition.SetActive(true);
    // Unlike the other backgrounds, this one keeps its preview button even when it is already
    // bought.
    lookAheadBtn.SetActive(true);
    const UpgradePageRow* room = scene().UpgradePage(row.place);
    // A missing page or a missing backgroundReady hook counts as ready, leaving the price as the
    // only condition.
    const bool ready = !room || !room->backgroundReady || room->backgroundReady(scene());
    platform::ui::ShowLive(specialBuyBtn, ready && affordable);
  } else {
    platform::ui::ShowLive(specialBuyBtn, affordable);
  }
}

void ItemManager::SpecialItemBuy() {
  const int i = specailItemIndex;
  GameManager& game = *scene().gameManager;
  // Bought once, paid once: a second tap while the pop-up closes finds it owned.
  if (i < 0 || i >= kBackgrounds || platform::FlagAt(specialBuyBool, i) || game.CashMoney() < kBackgroundPrice) return;
  StartCoroutine("SpecialItemBuyEffect");
  ShowBackground(i, true);
  // Set together with the use flag, so a bought background is in use at once; SpecialItemBackUse()
  // later changes the use flag only.
  SetFlag(specialBuyBool, i, true);
  SetFlag(specialUseBool, i, true);
  specialItemConfirmImg[static_cast<size_t>(i)].SetActive(true);
  const ServingLists served = scene().Serving();
  // Only an empty list is filled, with 500 zeros; levels already there are kept.
  for (std::vector<int>* levels : {served.recipes.level, served.books.level})
    if (levels && levels->empty()) levels->assign(kServingLevels, 0);
  scene().uIManager->MovePlace(upgrade_tables::Background(i).place);
  scene().BackgroundLook(upgrade_tables::Background(i).place, true);
  game.SpendCashMoney(kBackgroundPrice);  // the balance was checked on entry
  CommonUpgradePopUpExit();
  ItemPopUpExit();
  scene().fadeBlack.SetActive(false);
}

// An index of 0 chooses the basic picture and any other value the special one.
void ItemManager::SpecialItemBackUse(int index) {
  const int i = specailItemIndex;
  if (i < 0 || i >= kBackgrounds) return;
  StartCoroutine("SpecialItemBuyEffect");
  ShowBackground(i, index != 0);
  SetFlag(specialUseBool, i, index != 0);
  scene().uIManager->MovePlace(upgrade_tables::Background(i).place);
  CommonUpgradePopUpExit();
  ItemPopUpExit();
  scene().fadeBlack.SetActive(false);
}

// Shakes the room for 2 seconds and waits as long. The index is read when the routine starts, so
// specailItemIndex has to be set by then.
platform::Routine ItemManager::SpecialItemBuyEffect() {
  const int i = specailItemIndex;
  if (i >= 0 && i < kBackgrounds)
    services().tweens->DOShakePosition(RoomSet[static_cast<size_t>(i)], 2.0f, 15.0f, 10, 90.0f, true);
  co_await platform::Wait(2.0f);
}

void ItemManager::LookAheadCashItemBackGround() { StartCoroutine("LookAheadCashItemBackGroundCorutine"); }

platform::Routine ItemManager::LookAheadCashItemBackGroundCorutine() {
  // Kept in a local because the routine waits for about seven seconds in all, during which another
  // selection could change specailItemIndex.
  const int i = specailItemIndex;
  if (i < 0 || i >= kBackgrounds) co_return;
  platform::Tweens& tweens = *services().tweens;
  scene().uIManager->MovePlace(upgrade_tables::Background(i).place);
  CommonUpgradePopUpExit();
  ItemPopUpExit();
  // No tap closes anything while the preview runs.
  scene().fadeBlack.SetInteractable(false);
  co_await platform::Wait(1.0f);

  struct Count {
    const char* text;
    platform::Color color;
  };
  const Count counts[] = {
      {"5", {1, 0, 0, 1}},      {"4", {0, 1, 0, 1}},          {"3", {0, 0, 1, 1}},
      {"2", {1, 0.92f, 0.016f, 1}}, {"1", {0.5f, 0.5f, 0.5f, 1}}, {"0", {1, 1, 1, 1}},
  };
  lookAheadCountTxt.SetActive(true);
  ShowBackground(i, true);
  // Six steps of one second each, so the special picture stays up for about six seconds, the 0
  // included.
  for (const Count& c : counts) {
    lookAheadCountTxt.SetText(c.text);
    lookAheadCountTxt.SetColor(c.color);
    if (c.text[0] == '1') tweens.DOColor(lookAheadCountTxt, {255, 20, 0, 255}, 1.0f);
    co_await platform::Wait(1.0f);
  }

  // Undoes the lock set before the countdown; a new early exit in between would have to do the
  // same, or fadeBlack would stay locked.
  scene().fadeBlack.SetInteractable(true);
  scene().fadeBlack.SetActive(false);
  lookAheadCountTxt.SetActive(false);
  lookAheadCountTxt.SetText("5");
  // Back to the picture in use, special or basic.
  ShowBackground(i, platform::FlagAt(specialBuyBool, i) && platform::FlagAt(specialUseBool, i));
  // The flag passed here is ownership alone, whereas the picture also depends on the use flag.
  scene().BackgroundLook(upgrade_tables::Background(i).place, platform::FlagAt(specialBuyBool, i));
  StopCoroutine("LookAheadCashItemBackGroundCorutine");
}

// The names must match the strings given to StartCoroutine(). Each lambda captures this, so the
// manager must outlive its registrations.
void ItemManager::RegisterUpgradeRoutines() {
  RegisterRoutine("KitchenItemInterCorutine", [this](const platform::RoutineArg&) { return KitchenItemInterCorutine(); });
  RegisterRoutine("WarningSetPanelStairsPopUp",
                  [this](const platform::RoutineArg&) { return WarningSetPanelStairsPopUp(); });
  RegisterRoutine("SpecialItemBuyEffect", [this](const platform::RoutineArg&) { return SpecialItemBuyEffect(); });
  RegisterRoutine("LookAheadCashItemBackGroundCorutine",
                  [this](const platform::RoutineArg&) { return LookAheadCashItemBackGroundCorutine(); });
}

}  // namespace game
