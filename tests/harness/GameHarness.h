#pragma once
// The whole game scene, headless, on a manual clock, booted the way the executable boots it (one
// session), on test doubles. Tests tap, swipe, pause, resume and quit it.
#include <cstdint>
#include <string>
#include <vector>

#include "harness/TestSession.h"
#include "items/ItemManager.h"

namespace game {

class GameHarness : public TestSession {
 public:
  struct Options : TestSessionOptions {
    std::vector<size_t> creationOrder;  // empty: the scene's own order
    bool build = true;                  // build the scene's screens at once
    bool start = true;                  // and run the creation and start steps
    bool tutorialCleared = false;       // start as a player past the main tutorial (ClearTutorial)
    bool checkedInToday = false;        // and checked in today: no check-in board over the first screen
  };
  // A player past the main tutorial, booted; `checkedInToday` keeps the day's board away.
  static Options PastTheTutorial(bool checkedInToday = false);

  GameHarness();
  explicit GameHarness(Options options);

  // Creation and start steps (done by the constructor unless options.start is false).
  void Boot();
  // A player past the main tutorial: the quest line at its first quest after the tutorial, the tutorial
  // cleared. Before Boot, as a save would have it.
  void ClearTutorial();
  static constexpr int kFirstQuestIndexAfterTutorial = 33;

  void Frames(int count);
  void RunFor(double seconds);

  platform::GameObject Find(const std::string& name) const;
  // A tap as a player would make it: only an active, interactable button answers.
  bool Tap(const std::string& name);
  bool Tap(platform::GameObject object);
  void Swipe(platform::Vec2 from, platform::Vec2 to, int frames = 6);
  // A finger put down and lifted at a canvas point: the hit test decides what it presses, as on the phone.
  void TapAt(platform::Vec2 point);
  // A finger on the middle of `button` (its list scrolled to it first): true when the hit test finds that
  // very button there, so a button under a cover, another window or the screen's edge is not pressed.
  bool TapOnScreen(platform::GameObject button);
  // Whether a finger on the middle of `button` would press it (TapOnScreen's test, no tap made).
  bool Reaches(platform::GameObject button);

  void Pause();
  // Comes back after `secondsAway` of network time.
  void Resume(double secondsAway = 0);
  void Quit();

 private:
  Options options_;
};

// A manager or two under test, on the same doubles: every manager exists and reaches the others
// through the scene, but no screen is built and no creation or start step runs unless the test
// calls it. `Away` moves the network clock.
class SceneRig : public TestSession {
 public:
  explicit SceneRig(const TestSessionOptions& options = {}) : TestSession(options) {}
  void Away(double seconds) { AdvanceNetworkTime(seconds); }
};

// A shop row bought as its buy button buys it: the row selected, then the purchase (paid from the player's money).
inline void BuyAsItsButtonDoes(ItemManager& items, const ItemVO& row) {
  items.selectItemId = row.itemID;
  items.selectItemPrice = row.itemPrice;
  items.selectItemItemAbility_0 = row.itemAbility_0;
  items.selectItemItemAbility_1 = row.itemAbility_1;
  items.selectItemLiftCondition = row.itemLifeCondition;
  items.ItemBuy();
}

}  // namespace game
