#pragma once
// The single-threaded application loop with a virtual clock. Nothing runs
// by itself: time moves only when the host advances it, and the timers due
// in that time fire in the order of their due times, one at a time. A timer
// never fires inside another timer's tick: time advanced from within a tick
// only moves the clock, and the ticks it made due fire after the running one.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TTimer;

// A hint about to be shown, as the application's hint event sees it.
struct THintInfo {
  std::string text;
  int maxWidth = 0;        // pixels; 0: the default
  int reshowTimeout = 0;   // milliseconds; 0: the default
};
using TShowHintEvent = std::function<void(THintInfo& hint)>;

class TApplication {
 public:
  static TApplication& Instance();

  std::uint64_t Now() const { return now_; }
  // Moves the clock on by ms milliseconds, firing due timers on the way;
  // once every due timer is idle, the rest of the time passes at once.
  // Returns the number of ticks fired, idle ones included. Time that would
  // run the clock past its end (CanAdvance false) does not pass at all.
  std::uint64_t AdvanceClock(std::uint64_t ms);
  bool CanAdvance(std::uint64_t ms) const;
  bool InTick() const { return inTick_; }

  // The system beep: headless, it is counted.
  void Beep() { ++beeps_; }
  int BeepCount() const { return beeps_; }

  // Context help: headless there is no help viewer, so each request is
  // recorded. LastHelpContext is -1 until the first request.
  void HelpContext(int context) {
    lastHelpContext_ = context;
    ++helpRequests_;
  }
  int LastHelpContext() const { return lastHelpContext_; }
  int HelpRequestCount() const { return helpRequests_; }

  // Application events: every handler sees each hint before it is shown.
  // A handler is added under an owner, which removes it before it goes.
  void AddShowHintHandler(const void* owner, TShowHintEvent handler);
  void RemoveShowHintHandlers(const void* owner);
  // The hint as the handlers leave it.
  THintInfo ShowHint(const std::string& text);

  // Timers register themselves for their lifetime.
  void AddTimer(TTimer* timer);
  void RemoveTimer(TTimer* timer);

 private:
  TApplication() = default;
  TTimer* NextDue(std::uint64_t until) const;
  // Counts the ticks up to the target of the due timers when every one of
  // them is idle, and moves them past it; 0 when one of them is not idle.
  std::uint64_t SkipIdleTicks();

  std::vector<TTimer*> timers_;
  std::vector<std::pair<const void*, TShowHintEvent>> hintHandlers_;
  std::uint64_t now_ = 0;
  std::uint64_t target_ = 0;
  bool inTick_ = false;
  int beeps_ = 0;
  int lastHelpContext_ = -1;
  int helpRequests_ = 0;
};
