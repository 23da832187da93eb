#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/com/ComObject.h"
#include "shell/ControlTestFixture.h"

namespace {

class NotifySink : public IPropertyNotifySink, public CountedRefs {
 public:
  bool refuse = false;
  std::vector<DISPID> requested, changed;

  HRESULT QueryInterface(REFIID iid, void** out) override {
    return AnswerInterface(static_cast<IPropertyNotifySink*>(this), iid, IID_IPropertyNotifySink, out);
  }
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT OnChanged(DISPID id) override {
    changed.push_back(id);
    return S_OK;
  }
  HRESULT OnRequestEdit(DISPID id) override {
    requested.push_back(id);
    return refuse ? S_FALSE : S_OK;
  }
};

class EventSink : public IPXFormEvents, public CountedRefs {
 public:
  std::string log;
  std::int16_t replaceKey = 0;

  HRESULT QueryInterface(REFIID iid, void** out) override {
    return AnswerInterface(static_cast<IPXFormEvents*>(this), iid, IID_IPXFormEvents, out);
  }
  std::uint32_t AddRef() override { return Up(); }
  std::uint32_t Release() override { return Down(); }
  HRESULT OnActivate() override { return Log("Activate"); }
  HRESULT OnClick() override { return Log("Click"); }
  HRESULT OnCreate() override { return Log("Create"); }
  HRESULT OnDblClick() override { return Log("DblClick"); }
  HRESULT OnDestroy() override { return Log("Destroy"); }
  HRESULT OnDeactivate() override { return Log("Deactivate"); }
  HRESULT OnKeyPress(std::int16_t* key) override {
    if (replaceKey) *key = replaceKey;
    return Log("KeyPress");
  }
  HRESULT OnPaint() override { return Log("Paint"); }

 private:
  HRESULT Log(const char* what) {
    log += std::string(log.empty() ? "" : " ") + what;
    return S_OK;
  }
};

class PropertiesTest : public ControlTest {
 protected:
  IPXForm* Form() {
    IPXForm* f = nullptr;
    EXPECT_EQ(control->QueryInterface(IID_IPXForm, reinterpret_cast<void**>(&f)), S_OK);
    f->Release();  // the control's own reference keeps it
    return f;
  }
  std::uint32_t Advise(const IID& iid, IUnknown* sink) {
    IConnectionPointContainer* c = nullptr;
    EXPECT_EQ(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&c)), S_OK);
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(c->FindConnectionPoint(iid, &point), S_OK);
    std::uint32_t cookie = 0;
    EXPECT_EQ(point->Advise(sink, &cookie), S_OK);
    point->Release();
    c->Release();
    return cookie;
  }
};

