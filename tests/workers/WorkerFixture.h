/*
 * Builds a game for each test without starting it, and gives helpers that put workers, wish
 * bubbles and the clock where a test wants them. Hire and other seeding write straight into the
 * managers' fields, so values that the start must see go in before Boot. Boot starts the game and
 * stamps startTime, from which RunTo counts; the checks then read figures, animators and managers
 * through the shared references.
 */
#pragma once
// A game built but not started, with worker cats set up as a save would leave them: hired (figure
// active) with the values of a fresh hire. Tests then start the scene and run its clock.
#include <gtest/gtest.h>

#include <string>

#include "cafe/BookCafeManager.h"
#include "cafe/KitchenManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "harness/GameHarness.h"
#include "platform/path_agent.h"
#include "workers/ArbeitManager.h"

namespace game {

class WorkerTest : public ::testing::Test {
 protected:
  static GameHarness::Options Unstarted() {
    GameHarness::Options o;
    o.start = false;
    return o;
  }

  // The values a hire gives, with the figure active as the interior restore leaves it.
  void Hire(int worker) {
    // Grade and experience are not touched here, so a test that needs a promoted cat or a full bar
    // sets them itself.
    a.arbeitCatEmployBool[static_cast<size_t>(worker)] = true;
    a.bookCafeArbeitCat[static_cast<size_t>(worker)].SetActive(true);
    switch (worker) {
      case 0:
        a.arbeitCatComicBookSkill[0] = a.arbeitCatCookSkill[0] = a.arbeitCatWorkCntSkill[0] = true;
        a.arbeitCatHoduWakeSleepMoney = 500;
        a.bookCafeArbeitCatLevelExp = 360;
        a.bookCafeArbeitCatWorkCnt = 15;
        a.bookCafeArbeitCatBookSpeed = 11;
        a.bookCafeArbeitCatCookSpeed = 10;
        break;
      case 1:
        a.arbeitCatMoneySkill[0] = a.arbeitCatStrawWorkCntSkill[0] = true;
        a.arbeitCatStrawWakeSleepMoney = 500;
        a.bookCafeArbeitCatStrwLevelExp = 336;
        a.bookCafeArbeitCatStrawWorkCnt = 14;
        a.bookCafeArbeitCatMoneySpeed = 11;
        break;
      case 2:
        a.kitchenArbeitCatToriDecreaseSkill[0] = a.kitchenArbeitCatToriWorkTimeSkill[0] = true;
        a.arbeitCatToriWakeSleepMoney = 500;
        a.kitchenArbeitCatToriLevelExp = 24;
        a.kitchenArbeitCatToriWorkTime = 150;
        a.kitchenArbeitCatToriDecrease = 11;
        break;
      default:
        a.kitchenArbeitCatRatteWashSkill[0] = a.kitchenArbeitCatRatteWorkCntSkill[0] = true;
        a.arbeitCatRatteWakeSleepMoney = 500;
        a.kitchenArbeitCatRatteLevelExp = 480;
        a.kitchenArbeitCatRatteWorkCnt = 15;
        a.kitchenArbeitCatRatteWorkSpeed = 7;
        break;
    }
  }

  // A wish bubble of its own on every seat, shown or not.
  void ShowWishes(bool books, bool dishes) {
    for (size_t seat = 0; seat < 6; ++seat) {
      // A valid bubble is kept, so later calls only switch it and objects already handed to the
      // cafe stay the same.
      if (!cafe.guestCatAskBookItem[seat].IsValid())
        cafe.guestCatAskBookItem[seat] = h.engine.objects.Create("TestAskBook" + std::to_string(seat));
      if (!cafe.guestCatAskCookItem[seat].IsValid())
        cafe.guestCatAskCookItem[seat] = h.engine.objects.Create("TestAskCook" + std::to_string(seat));
      cafe.guestCatAskBookItem[seat].SetActive(books);
      cafe.guestCatAskCookItem[seat].SetActive(dishes);
    }
  }
  int WishesShown() const {
    int n = 0;
    for (size_t seat = 0; seat < 6; ++seat)
      n += (cafe.guestCatAskBookItem[seat].activeSelf() ? 1 : 0) + (cafe.guestCatAskCookItem[seat].activeSelf() ? 1 : 0);
    return n;
  }

  bool Flag(int worker, const char* name) const {
    return a.bookCafeArbeitCat[static_cast<size_t>(worker)].GetAnimator()->GetBool(name);
  }
  platform::PathAgent& Agent(int worker) const {
    return *a.bookCafeArbeitCat[static_cast<size_t>(worker)].Get<platform::PathAgent>();
  }
  // The figure's flag, the bubble's visibility and the bubble's own animator must all agree, so a
  // cat still walking to its sleep point does not count as asleep.
  bool Asleep(int worker) const {
    const platform::GameObject bubble = a.arbeitCatSleepAnimator[static_cast<size_t>(worker)];
    return Flag(worker, "isSleep") && bubble.activeSelf() && bubble.GetAnimator()->GetBool("isSleepSpeach");
  }

  void Start() { h.Boot(); }
  // Runs until `seconds` after the start.
  void RunTo(double seconds) { h.RunFor(startTime + seconds - h.engine.scheduler.Time()); }
  // The stamp is taken after the start, so scheduler time used up by starting is not counted in
  // RunTo.
  void Boot() {
    Start();
    startTime = h.engine.scheduler.Time();
  }

  // Stays the first member: the references below are bound from its scene, and members are
  // initialised in order of declaration.
  GameHarness h{Unstarted()};
  ArbeitManager& a = *h.scene->arbeitManager;
  BookCafeManager& cafe = *h.scene->bookCafeManager;
  KitchenManager& kitchen = *h.scene->kitchenManager;
  GameManager& gm = *h.scene->gameManager;
  // RunTo takes a point in time, not a length: RunTo(11.1) after RunTo(10.9) runs 0.2 s more.
  double startTime = 0;
};

}  // namespace game
