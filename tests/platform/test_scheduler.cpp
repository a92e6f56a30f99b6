// The routine and invoke contract every timed rule of the game leans on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

using platform::Routine;

namespace {

struct Owner : platform::Behaviour {
  explicit Owner(platform::Scheduler* s) : Behaviour(s) {}
  std::vector<std::string> log;
};

struct Fixture {
  platform::Engine engine;
  Owner owner{&engine.scheduler};
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  int64_t Frame() const { return engine.scheduler.Clock().frameCount; }
};

Routine Logger(Owner& o, std::string tag, float wait) {
  o.log.push_back(tag + ":start");
  co_await platform::Wait(wait);
  o.log.push_back(tag + ":end");
}

}  // namespace

TEST(Scheduler, StartRunsToFirstWaitAndWaitsGameTime) {
  Fixture f;
  f.owner.StartCoroutine(Logger(f.owner, "a", 1.0f));
  EXPECT_EQ(f.owner.log, (std::vector<std::string>{"a:start"}));
  f.Frames(59);
  EXPECT_EQ(f.owner.log.size(), 1u);
  f.Frames(1);
  EXPECT_EQ(f.owner.log.back(), "a:end");
}

TEST(Scheduler, ZeroWaitIsOneFrame) {
  Fixture f;
  f.owner.StartCoroutine(Logger(f.owner, "z", 0));
  EXPECT_EQ(f.owner.log.size(), 1u);
  f.Frames(1);
  EXPECT_EQ(f.owner.log.back(), "z:end");
}

TEST(Scheduler, EqualWaitsStartedTogetherEndInOneFrameInStartOrder) {
  Fixture f;
  for (const char* tag : {"x", "y", "z"}) f.owner.StartCoroutine(Logger(f.owner, tag, 3.0f));
  f.Frames(179);
  EXPECT_EQ(f.owner.log.size(), 3u);
  f.Frames(1);
  EXPECT_EQ(f.owner.log, (std::vector<std::string>{"x:start", "y:start", "z:start", "x:end", "y:end", "z:end"}));
}

TEST(Scheduler, StartByNameWithArgumentsAndUnknownName) {
  Fixture f;
  std::vector<std::string> seen;
  f.owner.RegisterRoutine("Cook", [&](const platform::RoutineArg& a) -> Routine {
    seen.push_back(a.AsString() + "/" + std::to_string(a.AsInt()));
    co_return;
  });
  f.owner.StartCoroutine("Cook", std::string("2,cook"));
  f.owner.StartCoroutine("Cook", 7);
  f.owner.StartCoroutine("Cook");
  f.owner.StartCoroutine("NoSuchRoutine", 1);  // does nothing
  EXPECT_EQ(seen, (std::vector<std::string>{"2,cook/0", "/7", "/0"}));
  EXPECT_EQ(f.engine.scheduler.LiveRoutineCount(), 0u);
}

TEST(Scheduler, StopByNameEndsEveryInstanceIncludingTheCaller) {
  Fixture f;
  int ticks = 0;
  bool afterStop = false, resumedAfterStop = false;
  f.owner.RegisterRoutine("Loop", [&](const platform::RoutineArg&) -> Routine {
    while (true) {
      co_await platform::Wait(1.0f);
      ++ticks;
    }
  });
  f.owner.RegisterRoutine("Self", [&](const platform::RoutineArg&) -> Routine {
    co_await platform::Wait(0.5f);
    f.owner.StopCoroutine("Self");
    afterStop = true;  // the current step still finishes
    co_await platform::Wait(0.1f);
    resumedAfterStop = true;
  });
  f.owner.StartCoroutine("Loop");
  f.owner.StartCoroutine("Loop");
  f.owner.StartCoroutine("Self");
  f.Frames(60);
  EXPECT_EQ(ticks, 2);
  f.owner.StopCoroutine("Loop");
  f.Frames(180);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(afterStop);
  EXPECT_FALSE(resumedAfterStop);
  EXPECT_EQ(f.engine.scheduler.LiveRoutineCount(), 0u);
}