TEST_F(PropertiesTest, DispatchIsAnsweredByTheFormInterface) {
  Create();
  void* dispatch = nullptr;
  ASSERT_EQ(control->QueryInterface(IID_IDispatch, &dispatch), S_OK);
  EXPECT_EQ(dispatch, static_cast<void*>(Form()));
  static_cast<IUnknown*>(dispatch)->Release();
  std::uint32_t count = 9;
  EXPECT_EQ(Form()->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
}

struct PutCase {
  const char* name;
  DISPID dispid;
  std::function<HRESULT(IPXForm*)> put;
  std::function<bool(TPXForm&)> changed;  // true once the put took effect
};

TEST_F(PropertiesTest, APutTheContainerRefusesChangesNothing) {
  Create();
  BStr caption("New caption"), help("px.hlp");
  const PutCase cases[] = {
      {"Visible", kDispVisible, [](IPXForm* f) { return f->put_Visible(1); }, [](TPXForm& f) { return f.Visible; }},
      {"AutoScroll", kDispAutoScroll, [](IPXForm* f) { return f->put_AutoScroll(5); },
       [](TPXForm& f) { return f.AutoScroll; }},
      {"AutoSize", kDispAutoSize, [](IPXForm* f) { return f->put_AutoSize(1); }, [](TPXForm& f) { return f.AutoSize; }},
      {"AxBorderStyle", kDispAxBorderStyle, [](IPXForm* f) { return f->put_AxBorderStyle(3); },
       [](TPXForm& f) { return f.AxBorderStyle == 3; }},
      {"BorderWidth", kDispBorderWidth, [](IPXForm* f) { return f->put_BorderWidth(4); },
       [](TPXForm& f) { return f.BorderWidth == 4; }},
      {"Caption", kDispCaption, [&](IPXForm* f) { return f->put_Caption(caption.Get()); },
       [](TPXForm& f) { return f.Caption == "New caption"; }},
      {"Color", kDispColor, [](IPXForm* f) { return f->put_Color(0x00FF00); },
       [](TPXForm& f) { return f.Color == 0x00FF00; }},
      {"KeyPreview", kDispKeyPreview, [](IPXForm* f) { return f->put_KeyPreview(1); },
       [](TPXForm& f) { return f.KeyPreview; }},
      {"PixelsPerInch", kDispPixelsPerInch, [](IPXForm* f) { return f->put_PixelsPerInch(120); },
       [](TPXForm& f) { return f.PixelsPerInch == 120; }},
      {"PrintScale", kDispPrintScale, [](IPXForm* f) { return f->put_PrintScale(2); },
       [](TPXForm& f) { return f.PrintScale == 2; }},
      {"Scaled", kDispScaled, [](IPXForm* f) { return f->put_Scaled(1); }, [](TPXForm& f) { return f.Scaled; }},
      {"DropTarget", kDispDropTarget, [](IPXForm* f) { return f->put_DropTarget(1); },
       [](TPXForm& f) { return f.DropTarget; }},
      {"HelpFile", kDispHelpFile, [&](IPXForm* f) { return f->put_HelpFile(help.Get()); },
       [](TPXForm& f) { return f.HelpFile == "px.hlp"; }},
      {"DoubleBuffered", kDispDoubleBuffered, [](IPXForm* f) { return f->put_DoubleBuffered(0); },
       [](TPXForm& f) { return !f.DoubleBuffered; }},
      {"Enabled", kDispEnabled, [](IPXForm* f) { return f->put_Enabled(0); }, [](TPXForm& f) { return !f.Enabled; }},
  };
  NotifySink sink;
  Advise(IID_IPropertyNotifySink, &sink);
  for (const PutCase& c : cases) {
    sink.refuse = true;
    sink.requested.clear();
    sink.changed.clear();
    EXPECT_EQ(c.put(Form()), S_FALSE) << c.name;
    EXPECT_FALSE(c.changed(*control->Form())) << c.name;
    EXPECT_EQ(sink.requested, std::vector<DISPID>{c.dispid}) << c.name;
    EXPECT_TRUE(sink.changed.empty()) << c.name;
    sink.refuse = false;
    EXPECT_EQ(c.put(Form()), S_OK) << c.name;
    EXPECT_TRUE(c.changed(*control->Form())) << c.name;
    EXPECT_EQ(sink.changed, std::vector<DISPID>{c.dispid}) << c.name;
  }
  ReleaseControl();
  EXPECT_EQ(sink.Refs(), 0u) << "the control lets its sinks go";
}

TEST_F(PropertiesTest, GettersReadTheForm) {
  Create();
  std::int16_t flag = 7;
  std::int32_t number = 7;
  EXPECT_EQ(Form()->get_Visible(&flag), S_OK);
  EXPECT_EQ(flag, 0) << "shown by the first load";
  EXPECT_EQ(Form()->get_Enabled(&flag), S_OK);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(Form()->get_Scaled(&flag), S_OK);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(Form()->get_PixelsPerInch(&number), S_OK);
  EXPECT_EQ(number, 96);
  EXPECT_EQ(Form()->get_VisibleDockClientCount(&number), S_OK);
  EXPECT_EQ(number, 0);
  BStr caption;
  EXPECT_EQ(Form()->get_Caption(caption.Out()), S_OK);
  EXPECT_EQ(caption.Ansi(), "Pelorin");
  EXPECT_EQ(Form()->get_Enabled(nullptr), E_POINTER);
}

TEST_F(PropertiesTest, FontIsCopiedBothWays) {
  Create();
  IPXFont* font = nullptr;
  ASSERT_EQ(Form()->get_Font(&font), S_OK);
  BStr name("Courier");
  font->put_Name(name.Get());
  font->put_Size(12);
  font->put_Bold(1);
  EXPECT_NE(control->Form()->Font.Name, "Courier") << "the handed-out font is a copy";
  EXPECT_EQ(Form()->put_Font(font), S_OK);
  EXPECT_EQ(control->Form()->Font.Name, "Courier");
  EXPECT_EQ(control->Form()->Font.Size, 12);
  EXPECT_TRUE(control->Form()->Font.Bold);
  EXPECT_EQ(Form()->putref_Font(nullptr), E_POINTER);
  font->Release();
}

TEST_F(PropertiesTest, FormEventsReachTheSinks) {
  Create();
  EventSink events;
  std::uint32_t cookie = Advise(IID_IPXFormEvents, &events);
  control->Form()->Activate();
  control->Form()->UserClick();
  control->Form()->UserDblClick();
  events.replaceKey = 'b';
  EXPECT_EQ(control->Form()->UserKeyPress('a'), 'b') << "the key a sink leaves becomes the form's key";
  EXPECT_EQ(events.log, "Activate Click DblClick KeyPress");
  IConnectionPointContainer* c = nullptr;
  control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&c));
  IConnectionPoint* point = nullptr;
  ASSERT_EQ(c->FindConnectionPoint(IID_IPXFormEvents, &point), S_OK);
  EXPECT_EQ(point->Unadvise(cookie + 100), CONNECT_E_NOCONNECTION);
  NotifySink wrongKind;
  std::uint32_t none = 0;
  EXPECT_EQ(point->Advise(&wrongKind, &none), CONNECT_E_CANNOTCONNECT);
  point->Release();
  EXPECT_EQ(c->FindConnectionPoint(IID_IPlugin, &point), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(point, nullptr);
  c->Release();
  ReleaseControl();
  EXPECT_EQ(events.log, "Activate Click DblClick KeyPress Destroy");
  EXPECT_EQ(events.Refs(), 0u);
}

}  // namespace
