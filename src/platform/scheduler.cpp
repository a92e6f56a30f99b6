#include "platform/scheduler.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Game time is summed from float frame deltas; a wait is due within this much of its end.
constexpr double kDueEpsilon = 1e-6;

void DestroyFrame(RoutineState& s) {
  if (s.handle) {
    s.handle.destroy();
    s.handle = {};
  }
}
}  // namespace

// ---- Routine ----

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

void Routine::promise_type::unhandled_exception() { throw; }

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// ---- RoutineArg ----

int RoutineArg::AsInt() const {
  const int* v = std::get_if<int>(&value_);
  return v ? *v : 0;
}

const std::string& RoutineArg::AsString() const {
  static const std::string empty;
  const std::string* v = std::get_if<std::string>(&value_);
  return v ? *v : empty;
}

// ---- RoutineHandle ----

bool RoutineHandle::Running() const { return state_ && state_->started && !state_->suspended && !state_->ended; }

bool RoutineHandle::Finished() const { return state_ && state_->ended; }

bool RoutineHandle::await_ready() const noexcept { return !state_ || state_->ended; }

void RoutineHandle::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  RoutineState* self = h.promise().state;
  self->scheduler->WaitRoutine(self, state_);
}

// ---- waits ----

WaitRequest Until(std::function<bool()> condition) {
  WaitRequest r;
  r.kind = WaitKind::Condition;
  r.condition = std::move(condition);
  return r;
}

WaitRequest While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}

// ---- Behaviour ----

