#pragma once
// Game time, timed routines (C++20 coroutines) and repeating calls by method name.
//
// A routine is a coroutine returning platform::Routine, owned by a Behaviour:
//   platform::Routine GuestArrivalCorutine() {
//     while (true) { co_await platform::Wait(3.0f); ... }
//   }
//   StartCoroutine(GuestArrivalCorutine());           // runs at once up to the first wait
//   RegisterRoutine("CookCorutine", [this](const platform::RoutineArg& a) { return CookCorutine(a.AsInt()); });
//   StartCoroutine("CookCorutine", 2);
//   (several values travel as one struct: RoutineArg::Object(SeatAndKind{2, Kind::Cook}), read back with
//   a.AsObject<SeatAndKind>(), never as text to parse)
//   StopCoroutine("CookCorutine");                     // every instance on this owner, caller included
// Waits: Wait(seconds) (0 = next frame), NextFrame(), EndOfFrame(), Until(condition), co_await of a
// RoutineHandle (waits until that routine has ended).
#include <any>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Scheduler;
class Behaviour;
struct RoutineState;

// The coroutine type of every timed routine.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_{};
};

// One argument of a routine or method started by name: none, an int, a string or any object.
class RoutineArg {
 public:
  RoutineArg() = default;
  RoutineArg(int v) : value_(v) {}
  RoutineArg(std::string v) : value_(std::move(v)) {}
  RoutineArg(const char* v) : value_(std::string(v)) {}
  static RoutineArg Object(std::any v) {
    RoutineArg a;
    a.value_ = std::move(v);
    return a;
  }
  bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
  int AsInt() const;                 // 0 unless an int was given
  const std::string& AsString() const;  // "" unless a string was given
  template <class T>
  const T* AsObject() const {
    const std::any* a = std::get_if<std::any>(&value_);
    return a ? std::any_cast<T>(a) : nullptr;
  }

 private:
  std::variant<std::monostate, int, std::string, std::any> value_;
};

// Shared view of a routine instance; stays safe to hold after the routine ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Valid() const { return static_cast<bool>(state_); }
  bool Running() const;   // started, not suspended by a stop, not ended
  bool Finished() const;  // ran to its end or was ended by a stop by name
  const std::shared_ptr<RoutineState>& State() const { return state_; }

  // co_await handle: wait until that routine has ended.
  bool await_ready() const noexcept;
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> state_;
};

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, Condition, Routine };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const noexcept { return false; }
  inline void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

// N seconds of game time; 0 or less waits for the next frame. Built in place at the routine's wait:
// most routines wait every frame or on a fixed period.
inline WaitRequest Wait(float seconds) {
  WaitRequest r;
  if (seconds <= 0) {
    r.kind = WaitKind::NextFrame;
  } else {
    r.kind = WaitKind::Seconds;
    r.seconds = seconds;
  }
  return r;
}
inline WaitRequest NextFrame() {
  WaitRequest r;
  r.kind = WaitKind::NextFrame;
  return r;
}
inline WaitRequest EndOfFrame() {
  WaitRequest r;
  r.kind = WaitKind::EndOfFrame;
  return r;
}
// Resumes on the first frame on which the condition holds (checked from the next frame on).
WaitRequest Until(std::function<bool()> condition);
// Resumes once the condition no longer holds.
WaitRequest While(std::function<bool()> condition);

// Game clock: frames at the requested rate, frozen while paused.
struct GameClock {
  double time = 0;             // game time in seconds
  float deltaTime = 0;         // game time of the current frame
  float unscaledDeltaTime = 0;
  double realtimeSinceStartup = 0;
  float timeScale = 1;
  int64_t frameCount = 0;
  int targetFrameRate = 60;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long frame (or the first after a resume) counts at most this
  bool paused = false;
};

// Owner of routines and invokes. Managers derive from it.
class Behaviour {
 public:
  explicit Behaviour(Scheduler* scheduler = nullptr) : scheduler_(scheduler) {}
  virtual ~Behaviour();
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  void AttachScheduler(Scheduler* scheduler) { scheduler_ = scheduler; }
  Scheduler* GetScheduler() const { return scheduler_; }

  // Runs at once up to the first wait. The handle may be ignored.
  RoutineHandle StartCoroutine(Routine routine);
  // Starts the routine registered under `name`; an unknown name does nothing.
  RoutineHandle StartCoroutine(const std::string& name, RoutineArg arg = {});
  // Ends every instance of `name` on this owner, the caller included.
  void StopCoroutine(const std::string& name);
  void StopAllCoroutines();

