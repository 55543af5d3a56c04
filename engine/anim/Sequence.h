#pragma once
// Sequence: tweens and callbacks on one timeline, itself a tween (delay, loops, callbacks, kill).
// - Append puts a tween after everything so far; Join starts it with the last appended or inserted one; Insert
//   places it at a time. Intervals push the end of the timeline; callbacks fire when the play head reaches them.
// - The timeline advances in time order even within one large step: what ends at 1.0 s completes before what
//   starts at 1.0 s begins, and every child gets exactly its share of the step (its own delay and loops count).
// - A child whose target is destroyed ends quietly; the sequence goes on. A child that loops for ever counts one
//   loop. Loops of a sequence restart it (yoyo plays as restart); its ease is not applied.
// Tweens given to a sequence leave the running list: only the sequence steps them.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace Engine {

class Sequence : public Tween {
 public:
  Sequence() { ease = Ease::Linear; }

  void Append(std::unique_ptr<Tween> tween);
  void Join(std::unique_ptr<Tween> tween);
  void Insert(double at, std::unique_ptr<Tween> tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(double at, std::function<void()> callback);
  void JoinCallback(std::function<void()> callback);

  void Rewind() override;
  size_t childCount() const { return children_.size(); }

 protected:
  void Capture() override {}
  void Apply(float, int) override {}
  void AdvanceTo(double position, double previous) override;

 private:
  struct Child {
    double start;
    std::unique_ptr<Tween> tween;
    double end() const { return start + tween->TotalTime(); }
  };
  struct Callback {
    double at;
    std::function<void()> call;
    bool fired = false;
  };
  void Place(double at, std::unique_ptr<Tween> tween);
  void SetEnd(double end);
  void AdvanceLocal(double from, double to);
  void RewindChildren();
  void Shift(double seconds);

  std::vector<Child> children_;       // in insertion order
  std::vector<Callback> callbacks_;
  double lastStart_ = 0;              // where the last appended/inserted tween starts (Join)
  double end_ = 0;                    // end of the timeline
};

}  // namespace Engine
