#pragma once
// The garret's and the garden's tours walked through every upset: at every turn the player closes the game,
// taps beside the open window, closes it by its X, presses the back key or taps the screen's other buttons,
// and the tour still plays to its end by taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "garret/GarretFixture.h"
#include "harness/PointerChecks.h"
#include "harness/TourUpsets.h"
#include "harness/TourWalker.h"

namespace game {

struct GarretTourUnderTest {
  std::function<void(GarretWorld&)> start;                     // a fresh world, up to the tour's opening
  std::function<std::vector<TourRule>(GameHarness&)> rules;    // the walk after the undisturbed count
  std::function<std::vector<TourRule>(GameHarness&)> plainRules;  // the undisturbed walk that counts the taps
  std::function<bool(GameHarness&)> over;
  std::function<void(GarretWorld&)> resumed;  // after the restart's boot, before its walk (may be empty)
  std::vector<const char*> others;            // the buttons tapped for the other-buttons upset
  std::function<void(GarretWorld&)> done;     // what the end leaves
  std::function<void(GarretWorld&)> doneAfterRestart;
};

inline void WalkGarretTourThroughEveryUpset(TourFolders& folders, const GarretTourUnderTest& t) {
  enum class Upset { Restart, TapOutside, CloseByX, BackKey, OtherButtons, RestartNextDay };
  size_t turns = 0;
  {
    GarretWorld world;
    t.start(world);
    TourWalker walk(world.h, t.plainRules(world.h), [&] { return t.over(world.h); });
    ASSERT_TRUE(walk.Walk());
    turns = walk.trail().size();
    t.done(world);
  }
  for (Upset upset : {Upset::Restart, Upset::TapOutside, Upset::CloseByX, Upset::BackKey, Upset::OtherButtons,
                      Upset::RestartNextDay}) {
    for (size_t turn = 1; turn < turns; ++turn) {
      SCOPED_TRACE(::testing::Message() << "upset " << static_cast<int>(upset) << " before tap " << turn);
      const std::string dir = folders.Make(std::to_string(static_cast<int>(upset)) + "_" + std::to_string(turn));
      GarretWorld world(dir);
      t.start(world);
      TourWalker first(world.h, t.rules(world.h), [&] { return t.over(world.h); });
      ASSERT_TRUE(first.Walk([&] { return first.trail().size() >= turn; }));
      if (t.over(world.h)) break;
      world.h.RunFor(TourWalker::kSettle);
      if (upset == Upset::Restart || upset == Upset::RestartNextDay) {
        world.h.Quit();
        // On the next day the day's check-in board opens over the tour.
        GarretWorld again(dir, upset == Upset::RestartNextDay ? 1 : 0);
        again.h.ClearTutorial();
        again.h.Boot();
        if (t.resumed) t.resumed(again);
        TourWalker rest(again.h, t.rules(again.h), [&] { return t.over(again.h); });
        ASSERT_TRUE(rest.Walk());
        t.doneAfterRestart(again);
        continue;
      }
      const platform::GameObject top = world.ui.windows.Top();
      if (upset == Upset::TapOutside) {
        platform::Vec2 beside;
        if (top.IsValid() && PointOutside(top, beside)) world.h.TapAt(beside);
      } else if (upset == Upset::CloseByX) {
        if (top.IsValid() && world.ui.windows.TopCloseButton().IsValid())
          world.h.TapOnScreen(world.ui.windows.TopCloseButton());
      } else if (upset == Upset::BackKey) {
        PressBackKey(world.h);
      } else {
        for (const char* name : t.others)
          if (const platform::GameObject b = world.h.Find(name); b.IsValid()) world.h.TapOnScreen(b);
      }
      TourWalker rest(world.h, t.rules(world.h), [&] { return t.over(world.h); });
      ASSERT_TRUE(rest.Walk());
      t.done(world);
    }
  }
}

}  // namespace game
