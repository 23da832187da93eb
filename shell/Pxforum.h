#pragma once
// The plug-in's channel in the host's output window. One module-wide
// instance, detached until the plug-in starts; while detached, writes and
// clears call nothing. Every host result is kept, never thrown.
#include <cstdint>

#include "ide/PluginInterfaces.h"
#include "platform/core/Text.h"

class PXForum {
 public:
  PXForum() = default;
  ~PXForum() { Detach(); }
  PXForum(const PXForum&) = delete;
  PXForum& operator=(const PXForum&) = delete;

  static PXForum& Instance();

  // Keeps the output window (holding a reference) and opens the channel.
  bool Attach(IHostOutput* output);
  // Closes the channel and lets the output window go.
  bool Detach();
  bool Clear();
  // Replaces the channel's content by the text, sent in pieces no longer
  // than the host accepts.
  bool Write(const AnsiString& text);

  bool IsAttached() const { return output_ != nullptr; }
  HRESULT LastFailure() const { return lastFailure_; }
  std::int32_t MaxPiece() const { return info_[2]; }

 private:
  bool Record(HRESULT hr);
  HRESULT SendPieces(const AnsiString& text, std::int32_t argA, std::int32_t argB);

  IHostOutput* output_ = nullptr;
  std::int32_t info_[4] = {0, 0, 0, 0};
  std::int32_t handle_ = 0;
  HRESULT lastFailure_ = 0;
};
