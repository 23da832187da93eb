#include "model/RegisterInfo.h"

BitField::BitField(AnsiString name, std::uint32_t n) : name_(std::move(name)), mask_(n) {}

void BitField::SetMask(const RegisterBits& bits) {
  mask_ = bits;
  mask_.Recompute();
}

RegisterInfo::RegisterInfo() : valueBits_(DefaultRegisterBits) {}

RegisterInfo::RegisterInfo(const RegisterInfo& other) : RegisterInfo() { *this = other; }

RegisterInfo& RegisterInfo::operator=(const RegisterInfo& other) {
  if (this == &other) return *this;
  group_ = other.group_;
  name_ = other.name_;
  bitFields_ = other.bitFields_;
  valueBits_ = other.valueBits_;
  address_ = other.address_;
  porValue_ = other.porValue_;
  description_ = other.description_;
  return *this;
}

RegisterInfo::~RegisterInfo() = default;