TEST(Scheduler, StopByNameOnlyTouchesThatOwner) {
  Fixture f;
  Owner other(&f.engine.scheduler);
  int ticks = 0;
  auto loop = [&](const platform::RoutineArg&) -> Routine {
    while (true) {
      co_await platform::Wait(1.0f);
      ++ticks;
    }
  };
  f.owner.RegisterRoutine("Loop", loop);
  other.RegisterRoutine("Loop", loop);
  f.owner.StartCoroutine("Loop");
  other.StartCoroutine("Loop");
  f.owner.StopCoroutine("Loop");
  f.Frames(60);
  EXPECT_EQ(ticks, 1);
}

TEST(Scheduler, NestedStartRunsChildAtOnceAndParentWaitsForIt) {
  Fixture f;
  auto child = [&]() -> Routine {
    f.owner.log.push_back("child:start");
    co_await platform::Wait(0.5f);
    f.owner.log.push_back("child:end");
  };
  auto parent = [&]() -> Routine {
    f.owner.log.push_back("parent:start");
    platform::RoutineHandle h = f.owner.StartCoroutine(child());
    f.owner.log.push_back("parent:started-child");
    co_await h;
    f.owner.log.push_back("parent:end@" + std::to_string(f.Frame()));
  };
  f.owner.StartCoroutine(parent());
  EXPECT_EQ(f.owner.log, (std::vector<std::string>{"parent:start", "child:start", "parent:started-child"}));
  f.Frames(30);
  EXPECT_EQ(f.owner.log.back(), "parent:end@30");  // same frame as the child's end
}

TEST(Scheduler, HandleRoutineSuspendsAndResumesWithNextStepAtOnce) {
  Fixture f;
  int step = 0;
  auto counter = [&]() -> Routine {
    while (true) {
      ++step;
      co_await platform::Wait(10.0f);
    }
  };
  platform::RoutineHandle h = f.owner.CreateRoutine(counter());
  EXPECT_EQ(step, 0);  // created, not started
  f.owner.StartCoroutine(h);
  EXPECT_EQ(step, 1);
  f.owner.StopCoroutine(h);
  f.Frames(60 * 20);
  EXPECT_EQ(step, 1);  // suspended: its wait ran out but it did not move
  f.owner.StartCoroutine(h);
  EXPECT_EQ(step, 2);  // next step at once
  EXPECT_TRUE(h.Running());
}

// A routine held through its handle is left out of the frames until started again, whatever it waited
// on and however long it was held: then it steps at once, and afterwards only on the wait that step set.
TEST(Scheduler, HeldRoutineStepsOnlyOnItsNewWaitsOnceStartedAgain) {
  struct Case {
    const char* name;
    float wait;       // seconds each step waits (0: the next frame)
    int framesHeld;   // frames between the stop and the new start
    int waitFrames;   // frames one wait lasts
  };
  const Case cases[] = {
      {"next frame, started again on the frame it stopped", 0, 0, 1},
      {"next frame, held ten frames", 0, 10, 1},
      {"half a second, started again before it ran out", 0.5f, 10, 30},
      {"half a second, held long past it", 0.5f, 120, 30},
  };
  for (const Case& c : cases) {
    Fixture f;
    std::vector<int64_t> steps;
    auto counter = [&]() -> Routine {
      while (true) {
        steps.push_back(f.Frame());
        co_await platform::Wait(c.wait);
      }
    };
    int ticks = 0;
    auto ticker = [&]() -> Routine {  // keeps the lists busy beside it
      while (true) {
        ++ticks;
        co_await platform::Wait(c.wait);
      }
    };
    platform::RoutineHandle h = f.owner.CreateRoutine(counter());
    f.owner.StartCoroutine(h);
    f.owner.StartCoroutine(ticker());
    f.Frames(3);
    const size_t before = steps.size();
    f.owner.StopCoroutine(h);
    f.Frames(c.framesHeld);
    EXPECT_EQ(steps.size(), before) << c.name;
    f.owner.StartCoroutine(h);
    const int64_t restarted = f.Frame();
    ASSERT_EQ(steps.size(), before + 1) << c.name;
    EXPECT_EQ(steps.back(), restarted) << c.name;
    f.Frames(3 * c.waitFrames);
    const std::vector<int64_t> after(steps.begin() + static_cast<std::ptrdiff_t>(before), steps.end());
    std::vector<int64_t> expected;
    for (int k = 0; k <= 3; ++k) expected.push_back(restarted + k * c.waitFrames);
    EXPECT_EQ(after, expected) << c.name;
    EXPECT_GT(ticks, 1) << c.name;
  }
}