Behaviour::~Behaviour() {
  if (scheduler_) scheduler_->ForgetOwner(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  if (!scheduler_ || !routine.Valid()) return {};
  return scheduler_->Launch(this, std::move(routine), std::string(), true);
}

RoutineHandle Behaviour::StartCoroutine(const std::string& name, RoutineArg arg) {
  auto it = routines_.find(name);
  if (!scheduler_ || it == routines_.end()) return {};
  Routine routine = it->second(arg);
  if (!routine.Valid()) return {};  // a factory that had nothing to run
  return scheduler_->Launch(this, std::move(routine), name, true);
}

void Behaviour::StopCoroutine(const std::string& name) {
  if (scheduler_) scheduler_->StopByName(this, name);
}

void Behaviour::StopAllCoroutines() {
  if (scheduler_) scheduler_->StopOwner(this);
}

RoutineHandle Behaviour::CreateRoutine(Routine routine) {
  if (!scheduler_ || !routine.Valid()) return {};
  return scheduler_->Launch(this, std::move(routine), std::string(), false);
}

void Behaviour::StartCoroutine(const RoutineHandle& handle) {
  if (scheduler_ && handle.Valid()) scheduler_->Resume(handle.State());
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
  if (scheduler_ && handle.Valid()) scheduler_->Suspend(handle.State());
}

void Behaviour::RegisterRoutine(const std::string& name, RoutineFactory factory) { routines_[name] = std::move(factory); }

void Behaviour::RegisterMethod(const std::string& name, std::function<void()> method) {
  methods_[name] = std::move(method);
}

void Behaviour::SendMessage(const std::string& name) {
  auto it = methods_.find(name);
  if (it != methods_.end()) it->second();
}

void Behaviour::Invoke(const std::string& name, float delay) {
  if (scheduler_ && HasMethod(name)) scheduler_->AddInvoke(this, name, delay, -1);
}

void Behaviour::InvokeRepeating(const std::string& name, float first, float interval) {
  if (scheduler_ && HasMethod(name)) scheduler_->AddInvoke(this, name, first, std::max(interval, 0.0f));
}

void Behaviour::CancelInvoke(const std::string& name) {
  if (scheduler_) scheduler_->CancelInvokes(this, &name);
}

void Behaviour::CancelInvoke() {
  if (scheduler_) scheduler_->CancelInvokes(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const { return scheduler_ && scheduler_->HasInvoke(this, &name); }

bool Behaviour::IsInvoking() const { return scheduler_ && scheduler_->HasInvoke(this, nullptr); }

// ---- Scheduler ----

struct Scheduler::Invocation {
  Behaviour* owner = nullptr;
  std::string name;
  double nextTime = 0;
  double interval = -1;  // below 0: call once
  int64_t setFrame = 0;
  uint64_t seq = 0;
  bool cancelled = false;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  for (auto& s : routines_) DestroyFrame(*s);
}

namespace {
// Whether a wait list's entry still stands for the routine's wait.
// (A routine that has ended, is stepping or never started waits on nothing: its waitSeq is 0.)
bool Current(const RoutineState& s, uint64_t seq) { return s.waitSeq == seq; }

// A due list lent out for one walk and given back emptied, so frames reuse one allocation.
template <class T>
struct BorrowedList {
  std::vector<T>& spare;
  std::vector<T> list;
  explicit BorrowedList(std::vector<T>& s) : spare(s) { list.swap(spare); }
  ~BorrowedList() {
    list.clear();
    if (list.capacity() > spare.capacity()) list.swap(spare);
  }
};

// Counts a walk of a due list while it lasts, also when a step throws through it (the routines
// reaped later must not wait on a count left raised).
struct WalkingDueList {
  int& loops;
  explicit WalkingDueList(int& l) : loops(l) { ++loops; }
  ~WalkingDueList() { --loops; }
};
}  // namespace

RoutineHandle Scheduler::Launch(Behaviour* owner, Routine routine, const std::string& name, bool startNow) {
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->owner = owner;
  state->name = name;
  state->startOrder = nextStart_++;
  state->handle = routine.Release();
  state->handle.promise().state = state.get();
  routines_.push_back(state);
  if (startNow) {
    state->started = true;
    Step(state.get());
  }
  return RoutineHandle(std::move(state));
}

void Scheduler::Step(RoutineState* state) {
  if (state->ended || state->suspended || !state->handle) return;
  StepReady(state);
}

void Scheduler::StepReady(RoutineState* state) {
  state->wait = WaitKind::None;
  state->waitSeq = 0;
  if (state->condition) state->condition = nullptr;
  if (state->other) state->other.reset();
  ++state->running;
  try {
    state->handle.resume();
  } catch (...) {
    --state->running;
    Finish(state);
    throw;
  }
  --state->running;
  if (state->handle && state->handle.done()) {
    Finish(state);
  } else if (state->ended) {
    state->waitSeq = 0;  // stopped by name during its own step: the wait it went on to is void
    if (state->running == 0) DestroyFrame(*state);
  }
}

void Scheduler::MarkEnded(RoutineState& state) {
  state.ended = true;
  state.waitSeq = 0;
  reapRoutines_ = true;
}

void Scheduler::Finish(RoutineState* state) {
  MarkEnded(*state);
  if (state->running == 0) DestroyFrame(*state);
  // A routine waiting on this one goes on in the same frame, right after it. Every routine waiting on
  // another has its entry among the polled waits.
  std::vector<RoutineState*> waiters;
  for (const Waiting& w : polled_) {
    RoutineState* s = w.state;
    if (Current(*s, w.seq) && s->wait == WaitKind::Routine && s->other.get() == state && !s->suspended &&
        s->running == 0)
      waiters.push_back(s);
  }
  std::sort(waiters.begin(), waiters.end(), [](auto* a, auto* b) { return a->waitSeq < b->waitSeq; });
  for (RoutineState* w : waiters) Step(w);
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->ended || state->running > 0) return;
  if (!state->started) {
    state->started = true;
    Step(state.get());
  } else if (state->suspended) {
    state->suspended = false;
    Step(state.get());
  }
}

void Scheduler::Suspend(const std::shared_ptr<RoutineState>& state) {
  if (!state->ended && state->started) state->suspended = true;
}

void Scheduler::StopByName(Behaviour* owner, const std::string& name) {
  if (name.empty()) return;
  for (auto& s : routines_) {
    if (s->owner == owner && s->name == name && !s->ended) {
      MarkEnded(*s);
      if (s->running == 0) DestroyFrame(*s);
    }
  }
}

void Scheduler::StopOwner(Behaviour* owner) {
  for (auto& s : routines_) {
    if (s->owner == owner && !s->ended) {
      MarkEnded(*s);
      if (s->running == 0) DestroyFrame(*s);
    }
  }
}

void Scheduler::ForgetOwner(Behaviour* owner) {
  StopOwner(owner);
  for (auto& s : routines_)
    if (s->owner == owner) s->owner = nullptr;
  CancelInvokes(owner, nullptr);
  UnregisterUpdate(owner);
}

void Scheduler::SetWait(RoutineState* state, WaitRequest&& request) {
  switch (request.kind) {
    case WaitKind::NextFrame: WaitNextFrame(state); return;
    case WaitKind::Seconds: WaitSeconds(state, request.seconds); return;
    default: break;
  }
  state->wait = request.kind;
  state->waitSeq = nextSeq_++;
  state->waitFrame = clock_.frameCount;
  if (request.condition) state->condition = std::move(request.condition);  // a step starts with none
  Queue(state);
}

void Scheduler::WaitSeconds(RoutineState* state, double seconds) {
  state->wait = WaitKind::Seconds;
  state->waitSeq = nextSeq_++;
  state->waitFrame = clock_.frameCount;
  state->wakeTime = clock_.time + seconds;
  state->sleepSeconds = seconds;
  // Mostly a routine sleeps its usual length again: it goes last in that line, which has room.
  if (state->sleepLine < sleepLines_.size()) {
    SleepLine& line = sleepLines_[state->sleepLine];
    const Sleeper sleeper{state->wakeTime, state->waitSeq, state};
    if (line.seconds == seconds && line.head != line.items.size() && WakesBefore(line.items.back(), sleeper) &&
        line.items.size() != line.items.capacity() && sleeperCount_ < 2 * routines_.size() + 16) [[likely]] {
      line.items.push_back(sleeper);
      ++sleeperCount_;  // (no earlier wake: the line's first sleeper wakes before it)
      return;
    }
  }
  Sleep(state);
}

void Scheduler::WaitRoutine(RoutineState* state, std::shared_ptr<RoutineState> other) {
  state->wait = WaitKind::Routine;
  state->waitSeq = nextSeq_++;
  state->waitFrame = clock_.frameCount;
  state->other = std::move(other);
  Queue(state);
}

void Scheduler::Queue(RoutineState* state) {
  const Waiting entry{state->waitSeq, state};
  switch (state->wait) {
    case WaitKind::Seconds: Sleep(state); break;
    case WaitKind::NextFrame: Pend(entry); break;
    case WaitKind::Condition:
    case WaitKind::Routine: {
      auto at = std::upper_bound(polled_.begin(), polled_.end(), state->startOrder,
                                 [](uint64_t order, const Waiting& w) { return order < w.state->startOrder; });
      polled_.insert(at, entry);
      break;
    }
    case WaitKind::EndOfFrame: endOfFrame_.push_back(entry); break;
    case WaitKind::None: break;
  }
}

inline Scheduler::SleepLine& Scheduler::LineFor(RoutineState* state) {
  // A routine mostly sleeps the same length again.
  if (state->sleepLine < sleepLines_.size() && sleepLines_[state->sleepLine].seconds == state->sleepSeconds)
    return sleepLines_[state->sleepLine];
  return FindLine(state);
}

Scheduler::SleepLine& Scheduler::FindLine(RoutineState* state) {
  const double seconds = state->sleepSeconds;
  for (size_t i = 0; i < sleepLines_.size(); ++i) {
    if (sleepLines_[i].seconds == seconds) {
      state->sleepLine = static_cast<uint32_t>(i);
      return sleepLines_[i];
    }
  }
  // Lengths worked out at run time could pile up lines; the empty ones go before a new one is made.
  if (sleepLines_.size() >= 32)
    std::erase_if(sleepLines_, [](const SleepLine& line) { return line.head == line.items.size(); });
  sleepLines_.push_back({seconds, {}, 0});
  state->sleepLine = static_cast<uint32_t>(sleepLines_.size() - 1);
  return sleepLines_.back();
}

void Scheduler::Sleep(RoutineState* state) {
  if (std::isnan(state->wakeTime)) return;  // a time that never comes
  SleepLine& line = LineFor(state);
  const Sleeper sleeper{state->wakeTime, state->waitSeq, state};
  if (line.head == line.items.size()) {
    line.items.clear();
    line.head = 0;
    line.items.push_back(sleeper);
    line.front = sleeper.wakeTime;
  } else if (WakesBefore(line.items.back(), sleeper)) {
    line.items.push_back(sleeper);  // a new wait wakes after every earlier wait of its length
  } else {
    // A wait put back after its time had come (held on its frame) goes ahead of the later ones.
    auto at = std::upper_bound(line.items.begin() + static_cast<std::ptrdiff_t>(line.head), line.items.end(),
                               sleeper, WakesBefore);
    line.items.insert(at, sleeper);
    line.front = line.items[line.head].wakeTime;
  }
  ++sleeperCount_;
  nextWake_ = std::min(nextWake_, sleeper.wakeTime);
  // A routine started again through its handle leaves its old sleep behind; keep those few.
  if (sleeperCount_ > 2 * routines_.size() + 16)
    DropSleepers([](const Sleeper& s) { return !Current(*s.state, s.seq); });
}

void Scheduler::DropSleepers(bool (*drop)(const Sleeper&)) {
  sleeperCount_ = 0;
  nextWake_ = std::numeric_limits<double>::infinity();
  for (SleepLine& line : sleepLines_) {
    line.items.erase(line.items.begin(), line.items.begin() + static_cast<std::ptrdiff_t>(line.head));
    line.head = 0;
    std::erase_if(line.items, drop);
    sleeperCount_ += line.items.size();
    line.front = line.items.empty() ? std::numeric_limits<double>::infinity() : line.items.front().wakeTime;
    nextWake_ = std::min(nextWake_, line.front);
  }
}

inline bool Scheduler::TimeHasCome(double wakeTime) const { return clock_.time + kDueEpsilon >= wakeTime; }

// Of a routine whose wait is current: not held through its handle, not on the call stack, and its wait
// set on an earlier frame (every wait lasts at least one frame).
inline bool Scheduler::Free(const RoutineState& s) const {
  return !s.suspended && s.running == 0 && clock_.frameCount > s.waitFrame;
}

// Of a routine whose wait is current.
inline bool Scheduler::Ready(const RoutineState& s) const {
  if (!Free(s)) return false;
  switch (s.wait) {
    case WaitKind::Seconds: return TimeHasCome(s.wakeTime);
    case WaitKind::NextFrame: return true;
    case WaitKind::Condition: return !s.condition || s.condition();
    case WaitKind::Routine: return !s.other || s.other->ended;
    default: return false;
  }
}

void Scheduler::BeginFrame(double realDelta) {
  if (clock_.paused) return;
  double dt = std::max(0.0, realDelta);
  if (resumePending_) {
    dt = std::min(dt, 1.0 / std::max(1, clock_.targetFrameRate));
    resumePending_ = false;
  }
  dt = std::min(dt, static_cast<double>(clock_.maximumDeltaTime));
  clock_.unscaledDeltaTime = static_cast<float>(dt);
  clock_.deltaTime = static_cast<float>(dt * clock_.timeScale);
  clock_.time += clock_.deltaTime;
  clock_.realtimeSinceStartup += realDelta;
  ++clock_.frameCount;
}

// Moves out the entries `take` accepts for the frame's due list, drops those that no longer stand and
// keeps the rest in their order.
template <class Take>
void Scheduler::TakeDue(std::vector<Waiting>& list, Take take) {
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const Waiting w = list[i];
    if (!Current(*w.state, w.seq) || take(w)) continue;
    list[kept++] = w;
  }
  list.resize(kept);
}

void Scheduler::PendGrowing(Waiting entry) { pending_.push_back(entry); }

void Scheduler::Pend(const Waiting& entry) {
  if (pending_.empty() || pending_.back().seq < entry.seq) {
    pending_.push_back(entry);
    return;
  }
  auto at = std::upper_bound(pending_.begin(), pending_.end(), entry.seq,
                             [](uint64_t seq, const Waiting& w) { return seq < w.seq; });
  pending_.insert(at, entry);
}

void Scheduler::WakeSleepers(std::vector<Due>& due) {
  if (!TimeHasCome(nextWake_)) return;  // most frames: every sleeper's time is still to come
  // The sleepers whose time has come lie at the heads of their lines; stale ones met on the way are dropped.
  double next = std::numeric_limits<double>::infinity();
  for (SleepLine& line : sleepLines_) {
    if (TimeHasCome(line.front)) {
      while (line.head < line.items.size()) {
        const Sleeper top = line.items[line.head];
        const bool current = Current(*top.state, top.seq);
        if (current && !TimeHasCome(top.wakeTime)) break;
        ++line.head;
        --sleeperCount_;
        if (!current) continue;
        if (top.state->waitFrame < clock_.frameCount)
          due.push_back({top.seq, top.state, nullptr});
        else
          Pend({top.seq, top.state});  // set this frame: wakes on the next, among the pending waits
      }
      if (line.head == line.items.size()) {
        line.items.clear();
        line.head = 0;
        line.front = std::numeric_limits<double>::infinity();
      } else {
        if (line.head > 32 && 2 * line.head > line.items.size()) {
          line.items.erase(line.items.begin(), line.items.begin() + static_cast<std::ptrdiff_t>(line.head));
          line.head = 0;
        }
        line.front = line.items[line.head].wakeTime;
      }
    }
    next = std::min(next, line.front);
  }
  nextWake_ = next;
}

void Scheduler::TakeInvokes(std::vector<Due>& due) {
  for (auto& inv : invokes_)
    if (!inv->cancelled && clock_.frameCount > inv->setFrame && TimeHasCome(inv->nextTime))
      due.push_back({inv->seq, nullptr, inv.get()});
}

inline void Scheduler::RunDue(RoutineState* s, uint64_t seq) {
  if (!Current(*s, seq)) return;  // stepped, stopped or waiting anew since it was taken
  // Held through its handle: started again, it steps at once, so its wait needs no place in the lists.
  if (s->suspended) return;
  if (Ready(*s))
    StepReady(s);
  else
    Queue(s);  // held this frame (stopped through its handle, or its condition no longer holds): still waits
}

// A pending wait is ready once free: a next-frame wait, or a sleep whose time had come when it was pended.
inline void Scheduler::RunPending(RoutineState* s, uint64_t seq) {
  if (!Current(*s, seq) || s->suspended) return;  // (held through its handle: as above)
  if (Free(*s))
    StepReady(s);
  else
    Queue(s);
}

void Scheduler::RunInvoke(Invocation* inv, uint64_t seq) {
  if (inv->cancelled || inv->seq != seq) return;
  if (inv->interval < 0) {
    inv->cancelled = true;
    reapInvokes_ = true;
  } else {
    inv->nextTime += inv->interval;
    inv->seq = nextSeq_++;
    inv->setFrame = clock_.frameCount;
  }
  Behaviour* owner = inv->owner;
  std::string name = inv->name;
  if (owner) owner->SendMessage(name);
}

void Scheduler::RunRoutines() {
  if (clock_.paused) return;
  // What is due this frame runs in the order the waits were set: the next-frame waits set before this
  // frame (in that order already, taken whole), merged with the few others (sleepers whose time has
  // come, conditions that hold, ended routines waited on, invokes), sorted. A step's new waits go to
  // the lists for later frames.
  {
    WalkingDueList walking(dueLoops_);
    BorrowedList<Waiting> borrowedPending(pendingSpare_);
    std::vector<Waiting>& pending = borrowedPending.list;
    pending.swap(pending_);
    // Waits set on this frame already (in an Update hook) come last and stay for the next frame.
    size_t fromThisFrame = pending.size();
    while (fromThisFrame > 0 && pending[fromThisFrame - 1].state->waitFrame >= clock_.frameCount) --fromThisFrame;
    if (fromThisFrame < pending.size()) {
      pending_.assign(pending.begin() + static_cast<std::ptrdiff_t>(fromThisFrame), pending.end());
      pending.resize(fromThisFrame);
    }
    BorrowedList<Due> borrowedDue(dueSpare_);
    std::vector<Due>& due = borrowedDue.list;
    WakeSleepers(due);
    // The conditions are asked here, once each in start order, and again just before their step.
    TakeDue(polled_, [&](const Waiting& w) {
      if (!Ready(*w.state)) return false;
      due.push_back({w.seq, w.state, nullptr});
      return true;
    });
    const bool invokesAsked = TimeHasCome(invokesFrom_);
    if (invokesAsked) TakeInvokes(due);
    if (due.size() > 1) std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.seq < b.seq; });

    // Whether a pending wait runs is asked just before its step (nothing a step does can make one due
    // that was not due at the frame's start, and asking has no side effects).
    // (The walk's own list: nothing a step does reaches it.)
    const Waiting* p = pending.data();
    const Waiting* const pendingEnd = p + pending.size();
    size_t d = 0;
    while (d < due.size()) {
      const Due next = due[d];
      for (; p != pendingEnd && p->seq < next.seq; ++p) RunPending(p->state, p->seq);
      ++d;
      if (next.routine)
        RunDue(next.routine, next.seq);
      else
        RunInvoke(next.invoke, next.seq);
    }
    for (; p != pendingEnd; ++p) RunPending(p->state, p->seq);
    if (invokesAsked) {
      invokesFrom_ = std::numeric_limits<double>::infinity();
      for (auto& inv : invokes_)
        if (!inv->cancelled) invokesFrom_ = std::min(invokesFrom_, inv->nextTime);
    }
  }
  Reap();
}

