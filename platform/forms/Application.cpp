#include "platform/forms/Application.h"

#include <algorithm>
#include <limits>

#include "platform/forms/Timer.h"

TApplication& TApplication::Instance() {
  static TApplication app;
  return app;
}

void TApplication::AddTimer(TTimer* timer) { timers_.push_back(timer); }

void TApplication::RemoveTimer(TTimer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

TTimer* TApplication::NextDue(std::uint64_t until) const {
  TTimer* next = nullptr;
  for (TTimer* t : timers_) {
    if (!t->Enabled() || t->Interval() == 0 || t->DueAt() > until) continue;
    if (!next || t->DueAt() < next->DueAt()) next = t;  // ties: the older timer first
  }
  return next;
}

namespace {
// The clock's end leaves room for one more interval past any due time.
constexpr std::uint64_t kClockEnd = std::numeric_limits<std::uint64_t>::max() / 2;
}  // namespace

bool TApplication::CanAdvance(std::uint64_t ms) const { return ms <= kClockEnd - std::max(now_, target_); }

std::uint64_t TApplication::SkipIdleTicks() {
  std::vector<TTimer*> due;
  for (TTimer* t : timers_) {
    if (!t->Enabled() || t->Interval() == 0 || t->DueAt() > target_) continue;
    if (!t->IsIdle || !t->IsIdle()) return 0;
    due.push_back(t);
  }
  std::uint64_t skipped = 0;
  for (TTimer* t : due) {
    const std::uint64_t ticks = (target_ - t->DueAt()) / t->Interval() + 1;
    t->due_ += ticks * t->Interval();
    skipped += ticks;
  }
  return skipped;
}

std::uint64_t TApplication::AdvanceClock(std::uint64_t ms) {
  if (!CanAdvance(ms)) return 0;
  target_ = std::max(target_, now_ + ms);
  if (inTick_) return 0;  // the running loop below fires what becomes due
  std::uint64_t fired = 0;
  while (TTimer* t = NextDue(target_)) {
    if (const std::uint64_t skipped = SkipIdleTicks()) {
      fired += skipped;
      break;
    }
    now_ = std::max(now_, t->DueAt());
    t->due_ = now_ + t->Interval();
    if (!t->OnTimer) continue;
    TNotifyEvent handler = t->OnTimer;  // the handler may destroy its timer
    inTick_ = true;
    handler(t);
    inTick_ = false;
    ++fired;
  }
  now_ = target_;
  return fired;
}

void TApplication::AddShowHintHandler(const void* owner, TShowHintEvent handler) {
  hintHandlers_.emplace_back(owner, std::move(handler));
}

void TApplication::RemoveShowHintHandlers(const void* owner) {
  hintHandlers_.erase(std::remove_if(hintHandlers_.begin(), hintHandlers_.end(),
                                     [owner](const auto& h) { return h.first == owner; }),
                      hintHandlers_.end());
}

THintInfo TApplication::ShowHint(const std::string& text) {
  THintInfo hint{text};
  auto handlers = hintHandlers_;  // a handler may remove itself
  for (auto& [owner, handler] : handlers) handler(hint);
  return hint;
}