TEST(Scheduler, ConditionAndEndOfFrameWaits) {
  Fixture f;
  bool flag = false;
  std::vector<std::string> order;
  auto waiter = [&]() -> Routine {
    co_await platform::Until([&] { return flag; });
    order.push_back("until");
    co_await platform::EndOfFrame();
    order.push_back("end-of-frame");
  };
  f.owner.StartCoroutine(waiter());
  f.Frames(10);
  EXPECT_TRUE(order.empty());
  flag = true;
  f.Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"until", "end-of-frame"}));
}

TEST(Scheduler, InvokeAndInvokeRepeating) {
  Fixture f;
  int stamps = 0, once = 0;
  f.owner.RegisterMethod("UpdateLastPlayDate", [&] { ++stamps; });
  f.owner.RegisterMethod("Once", [&] { ++once; });
  f.owner.InvokeRepeating("UpdateLastPlayDate", 0, 5);
  EXPECT_EQ(stamps, 1);  // first call at once
  f.owner.Invoke("Once", 2);
  f.owner.Invoke("Missing", 1);  // unknown name does nothing
  EXPECT_TRUE(f.owner.IsInvoking("UpdateLastPlayDate"));
  EXPECT_FALSE(f.owner.IsInvoking("Missing"));
  f.Frames(60 * 12);
  EXPECT_EQ(stamps, 3);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(f.owner.IsInvoking("Once"));
  f.owner.CancelInvoke("UpdateLastPlayDate");
  f.Frames(60 * 10);
  EXPECT_EQ(stamps, 3);
}

TEST(Scheduler, PauseFreezesGameTimeAndResumeDeltaIsCapped) {
  Fixture f;
  f.owner.StartCoroutine(Logger(f.owner, "p", 1.0f));
  f.Frames(30);
  f.engine.Pause();
  f.Frames(600);
  EXPECT_EQ(f.owner.log.size(), 1u);
  EXPECT_NEAR(f.engine.scheduler.Time(), 0.5, 1e-4);
  f.engine.Resume();
  f.engine.Step(3600.0);  // an hour in the background
  EXPECT_LE(f.engine.scheduler.DeltaTime(), 1.0f / 60 + 1e-6f);
  EXPECT_EQ(f.owner.log.size(), 1u);
  f.Frames(29);
  EXPECT_EQ(f.owner.log.back(), "p:end");
}

TEST(Scheduler, DestroyedOwnerEndsItsRoutines) {
  Fixture f;
  int ticks = 0;
  {
    Owner temp(&f.engine.scheduler);
    auto loop = [&]() -> Routine {
      while (true) {
        co_await platform::Wait(0.1f);
        ++ticks;
      }
    };
    temp.StartCoroutine(loop());
    temp.RegisterMethod("M", [&] { ++ticks; });
    temp.InvokeRepeating("M", 1, 1);
  }
  f.Frames(120);
  EXPECT_EQ(ticks, 0);
}

// A routine stopped and started through its handle over and over still sleeps out only its last wait,
// and the routines sleeping beside it wake when they should.
TEST(Scheduler, RestartedSleeperWakesOnItsLastWaitOnly) {
  Fixture f;
  int steps = 0, ticks = 0;
  auto sleeper = [&]() -> Routine {
    while (true) {
      ++steps;
      co_await platform::Wait(2.0f);
    }
  };
  auto ticker = [&]() -> Routine {
    while (true) {
      co_await platform::Wait(0.5f);
      ++ticks;
    }
  };
  platform::RoutineHandle h = f.owner.CreateRoutine(sleeper());
  f.owner.StartCoroutine(h);
  f.owner.StartCoroutine(ticker());
  f.Frames(60);  // one second
  for (int i = 0; i < 500; ++i) {
    f.owner.StopCoroutine(h);
    f.owner.StartCoroutine(h);  // its next step at once, a new two-second wait
  }
  EXPECT_EQ(steps, 501);
  EXPECT_EQ(ticks, 2);
  f.Frames(119);
  EXPECT_EQ(steps, 501);  // none of the 500 earlier waits wakes it
  f.Frames(1);
  EXPECT_EQ(steps, 502);
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(f.engine.scheduler.LiveRoutineCount(), 2u);
}