void Scheduler::EndFrame() {
  if (clock_.paused) return;
  if (endOfFrame_.empty()) {
    Reap();
    return;
  }
  {
    WalkingDueList walking(dueLoops_);
    BorrowedList<Waiting> borrowed(endSpare_);
    std::vector<Waiting>& due = borrowed.list;
    TakeDue(endOfFrame_, [&](const Waiting& w) {
      const RoutineState& s = *w.state;
      if (s.suspended || s.running > 0 || !s.handle || s.waitFrame > clock_.frameCount) return false;
      due.push_back(w);
      return true;
    });
    std::sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) { return a.seq < b.seq; });
    for (const Waiting& w : due) {
      if (w.state->wait == WaitKind::EndOfFrame) Step(w.state);
      if (Current(*w.state, w.seq)) Queue(w.state);  // not stepped: still waits
    }
  }
  Reap();
}

void Scheduler::ReapEnded() {
  // A walk further up the stack still holds states of its due list: it reaps when it is done.
  if (dueLoops_ > 0) return;
  if (reapRoutines_) {
    // The wait lists let go of ended routines first: their states are about to be freed.
    auto ended = [](const auto& entry) { return entry.state->ended; };
    DropSleepers([](const Sleeper& s) { return s.state->ended; });
    std::erase_if(pending_, ended);
    std::erase_if(polled_, ended);
    std::erase_if(endOfFrame_, ended);
    reapRoutines_ = false;
    std::erase_if(routines_, [this](const std::shared_ptr<RoutineState>& s) {
      if (!s->ended) return false;
      if (s->running > 0) {
        reapRoutines_ = true;  // still on the call stack: the next reap takes it
        return false;
      }
      DestroyFrame(*s);
      return true;
    });
  }
  if (reapInvokes_) {
    std::erase_if(invokes_, [](const std::unique_ptr<Invocation>& i) { return i->cancelled; });
    reapInvokes_ = false;
  }
}

