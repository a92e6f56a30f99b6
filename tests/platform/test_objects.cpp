// Object handles, re-parenting, widgets, taps and tweens.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/engine.h"

using platform::GameObject;
using platform::Vec3;

TEST(Objects, DestroyedHandleIsSafeAndReadsDefaults) {
  platform::World w;
  GameObject panel = w.Create("Panel");
  GameObject label = w.Create("Label", panel);
  label.Add<platform::Text>().text = "hi";
  // Destroying the panel takes its child along, so the label's handle dies without being destroyed
  // by name.
  w.Destroy(panel);
  EXPECT_FALSE(label.IsValid());
  // Through a dead handle the setters do nothing and the getters give an empty string, false or
  // null, so callers need no check of their own.
  label.SetText("ignored");
  label.SetActive(true);
  EXPECT_EQ(label.text(), "");
  EXPECT_FALSE(label.activeSelf());
  EXPECT_EQ(label.GetText(), nullptr);
  GameObject reused = w.Create("New");  // takes the freed slot; the old handle stays dead
  EXPECT_FALSE(label.IsValid());
  EXPECT_TRUE(reused.IsValid());
}

TEST(Objects, NumbersFollowCreationAndAReusedSlotStartsOver) {
  platform::World w;
  GameObject first = w.Create("First");
  platform::Node* firstNode = first.node();
  // Thousands of objects, as the screens make at the start: numbered in order, and nodes stay put.
  std::vector<GameObject> made;
  for (uint32_t i = 0; i < 3000; ++i) {
    // Every seventh object hangs under First and the six after it under that one: object 10 goes
    // under made[10 / 7 * 7], which is made[7].
    made.push_back(w.Create("Row", i % 7 ? made[i / 7 * 7] : first));
    // First took number 1, so the object made at i = 0 gets 2.
    ASSERT_EQ(made.back().id(), i + 2);
  }
  // A Node pointer taken before 3000 more objects were made must still be good, so growing the
  // world may not move nodes.
  EXPECT_EQ(first.node(), firstNode);
  // The multiples of seven from 0 to 2996 are 428 + 1 = 429 objects.
  EXPECT_EQ(first.childCount(), 429);
  // A freed number is given again, last freed first, and its object starts with nothing of the old one.
  GameObject old = made[700];
  old.SetTag("Old");
  old.SetLayer("Cats");
  old.SetActive(false);
  old.SetLocalPosition({3, 4, 5});
  old.Add<platform::Image>().sprite = "old";
  // made[700] already has the six children 701 to 706, and this one is its last. It is freed just
  // before its parent, so its number is the second to come back.
  const uint32_t oldChild = w.Create("OldChild", old).id();
  w.Destroy(old);
  GameObject again2 = w.Create("Again2");  // the parent went last, so its number comes back first
  EXPECT_EQ(again2.id(), old.id());
  EXPECT_EQ(w.Create("Again").id(), oldChild);
  EXPECT_FALSE(old.IsValid());
  EXPECT_EQ(again2.name(), "Again2");
  EXPECT_EQ(again2.tag(), "");
  // "UI" is the layer a new object starts with, not something left by the old one, which was on
  // "Cats".
  EXPECT_EQ(again2.layer(), "UI");
  EXPECT_TRUE(again2.activeInHierarchy());
  EXPECT_EQ(again2.localPosition(), Vec3{});
  EXPECT_EQ(again2.GetImage(), nullptr);
  EXPECT_EQ(again2.childCount(), 0);
}

