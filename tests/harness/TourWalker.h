#pragma once
// A tutorial played by a player's taps: at every turn the first rule that holds names the button the
// player taps and the hand that should be on it, and the tap goes through the screen's hit test. The
// walk fails when a tap does not reach its button, a hand is off its target (or a hand shows where none
// should), or the tour stands still.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "harness/GameHarness.h"
#include "harness/PointerChecks.h"
#include "frame/UIManager.h"
#include "missions/QuestManager.h"
#include "platform/input.h"

namespace game {

// A window a player sees: in the tree and grown (a shut window may stay active at scale 0).
inline bool Shown(platform::GameObject window) {
  return window.activeInHierarchy() && std::fabs(window.lossyScale().x) > 0.01f;
}

struct TourRule {
  std::string name;
  std::function<bool()> when;
  std::function<platform::GameObject()> tap;
  // The hand that points at the button; without one no hand may show (a line, a step that needs none).
  std::function<platform::GameObject()> hand;
};

// The windows the start puts over any place (the notice, the day's check-in board): a player closes them.
inline std::vector<TourRule> StartBoardRules(GameHarness& g) {
  return {
      {"the check-in board", [&g] { return Shown(g.Find("DayCheckSet")); }, [&g] { return g.Find("DayCheckExitBtn"); },
       nullptr},
      {"the notice", [&g] { return Shown(g.Find("NoticeSet")); }, [&g] { return g.Find("NoticeExitBtn"); }, nullptr},
  };
}

// A window opened over the tour by another button (none of the tour's own): a player closes it with its X.
inline TourRule WindowInTheWayRule(GameHarness& g, std::vector<platform::GameObject> tourWindows) {
  UIManager* ui = g.scene->uIManager;
  return {"a window in the way",
          [ui, tourWindows] {
            const platform::GameObject top = ui->windows.Top();
            for (platform::GameObject w : tourWindows)
              if (w == top) return false;
            return ui->windows.TopCloseButton().activeInHierarchy();
          },
          [ui] { return ui->windows.TopCloseButton(); }, nullptr};
}

// A point of the screen outside `window` (above it, else below it), or none when it fills the screen.
inline bool PointOutside(platform::GameObject window, platform::Vec2& point) {
  const CanvasRect r = RectOnCanvas(window);
  const float top = 960, bottom = -960;
  if (r.top < top - 40) return point = {0, (r.top + top) / 2}, true;
  if (r.bottom > bottom + 40) return point = {0, (r.bottom + bottom) / 2}, true;
  return false;
}

class TourWalker {
 public:
  TourWalker(GameHarness& h, std::vector<TourRule> rules, std::function<bool()> done)
      : h_(h), rules_(std::move(rules)), done_(std::move(done)) {}

  // Taps until the tour is done, or until `until` holds (a test's pause point). Waits as a player would
  // when no rule holds (a timer, a walking cat), up to `patience` seconds at a stretch.
  ::testing::AssertionResult Walk(const std::function<bool()>& until = {}, int maxTaps = 200, double patience = 20) {
    double waited = 0;
    for (int taps = 0; taps < maxTaps;) {
      if (done_()) return ::testing::AssertionSuccess();
      if (until && until()) return ::testing::AssertionSuccess();
      const TourRule* rule = Current();
      if (!rule) {
        if (waited >= patience)
          return ::testing::AssertionFailure() << "the tour stands still after " << Trail() << "; out of reach: "
                                               << Blocked();
        h_.RunFor(0.5);
        waited += 0.5;
        continue;
      }
      h_.RunFor(kSettle);  // the hand comes to rest on its target
      if (Current() != rule) continue;
      waited = 0;
      platform::GameObject button = rule->tap();
      if (rule->hand) {
        ::testing::AssertionResult on = HandOn(rule->hand(), button);
        if (!on) return ::testing::AssertionFailure() << rule->name << ": " << on.message();
      } else {
        const std::vector<platform::GameObject> hands = h_.scene->questManager->pointer.VisibleHands();
        if (!hands.empty()) {
          const platform::GameObject on = h_.scene->questManager->pointer.TargetOf(hands.front());
          return ::testing::AssertionFailure() << rule->name << ": a stray hand " << hands.front().name() << " shows (on "
                                               << (on.IsValid() ? on.name() : std::string("nothing")) << ") after "
                                               << Trail();
        }
      }
      if (!h_.TapOnScreen(button))
        return ::testing::AssertionFailure() << rule->name << ": the finger does not reach " << button.name()
                                             << " after " << Trail();
      trail_.push_back(rule->name);
      ++taps;
    }
    return ::testing::AssertionFailure() << "no end after " << maxTaps << " taps: " << Trail();
  }

  // The first rule that holds and whose button the finger can reach (what is drawn on top is tapped first:
  // a line over a board is tapped away before the board's X).
  const TourRule* Current() const {
    for (const TourRule& r : rules_)
      if (r.when() && h_.Reaches(r.tap())) return &r;
    return nullptr;
  }
  // Rules that hold but whose button lies under something else: what a stuck walk reports.
  std::string Blocked() const {
    std::string b;
    for (const TourRule& r : rules_)
      if (r.when()) {
        const platform::GameObject button = r.tap();
        const platform::Vec3 at = button.position();
        const platform::GameObject over = platform::Input::ButtonAt(h_.engine.objects, {at.x, at.y});
        b += r.name + " (" + button.name() + " under " + (over.IsValid() ? over.name() : std::string("nothing")) + ") ";
      }
    return b;
  }
  std::string Trail() const {
    std::string t;
    const size_t from = trail_.size() > 6 ? trail_.size() - 6 : 0;
    for (size_t i = from; i < trail_.size(); ++i) t += trail_[i] + (i + 1 < trail_.size() ? ", " : "");
    return "[" + t + "]";
  }
  const std::vector<std::string>& trail() const { return trail_; }

  static constexpr double kSettle = 1.2;

 private:
  GameHarness& h_;
  std::vector<TourRule> rules_;
  std::function<bool()> done_;
  std::vector<std::string> trail_;
};

}  // namespace game
