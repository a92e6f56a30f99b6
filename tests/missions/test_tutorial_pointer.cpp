// The pointer kit every lesson uses, on a small board of its own.
#include <gtest/gtest.h>

#include "harness/PointerChecks.h"
#include "missions/TutorialPointer.h"
#include "platform/object.h"
#include "platform/ui_kit.h"

namespace game {
namespace {

using platform::GameObject;
using namespace platform::ui;

// These tests drive the pointer kit by hand on a small canvas: each one points hands or a frame at
// targets, steps the kit's clock through Run, then compares where things rest. Point and Frame
// only set a target, and it takes Track calls to bring the hand or frame there, so a check right
// after Point sees an unsettled hand. Both hands are registered inactive by the fixture, and the
// tests share no state, since a new fixture is built for each.
class PointerKit : public ::testing::Test {
 protected:
  PointerKit() {
    canvas = w.Create("Canvas");
    canvas.SetSizeDelta({1080, 1920});
    layer = w.Create("Layer", canvas);
    layer.SetLocalScale(0.9f);  // hands on a scaled layer, as the quest line's are
    // The loop takes pointers because Panel's result is assigned through them into the members
    // themselves.
    for (GameObject* h : {&hand, &other}) {
      *h = Panel(w, "Hand", layer, {0, 0, 0}, {140, 140}, kWhite, "Quest/Hand1");
      h->SetActive(false);
      kit.AddHand(*h);
    }
    frame = Panel(w, "Frame", layer, {0, 0, 0}, {100, 100}, kWhite);
    button = ButtonBox(w, "Button", canvas, {300, -700, 0}, {170, 170}, kWhite);
  }
  void Run(float seconds) {
    // Track runs before the clock is compared again, so Run(0.1f) is exactly one step and
    // Run(1.0f) is ten.
    for (float t = 0; t < seconds; t += 0.1f) kit.Track(0.1f);
  }

  // Declared first, so the world outlives the kit and the handles into it.
  platform::World w;
  TutorialPointer kit;
  GameObject canvas, layer, hand, other, frame, button;
};

TEST_F(PointerKit, AHandComesToRestOnItsTargetAndFollowsIt) {
  kit.Point(hand, button);
  EXPECT_FALSE(kit.Settled(hand));
  Run(1.0f);
  EXPECT_TRUE(kit.Settled(hand));
  EXPECT_TRUE(HandOn(hand, button));
  button.SetLocalPosition({-200, 400, 0});  // the target moves (a window grows, a list scrolls)
  Run(0.1f);
  EXPECT_TRUE(HandOn(hand, button));
}

TEST_F(PointerKit, OneHandShowsAtATime) {
  kit.Point(hand, button);
  kit.Point(other, button);
  // No Track has run since the second Point, so the first hand must go at once.
  EXPECT_FALSE(hand.activeSelf());
  ASSERT_EQ(kit.VisibleHands().size(), 1u);
  EXPECT_EQ(kit.VisibleHands().front(), other);
}

TEST_F(PointerKit, AHandWaitsUnseenWhileItsTargetIsOffScreen) {
  kit.Point(hand, button);
  Run(1.0f);
  button.SetActive(false);
  Run(0.1f);
  EXPECT_TRUE(kit.VisibleHands().empty()) << "no hand over the empty floor";
  button.SetActive(true);
  Run(0.1f);
  EXPECT_TRUE(HandOn(hand, button));
  // Hidden by its lesson, it stops following and shows again as drawn.
  hand.SetActive(false);
  Run(0.1f);
  EXPECT_FALSE(kit.TargetOf(hand).IsValid());
  EXPECT_TRUE(hand.GetImage()->enabled);
}

TEST_F(PointerKit, AWindowOverTheLessonHidesItsHandsButNotThoseOnTheWindow) {
  // Taken about their centres, the window spans y -300 to 300 and the button -785 to -615. They
  // don't overlap: an open cover hides the hand wherever its target lies.
  GameObject window = Panel(w, "Window", canvas, {0, 0, 0}, {800, 600}, kWhite);
  GameObject yes = ButtonBox(w, "Yes", window, {0, -200, 0}, {200, 100}, kWhite);
  kit.AddCover(window);
  window.SetActive(false);
  kit.Point(hand, button);
  kit.Frame(frame, {button});
  Run(1.0f);
  EXPECT_TRUE(HandOn(hand, button));
  window.SetActive(true);
  Run(0.1f);
  EXPECT_TRUE(kit.VisibleHands().empty());
  EXPECT_FALSE(frame.GetImage()->enabled);
  kit.Point(other, yes);  // a hand on the window itself shows
  Run(1.0f);
  EXPECT_TRUE(HandOn(other, yes));
  window.SetActive(false);
  // Pointing the other hand took over from this one, so it needs a new Point. The frame kept its
  // target and comes back by itself.
  kit.Point(hand, button);
  Run(1.0f);
  EXPECT_TRUE(HandOn(hand, button));
  EXPECT_TRUE(frame.GetImage()->enabled);
}

TEST_F(PointerKit, AnEntryFarDownItsListIsScrolledIntoView) {
  GameObject view = Panel(w, "View", canvas, {0, 0, 0}, {900, 800}, kWhite);
  GameObject content = w.Create("Content", view);
  content.SetSizeDelta({900, 6000});
  platform::ScrollRect& scroll = view.Add<platform::ScrollRect>();
  scroll.content = content;
  // At -4900 in a view 800 high, the entry can only be reached by moving the content.
  GameObject entry = ButtonBox(w, "Entry44", content, {200, -4900, 0}, {210, 210}, kWhite);
  kit.Point(hand, entry);
  Run(1.0f);
  EXPECT_TRUE(HandOn(hand, entry));
  EXPECT_TRUE(RectOnCanvas(view).Contains(RectOnCanvas(entry)));
  // Once it rests, the player may scroll away: the hand hides and waits.
  content.SetLocalPosition({0, 0, 0});
  Run(0.1f);
  EXPECT_TRUE(kit.VisibleHands().empty());
}

TEST_F(PointerKit, AFrameFitsRoundItsTargets) {
  GameObject second = ButtonBox(w, "Second", canvas, {-300, -700, 0}, {100, 60}, kWhite);
  kit.Frame(frame, {button});
  Run(1.0f);
  EXPECT_TRUE(FrameOn(frame, button));
  // The frame must now span x from -350 (300 + 50 left of centre) to 385 (300 + 85), at least 735
  // wide.
  kit.Frame(frame, {button, second});
  Run(1.0f);
  EXPECT_TRUE(RectOnCanvas(frame).Contains(RectOnCanvas(button)));
  EXPECT_TRUE(RectOnCanvas(frame).Contains(RectOnCanvas(second)));
}

}  // namespace
}  // namespace game
