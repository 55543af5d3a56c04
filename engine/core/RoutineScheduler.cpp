/*
 * Keeps started routines and delayed calls in one set of tables and drives both from the frame
 * loop. Start runs a routine up to its first wait; after that RunDue resumes it once Ready accepts
 * the wait, while RunEndOfFrame handles the end-of-frame waits. A routine that ends or is stopped
 * goes through Finish, which leaves a null slot in its table, and a used-up delayed call is
 * flagged finished. CompactIfIdle removes these leftovers when walkDepth is 0, because the walks
 * go by index and a removal would shift entries under them.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
// Waits compare clocks with a microsecond of slack so that n fixed steps of 1/n second reach exactly one second.
constexpr double kClockSlack = 1e-6;

struct DelayedCall {
  ObjectId owner;
  std::string name;
  std::function<void()> call;
  double due = 0;
  double rate = 0;  // > 0 repeats
  int issuedFrame = 0;
  bool finished = false;
};

// routines owns the states, and byId points at those that have not ended. Each state sits behind a
// unique_ptr, so the pointers stay valid when the vector grows.
struct Tables {
  std::vector<std::unique_ptr<RoutineState>> routines;
  std::unordered_map<uint64_t, RoutineState*> byId;
  std::vector<std::unique_ptr<DelayedCall>> calls;
  uint64_t lastId = 0;
  uint64_t endOfFrameEpoch = 0;
  int walkDepth = 0;
};
Tables tables;

const bool registered = Statics::Register([] { RoutineScheduler::Clear(); });

void CompactIfIdle() {
  if (tables.walkDepth > 0) return;
  std::erase_if(tables.routines, [](const auto& r) { return !r; });
  std::erase_if(tables.calls, [](const auto& c) { return c->finished; });
}

Behaviour* OwnerOf(ObjectId id) { return dynamic_cast<Behaviour*>(ObjectRegistry::Find(id)); }
}  // namespace

namespace detail {
uint64_t CurrentEndOfFrameEpoch() { return tables.endOfFrameEpoch; }
}  // namespace detail

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!routine.valid()) return {};
  GameObject* go = owner.gameObject();
  if (!go || !go->activeInHierarchy()) {
    Log::Warning("Routine couldn't be started because the game object '", go ? go->name() : std::string("?"),
                 "' is inactive");
    return {};
  }
  auto state = std::make_unique<RoutineState>();
  RoutineState* raw = state.get();
  raw->id = ++tables.lastId;
  raw->owner = owner.id();
  raw->root = std::move(routine);
  raw->root.handle().promise().state = raw;
  raw->leaf = raw->root.handle();
  // Entered in the tables before the first resume, so that a StopAllOf made inside the routine's
  // own first step finds it.
  tables.routines.push_back(std::move(state));
  tables.byId[raw->id] = raw;
  ++owner.routineCount_;
  const RoutineHandle handle{raw->id};
  ++tables.walkDepth;
  Resume(*raw);
  FinishIfOver(*raw);
  --tables.walkDepth;
  CompactIfIdle();
  return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
  state.running = true;
  state.leaf.resume();
  state.running = false;
}

void RoutineScheduler::FinishIfOver(RoutineState& state) {
  if (state.done || state.stopRequested) Finish(state);
}

// A frame can't be destroyed while its code is executing, so a running routine is just marked here
// and FinishIfOver frees it after Resume returns.
void RoutineScheduler::End(RoutineState& state) {
  if (state.running)
    state.stopRequested = true;
  else
    Finish(state);
}

// Erasing the id makes IsRunning false and lets routines that wait on this one pass their next
// Ready check. The slot becomes null instead of being erased, since a walk may be under way.
void RoutineScheduler::Finish(RoutineState& state) {
  const uint64_t id = state.id;
  if (Behaviour* owner = OwnerOf(state.owner)) --owner->routineCount_;
  tables.byId.erase(id);
  // Take the state out of the table before its frame is destroyed: destructors in the routine may start or
  // stop routines themselves.
  std::unique_ptr<RoutineState> keep;
  for (auto& slot : tables.routines) {
    if (slot.get() == &state) {
      keep = std::move(slot);
      break;
    }
  }
  keep->done = true;
  keep->root = Routine{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = tables.byId.find(handle.id);
  if (it == tables.byId.end()) return;
  End(*it->second);
  CompactIfIdle();
}

void RoutineScheduler::StopAllOf(Behaviour& owner) {
  if (owner.routineCount_ <= 0) return;
  const ObjectId id = owner.id();
  // By id, not by pointer: ending one routine runs its destructors, which may stop (and free) another of the list.
  std::vector<uint64_t> mine;
  for (auto& slot : tables.routines)
    if (slot && slot->owner == id && !slot->done) mine.push_back(slot->id);
  for (uint64_t routine : mine)
    if (auto it = tables.byId.find(routine); it != tables.byId.end()) End(*it->second);
  CompactIfIdle();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return tables.byId.count(handle.id) != 0; }

size_t RoutineScheduler::RoutineCount() { return tables.byId.size(); }

bool RoutineScheduler::Ready(const RoutineWait& wait) {
  // Tested before the kind, so no wait ends in the frame it was issued: one from frame 10 is first
  // considered in frame 11, even if its clock value is already reached.
  if (Time::frameCount() <= wait.issuedFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameSeconds: return Time::timeAsDouble() + kClockSlack >= wait.until;
    case RoutineWait::Kind::RealSeconds: return Time::unscaledTimeAsDouble() + kClockSlack >= wait.until;
    case RoutineWait::Kind::Until: return !wait.predicate || wait.predicate();
    case RoutineWait::Kind::Routine: return tables.byId.count(wait.routineId) == 0;
    case RoutineWait::Kind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::RunDue() {
  ++tables.walkDepth;
  // The count is fixed up front: routines started during the walk land past n and are first
  // checked in the next RunDue.
  const size_t n = tables.routines.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* state = tables.routines[i].get();
    if (!state || state->running || state->done) continue;
    if (state->wait.kind == RoutineWait::Kind::EndOfFrame) continue;
    bool ready;
    try {
      ready = Ready(state->wait);
    } catch (const std::exception& e) {
      Log::Error("Routine wait condition threw: ", Log::Quote(e.what(), Log::kQuoteErrorBytes));
      state->stopRequested = true;
      ready = false;
    }
    if (ready) Resume(*state);
    FinishIfOver(*state);
  }

  const double now = Time::timeAsDouble();
  const int frame = Time::frameCount();
  const size_t m = tables.calls.size();
  for (size_t i = 0; i < m; ++i) {
    DelayedCall* call = tables.calls[i].get();
    if (call->finished) continue;
    if (!ObjectRegistry::Find(call->owner)) {
      call->finished = true;
      continue;
    }
    if (frame <= call->issuedFrame) continue;
    // A repeating call catches up when a frame spans several of its periods, so its count stays exact.
    while (!call->finished && now + kClockSlack >= call->due) {
      // The entry is updated before the call runs. With due 1.0, rate 0.25 and now 1.6, the loop
      // calls for 1.0, 1.25 and 1.5 and stops with due at 1.75. A call that cancels itself fails
      // the loop's finished test and is not repeated.
      if (call->rate > 0)
        call->due += call->rate;
      else
        call->finished = true;
      try {
        call->call();
      } catch (const std::exception& e) {
        Log::Error("Delayed call '", call->name, "' threw: ", Log::Quote(e.what(), Log::kQuoteErrorBytes));
      }
      if (!ObjectRegistry::Find(call->owner)) call->finished = true;
    }
  }
  --tables.walkDepth;
  CompactIfIdle();
}

void RoutineScheduler::RunEndOfFrame() {
  // Raised before the walk, so that waits issued earlier compare as older. A wait issued at epoch
  // 4 is resumed by the walk that makes it 5; if the routine then waits for the end of frame
  // again, it carries 5 and is held until the walk numbered 6.
  ++tables.endOfFrameEpoch;
  ++tables.walkDepth;
  const size_t n = tables.routines.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* state = tables.routines[i].get();
    if (!state || state->running || state->done) continue;
    if (state->wait.kind != RoutineWait::Kind::EndOfFrame || state->wait.issuedEpoch >= tables.endOfFrameEpoch)
      continue;
    Resume(*state);
    FinishIfOver(*state);
  }
  --tables.walkDepth;
  CompactIfIdle();
}

void RoutineScheduler::AddDelayedCall(Behaviour& owner, std::string name, std::function<void()> call, float delay,
                                      float rate) {
  auto entry = std::make_unique<DelayedCall>();
  entry->owner = owner.id();
  entry->name = std::move(name);
  entry->call = std::move(call);
  // A negative delay counts as 0, and issuedFrame below keeps even a zero delay from running
  // before the next frame.
  entry->due = Time::timeAsDouble() + std::max(0.0f, delay);
  entry->rate = rate;
  entry->issuedFrame = Time::frameCount();
  tables.calls.push_back(std::move(entry));
}

// Entries are flagged, not erased, when a delayed call cancels from inside RunDue, which still
// holds a pointer to its entry. A null name matches every call of the owner.
void RoutineScheduler::CancelDelayedCalls(const Behaviour& owner, const std::string* name) {
  for (auto& call : tables.calls)
    if (call->owner == owner.id() && (!name || call->name == *name)) call->finished = true;
  CompactIfIdle();
}

bool RoutineScheduler::HasDelayedCall(const Behaviour& owner, const std::string* name) {
  for (auto& call : tables.calls)
    if (!call->finished && call->owner == owner.id() && (!name || call->name == *name)) return true;
  return false;
}

void RoutineScheduler::Clear() {
  // Destroying a frame may run destructors that touch the tables, so empty them first.
  auto routines = std::move(tables.routines);
  tables.routines.clear();
  tables.byId.clear();
  for (auto& r : routines)
    if (r) r->done = true;
  routines.clear();
  tables.calls.clear();
  tables.lastId = 0;
  tables.endOfFrameEpoch = 0;
  tables.walkDepth = 0;
}

}  // namespace Engine
