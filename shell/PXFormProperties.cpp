// The control's dual interface over the form's published properties, the
// change protocol with the container's property-notification sinks, and
// the form's events fired to the connected event sinks.
#include "platform/com/ComObject.h"
#include "platform/forms/Forms.h"
#include "shell/PXForm.h"
#include "shell/PXFormImpl.h"

namespace {

std::int16_t Flag(bool b) { return b ? 1 : 0; }

// A copy of the form's font handed to the container.
class FontObject final : public IPXFont {
 public:
  explicit FontObject(const TFont& font) : font_(font) {}

  HRESULT QueryInterface(REFIID iid, void** out) override { return AnswerInterface(this, iid, IID_IPXFont, out); }
  std::uint32_t AddRef() override { return ++refs_; }
  std::uint32_t Release() override {
    std::uint32_t n = --refs_;
    if (n == 0) delete this;
    return n;
  }
  HRESULT get_Name(BSTR* name) override {
    if (!name) return E_POINTER;
    std::u16string w = WideFromAnsi(font_.Name);
    *name = SysAllocStringLen(w.data(), static_cast<std::uint32_t>(w.size()));
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT put_Name(BSTR name) override {
    font_.Name = AnsiFromWide(std::u16string_view(name ? name : u"", SysStringLen(name)));
    return S_OK;
  }
  HRESULT get_Size(std::int32_t* points) override {
    if (!points) return E_POINTER;
    *points = font_.Size;
    return S_OK;
  }
  HRESULT put_Size(std::int32_t points) override {
    if (points <= 0) return E_INVALIDARG;
    font_.Size = points;
    return S_OK;
  }
  HRESULT get_Bold(std::int16_t* bold) override {
    if (!bold) return E_POINTER;
    *bold = Flag(font_.Bold);
    return S_OK;
  }
  HRESULT put_Bold(std::int16_t bold) override {
    font_.Bold = bold != 0;
    return S_OK;
  }

 private:
  ~FontObject() = default;
  TFont font_;
  std::uint32_t refs_ = 1;
};

template <class T>
HRESULT Get(T* out, T value) {
  if (!out) return E_POINTER;
  *out = value;
  return S_OK;
}

HRESULT GetText(BSTR* out, const AnsiString& text) {
  if (!out) return E_POINTER;
  std::u16string w = WideFromAnsi(text);
  *out = SysAllocStringLen(w.data(), static_cast<std::uint32_t>(w.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

AnsiString Text(BSTR value) { return AnsiFromWide(std::u16string_view(value ? value : u"", SysStringLen(value))); }

}  // namespace

HRESULT TPXFormImpl::ChangeProperty(DISPID id, const std::function<void()>& change) {
  bool refused = false;
  propertySinks_.ForEach([&](IUnknown* sink) {
    if (!refused && static_cast<IPropertyNotifySink*>(sink)->OnRequestEdit(id) == S_FALSE) refused = true;
  });
  if (refused) return S_FALSE;
  change();
  propertySinks_.ForEach([&](IUnknown* sink) { static_cast<IPropertyNotifySink*>(sink)->OnChanged(id); });
  return S_OK;
}

void TPXFormImpl::FireEvent(const std::function<void(IPXFormEvents*)>& fire) {
  eventSinks_.ForEach([&](IUnknown* sink) { fire(static_cast<IPXFormEvents*>(sink)); });
}

void TPXFormImpl::InitializeControl() {
  TPXForm& f = *form_;
  f.OnActivate = [this](TObject*) { FireEvent([](IPXFormEvents* s) { s->OnActivate(); }); };
  f.OnClick = [this](TObject*) { FireEvent([](IPXFormEvents* s) { s->OnClick(); }); };
  f.OnCreate = [this](TObject*) { FireEvent([](IPXFormEvents* s) { s->OnCreate(); }); };
  f.OnDblClick = [this](TObject*) { FireEvent([](IPXFormEvents* s) { s->OnDblClick(); }); };
  f.OnDestroy = [this](TObject*) { FireEvent([](IPXFormEvents* s) { s->OnDestroy(); }); };
  f.OnDeactivate = [this](TObject*) { FireEvent([](IPXFormEvents* s) { s->OnDeactivate(); }); };
  f.OnPaint = [this](TObject*) { FireEvent([](IPXFormEvents* s) { s->OnPaint(); }); };
  f.OnKeyPress = [this](TObject*, char& key) {
    std::int16_t k = static_cast<unsigned char>(key);
    FireEvent([&k](IPXFormEvents* s) { s->OnKeyPress(&k); });
    key = static_cast<char>(k);
  };
}

HRESULT TPXFormImpl::EnumConnectionPoints(void** points) {
  if (points) *points = nullptr;
  return E_NOTIMPL;
}

HRESULT TPXFormImpl::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  ConnectionPoint* found = iid == IID_IPropertyNotifySink ? &propertySinks_
                           : iid == IID_IPXFormEvents     ? &eventSinks_
                                                          : nullptr;
  if (!found) return CONNECT_E_NOCONNECTION;
  found->AddRef();
  *point = found;
  return S_OK;
}

HRESULT TPXFormImpl::GetTypeInfoCount(std::uint32_t* count) { return Get(count, std::uint32_t{0}); }
HRESULT TPXFormImpl::GetTypeInfo(std::uint32_t, std::uint32_t, void** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}
HRESULT TPXFormImpl::GetIDsOfNames(REFIID, LPOLESTR*, std::uint32_t, std::uint32_t, DISPID*) { return E_NOTIMPL; }
HRESULT TPXFormImpl::Invoke(DISPID, REFIID, std::uint32_t, std::uint16_t, void*, void*, void*, std::uint32_t*) {
  return E_NOTIMPL;
}

// ---- The properties, in the interface's order ----

#define PX_FLAG_PROPERTY(Prop, Field, Disp)                                                           \
  HRESULT TPXFormImpl::get_##Prop(std::int16_t* value) { return Get(value, Flag(form_->Field)); }   \
  HRESULT TPXFormImpl::put_##Prop(std::int16_t value) {                                            \
    return ChangeProperty(Disp, [&] { form_->Field = value != 0; });                                \
  }
#define PX_INT_PROPERTY(Prop, Field, Disp)                                                              \
  HRESULT TPXFormImpl::get_##Prop(std::int32_t* value) { return Get<std::int32_t>(value, form_->Field); } \
  HRESULT TPXFormImpl::put_##Prop(std::int32_t value) {                                               \
    return ChangeProperty(Disp, [&] { form_->Field = value; });                                        \
  }
#define PX_TEXT_PROPERTY(Prop, Field, Disp)                                                  \
  HRESULT TPXFormImpl::get_##Prop(BSTR* value) { return GetText(value, form_->Field); }     \
  HRESULT TPXFormImpl::put_##Prop(BSTR value) {                                           \
    return ChangeProperty(Disp, [&] { form_->Field = Text(value); });                      \
  }