void Scheduler::Pause() { clock_.paused = true; }

void Scheduler::Resume() {
  if (!clock_.paused) return;
  clock_.paused = false;
  resumePending_ = true;
}

void Scheduler::RegisterUpdate(Behaviour* b) {
  if (std::find(updates_.begin(), updates_.end(), b) == updates_.end()) updates_.push_back(b);
}

void Scheduler::UnregisterUpdate(Behaviour* b) {
  auto it = std::find(updates_.begin(), updates_.end(), b);
  if (it == updates_.end()) return;
  if (inUpdates_) {
    *it = nullptr;
    updatesGone_ = true;
  } else {
    updates_.erase(it);
  }
}

void Scheduler::RunUpdates() {
  if (clock_.paused) return;
  inUpdates_ = true;
  for (size_t i = 0; i < updates_.size(); ++i)
    if (updates_[i]) updates_[i]->Update();
  inUpdates_ = false;
  if (updatesGone_) std::erase(updates_, nullptr);
  updatesGone_ = false;
}

void Scheduler::RunLateUpdates() {
  if (clock_.paused) return;
  inUpdates_ = true;
  for (size_t i = 0; i < updates_.size(); ++i)
    if (updates_[i]) updates_[i]->LateUpdate();
  inUpdates_ = false;
  if (updatesGone_) std::erase(updates_, nullptr);
  updatesGone_ = false;
}

