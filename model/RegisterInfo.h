#pragma once
// A register's description: group, name, address and power-on value as text,
// its named bit fields and the OR of the values claimed in it.
#include <string_view>
#include <utility>

#include "model/LinkedList.h"
#include "model/ObjectPool.h"
#include "model/RegisterBits.h"
#include "platform/core/Text.h"

class RegisterResource;

// A field made by Make keeps its description's text in its own room, made
// with it; one made by the constructor, or given a description later, keeps
// the text in a string of its own.
class BitField : public Pooled {
 public:
  // The name and an n-bit all-zero mask.
  BitField(AnsiString name, std::uint32_t n);
  BitField(const BitField&) = delete;
  BitField& operator=(const BitField&) = delete;
  // A field of a 32-bit mask set from the integer and of the description,
  // in one allocation from the pool (from the heap when none is given).
  static BitField* Make(AnsiString name, std::uint32_t mask, std::string_view description, ObjectPool* pool);
  // A field of the same name, mask and description, not in a register yet,
  // made the same way.
  static BitField* Copy(const BitField& field, ObjectPool* pool);

  const AnsiString& GetName() const { return name_; }
  RegisterBits& GetMask() { return mask_; }
  const RegisterBits& GetMask() const { return mask_; }
  // Copies the bits, then recomputes the lowest and highest set bit.
  void SetMask(const RegisterBits& bits);
  RegisterResource* GetRegister() const { return register_; }
  void SetRegister(RegisterResource* resource) { register_ = resource; }
  std::string_view GetDescription() const { return description_; }
  void SetDescription(std::string_view text) {
    ownDescription_ = text;
    description_ = ownDescription_;
  }

  // The field's shift inside its register, and its highest bit.
  std::uint32_t GetLowestBit() const { return mask_.GetLowestSet(); }
  std::uint32_t GetHighestBit() const { return mask_.GetHighestSet(); }

 private:
  // A field of an n-bit all-zero mask with the description in its room.
  static BitField* MakeWith(AnsiString name, std::uint32_t n, std::string_view description, ObjectPool* pool);

  AnsiString name_;
  RegisterBits mask_;
  RegisterResource* register_ = nullptr;
  std::string_view description_;
  AnsiString ownDescription_;
};

// The bit fields are listed, not owned: they belong to the Repository that
// holds the registers.
class RegisterInfo {
 public:
  RegisterInfo();
  // Copying takes the list by assignment, which reverses the fields' order.
  RegisterInfo(const RegisterInfo& other);
  RegisterInfo& operator=(const RegisterInfo& other);
  ~RegisterInfo();

  void SetGroup(const AnsiString& group) { group_ = group; }
  void SetName(const AnsiString& name) { name_ = name; }
  void SetBitFields(const LinkedList<BitField>& fields) { bitFields_ = fields; }
  void SetValueBits(const RegisterBits& bits) { valueBits_ = bits; }
  void SetAddress(const AnsiString& address) { address_ = address; }
  void SetPORValue(const AnsiString& por) { porValue_ = por; }
  void SetDescription(const AnsiString& text) { description_ = text; }

  AnsiString& GetGroup() { return group_; }
  const AnsiString& GetGroup() const { return group_; }
  AnsiString& GetName() { return name_; }
  const AnsiString& GetName() const { return name_; }
  LinkedList<BitField>& GetBitFields() { return bitFields_; }
  const LinkedList<BitField>& GetBitFields() const { return bitFields_; }
  RegisterBits& GetValueBits() { return valueBits_; }
  const RegisterBits& GetValueBits() const { return valueBits_; }
  AnsiString& GetAddress() { return address_; }
  const AnsiString& GetAddress() const { return address_; }
  AnsiString& GetPORValue() { return porValue_; }
  const AnsiString& GetPORValue() const { return porValue_; }
  AnsiString& GetDescription() { return description_; }
  const AnsiString& GetDescription() const { return description_; }

 private:
  AnsiString group_;
  AnsiString name_ = "unspecified";
  LinkedList<BitField> bitFields_;
  RegisterBits valueBits_;
  AnsiString address_;
  AnsiString porValue_;
  AnsiString description_;
};