PX_FLAG_PROPERTY(Visible, Visible, kDispVisible)
PX_FLAG_PROPERTY(AutoScroll, AutoScroll, kDispAutoScroll)
PX_FLAG_PROPERTY(AutoSize, AutoSize, kDispAutoSize)
PX_INT_PROPERTY(AxBorderStyle, AxBorderStyle, kDispAxBorderStyle)
PX_INT_PROPERTY(BorderWidth, BorderWidth, kDispBorderWidth)
PX_TEXT_PROPERTY(Caption, Caption, kDispCaption)
PX_INT_PROPERTY(Color, Color, kDispColor)

HRESULT TPXFormImpl::get_Font(IPXFont** value) {
  if (!value) return E_POINTER;
  *value = new (std::nothrow) FontObject(form_->Font);
  return *value ? S_OK : E_OUTOFMEMORY;
}

HRESULT TPXFormImpl::put_Font(IPXFont* value) {
  if (!value) return E_POINTER;
  // The given font's attributes are copied into the form's font.
  TFont font = form_->Font;
  BSTR name = nullptr;
  std::int32_t size = 0;
  std::int16_t bold = 0;
  if (FAILED(value->get_Name(&name)) || FAILED(value->get_Size(&size)) || FAILED(value->get_Bold(&bold))) {
    SysFreeString(name);
    return E_INVALIDARG;
  }
  font.Name = Text(name);
  font.Size = size;
  font.Bold = bold != 0;
  SysFreeString(name);
  return ChangeProperty(kDispFont, [&] { form_->Font = font; });
}

HRESULT TPXFormImpl::putref_Font(IPXFont* value) { return put_Font(value); }

PX_FLAG_PROPERTY(KeyPreview, KeyPreview, kDispKeyPreview)
PX_INT_PROPERTY(PixelsPerInch, PixelsPerInch, kDispPixelsPerInch)
PX_INT_PROPERTY(PrintScale, PrintScale, kDispPrintScale)
PX_FLAG_PROPERTY(Scaled, Scaled, kDispScaled)

HRESULT TPXFormImpl::get_Active(std::int16_t* value) { return Get(value, Flag(Screen::ActiveForm() == form_.get())); }

PX_FLAG_PROPERTY(DropTarget, DropTarget, kDispDropTarget)
PX_TEXT_PROPERTY(HelpFile, HelpFile, kDispHelpFile)
PX_FLAG_PROPERTY(DoubleBuffered, DoubleBuffered, kDispDoubleBuffered)

HRESULT TPXFormImpl::get_AlignDisabled(std::int16_t* value) { return Get<std::int16_t>(value, 0); }
HRESULT TPXFormImpl::get_VisibleDockClientCount(std::int32_t* value) { return Get<std::int32_t>(value, 0); }

PX_FLAG_PROPERTY(Enabled, Enabled, kDispEnabled)