  // A routine held in a handle: created without starting; started; stopped (suspended); started again
  // resumes it and runs its next step at once.
  RoutineHandle CreateRoutine(Routine routine);
  void StartCoroutine(const RoutineHandle& handle);
  void StopCoroutine(const RoutineHandle& handle);

  using RoutineFactory = std::function<Routine(const RoutineArg&)>;
  void RegisterRoutine(const std::string& name, RoutineFactory factory);
  void RegisterMethod(const std::string& name, std::function<void()> method);
  bool HasMethod(const std::string& name) const { return methods_.count(name) != 0; }
  // Calls a registered method by name at once; an unknown name does nothing.
  void SendMessage(const std::string& name);

  void Invoke(const std::string& name, float delay);
  // The first call comes after `first` seconds (at once when it is 0), then every `interval`.
  void InvokeRepeating(const std::string& name, float first, float interval);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // Scene hooks: every Awake of a scene runs before any Start; pause, resume and quit come from the app.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Frame hooks, called every frame by the engine once the behaviour is registered for updates.
  virtual void Update() {}
  virtual void LateUpdate() {}

 private:
  friend class Scheduler;
  Scheduler* scheduler_;
  std::map<std::string, RoutineFactory> routines_;
  std::map<std::string, std::function<void()>> methods_;
};

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  GameClock& Clock() { return clock_; }
  const GameClock& Clock() const { return clock_; }
  double Time() const { return clock_.time; }
  float DeltaTime() const { return clock_.deltaTime; }

  // One frame of `realDelta` seconds: advances game time (unless paused), resumes due routines and
  // invokes in the order their waits were set. End-of-frame waits resume in EndFrame().
  void BeginFrame(double realDelta);
  void RunRoutines();
  void EndFrame();
  void Pause();
  void Resume();  // the next frame's delta is capped at maximumDeltaTime

  // Frame hooks of behaviours in registration order.
  void RegisterUpdate(Behaviour* b);
  void UnregisterUpdate(Behaviour* b);
  void RunUpdates();
  void RunLateUpdates();

  size_t LiveRoutineCount() const;
  size_t InvokeCount() const;

  // Internal, used by Behaviour and the awaiters.
  RoutineHandle Launch(Behaviour* owner, Routine routine, const std::string& name, bool startNow);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Suspend(const std::shared_ptr<RoutineState>& state);
  void StopByName(Behaviour* owner, const std::string& name);
  void StopOwner(Behaviour* owner);
  void ForgetOwner(Behaviour* owner);
  void SetWait(RoutineState* state, WaitRequest&& request);
  // The two waits nearly every step ends on, set without building a request.
  inline void WaitNextFrame(RoutineState* state);
  void WaitSeconds(RoutineState* state, double seconds);
  void WaitRoutine(RoutineState* state, std::shared_ptr<RoutineState> other);
  void AddInvoke(Behaviour* owner, const std::string& name, double first, double interval);
  void CancelInvokes(Behaviour* owner, const std::string* name);
  bool HasInvoke(const Behaviour* owner, const std::string* name) const;

 private:
  struct Invocation;
  // A routine's entry in one of the wait lists: good while the routine still waits with the wait that
  // `seq` names (a new wait, a step or an end leaves it stale, and it is dropped when next met).
  struct Waiting {
    uint64_t seq;
    RoutineState* state;
  };
  struct Sleeper {
    double wakeTime;
    uint64_t seq;
    RoutineState* state;
  };
  // The routines sleeping one length of game time, in the order they wake: the order their waits were set,
  // since game time only moves on. items[head..] still sleep; a line is kept for its next sleeper when empty.
  struct SleepLine {
    double seconds;
    std::vector<Sleeper> items;
    size_t head = 0;
    double front = std::numeric_limits<double>::infinity();  // items[head]'s wake time
  };
  // A routine or invoke due on the frame besides the next-frame waits.
  struct Due {
    uint64_t seq;
    RoutineState* routine;
    Invocation* invoke;
  };
  void Step(RoutineState* state);
  void StepReady(RoutineState* state);  // one asked just now whether it may run
  void RunDue(RoutineState* state, uint64_t seq);
  void RunPending(RoutineState* state, uint64_t seq);
  void RunInvoke(Invocation* invoke, uint64_t seq);
  void Finish(RoutineState* state);
  void MarkEnded(RoutineState& state);
  void Queue(RoutineState* state);
  void Pend(const Waiting& entry);
  [[gnu::noinline]] void PendGrowing(Waiting entry);
  void Sleep(RoutineState* state);
  SleepLine& LineFor(RoutineState* state);
  SleepLine& FindLine(RoutineState* state);
  void DropSleepers(bool (*drop)(const Sleeper&));
  template <class Take>
  static void TakeDue(std::vector<Waiting>& list, Take take);
  void WakeSleepers(std::vector<Due>& due);
  void TakeInvokes(std::vector<Due>& due);
  void Reap() {
    if (reapRoutines_ || reapInvokes_) ReapEnded();
  }
  void ReapEnded();
  bool Ready(const RoutineState& s) const;
  bool Free(const RoutineState& s) const;
  bool TimeHasCome(double wakeTime) const;
  // Sleep order: the earlier wake time first, then the earlier wait.
  static bool WakesBefore(const Sleeper& a, const Sleeper& b) {
    return a.wakeTime < b.wakeTime || (a.wakeTime == b.wakeTime && a.seq < b.seq);
  }

  GameClock clock_;
  bool resumePending_ = false;
  uint64_t nextSeq_ = 1;
  uint64_t nextStart_ = 1;
  // Every routine in start order; the owner of their states.
  std::vector<std::shared_ptr<RoutineState>> routines_;
  // Game-time waits whose time has not come, one line per length of wait.
  std::vector<SleepLine> sleepLines_;
  size_t sleeperCount_ = 0;  // entries in the lines, stale ones included
  double nextWake_ = std::numeric_limits<double>::infinity();  // no sleeper wakes before this game time
  // Next-frame waits, and game-time waits whose time came on the frame they were set, in the order the
  // waits were set.
  std::vector<Waiting> pending_;
  // Condition and routine waits, in start order: the conditions are asked in that order every frame.
  std::vector<Waiting> polled_;
  std::vector<Waiting> endOfFrame_;
  // The frame's due lists, kept between frames so a frame allocates nothing.
  std::vector<Waiting> pendingSpare_;
  std::vector<Due> dueSpare_;
  std::vector<Waiting> endSpare_;
  int dueLoops_ = 0;         // due lists being walked (a step may run a frame of its own)
  bool reapRoutines_ = false;  // a routine ended since the last reap
  bool reapInvokes_ = false;   // an invoke was cancelled since the last reap
  std::vector<std::unique_ptr<Invocation>> invokes_;
  double invokesFrom_ = std::numeric_limits<double>::infinity();  // no live invoke is due before this game time
  std::vector<Behaviour*> updates_;
  bool inUpdates_ = false;
  bool updatesGone_ = false;  // a behaviour left the update list during the hooks
};

