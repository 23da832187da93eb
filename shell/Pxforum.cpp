#include "shell/Pxforum.h"

#include <algorithm>

namespace {
const char16_t kDisplayName[] = u"Pelorin";
}  // namespace

PXForum& PXForum::Instance() {
  static PXForum forum;
  return forum;
}

bool PXForum::Record(HRESULT hr) {
  if (FAILED(hr)) {
    lastFailure_ = hr;
    return false;
  }
  return true;
}

bool PXForum::Attach(IHostOutput* output) {
  if (output_ == output && output) return true;
  Detach();
  if (!output) return true;
  output_ = output;
  output_->AddRef();
  HRESULT hr = output_->GetInfo(&info_[0], &info_[1], &info_[2], &info_[3]);
  if (SUCCEEDED(hr)) hr = output_->OpenChannel(&handle_, kDisplayName, 0);
  return Record(hr);
}

bool PXForum::Detach() {
  if (!output_) return true;
  HRESULT hr = output_->CloseChannel(handle_);
  SafeRelease(output_);
  handle_ = 0;
  return Record(hr);
}

bool PXForum::Clear() {
  if (!output_) return Record(S_FALSE);
  return Record(output_->Clear(handle_));
}

HRESULT PXForum::SendPieces(const AnsiString& text, std::int32_t argA, std::int32_t argB) {
  // A host that reports no usable maximum gets the text in one piece, so
  // the walk always ends and every character goes out once.
  std::size_t max = info_[2] > 0 ? static_cast<std::size_t>(info_[2]) : std::max<std::size_t>(text.size(), 1);
  HRESULT hr = S_OK;
  BStr piece;  // one block for every piece: the host keeps none
  for (std::size_t at = 0; at < text.size(); at += max) {
    if (!piece.Assign(std::string_view(text).substr(at, max))) return E_OUTOFMEMORY;
    hr = output_->WritePiece(handle_, piece.Get(), argA, argB, 0, 0);
    if (FAILED(hr)) return hr;
  }
  return hr;
}

bool PXForum::Write(const AnsiString& text) {
  Clear();
  if (!output_) return Record(S_FALSE);
  std::int32_t argA = 0, argB = 0;
  HRESULT hr = output_->GetWriteArgB(handle_, &argB);
  if (SUCCEEDED(hr)) hr = output_->GetWriteArgA(handle_, &argA);
  if (FAILED(hr)) return Record(hr);
  hr = SendPieces(text, argA, argB);
  output_->EndWrite(handle_);
  return Record(hr);
}
