#pragma once
// A timer component: while enabled it fires OnTimer every Interval
// milliseconds of the application's virtual clock (see Application.h).
#include <cstdint>
#include <functional>

#include "platform/forms/Controls.h"

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  // Switching on schedules the first tick one interval from now.
  void SetEnabled(bool enabled);
  std::uint32_t Interval() const { return interval_; }
  // A new interval restarts the count from now; 0 never fires.
  void SetInterval(std::uint32_t ms);
  TNotifyEvent OnTimer;
  // When set and true, a tick would change nothing: the application then
  // counts the timer's ticks without running them, so that a long stretch
  // of idle time passes at once.
  std::function<bool()> IsIdle;

  // For the application loop: when the next tick is due.
  std::uint64_t DueAt() const { return due_; }

 private:
  friend class TApplication;
  void Reschedule();
  bool enabled_ = true;
  std::uint32_t interval_ = 1000;
  std::uint64_t due_ = 0;
};