// The frame on which each kind of wait resumes, started on frame 0 at 60 frames per second.
TEST(Scheduler, ResumeFrameOfEachWaitKind) {
  struct Case {
    const char* name;
    std::function<platform::WaitRequest()> wait;
    int64_t frame;
  };
  const std::vector<Case> cases = {
      {"zero seconds", [] { return platform::Wait(0); }, 1},
      {"negative seconds", [] { return platform::Wait(-1); }, 1},
      {"one frame of seconds", [] { return platform::Wait(1.0f / 60); }, 1},
      {"less than a frame", [] { return platform::Wait(0.001f); }, 1},
      {"one second", [] { return platform::Wait(1.0f); }, 60},
      {"3 s (guest arrival)", [] { return platform::Wait(3.0f); }, 180},
      {"11.5 s (book wish)", [] { return platform::Wait(11.5f); }, 690},
      {"next frame", [] { return platform::NextFrame(); }, 1},
      {"condition already true", [] { return platform::Until([] { return true; }); }, 1},
      {"end of frame", [] { return platform::EndOfFrame(); }, 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    int64_t resumed = -1;
    auto routine = [&]() -> Routine {
      co_await c.wait();
      resumed = f.Frame();
    };
    f.owner.StartCoroutine(routine());
    if (c.frame == 0) f.engine.scheduler.EndFrame();  // the rest of frame 0
    f.Frames(700);
    EXPECT_EQ(resumed, c.frame) << c.name;
  }
}

namespace {

// An owner with frame hooks the test fills in.
struct HookedOwner : platform::Behaviour {
  using Behaviour::Behaviour;
  std::function<void()> onUpdate, onLateUpdate;
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

}  // namespace

// What runs on one frame runs in the order the waits were set (invokes included), whatever their length
// or start order; what is started, stopped or changed during the frame does not run again on it.
TEST(Scheduler, SameFrameOrderIsTheOrderWaitsWereSet) {
  Fixture f;
  HookedOwner hooks(&f.engine.scheduler);
  f.engine.scheduler.RegisterUpdate(&hooks);
  std::vector<std::string>& log = f.owner.log;
  auto at = [&](const std::string& tag) { log.push_back(tag + "@" + std::to_string(f.Frame())); };
  bool gate = false;
  platform::RoutineHandle suspended;

  auto late = [&]() -> Routine {  // started during another routine's step
    at("E:start");
    co_await platform::Wait(0);
    at("E");
  };
  auto first = [&]() -> Routine {
    co_await platform::Wait(1.0f);
    at("A");
    f.owner.StopCoroutine("C");          // due later this frame: does not run
    f.owner.StopCoroutine(suspended);    // due later this frame: does not run until started again
    f.owner.StartCoroutine(late());
    gate = false;                        // K's condition held at the frame's start; K waits on
  };
  f.owner.RegisterMethod("M", [&] { at("M"); });
  f.owner.RegisterRoutine("C", [&](const platform::RoutineArg&) -> Routine {
    co_await platform::Wait(1.0f);
    at("C");
  });
  auto held = [&]() -> Routine {
    co_await platform::Wait(1.0f);
    at("G");
  };
  auto gated = [&]() -> Routine {
    co_await platform::Until([&] { return gate; });
    at("K");
  };
  auto twoHalves = [&]() -> Routine {
    co_await platform::Wait(0.5f);
    at("B1");
    co_await platform::Wait(0.5f);  // set on frame 30: due on frame 60 after everything set on frame 0
    at("B");
  };

  auto afterHalves = [&](platform::RoutineHandle h) -> Routine {
    co_await h;  // right after B's end, inside its step
    at("L");
  };
  auto nextFrame = [&]() -> Routine {  // a frame's wait set last: after B on frame 60
    co_await platform::NextFrame();
    at("D");
  };
  auto fromUpdate = [&]() -> Routine {  // set before the frame's routines: next frame
    co_await platform::Wait(0);
    at("F");
  };

  f.owner.StartCoroutine(first());
  f.owner.Invoke("M", 1.0f);
  f.owner.StartCoroutine("C");
  suspended = f.owner.CreateRoutine(held());
  f.owner.StartCoroutine(suspended);
  f.owner.StartCoroutine(gated());
  platform::RoutineHandle halves = f.owner.StartCoroutine(twoHalves());
  f.owner.StartCoroutine(afterHalves(halves));

  f.Frames(59);
  gate = true;
  f.owner.StartCoroutine(nextFrame());
  hooks.onUpdate = [&] {
    if (f.Frame() != 60) return;
    f.owner.StartCoroutine(fromUpdate());
  };
  f.Frames(10);  // frames 60..69
  gate = true;
  f.Frames(20);  // K on frame 70: a condition is asked from the next frame on
  f.owner.StartCoroutine(suspended);  // between frames 89 and 90: its next step at once
  f.Frames(5);

  EXPECT_EQ(log, (std::vector<std::string>{"B1@30", "A@60", "E:start@60", "M@60", "B@60", "L@60", "D@60", "F@61",
                                           "E@61", "K@70", "G@89"}));
}

// End-of-frame waits run after the late hooks in the order they were set, those set during the frame's
// routines and late hooks included; one set again at the end of a frame waits for the next frame's end.
TEST(Scheduler, EndOfFrameOrder) {
  Fixture f;
  HookedOwner hooks(&f.engine.scheduler);
  f.engine.scheduler.RegisterUpdate(&hooks);
  std::vector<std::string>& log = f.owner.log;
  auto at = [&](const std::string& tag) { log.push_back(tag + "@" + std::to_string(f.Frame())); };

  auto twice = [&]() -> Routine {
    for (int i = 0; i < 2; ++i) {
      co_await platform::EndOfFrame();
      at("P");
    }
  };
  auto nextThenEnd = [&]() -> Routine {
    co_await platform::NextFrame();
    at("Q");
    co_await platform::EndOfFrame();
    at("Q:end");
  };
  auto fromLateHook = [&]() -> Routine {
    co_await platform::EndOfFrame();
    at("R:end");
  };
  f.owner.StartCoroutine(twice());
  f.owner.StartCoroutine(nextThenEnd());
  hooks.onLateUpdate = [&] {
    at("late");
    if (f.Frame() != 1) return;
    f.owner.StartCoroutine(fromLateHook());
  };
  f.Frames(3);

  EXPECT_EQ(log, (std::vector<std::string>{"Q@1", "late@1", "P@1", "Q:end@1", "R:end@1", "late@2", "P@2",
                                           "late@3"}));
}

// Sleeps of many lengths, some switched from wait to wait: each wakes on the frame its length says,
// and the routines waking on one frame wake in the order their waits were set.
TEST(Scheduler, SleepsOfManyLengthsWakeOnTimeInWaitOrder) {
  Fixture f;
  constexpr int kRoutines = 40;
  struct Wake {
    int routine;
    int64_t frame;
    int setOrder;
  };
  std::vector<Wake> wakes;
  std::vector<std::vector<int64_t>> expected(kRoutines), woken(kRoutines);
  int nextSet = 0;
  auto sleeper = [&](int i) -> Routine {
    int64_t frame = f.Frame();
    for (int k = 0; k < 6; ++k) {
      const int quarters = k % 2 == 0 ? i + 1 : kRoutines - i;  // a quarter second is 15 frames
      frame += 15 * quarters;
      expected[static_cast<size_t>(i)].push_back(frame);
      const int setOrder = nextSet++;
      co_await platform::Wait(0.25f * static_cast<float>(quarters));
      wakes.push_back({i, f.Frame(), setOrder});
      woken[static_cast<size_t>(i)].push_back(f.Frame());
    }
  };
  auto everyFrame = [&]() -> Routine {  // next-frame waits interleaved with the sleeps
    while (true) {
      const int setOrder = nextSet++;
      co_await platform::NextFrame();
      wakes.push_back({-1, f.Frame(), setOrder});
    }
  };
  for (int i = 0; i < kRoutines; ++i) {
    if (i % 8 == 0) f.owner.StartCoroutine(everyFrame());
    f.owner.StartCoroutine(sleeper(i));
    f.Frames(i % 3);  // not all set on one frame
  }
  f.Frames(60 * 65);
  for (int i = 0; i < kRoutines; ++i) EXPECT_EQ(woken[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]) << i;
  for (size_t w = 1; w < wakes.size(); ++w) {
    if (wakes[w].frame != wakes[w - 1].frame) continue;
    EXPECT_LT(wakes[w - 1].setOrder, wakes[w].setOrder) << "frame " << wakes[w].frame << ": routine "
                                                        << wakes[w - 1].routine << " then " << wakes[w].routine;
  }
}
