#pragma once
// The single-threaded application loop with a virtual clock. Nothing runs
// by itself: time moves only when the host advances it, and the timers due
// in that time fire in the order of their due times, one at a time. A timer
// never fires inside another timer's tick: time advanced from within a tick
// only moves the clock, and the ticks it made due fire after the running one.
#include <cstdint>
#include <vector>

class TTimer;

class TApplication {
 public:
  static TApplication& Instance();

  std::uint64_t Now() const { return now_; }
  // Moves the clock on by ms milliseconds, firing due timers on the way.
  // Returns the number of ticks fired.
  int AdvanceClock(std::uint64_t ms);
  bool InTick() const { return inTick_; }

  // The system beep: headless, it is counted.
  void Beep() { ++beeps_; }
  int BeepCount() const { return beeps_; }

  // Timers register themselves for their lifetime.
  void AddTimer(TTimer* timer);
  void RemoveTimer(TTimer* timer);

 private:
  TApplication() = default;
  TTimer* NextDue(std::uint64_t until) const;

  std::vector<TTimer*> timers_;
  std::uint64_t now_ = 0;
  std::uint64_t target_ = 0;
  bool inTick_ = false;
  int beeps_ = 0;
};
