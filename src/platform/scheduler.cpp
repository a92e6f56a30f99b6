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
  WaitRequest request;
  request.kind = WaitKind::Routine;
  request.other = state_;
  self->scheduler->SetWait(self, std::move(request));
}

// ---- waits ----

void WaitRequest::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* self = h.promise().state;
  self->scheduler->SetWait(self, std::move(*this));
}

WaitRequest Wait(float seconds) {
  WaitRequest r;
  if (seconds <= 0) {
    r.kind = WaitKind::NextFrame;
  } else {
    r.kind = WaitKind::Seconds;
    r.seconds = seconds;
  }
  return r;
}

WaitRequest NextFrame() {
  WaitRequest r;
  r.kind = WaitKind::NextFrame;
  return r;
}

WaitRequest EndOfFrame() {
  WaitRequest r;
  r.kind = WaitKind::EndOfFrame;
  return r;
}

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
bool Current(const RoutineState& s, uint64_t seq) { return !s.ended && s.wait != WaitKind::None && s.waitSeq == seq; }

// A due list lent out for one walk and given back emptied, so frames reuse one allocation.
template <class T>
struct BorrowedList {
  std::vector<T>& spare;
  int& loops;
  std::vector<T> list;
  BorrowedList(std::vector<T>& s, int& l) : spare(s), loops(l) {
    list.swap(spare);
    ++loops;
  }
  ~BorrowedList() {
    --loops;
    list.clear();
    if (list.capacity() > spare.capacity()) list.swap(spare);
  }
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
  state->wait = WaitKind::None;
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
  } else if (state->ended && state->running == 0) {
    DestroyFrame(*state);  // stopped by name during its own step
  }
}

void Scheduler::MarkEnded(RoutineState& state) {
  state.ended = true;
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
  state->wait = request.kind;
  state->waitSeq = nextSeq_++;
  state->waitFrame = clock_.frameCount;
  state->wakeTime = clock_.time + request.seconds;
  // A step starts with neither; most waits carry neither.
  if (request.condition) state->condition = std::move(request.condition);
  if (request.other) state->other = std::move(request.other);
  if (state->wait == WaitKind::NextFrame)
    pending_.push_back({state->waitSeq, state});  // most waits of a frame; the newest wait goes last in line
  else
    Queue(state);
}

void Scheduler::Queue(RoutineState* state) {
  const Waiting entry{state->waitSeq, state};
  switch (state->wait) {
    case WaitKind::Seconds:
      if (std::isnan(state->wakeTime)) break;  // a time that never comes
      sleepers_.push_back({state->wakeTime, state->waitSeq, state});
      std::push_heap(sleepers_.begin(), sleepers_.end(), WakesLater{});
      // A routine started again through its handle leaves its old sleep behind; keep those few.
      if (sleepers_.size() > 2 * routines_.size() + 16) {
        std::erase_if(sleepers_, [](const Sleeper& s) { return !Current(*s.state, s.seq); });
        std::make_heap(sleepers_.begin(), sleepers_.end(), WakesLater{});
      }
      break;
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

inline bool Scheduler::TimeHasCome(double wakeTime) const { return clock_.time + kDueEpsilon >= wakeTime; }

inline bool Scheduler::Ready(const RoutineState& s) const {
  if (s.ended || s.suspended || !s.started || s.running > 0 || !s.handle) return false;
  if (clock_.frameCount <= s.waitFrame) return false;  // every wait lasts at least one frame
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

void Scheduler::Pend(const Waiting& entry) {
  if (pending_.empty() || pending_.back().seq < entry.seq) {
    pending_.push_back(entry);
    return;
  }
  auto at = std::upper_bound(pending_.begin(), pending_.end(), entry.seq,
                             [](uint64_t seq, const Waiting& w) { return seq < w.seq; });
  pending_.insert(at, entry);
}

void Scheduler::WakeSleepers() {
  // Sleepers whose time has come join the pending waits; stale ones on top are dropped on the way.
  while (!sleepers_.empty()) {
    const Sleeper top = sleepers_.front();
    const bool current = Current(*top.state, top.seq);
    if (current && !TimeHasCome(top.wakeTime)) break;
    std::pop_heap(sleepers_.begin(), sleepers_.end(), WakesLater{});
    sleepers_.pop_back();
    if (current) Pend({top.seq, top.state});
  }
}

void Scheduler::RunRoutines() {
  if (clock_.paused) return;
  // Routines and invokes that are due this frame, in the order their waits were set. A routine whose
  // wait is in no list below is not due: a sleeper's time has not come.
  BorrowedList<Due> borrowed(dueSpare_, dueLoops_);
  std::vector<Due>& due = borrowed.list;
  WakeSleepers();
  // A pending wait set before this frame is taken; whether it runs is asked in the walk below (nothing
  // a step does can make one due that was not due at the frame's start, and asking has no side effects).
  TakeDue(pending_, [&](const Waiting& w) {
    if (w.state->waitFrame >= clock_.frameCount) return false;
    due.push_back({w.seq, w.state, nullptr});
    return true;
  });
  const size_t fromPending = due.size();  // in wait order already, as the pending waits are kept
  // The conditions are asked here, once each in start order, and again just before their step.
  TakeDue(polled_, [&](const Waiting& w) {
    if (!Ready(*w.state)) return false;
    due.push_back({w.seq, w.state, nullptr});
    return true;
  });
  for (auto& inv : invokes_)
    if (!inv->cancelled && clock_.frameCount > inv->setFrame && TimeHasCome(inv->nextTime))
      due.push_back({inv->seq, nullptr, inv.get()});
  if (due.size() > fromPending)
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.seq < b.seq; });

  for (const Due& d : due) {
    if (d.routine) {
      RoutineState* s = d.routine;
      if (s->waitSeq == d.seq && Ready(*s))
        Step(s);
      else if (Current(*s, d.seq))
        Queue(s);  // held this frame (stopped through its handle, or its condition no longer holds): still waits
      continue;
    }
    Invocation* inv = d.invoke;
    if (inv->cancelled || inv->seq != d.seq) continue;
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
  Reap();
}

void Scheduler::EndFrame() {
  if (clock_.paused) return;
  BorrowedList<Waiting> borrowed(endSpare_, dueLoops_);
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
  Reap();
}

void Scheduler::Reap() {
  // A walk further up the stack still holds states of its due list: it reaps when it is done.
  if (dueLoops_ > 1) return;
  if (reapRoutines_) {
    // The wait lists let go of ended routines first: their states are about to be freed.
    auto ended = [](const auto& entry) { return entry.state->ended; };
    std::erase_if(sleepers_, ended);
    std::make_heap(sleepers_.begin(), sleepers_.end(), WakesLater{});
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