size_t Scheduler::LiveRoutineCount() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->ended; }));
}

size_t Scheduler::InvokeCount() const {
  return static_cast<size_t>(std::count_if(invokes_.begin(), invokes_.end(), [](auto& i) { return !i->cancelled; }));
}

void Scheduler::AddInvoke(Behaviour* owner, const std::string& name, double first, double interval) {
  if (first <= 0) {
    // Due at once: call now, then keep the repeat schedule from here.
    owner->SendMessage(name);
    if (interval < 0) return;
    first = interval;
  }
  auto inv = std::make_unique<Invocation>();
  inv->owner = owner;
  inv->name = name;
  inv->nextTime = clock_.time + first;
  inv->interval = interval;
  inv->setFrame = clock_.frameCount;
  inv->seq = nextSeq_++;
  invokesFrom_ = std::min(invokesFrom_, inv->nextTime);
  invokes_.push_back(std::move(inv));
}

void Scheduler::CancelInvokes(Behaviour* owner, const std::string* name) {
  for (auto& inv : invokes_)
    if (inv->owner == owner && (!name || inv->name == *name)) {
      inv->cancelled = true;
      reapInvokes_ = true;
    }
}

bool Scheduler::HasInvoke(const Behaviour* owner, const std::string* name) const {
  for (auto& inv : invokes_)
    if (!inv->cancelled && inv->owner == owner && (!name || inv->name == *name)) return true;
  return false;
}

}  // namespace platform