TEST(Objects, ReparentingKeepsWorldPosition) {
  platform::World w;
  GameObject a = w.Create("A");
  a.SetLocalPosition({100, 50, 0});
  a.SetLocalScale(2);
  GameObject b = w.Create("B");
  b.SetLocalPosition({-30, 20, 0});
  GameObject c = w.Create("C", a);
  c.SetLocalPosition({10, 10, 0});
  // World position is the parent's position plus the local one times the parent's scale: 100 + 10
  // * 2 = 120 and 50 + 10 * 2 = 70.
  EXPECT_EQ(c.position(), (Vec3{120, 70, 0}));
  c.SetParent(b);
  EXPECT_EQ(c.position(), (Vec3{120, 70, 0}));
  // B has scale 1 and stands at (-30, 20), so keeping (120, 70) takes a local position of 120 + 30
  // = 150 and 70 - 20 = 50.
  EXPECT_EQ(c.localPosition(), (Vec3{150, 50, 0}));
  c.SetParent(c);  // refused
  EXPECT_EQ(c.parent(), b);
}

TEST(Objects, ActiveInHierarchyFindAndClone) {
  platform::World w;
  GameObject root = w.Create("Root");
  GameObject pop = w.Create("PopUp", root);
  GameObject ok = w.Create("OkButton", pop);
  ok.Add<platform::Button>();
  EXPECT_EQ(root.Find("PopUp/OkButton"), ok);
  // A bare name is also found below the direct children: OkButton is a grandchild of Root.
  EXPECT_EQ(root.Find("OkButton"), ok);
  pop.SetActive(false);
  EXPECT_TRUE(ok.activeSelf());
  EXPECT_FALSE(ok.activeInHierarchy());
  GameObject copy = w.Clone(pop);
  // With no parent given, the copy lands beside the original under Root.
  EXPECT_EQ(root.childCount(), 2);
  EXPECT_NE(copy.Find("OkButton"), ok);
  EXPECT_NE(copy.Find("OkButton").GetButton(), nullptr);
  // The copied button must name the copied object as its own; a plain copy of the pointer would
  // lead back to the original.
  EXPECT_EQ(copy.Find("OkButton").GetButton()->gameObject(), copy.Find("OkButton"));
}

