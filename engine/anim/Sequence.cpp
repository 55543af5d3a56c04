/*
 * Plays child tweens and callbacks laid out on one timeline. The build calls place items and move
 * the end through SetEnd, which keeps the base's duration in step. While playing, AdvanceTo splits
 * a move into loops and AdvanceLocal runs each piece in time order, with children and callbacks
 * rewound between loops.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {

namespace {
constexpr double kEpsilon = 1e-9;
}

void Sequence::Place(double at, std::unique_ptr<Tween> tween) {
  if (!tween) return;
  tween->nested = true;
  if (tween->loops < 0) {
    Log::Warning("A tween that loops for ever plays one loop inside a sequence");
    tween->loops = 1;
  }
  at = std::max(0.0, at);
  lastStart_ = at;
  Child child{at, std::move(tween)};
  // The end is read before the move below takes the tween out of child.
  SetEnd(std::max(end_, child.end()));
  children_.push_back(std::move(child));
}

void Sequence::Append(std::unique_ptr<Tween> tween) { Place(end_, std::move(tween)); }
void Sequence::Join(std::unique_ptr<Tween> tween) { Place(lastStart_, std::move(tween)); }
void Sequence::Insert(double at, std::unique_ptr<Tween> tween) { Place(at, std::move(tween)); }

// lastStart_ stays put, so a Join after an interval still lines up with the last placed tween.
void Sequence::AppendInterval(double seconds) { SetEnd(end_ + std::max(0.0, seconds)); }

void Sequence::SetEnd(double end) {
  end_ = end;
  duration = static_cast<float>(end);   // the base's timing runs over the whole timeline
}

void Sequence::Shift(double seconds) {
  for (Child& c : children_) c.start += seconds;
  for (Callback& cb : callbacks_) cb.at += seconds;
  lastStart_ += seconds;
  SetEnd(end_ + seconds);
}

void Sequence::PrependInterval(double seconds) { Shift(std::max(0.0, seconds)); }

void Sequence::AppendCallback(std::function<void()> callback) { InsertCallback(end_, std::move(callback)); }
void Sequence::JoinCallback(std::function<void()> callback) { InsertCallback(lastStart_, std::move(callback)); }

void Sequence::InsertCallback(double at, std::function<void()> callback) {
  at = std::max(0.0, at);
  callbacks_.push_back({at, std::move(callback)});
  SetEnd(std::max(end_, at));
}

// For a step from 0 to 1 with one child ending and another starting at 0.4, the stops are 0.4 and
// 1, so the first finishes before the second makes any progress.
void Sequence::AdvanceLocal(double from, double to) {
  // Stop at every start, end and callback time inside the step, so that things happen in time order.
  std::vector<double> stops{to};
  for (const Child& c : children_) {
    if (c.start > from && c.start < to) stops.push_back(c.start);
    if (c.end() > from && c.end() < to) stops.push_back(c.end());
  }
  for (const Callback& cb : callbacks_)
    if (cb.at > from && cb.at < to) stops.push_back(cb.at);
  std::sort(stops.begin(), stops.end());
  stops.erase(std::unique(stops.begin(), stops.end()), stops.end());

  double current = from;
  for (double stop : stops) {
    for (Child& c : children_) {
      if (!isActive()) return;
      if (c.start > stop + kEpsilon || !c.tween->isActive()) continue;
      const double a = std::max(current, c.start), b = std::min(stop, c.end());
      if (b + kEpsilon < a) continue;
      c.tween->Step(std::max(0.0, b - a));
    }
    for (Callback& cb : callbacks_) {
      if (!isActive()) return;
      // The fired flag, not a lower time bound, prevents repeats, so a callback at exactly the
      // step's starting time still runs.
      if (!cb.fired && cb.at <= stop + kEpsilon) {
        cb.fired = true;
        if (cb.call) cb.call();
      }
    }
    current = stop;
  }
}

void Sequence::RewindChildren() {
  // Latest first, so that where two children touch one value the earliest start value is the one left.
  std::vector<Child*> order;
  for (Child& c : children_) order.push_back(&c);
  std::stable_sort(order.begin(), order.end(), [](Child* a, Child* b) { return a->start > b->start; });
  for (Child* c : order) c->tween->Rewind();
  for (Callback& cb : callbacks_) cb.fired = false;
}

void Sequence::Rewind() {
  RewindChildren();
  Tween::Rewind();
}

void Sequence::AdvanceTo(double position, double previous) {
  const double d = end_;
  if (d <= kEpsilon) {
    AdvanceLocal(0, 0);
    return;
  }
  const bool infinite = loops < 0;
  // The cap keeps the final moment inside the last loop: with d = 2 and 3 loops, position 6 is
  // loop 2 at local time 2, not loop 3 at 0.
  const double lastLoop = infinite ? 1e18 : std::max(1, loops) - 1;
  auto loopOf = [&](double p) { return std::min(lastLoop, std::floor(p / d + kEpsilon)); };
  double loopPrev = loopOf(previous);
  const double loopNow = loopOf(position);
  double local = previous - loopPrev * d;
  // With d = 2, going from 1.5 to 4.5 plays 1.5 to 2, then 0 to 2, then 0 to 0.5 after this loop,
  // with two rewinds.
  while (loopPrev < loopNow && isActive()) {
    AdvanceLocal(local, d);
    if (onStepComplete) onStepComplete();
    RewindChildren();
    loopPrev += 1;
    local = 0;
  }
  if (isActive()) AdvanceLocal(local, std::min(d, position - loopNow * d));
  const double total = d * std::max(1, loops);
  // The last loop never goes through the while above, so its completion is raised here, on the one
  // step that crosses the total.
  if (!infinite && isActive() && position >= total - kEpsilon && previous < total - kEpsilon && onStepComplete)
    onStepComplete();
}

}  // namespace Engine