// Everything the scheduler keeps about one routine instance.
struct RoutineState {
  Scheduler* scheduler = nullptr;
  Behaviour* owner = nullptr;
  std::string name;
  std::coroutine_handle<Routine::promise_type> handle{};
  WaitKind wait = WaitKind::None;
  double wakeTime = 0;
  int64_t waitFrame = 0;
  uint64_t waitSeq = 0;  // number of the wait it is on; 0 while it waits on nothing
  double sleepSeconds = 0;  // length of the game-time wait
  uint32_t sleepLine = 0;   // where its sleep line was last found
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> other;
  uint64_t startOrder = 0;  // place among the scheduler's routines
  bool started = false;
  bool suspended = false;  // stopped through its handle; may be started again
  bool ended = false;      // finished or stopped by name
  int running = 0;         // depth of resumption on the call stack
};

inline void Scheduler::WaitNextFrame(RoutineState* state) {
  state->wait = WaitKind::NextFrame;
  state->waitSeq = nextSeq_++;
  state->waitFrame = clock_.frameCount;
  // The newest wait goes last in line. Growing the list stays out of line: this runs at nearly every step.
  const Waiting entry{state->waitSeq, state};
  if (pending_.size() != pending_.capacity()) [[likely]]
    pending_.push_back(entry);
  else
    PendGrowing(entry);
}

inline void WaitRequest::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* self = h.promise().state;
  switch (kind) {
    case WaitKind::NextFrame: self->scheduler->WaitNextFrame(self); break;
    case WaitKind::Seconds: self->scheduler->WaitSeconds(self, seconds); break;
    default: self->scheduler->SetWait(self, std::move(*this)); break;
  }
}

}  // namespace platform
