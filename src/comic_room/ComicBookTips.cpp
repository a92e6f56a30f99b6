// The librarian table's tips: every 60 s up to the cap, for the time away, and the coin flight that
// pays them (twice after a rewarded advert).
#include <algorithm>
#include <cstdint>

#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_tables.h"
#include "frame/GameManager.h"
#include "items/ItemManager.h"
#include "platform/format.h"
#include "platform/localization.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "shop/AdManager.h"
#include "stories/CatStoryManager.h"
#include "scene/progress.h"

namespace game {

namespace {
}

// Tips gather in comicBookAutoMoney from two sources: a one-time credit for the time away and a
// coroutine that adds one rate step each minute, both clipped to comicBookMoneyPerSecMax. The
// window functions only show the balance and hide it again. Collecting zeroes the balance first
// and hands the amount to a coin-flight coroutine, which pays it into the player's money once the
// coins have landed.
void ComicBookManager::AutoMoneyCheck() {
  if (comicBookAutoMoney < 0) comicBookAutoMoney = 0;
  for (const auto& table : librarianTable) {
    if (table.activeSelf()) {
      tipBtn.SetActive(true);
      break;
    }
  }
  // Wide product: a long absence must not wrap the tips around to a negative amount.
  const std::int64_t income = static_cast<std::int64_t>(comicBookMoneyPerSec) * std::max(TimeAway(), 0) / 60;
  // The rate is per 60 seconds despite its name. With a rate of 10, 600 s away, 50 already held
  // and a cap of 120, income is 100 and the total 150 is clipped to 120.
  const std::int64_t total = std::min<std::int64_t>(comicBookMoneyPerSecMax, std::int64_t{comicBookAutoMoney} + income);
  comicBookAutoMoney = static_cast<int>(std::max<std::int64_t>(total, 0));
}

platform::Routine ComicBookManager::ComicBookAutoMoneyCorutine() {
  co_await platform::Wait(60);
  while (true) {
    // At the cap the button neither shakes nor gains. Just below it the last step is cut short:
    // 115 plus 10 with a cap of 120 gives 120.
    if (comicBookAutoMoney < comicBookMoneyPerSecMax) {
      services().tweens->DOShakeScale(tipBtn, 1.0f, 1.0f, 10, 90);
      comicBookAutoMoney = static_cast<int>(
          std::min<std::int64_t>(std::int64_t{comicBookAutoMoney} + comicBookMoneyPerSec, comicBookMoneyPerSecMax));
    }
    SetTipLabel();
    co_await platform::Wait(60);
  }
}

void ComicBookManager::SetTipLabel() {
  if (const std::string* prefix = services().localization->Pick(comic_tables::TipLabelPrefix()))
    tipBtnTxt.SetText(*prefix + platform::FormatN0(comicBookAutoMoney));
}

platform::Routine ComicBookManager::ComicBookAutoMoneyUiInit() {
  while (true) {
    SetTipLabel();
    co_await platform::Wait(0.5f);
  }
}

void ComicBookManager::ComicBookAutoMoneyUICall() {
  if (comicBookAutoMoney <= 0) return;
  services().sound->PostEvent("Click");
  scene().adManager->ToggleAd(true);
  scene().fadeBlack.SetActive(true);
  comicBookTipSet.SetActive(true);
  if (const std::string* suffix = services().localization->Pick(comic_tables::TipAmountSuffix()))
    comicBookAutoMoneyUITxt.SetText(platform::FormatN0(comicBookAutoMoney) + *suffix);
}

void ComicBookManager::ComicBookAutoMoneyUIExit() {
  scene().adManager->ToggleAd(false);
  comicBookTipSet.SetActive(false);
  scene().fadeBlack.SetActive(false);
}

void ComicBookManager::ComicBookAutoMoneyGet(const std::string& type) {
  services().sound->PostEvent("CatOne");
  comicBookAutoMoneyType = type;
  // Each flight keeps the amount it took and the way it was collected.
  const int amount = std::max(comicBookAutoMoney, 0);
  // Emptied before the flight starts, so a second collection cannot take the same tips, and tips
  // that arrive while the coins fly belong to the next one.
  comicBookAutoMoney = 0;
  StartCoroutine(ComicBookAutoMoneyMoveCorutine(amount, type == "Ad"));
  ComicBookAutoMoneyUIExit();
}

platform::Routine ComicBookManager::ComicBookAutoMoneyMoveCorutine(int amount, bool doubled) {
  platform::Tweens& tweens = *services().tweens;
  comicBookAutoMoneyMoveBox.SetActive(true);
  const int coins = comicBookAutoMoneyMoveBox.IsValid() ? comicBookAutoMoneyMoveBox.childCount() : 0;
  for (int i = 0; i < coins; ++i) {
    platform::GameObject coin = comicBookAutoMoneyMoveBox.GetChild(i);
    coin.SetActive(true);
    // The jump ends where it began, so each coin hops on the spot. Hops last 0.8 s but start 0.3 s
    // apart, so they overlap.
    tweens.DOLocalJump(coin, coin.localPosition(), 150, 1, 0.8f);
    co_await platform::Wait(0.3f);
  }
  // Lets the last hop finish before the coins are sent to the money counter.
  co_await platform::Wait(1.0f);
  const platform::Vec3 counter = scene().gameManager->moneyTxt.position();
  for (int i = 0; i < coins; ++i) tweens.DOMove(comicBookAutoMoneyMoveBox.GetChild(i), counter, 1.0f);
  co_await platform::Wait(1.0f);
  services().sound->PostEvent("MoneyGet");
  // Widened to 64 bits before doubling, so twice a large int amount cannot overflow.
  const std::int64_t paid = doubled ? 2 * std::int64_t{amount} : amount;
  scene().Report({Happened::TipsTaken, kAnyOne, kAnyOne, paid});
  scene().gameManager->EarnMoney(paid);
  ComicBookMoneySetInitPosition();
}

// Puts the coins back at their rest places, hidden. Without it the next flight would start from
// the money counter, where DOMove left them.
void ComicBookManager::ComicBookMoneySetInitPosition() {
  const int coins = comicBookAutoMoneyMoveBox.IsValid() ? comicBookAutoMoneyMoveBox.childCount() : 0;
  for (int i = 0; i < coins; ++i) {
    platform::GameObject coin = comicBookAutoMoneyMoveBox.GetChild(i);
    coin.SetActive(false);
    coin.SetLocalPosition(comic_tables::TipCoinRest(i));
  }
  comicBookAutoMoneyMoveBox.SetActive(false);
}

}  // namespace game
