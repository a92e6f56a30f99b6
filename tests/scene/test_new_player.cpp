// A new player on a fresh install, by taps on the screen only: each tap lands where the button is drawn
// and reaches it only when nothing in front of it takes the touch.
#include <gtest/gtest.h>

#include <string>

#include "cafe/BookCafeManager.h"
#include "frame/GameManager.h"
#include "frame/TalkManager.h"
#include "harness/GameHarness.h"
#include "missions/QuestManager.h"
#include "platform/input.h"
#include "platform/render/render.h"

namespace game {
namespace {

using platform::GameObject;

GameHarness::Options English() {
  GameHarness::Options o;
  o.language = "English";
  return o;
}

class NewPlayer : public ::testing::Test {
 protected:
  NewPlayer() : game(English()) {}

  QuestManager& quest() { return *game.scene->questManager; }
  TalkManager& talk() { return *game.scene->talkManager; }
  GameManager& gm() { return *game.scene->gameManager; }
  BookCafeManager& cafe() { return *game.scene->bookCafeManager; }

  // A finger on the button's centre: true when the button itself is what the screen has there.
  bool TapOnScreen(GameObject button) {
    if (!button.activeInHierarchy()) {
      ADD_FAILURE() << button.name() << " is not on screen";
      return false;
    }
    const platform::Vec3 at = button.position();
    const platform::Vec2 point{at.x, at.y};
    GameObject top = platform::Input::ButtonAt(game.engine.objects, point);
    EXPECT_EQ(top.name(), button.name()) << "what the finger meets in place of " << button.name();
    game.engine.input.InjectTouch(platform::TouchPhase::Began, point);
    game.Frames(1);
    game.engine.input.InjectTouch(platform::TouchPhase::Ended, point);
    game.Frames(1);
    return top == button;
  }
  bool LineOnScreen() { return talk().talkSet.activeInHierarchy(); }
  std::string Line() { return talk().catTalkTxt.text(); }
  std::string Speaker() { return talk().catNameTxt.text(); }
  const QuestVO& Row(int questId) {
    for (const QuestVO& row : quest().questList)
      if (row.questID == questId) return row;
    static const QuestVO none{};
    ADD_FAILURE() << "no quest " << questId;
    return none;
  }
  // The line of `questId` is on screen, read by its speaker with the portrait shown or not.
  void ExpectLine(int questId, bool ruzu = true) {
    ASSERT_TRUE(LineOnScreen()) << questId;
    EXPECT_EQ(Line(), Row(questId).questEnDesc) << questId;
    EXPECT_EQ(Speaker(), ruzu ? "- Ruzu -" : "- Me -") << questId;
    EXPECT_EQ(talk().catImg.activeInHierarchy(), ruzu) << questId;
  }
  void TapLineAway() {
    ASSERT_TRUE(LineOnScreen());
    ASSERT_TRUE(TapOnScreen(talk().talkSet));
    EXPECT_FALSE(talk().catImg.activeInHierarchy()) << "the portrait stays after the line";
  }
  void PlayIntro() {
    ASSERT_TRUE(quest().tutorialAnimationSet.activeInHierarchy());
    game.RunFor(2.0);  // the first page fades in
    for (int page = 1; page <= 8; ++page) ASSERT_TRUE(TapOnScreen(quest().plusBtn)) << page;
    EXPECT_FALSE(quest().plusBtn.activeInHierarchy());
    game.RunFor(2.1);  // the last page fades out and the tutorial begins
    EXPECT_FALSE(quest().tutorialAnimationSet.activeInHierarchy());
  }
  // The hand has come to rest on `target`.
  void ExpectHandOn(GameObject target) {
    game.RunFor(1.0);
    ASSERT_TRUE(quest().questPoint.activeInHierarchy());
    const platform::Vec3 hand = quest().questPoint.position();
    const platform::Vec3 at = target.position();
    const platform::Vec2 size = target.sizeDelta();
    const platform::Vec3 scale = target.lossyScale();
    EXPECT_LE(std::abs(hand.x - at.x), size.x * scale.x) << target.name();
    EXPECT_LE(std::abs(hand.y - at.y), size.y * scale.y) << target.name();
  }
  void Picture(const std::string& name) {
    platform::HeadlessScreen screen(540, 960);
    ASSERT_TRUE(screen.Valid());
    screen.Draw(game.engine.objects);
    ASSERT_TRUE(screen.SavePng(::testing::TempDir() + name + ".png"));
  }

  GameHarness game;
};

TEST_F(NewPlayer, PlaysTheIntroAndTheTutorialByTaps) {
  PlayIntro();

  // Ruzu's greeting; the hand then points at the tutorial button.
  ExpectLine(1000);
  TapLineAway();
  ExpectHandOn(quest().tutorialBtn);
  ASSERT_TRUE(TapOnScreen(quest().tutorialBtn));
  ExpectLine(1001);
  TapLineAway();
  ExpectLine(1002, false);  // the player's own thought: no portrait
  TapLineAway();

  // The counter's quest: accepting it brings the coins, then the hand goes to the shop button.
  ASSERT_TRUE(quest().questSet.activeInHierarchy());
  EXPECT_EQ(quest().questPopUpTitleTxt.text(), "- Counter purchase -");
  ASSERT_TRUE(TapOnScreen(quest().questMoveReward[2]));
  game.RunFor(2.1);
  EXPECT_EQ(gm().Money(), 1000);
  EXPECT_EQ(gm().moneyTxt.text(), "1,000");
  game.RunFor(0.5);
  ExpectHandOn(quest().bottomBtns[0]);
  ASSERT_TRUE(TapOnScreen(quest().bottomBtns[0]));
  // Next: the shop window points at counter 2001 and its pop-up buys it.
}

}  // namespace
}  // namespace game
