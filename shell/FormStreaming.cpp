#include "shell/FormStreaming.h"

#include <cstring>
#include <map>

#include "model/StreamText.h"
#include "platform/forms/Forms.h"

namespace {

constexpr char kSignature[4] = {'T', 'P', 'F', '0'};

enum class Kind { Int, Text, Flag };
struct Property {
  const char* name;
  Kind kind;
};
constexpr Property kProperties[] = {
    {"Left", Kind::Int},   {"Top", Kind::Int},     {"Width", Kind::Int},   {"Height", Kind::Int},
    {"Caption", Kind::Text}, {"Color", Kind::Int}, {"Visible", Kind::Flag}, {"Enabled", Kind::Flag},
};

AnsiString ValueOf(const TForm& f, const char* name) {
  auto flag = [](bool b) { return AnsiString(b ? "True" : "False"); };
  std::string n = name;
  if (n == "Left") return IntToAnsiString(f.Left);
  if (n == "Top") return IntToAnsiString(f.Top);
  if (n == "Width") return IntToAnsiString(f.Width);
  if (n == "Height") return IntToAnsiString(f.Height);
  if (n == "Caption") return f.Caption;
  if (n == "Color") return IntToAnsiString(static_cast<long long>(f.Color));
  if (n == "Visible") return flag(f.Visible);
  return flag(f.Enabled);
}

bool Parse(Kind kind, const AnsiString& text) {
  switch (kind) {
    case Kind::Int:
      return TryStrToInt(text).has_value() && text == Trim(text);
    case Kind::Flag:
      return text == "True" || text == "False";
    case Kind::Text:
      return true;
  }
  return false;
}

void Apply(TForm& f, const std::string& n, const AnsiString& v) {
  auto num = [&v] { return TryStrToInt(v).value_or(0); };
  if (n == "Left") f.Left = num();
  else if (n == "Top") f.Top = num();
  else if (n == "Width") f.Width = num();
  else if (n == "Height") f.Height = num();
  else if (n == "Caption") f.Caption = v;
  else if (n == "Color") f.Color = num();
  else if (n == "Visible") f.Visible = v == "True";
  else if (n == "Enabled") f.Enabled = v == "True";
}

const Property* Find(const AnsiString& name) {
  for (const Property& p : kProperties)
    if (name == p.name) return &p;
  return nullptr;
}

// A read that came up short is a failure of the load, never a success.
HRESULT Failed(HRESULT hr) { return hr == S_FALSE ? E_FAIL : hr; }

}  // namespace

HRESULT WriteFormProperties(Stream& stream, const TForm& form, const char* className) {
  HRESULT hr = stream.Write(kSignature, sizeof kSignature, nullptr);
  if (hr == S_OK) hr = WriteString(stream, className);
  if (hr == S_OK) hr = WriteString(stream, form.Name);
  for (const Property& p : kProperties) {
    if (hr == S_OK) hr = WriteString(stream, p.name);
    if (hr == S_OK) hr = WriteString(stream, ValueOf(form, p.name));
  }
  if (hr == S_OK) hr = WriteString(stream, "");
  return hr;
}

HRESULT ReadFormProperties(Stream& stream, TForm& form, const char* className) {
  char signature[4] = {};
  std::uint32_t done = 0;
  HRESULT hr = stream.Read(signature, sizeof signature, &done);
  if (hr != S_OK) return Failed(hr);
  if (std::memcmp(signature, kSignature, sizeof kSignature) != 0) return E_FAIL;
  AnsiString cls, name;
  if ((hr = ReadString(stream, cls)) != S_OK) return Failed(hr);
  if ((hr = ReadString(stream, name)) != S_OK) return Failed(hr);
  if (cls != className) return E_FAIL;
  std::map<std::string, AnsiString> values;
  for (;;) {
    AnsiString prop, value;
    if ((hr = ReadString(stream, prop)) != S_OK) return Failed(hr);
    if (prop.empty()) break;
    const Property* p = Find(prop);
    if (!p || values.count(prop)) return E_FAIL;
    if ((hr = ReadString(stream, value)) != S_OK) return Failed(hr);
    if (!Parse(p->kind, value)) return E_FAIL;
    values[prop] = value;
  }
  for (const auto& [n, v] : values) Apply(form, n, v);
  return S_OK;
}
