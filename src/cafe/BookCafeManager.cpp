#include "cafe/BookCafeManager.h"

#include "frame/GameManager.h"

namespace game {

BookCafeManager::BookCafeManager(platform::Scheduler* scheduler) : Manager(scheduler) {
  RegisterRoutine("GuestCatItemMoney",
                  [this](const platform::RoutineArg& a) { return GuestCatItemMoney(a.AsString()); });
  RegisterRoutine("BuyEffectCorutine", [this](const platform::RoutineArg& a) { return BuyEffectCorutine(a.AsInt()); });
}

void BookCafeManager::GuestCatMoveInvoke() {
  if (!guestCatMakeMoveCorutine.Valid()) guestCatMakeMoveCorutine = CreateRoutine(GuestCatMakeMoveCorutine());
  StopCoroutine(guestCatMakeMoveCorutine);
  StartCoroutine(guestCatMakeMoveCorutine);
}

platform::Routine BookCafeManager::GuestCatMakeMoveCorutine() {
  while (true) {
    GuestCatMakeMove();
    co_await platform::Wait(guestCatMakeMoveWait);
  }
}

void BookCafeManager::GuestCatMakeMove() {}
platform::Routine BookCafeManager::FirstCatVisitCorutine(int /*catPoint*/) { co_return; }
void BookCafeManager::FirstCatVisitTuto(int /*catPoint*/) {}
platform::Routine BookCafeManager::FirstCatVisitTutoCorutine(int /*catPoint*/) { co_return; }
void BookCafeManager::FirstCatVisitAfter() {}
void BookCafeManager::GuestCatExitTuto() {}
void BookCafeManager::GuestCatAskBookItemClick(int position) { guestCatAskBookItem[static_cast<size_t>(position)].SetActive(false); }
void BookCafeManager::GuestCatAskCookItemClick(int position) { guestCatAskCookItem[static_cast<size_t>(position)].SetActive(false); }
platform::Routine BookCafeManager::MakeCookCorutine(int /*position*/) { co_return; }
platform::Routine BookCafeManager::GuestCatItemMoney(std::string /*param*/) { co_return; }
void BookCafeManager::MoneyBoxGet(int boxPosition) {
  if (boxMoney[static_cast<size_t>(boxPosition)] > 0) StartCoroutine(MoneyBoxGetEvent(boxPosition));
}

platform::Routine BookCafeManager::MoneyBoxGetEvent(int boxPosition) {
  co_await platform::Wait(1.0f);
  int& box = boxMoney[static_cast<size_t>(boxPosition)];
  scene().gameManager->SetMoney(scene().gameManager->Money() + box);
  box = 0;
}
platform::Routine BookCafeManager::comicBookGuestCatExit(int /*position*/) { co_return; }
void BookCafeManager::CounterBuyUpgrade(int /*counterId*/) {}
void BookCafeManager::NOneTableBuyUpgrade(int /*counterId*/) {}
void BookCafeManager::NSixTableBuyUpgrade(int /*counterId*/) {}
void BookCafeManager::SittingCushionBuyUpgrade(int /*counterId*/) {}
platform::Routine BookCafeManager::BuyEffectCorutine(int /*itemNum*/) { co_return; }

}  // namespace game
