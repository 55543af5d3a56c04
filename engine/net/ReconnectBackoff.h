#pragma once
// ReconnectBackoff: how long a lost connection waits before its next attempt. The delay doubles with each
// failed attempt from `initial` up to `maximum`, and is spread by +/- `randomization` of itself so that a
// server restart is not met by every client in the same instant:
//   delay(n) = min(maximum, initial * 2^n) * (1 + randomization * (2r - 1)),   r in [0, 1), n = failed attempts
// and never more than `maximum`. A successful connection starts the count again.
namespace Engine {

class ReconnectBackoff {
 public:
  ReconnectBackoff(double initialSeconds, double maximumSeconds, double randomization);

  // The delay before the next attempt, given a uniform draw r in [0, 1); counts the attempt.
  double Next(double r);
  void Reset() { attempts_ = 0; }
  int attempts() const { return attempts_; }

 private:
  double initial_, maximum_, randomization_;
  int attempts_ = 0;
};

}  // namespace Engine
