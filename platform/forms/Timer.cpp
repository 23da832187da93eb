#include "platform/forms/Timer.h"

#include "platform/forms/Application.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
  TApplication::Instance().AddTimer(this);
  Reschedule();
}

TTimer::~TTimer() { TApplication::Instance().RemoveTimer(this); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled && !enabled_) {
    enabled_ = true;
    Reschedule();
  }
  enabled_ = enabled;
}

void TTimer::SetInterval(std::uint32_t ms) {
  interval_ = ms;
  Reschedule();
}

void TTimer::Reschedule() { due_ = TApplication::Instance().Now() + interval_; }
