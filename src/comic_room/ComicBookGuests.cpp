// Cafe guests who come up to read at the room's tables or walk through its gate, the dropped books
// they leave, and the coins those turn into.
#include <cstddef>

#include "comic_room/ComicBookManager.h"
#include "comic_room/comic_tables.h"
#include "frame/GameManager.h"
#include "items/ItemManager.h"
#include "missions/MissionManager.h"
#include "platform/list_at.h"
#include "platform/path_agent.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/tween.h"
#include "scene/progress.h"

namespace game {

using platform::At;

namespace {

using platform::GameObject;

// An object without an animator is passed over, so callers need not check for one.
void SetBool(GameObject o, const char* name, bool on) {
  if (platform::Animator* animator = o.GetAnimator()) animator->SetBool(name, on);
}

// Gives the agent both the target object and its position at this moment; a guest without an agent
// stays where it is.
void WalkTo(GameObject guest, GameObject target) {
  if (platform::PathAgent* agent = guest.Get<platform::PathAgent>()) {
    agent->target = target;
    agent->SetDestination(target.position());
  }
}

// The label in MoneyGetCorutine spells this amount out as its own text, so the two have to change
// together.
constexpr int kCoinMoney = 100;

}  // namespace

// Only tiers 1 and 2 have an open look here, so with another tier in use the call changes no
// object. The list is grown first because guests can come before a gate is bought.
void ComicBookManager::ShowGate(bool open) {
  if (gateBool.size() < kTierListSize) gateBool.resize(kTierListSize, false);
  if (gateBool[1]) {
    At(gateOpen_1, 0).SetActive(open);
    At(gateOpen_1, 1).SetActive(open);
  }
  if (gateBool[2]) gateOpen_2.SetActive(open);
}

// Sends one guest up, either to the lowest free seat or straight through the gate. The chosen path
// decides which routines follow the guest until it is destroyed.
void ComicBookManager::ComicBookGuestCatMakeMove(int guestCatNumber) {
  const int r = guestDrawOverride >= 0 ? guestDrawOverride : services().random->Range(0, 100);
  const std::size_t kind = static_cast<std::size_t>(guestCatNumber);
  if (guestCatNumber < 0 || kind >= guestCat.size()) return;
  int tables = 0;
  for (GameObject table : tableSet) tables += table.activeSelf() ? 1 : 0;
  // Tables alone give two seats at most, and an active ladder set raises the number to three. Four
  // tables without a ladder give 2 seats, with one they give 3.
  int seats = tables > 2 ? 2 : tables;
  for (GameObject ladder : LadderSet) {
    if (ladder.activeSelf()) seats = 3;
  }
  int seat = -1;
  // Draws 41 to 99 ask for a seat, which is 59 of the 100 values. Without a table nobody sits,
  // even when a ladder is there.
  if (r > 40 && tables > 0) {
    for (int i = 0; i < seats && seat < 0; ++i) {
      if (!tableSetBool[static_cast<std::size_t>(i)]) seat = i;
    }
  }
  // The clone is recorded in guestCatClone, where a passing guest uses entry 2, the same as a
  // guest at seat 2. The routines get the guest itself as their argument, so a later guest in that
  // entry does not disturb them.
  auto makeGuest = [&](std::size_t slot, GameObject target) {
    GameObject guest = guestCat[kind].world()->Clone(guestCat[kind], guestCatParent);
    guest.SetLocalScale(1.0f);
    guest.SetLocalPosition(guestCat[kind].localPosition());
    guest.SetActive(true);
    guestCatClone[slot] = guest;
    platform::PathAgent& agent = guest.GetOrAdd<platform::PathAgent>();
    agent.speed = width == 1440 ? 240.0f : 190.0f;
    WalkTo(guest, target);
    SetBool(guest, "isMove", true);
    return guest;
  };
  // Reached on a low draw, with no table, or with every seat taken.
  if (seat < 0) {
    GameObject guest = makeGuest(2, At(guestCatExitTarget, 0));
    StartCoroutine("comicBookGuestCatDestroy", platform::RoutineArg::Object(guest));
    return;
  }
  GameObject guest = makeGuest(static_cast<std::size_t>(seat), At(guestCatMoveAiTarget, static_cast<std::size_t>(seat)));
  // The seat is marked before the routines start, so the next guest cannot choose it.
  // ComicBookGuestCatBookSelfTableBool frees it again.
  tableSetBool[static_cast<std::size_t>(seat)] = true;
  // Two routines run side by side: this one moves the guest, the next one handles the reading icon
  // and the seat. Their waits are matched by hand, so a change to one usually needs a change to
  // the other.
  StartCoroutine("comicBookGuestCatBookSelf", platform::RoutineArg::Object(guest));
  StartCoroutine("comicBookGuestCatBookSelfTableBool", seat);
}

// Walks for 5 s, reads for 10 s, then takes 3.5 s to the gate and 3.5 s out through it, so the
// guest is gone after 22 s.
platform::Routine ComicBookManager::ComicBookGuestCatBookSelf(GameObject guest) {
  co_await platform::Wait(5);
  SetBool(guest, "isMove", false);
  SetBool(guest, "isStay", true);
  co_await platform::Wait(10);
  SetBool(guest, "isMove", true);
  SetBool(guest, "isStay", false);
  WalkTo(guest, At(guestCatExitTarget, 0));
  co_await platform::Wait(3.5f);
  ShowGate(true);
  WalkTo(guest, At(guestCatExitTarget, 1));
  co_await platform::Wait(3.5f);
  ShowGate(false);
  // The guest may have been destroyed elsewhere during the waits, so it is checked before it is
  // destroyed here.
  if (guest.IsValid()) guest.world()->Destroy(guest);
}

platform::Routine ComicBookManager::ComicBookGuestCatBookSelfTableBool(int seat) {
  const std::size_t s = static_cast<std::size_t>(seat);
  co_await platform::Wait(5.5f);
  // The icon shows one of the books the cafe owns (the first book when it owns none).
  const ItemManager& items = *scene().itemManager;
  std::vector<std::size_t> owned;
  for (std::size_t i = 0; i < items.comicBookItemList.size(); ++i) {
    if (i < items.comicBookItemBuyBool.size() && items.comicBookItemBuyBool[i]) owned.push_back(i);
  }
  // The draw picks a place in the list of owned books, not a book index: with books 2, 7 and 9
  // owned, a draw of 1 gives book 7.
  const std::size_t j = owned.empty() ? 0 : owned[static_cast<std::size_t>(services().random->Range(0, static_cast<int>(owned.size())))];
  GameObject icon = At(bookRead, s);
  icon.SetActive(true);
  if (j < items.comicBookItemList.size()) icon.SetSprite(items.comicBookItemList[j].itemIcon);
  // Only the 1440 layout moves the icon, and it keeps the icon's own depth; at other widths the
  // icon stays where it is.
  if (width == 1440) {
    static constexpr platform::Vec3 kIconAt[3] = {{-115, -100, 0}, {128, -125, 0}, {450, 250, 0}};
    if (s < 3) icon.SetLocalPosition({kIconAt[s].x, kIconAt[s].y, icon.localPosition().z});
  }
  co_await platform::Wait(9.5f);
  icon.SetActive(false);
  co_await platform::Wait(5.5f);
  if (s < tableSetBool.size()) tableSetBool[s] = false;
}

// The gate is open from 2 s to 4.5 s while the guest passes, and the guest is destroyed at 5 s.
platform::Routine ComicBookManager::ComicBookGuestCatDestroy(GameObject guest) {
  co_await platform::Wait(2);
  ShowGate(true);
  WalkTo(guest, At(guestCatExitTarget, 1));
  co_await platform::Wait(2.5f);
  ShowGate(false);
  co_await platform::Wait(0.5f);
  if (guest.IsValid()) guest.world()->Destroy(guest);
}

// ---- Dropped books and coins ----

void ComicBookManager::DumyBookPickUp(int DumyBookPosition) {
  if (DumyBookPosition < 0 || DumyBookPosition >= comic_tables::kDropSpots) return;
  // A book is picked up once: its button goes with it.
  if (!At(dumyBooks, static_cast<std::size_t>(DumyBookPosition)).activeSelf()) return;
  StartCoroutine("DumyBookPickUpCorutine", DumyBookPosition);
}

platform::Routine ComicBookManager::DumyBookPickUpCorutine(int spot) {
  const std::size_t s = static_cast<std::size_t>(spot);
  scene().Report({Happened::DroppedBookPicked});
  // Hidden before the first wait, so a second tap fails the active test in DumyBookPickUp.
  At(dumyBooks, s).SetActive(false);
  GameObject effect = At(dumyBooksMoneyEffect, s);
  effect.SetActive(true);
  SetBool(effect, "isEffect", true);
  co_await platform::Wait(1);
  SetBool(effect, "isEffect", false);
  effect.SetActive(false);
  // The coin comes up at the same spot once the one-second effect is over, and waits there for its
  // own tap.
  GameObject coin = At(dumyRewardMoney, s);
  services().tweens->DOLocalJump(coin, comic_tables::DropSpot(spot), 150, 1, 0.8f);
  coin.SetActive(true);
}

void ComicBookManager::MoneyGet(int moneyPosition) {
  if (moneyPosition < 0 || moneyPosition >= comic_tables::kDropSpots) return;
  GameObject coin = At(dumyRewardMoney, static_cast<std::size_t>(moneyPosition));
  // A coin pays once: a second tap while it flies finds its button off.
  if (!coin.activeSelf() || !coin.interactable()) return;
  coin.SetInteractable(false);
  StartCoroutine("MoneyGetCorutine", moneyPosition);
}

// The money is added when the coin arrives after 1 s, not at the tap.
platform::Routine ComicBookManager::MoneyGetCorutine(int spot) {
  const std::size_t s = static_cast<std::size_t>(spot);
  platform::Tweens& tweens = *services().tweens;
  GameObject label = At(dumyRewardMoneyTxt, s);
  GameObject coin = At(dumyRewardMoney, s);
  label.SetActive(true);
  label.SetText("+ 100");
  tweens.DOLocalMove(label, comic_tables::CoinLabelHigh(spot), 1.0f);
  // The coin flies to the money counter in world coordinates because the two may have different
  // parents; the other moves here are local.
  tweens.DOMove(coin, scene().gameManager->moneyTxt.position(), 1.0f);
  co_await platform::Wait(1);
  services().sound->PostEvent("MoneyGet");
  scene().gameManager->EarnMoney(kCoinMoney);
  scene().Report({Happened::CoinPicked});
  // The object is captured by value, since the callback runs after this routine has ended.
  tweens.DOLocalMove(label, comic_tables::CoinLabelLow(spot), 0.1f).OnComplete([label] { label.SetActive(false); });
  const platform::Vec3 low = comic_tables::CoinLabelLow(spot);
  // The coin is hidden before it takes taps again, so it cannot pay twice and is ready for the
  // next book at this spot.
  tweens.DOLocalMove(coin, {comic_tables::DropSpot(spot).x, low.y, 0}, 0.1f).OnComplete([coin] {
    coin.SetActive(false);
    coin.SetInteractable(true);
  });
}

}  // namespace game