namespace {

// What the tree's kept activity and placements must equal: the walk up through the parents.
bool WalkedActive(GameObject o) {
  for (GameObject p = o; p.IsValid(); p = p.parent())
    if (!p.activeSelf()) return false;
  // For a dead handle the loop never runs, and this makes the answer false.
  return o.IsValid();
}

struct Walked {
  Vec3 position, scale;
};
// Works from the root down, one parent at a time. A parent at 10 with scale 3 and a local 2 give
// 10 + 2 * 3 = 16. The order of the float operations matters, because the results are compared bit
// for bit.
Walked WalkedPlacement(GameObject o) {
  const GameObject up = o.parent();
  if (!up.IsValid()) return {o.localPosition(), o.localScale()};
  const Walked p = WalkedPlacement(up);
  const Vec3 l = o.localPosition(), s = o.localScale();
  return {{p.position.x + l.x * p.scale.x, p.position.y + l.y * p.scale.y, p.position.z + l.z * p.scale.z},
          {s.x * p.scale.x, s.y * p.scale.y, s.z * p.scale.z}};
}

// Bit for bit: the kept figures must be the very floats the walk gives.
bool Same(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Switching, moving, scaling, re-parenting, re-placing, cloning and destroying in a long random mix:
// after every change each object's activity and world placement are those the walk up gives, read at once
// or some changes later, and the objects being destroyed read as standing alone.
TEST(Objects, KeptActivityAndPlacementsFollowEveryChangeOfTheTree) {
  platform::World w;
  // The fixed seed makes a build repeat the same mix on each run, so the step number in a failure
  // can be reached again.
  std::mt19937 random(33);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
  // Ranges from about -142.9 to 142.9. Dividing by 7 gives mostly inexact floats, so a different
  // order of rounding in the kept figures would show.
  auto value = [&] { return static_cast<float>(pick(2001) - 1000) / 7.0f; };
  std::vector<GameObject> objects;
  int destroyChecks = 0;
  // Runs while an object is being destroyed and can still be read. One without a parent must read
  // its own local figures; one that still has a parent must agree with the walk.
  w.AddDestroyListener([&](GameObject o) {
    const bool alone = !o.parent().IsValid();
    if (alone) {
      EXPECT_EQ(o.activeInHierarchy(), o.activeSelf());
      EXPECT_TRUE(Same(o.position(), o.localPosition()));
      EXPECT_TRUE(Same(o.lossyScale(), o.localScale()));
      ++destroyChecks;
    } else {
      EXPECT_EQ(o.activeInHierarchy(), WalkedActive(o));
      EXPECT_TRUE(Same(o.position(), WalkedPlacement(o).position));
    }
  });
  // The first object is always a root, and about two in three of the later ones go under an object
  // made earlier.
  for (int i = 0; i < 12; ++i) objects.push_back(w.Create("o", i && pick(3) ? objects[pick(i)] : GameObject()));
  for (int step = 0; step < 4000; ++step) {
    // One Destroy can kill many handles in the list, as it takes the whole subtree. Dead ones are
    // dropped before picking, and the refill keeps the list from ever being empty.
    std::erase_if(objects, [](GameObject o) { return !o.IsValid(); });
    if (objects.size() < 6) objects.push_back(w.Create("o"));
    GameObject o = objects[pick(static_cast<int>(objects.size()))];
    // This may be the same object or one of its descendants, so case 5 also asks for impossible
    // parents. If one were accepted, the parent walks would never end.
    GameObject other = objects[pick(static_cast<int>(objects.size()))];
    switch (pick(10)) {
      case 0: o.SetActive(!o.activeSelf()); break;
      // Sets the flag to the value it already has, which must leave everything as it was.
      case 1: o.SetActive(o.activeSelf()); break;
      case 2: o.SetLocalPosition({value(), value(), value()}); break;
      // The factors run from about -2.9 to 2.9, so mirrored and zero scales occur too.
      case 3: o.SetLocalScale({value() / 50, value() / 50, 1}); break;
      case 4: o.SetPosition({value(), value(), 0}); break;
      case 5: o.SetParent(pick(4) ? other : GameObject(), pick(2) == 0); break;
      case 6: o.SetSiblingIndex(pick(4)); break;
      case 7: if (w.LiveCount() < 300) objects.push_back(w.Create("o", o)); break;
      case 8: {
        // Under an object outside its own subtree (a copy put inside what it copies would copy itself).
        bool inside = false;
        for (GameObject p = other; p.IsValid(); p = p.parent()) inside = inside || p == o;
        // The limit keeps the walks short, but it is tested before the copy, so a large subtree
        // can carry the count past 300. Only the copy's top joins the list.
        if (w.LiveCount() < 300) objects.push_back(w.Clone(o, inside || pick(2) ? GameObject() : other));
        break;
      }
      case 9: if (pick(3) == 0) w.Destroy(o); break;
    }
    // Read only some of them: the others stay unread for a while, as most of a screen does.
    for (GameObject x : objects) {
      // About one object in three is read after each step, so several changes can pile up on an
      // object before its kept figures are asked for.
      if (!x.IsValid() || pick(3)) continue;
      ASSERT_EQ(x.activeInHierarchy(), WalkedActive(x)) << "step " << step;
      const Walked walked = WalkedPlacement(x);
      ASSERT_TRUE(Same(x.position(), walked.position)) << "step " << step;
      ASSERT_TRUE(Same(x.lossyScale(), walked.scale)) << "step " << step;
    }
  }
  // Guards against an empty pass: the check for objects standing alone must really have run.
  EXPECT_GT(destroyChecks, 20);
}

TEST(Objects, AComponentGivenAWholeNewValueStaysOnItsObject) {
  platform::Engine engine;
  GameObject cat = engine.objects.Create("GuestCat");
  // The reference is to the component on the cat, now overwritten by an agent that is on no
  // object. Assignment must keep the owner, or the agent would have no place to measure from.
  platform::PathAgent& agent = cat.Add<platform::PathAgent>() = platform::PathAgent();
  EXPECT_EQ(agent.gameObject(), cat);
  cat.SetPosition({100, 0, 0});
  agent.SetDestination({400, 0, 0});
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 300) << "measured from where its own object stands";
  // Copy construction differs from assignment: the new agent starts without an owner.
  platform::PathAgent loose = agent;
  EXPECT_FALSE(loose.gameObject().IsValid()) << "a copy is on no object";
}

TEST(Objects, SliderClampsAndMaxReclamps) {
  platform::World w;
  auto& s = w.Create("Bar").Add<platform::Slider>();
  s.SetMaxValue(10);
  s.SetValue(12);
  EXPECT_EQ(s.value(), 10);
  // Lowering the maximum pulls the held 10 down to 4 at once, without another SetValue.
  s.SetMaxValue(4);
  EXPECT_EQ(s.value(), 4);
  s.SetValue(-3);
  EXPECT_EQ(s.value(), 0);
}

TEST(Input, TapReachesTopMostButtonAndPanelsBlock) {
  platform::Engine e;
  int under = 0, over = 0;
  GameObject a = e.objects.Create("Under");
  a.SetSizeDelta({200, 200});
  a.Add<platform::Image>();
  a.Add<platform::Button>().AddListener([&] { ++under; });
  // Same size and place as Under but created later, so it lies on top and both contain the tapped
  // point.
  GameObject b = e.objects.Create("Over");
  b.SetSizeDelta({200, 200});
  b.Add<platform::Image>();
  b.Add<platform::Button>().AddListener([&] { ++over; });
  auto tap = [&](platform::Vec2 p) {
    // Both phases arrive before a single step, so a tap that starts and ends within one frame must
    // still count.
    e.input.InjectTouch(platform::TouchPhase::Began, p);
    e.input.InjectTouch(platform::TouchPhase::Ended, p);
    e.Step(1.0 / 60);
  };
  tap({0, 0});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  b.SetInteractable(false);  // still blocks what lies below
  tap({0, 0});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  b.SetActive(false);
  tap({0, 0});
  EXPECT_EQ(under, 1);
  // A direct tap on an inactive button is refused as well.
  EXPECT_FALSE(platform::Input::Tap(b));
}

TEST(Input, ContentScrolledOutOfItsViewTakesNoTaps) {
  platform::Engine e;
  int behind = 0, row = 0;
  GameObject tab = e.objects.Create("Tab");
  tab.SetLocalPosition({0, 300, 0});
  tab.SetSizeDelta({200, 100});
  tab.Add<platform::Button>().AddListener([&] { ++behind; });
  // The view reaches from -200 to 200 in height, while the tab covers 250 to 350. Being created
  // later, the view's row would win over the tab if it were not cut off at the view's edge.
  GameObject view = e.objects.Create("View");
  view.SetSizeDelta({200, 400});
  view.Add<platform::ScrollRect>();
  GameObject item = e.objects.Create("Row", view);
  item.SetSizeDelta({200, 100});
  item.Add<platform::Image>();
  item.Add<platform::Button>().AddListener([&] { ++row; });
  auto tap = [&](platform::Vec2 p) {
    e.input.InjectTouch(platform::TouchPhase::Began, p);
    e.input.InjectTouch(platform::TouchPhase::Ended, p);
    e.Step(1.0 / 60);
  };
  tap({0, 0});
  EXPECT_EQ(row, 1);
  item.SetLocalPosition({0, 300, 0});  // scrolled up, over the tab but outside the view
  tap({0, 300});
  EXPECT_EQ(row, 1);
  EXPECT_EQ(behind, 1);
}

TEST(Tweens, EndValuesExactAndKilledOrDestroyedTargetsStop) {
  platform::Engine e;
  GameObject coin = e.objects.Create("Coin");
  bool done = false;
  e.tweens.DOLocalMove(coin, {13.7f, -42.1f, 0}, 0.8f).OnComplete([&] { done = true; });
  e.RunFor(0.4);
  EXPECT_FALSE(done);
  e.RunFor(0.5);
  EXPECT_TRUE(done);
  // Compared exactly: the last step must set the end value itself, not a sum that only comes
  // close.
  EXPECT_EQ(coin.localPosition(), (Vec3{13.7f, -42.1f, 0}));

  e.tweens.DOScale(coin, 3.0f, 1.0f);
  e.RunFor(0.5);
  // Only the scaling counts, as the finished move is no longer held. A killed tween leaves the
  // object where it was instead of jumping to the end.
  EXPECT_EQ(e.tweens.Kill(coin), 1);
  float mid = coin.localScale().x;
  e.RunFor(1);
  EXPECT_EQ(coin.localScale().x, mid);

  // Destroyed while the jump is still in its 0.2 s delay; a tween that has not begun must be
  // dropped too.
  e.tweens.DOJump(coin, {0, 0, 0}, 150, 1, 0.8f).SetDelay(0.2f);
  e.objects.Destroy(coin);
  e.RunFor(1);
  EXPECT_EQ(e.tweens.ActiveCount(), 0u);
}

TEST(Tweens, ZeroDurationTextShowsAtOnce) {
  platform::Engine e;
  GameObject label = e.objects.Create("Label");
  label.Add<platform::Text>();
  // The text is set within the call, with no step of the engine in between.
  e.tweens.DOText(label, "냥냥", 0);
  EXPECT_EQ(label.text(), "냥냥");
  e.tweens.DOText(label, "안녕하냥", 1.0f);
  e.RunFor(0.5);
  // Half the time shows two of four characters. Each takes three bytes in UTF-8, so counting bytes
  // would cut one in the middle.
  EXPECT_EQ(label.text(), "안녕");
  e.RunFor(0.6);
  EXPECT_EQ(label.text(), "안녕하냥");
}

TEST(Tweens, AxisMovesLeaveTheOtherAxisAlone) {
  platform::Engine e;
  GameObject parent = e.objects.Create("Parent");
  parent.SetLocalPosition({100, 0, 0});
  GameObject bubble = e.objects.Create("Bubble", parent);
  bubble.SetLocalPosition({5, 7, 0});
  e.tweens.DOLocalMoveY(bubble, 70, 0.5f);
  // This target is in world space while the Y move is local: with the parent at 100, world 300 is
  // local 200. Both tweens run at once, and each may write only its own axis.
  e.tweens.DOMoveX(bubble, 300, 0.5f);
  e.RunFor(0.6);
  EXPECT_EQ(bubble.localPosition(), (Vec3{200, 70, 0}));
}

TEST(Tweens, ARoutineThatWaitsOutATweenFindsItEnded) {
  platform::Engine e;
  struct Owner : platform::Behaviour {
    using Behaviour::Behaviour;
  } owner(&e.scheduler);
  GameObject coin = e.objects.Create("Coin");
  // The coroutine reads its captures through this lambda, so the lambda needs a name and must
  // outlive the routine.
  auto flight = [&]() -> platform::Routine {
    e.tweens.DOMove(coin, {500, 900, 0}, 1.0f);
    // Waits exactly as long as the tween lasts, so both fall due in the same step and the tween
    // has to finish first.
    co_await platform::Wait(1.0f);
    EXPECT_EQ(coin.position(), (Vec3{500, 900, 0}));
    EXPECT_EQ(e.tweens.ActiveCount(), 0u);
    coin.SetLocalPosition({-13, 3, 0});  // back to rest; nothing may carry it off again
  };
  owner.StartCoroutine(flight());
  // Runs a second past the routine's end, so a leftover tween would have time to move the coin.
  e.RunFor(2);
  EXPECT_EQ(coin.localPosition(), (Vec3{-13, 3, 0}));
}
