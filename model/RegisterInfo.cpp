#include "model/RegisterInfo.h"

#include <cstring>
#include <new>

BitField::BitField(AnsiString name, std::uint32_t n) : name_(std::move(name)), mask_(n) {}

BitField* BitField::MakeWith(AnsiString name, std::uint32_t n, std::string_view description, ObjectPool* pool) {
  void* room = Allocate(sizeof(BitField) + description.size(), pool);
  auto* field = ::new (room) BitField(std::move(name), n);
  char* text = reinterpret_cast<char*>(field + 1);
  if (!description.empty()) std::memcpy(text, description.data(), description.size());
  field->description_ = std::string_view(text, description.size());
  return field;
}

BitField* BitField::Make(AnsiString name, std::uint32_t mask, std::string_view description, ObjectPool* pool) {
  BitField* field = MakeWith(std::move(name), 32, description, pool);
  // Set in place: the same as SetMask with a 32-bit copy, without the copy.
  // The 1s written into the empty mask give its lowest and highest set bit
  // as Recompute does; only a mask of no 1 needs it (its lowest bit is 0).
  field->mask_.setFromInteger(mask);
  if (mask == 0) field->mask_.Recompute();
  return field;
}

BitField* BitField::Copy(const BitField& field, ObjectPool* pool) {
  BitField* copy = MakeWith(field.name_, 0, field.description_, pool);
  copy->SetMask(field.mask_);
  return copy;
}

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
