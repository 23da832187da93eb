#include "shell/PXFormImpl.h"

#include <gtest/gtest.h>

#include <functional>

#include "builtins/DerivedReport.h"
#include "builtins/InstructionClock.h"
#include "loader/DeviceReport.h"
#include "shell/ControlTestFixture.h"
#include "testsupport/BundledInstall.h"
#include "shell/Pxmenus.h"

namespace {

TEST_F(ControlTest, AnswersItsInterfacesAndNoOthers) {
  Create();
  const std::pair<IID, bool> cases[] = {
      {IID_IUnknown, true},      {IID_IPlugin, true},    {IID_IDisplay, true},   {IID_IPersistStreamInit, true},
      {IID_IPXDiagnostics, true}, {IID_IHostIde, false}, {IID_IClassFactory, false}, {IID_IStream, false},
  };
  for (const auto& [iid, answered] : cases) {
    void* out = reinterpret_cast<void*>(1);
    HRESULT hr = control->QueryInterface(iid, &out);
    EXPECT_EQ(hr, answered ? S_OK : E_NOINTERFACE) << GuidToString(iid);
    EXPECT_EQ(out != nullptr, answered) << GuidToString(iid);
    if (out) static_cast<IUnknown*>(out)->Release();
  }
  EXPECT_EQ(control->QueryInterface(IID_IPlugin, nullptr), E_POINTER);
}

TEST_F(ControlTest, GetNameHandsOutATaskAllocatedCopy) {
  Create();
  long before = CoTaskMemOutstanding();
  LPOLESTR name = nullptr;
  ASSERT_EQ(control->GetName(&name), S_OK);
  EXPECT_EQ(AnsiFromWide(name), "Pelorin");
  CoTaskMemFree(name);
  CoTaskMemFailAfter(0);
  name = reinterpret_cast<LPOLESTR>(1);
  EXPECT_EQ(control->GetName(&name), E_OUTOFMEMORY);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(CoTaskMemOutstanding(), before);
}

TEST_F(ControlTest, ConstructionPublishesTheControlAndSchedulesTheFirstLoad) {
  Create();
  EXPECT_EQ(ActiveFormImpl, control);
  EXPECT_EQ(Form().requestCode, Request::FirstLoad);
  EXPECT_TRUE(Form().SystemTimer->Enabled());
  EXPECT_NE(GetRepository(), nullptr);
  std::int32_t rect[4] = {};
  Form().Left = 3;
  Form().Top = 4;
  EXPECT_EQ(control->GetRect(rect), S_OK);
  EXPECT_EQ(std::vector<std::int32_t>(rect, rect + 4), (std::vector<std::int32_t>{3, 4, 754, 618}));
}

TEST_F(ControlTest, TheFormIsLaidOutAsItsResourceSays) {
  Create();
  TPXForm& f = Form();
  struct Setting {
    const char* what;
    std::string value, expected;
  };
  const Setting settings[] = {
      {"caption", f.Caption, "Pelorin"},
      {"size", Format("%i x %i", f.Width, f.Height), "754 x 618"},
      {"font", f.Font.Name + Format(" %i px", f.Font.PixelHeight()), "MS Sans Serif 11 px"},
      {"active control", f.ActiveControl() ? f.ActiveControl()->Name : "", "PalPanel"},
      {"scaled", f.Scaled ? "true" : "false", "false"},
      {"palette width", Format("%i", f.PalPanel->Width), "105"},
      {"chip panel drag mode", f.ChipPanel->DragMode == TDragMode::Automatic ? "automatic" : "manual", "automatic"},
      {"chip picture hint", f.SimChipImage->ShowHint ? "shown" : "none", "none"},
      {"timer interval", Format("%u", f.SystemTimer->Interval()), "50"},
      {"chip menu", f.SysParamMenu->Caption + "|" + f.ChgPkgMenu->Caption + "|" + f.ChipHelpMenu->Caption,
       "System Parameters|Change Package|Help"},
      {"image lists", Format("%i %i", f.MiscImageList->Width, f.ImageList1->Width), "10 32"},
  };
  for (const Setting& s : settings) EXPECT_EQ(s.value, s.expected) << s.what;
  std::int16_t flag = 1;
  IPXFont* font = nullptr;
  ASSERT_EQ(control->get_Font(&font), S_OK);
  BStr name;
  EXPECT_EQ(font->get_Name(name.Out()), S_OK);
  EXPECT_EQ(name.Ansi(), "MS Sans Serif");
  font->Release();
  EXPECT_EQ(control->get_Scaled(&flag), S_OK);
  EXPECT_EQ(flag, 0);
}

TEST_F(ControlTest, HintsAreNarrowAndReshownSoonWhileTheFormLives) {
  Create();
  THintInfo hint = TApplication::Instance().ShowHint("RB3");
  EXPECT_EQ(hint.maxWidth, 160);
  EXPECT_EQ(hint.reshowTimeout, 500);
  ReleaseControl();
  EXPECT_EQ(TApplication::Instance().ShowHint("RB3").maxWidth, 0);
}

TEST_F(ControlTest, FirstTickLoadsTheHostsDevice) {
  CreateAndStart();
  EXPECT_FALSE(IsPluginRunning()) << "nothing loads before the first tick";
  Tick();
  for (const MessageRecord& m : messages.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
  EXPECT_TRUE(IsPluginRunning());
  EXPECT_TRUE(Form().HasDevice());
  EXPECT_EQ(Form().requestCode, Request::None);
  ASSERT_NE(GetRepository(), nullptr);
  EXPECT_EQ(GetRepository()->GetDeviceInfo().GetName(), kDspDevice);
  EXPECT_EQ(Form().CodeGenSaveDlg->FileName, "/projects/demo/init_sxTEQ41F7250.s");
  EXPECT_EQ(ide.output.channelName, "Pelorin");
  EXPECT_EQ(ide.menusAdded, 1);
  EXPECT_NE(Form().Workspace().Head(), nullptr) << "the oscillator and the interrupts are placed";
}

TEST_F(ControlTest, UnsupportedDeviceShowsItsMessageAndLeavesTheFormEmpty) {
  ide.device.SetName("NoSuchChip");
  CreateAndStart();
  Tick(3);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Device NoSuchChip not currently supported.");
  EXPECT_EQ(messages.Messages()[0].caption, "Device Parameters");
  EXPECT_EQ(messages.Messages()[0].kind, MessageKind::Warning);
  EXPECT_FALSE(IsPluginRunning());
  EXPECT_FALSE(Form().HasDevice());
  EXPECT_TRUE(Form().SystemTimer->Enabled()) << "the timer goes on ticking";
}

TEST_F(ControlTest, DeviceNameThatWouldLeaveTheDataFolderIsNotSupported) {
  for (const char* name : {"../XML/sxTEQ41F7250", "..\\sxTEQ41F7250", "/etc/passwd", ""}) {
    messages.Clear();
    ide.device.SetName(name);
    CreateAndStart();
    Tick();
    EXPECT_FALSE(Form().HasDevice()) << name;
    EXPECT_EQ(messages.Messages().size(), 1u) << name;
    FakeHostDevice probe(name);
    EXPECT_EQ(control->CheckDevice(&probe), S_FALSE) << name;
    control->Stop();
  }
}

TEST_F(ControlTest, CodeFileNameFollowsTheFamilyAndTheProject) {
  struct Case {
    const char* device;
    bool projectOpen;
    bool hasProject;
    const char* expected;
  };
  const Case cases[] = {
      {"sxTEQ41F7250", true, true, "/projects/demo/init_sxTEQ41F7250.s"},
      {"sxTEQ41F7250", false, true, "init_sxTEQ41F7250.s"},
      {"TEQ27F452", true, true, "/projects/demo/init_TEQ27F452.asm"},
      {"TEQ27C452", false, true, "init_TEQ27C452.asm"},
      {"TEQ27C452", true, false, ""},
  };
  for (const Case& c : cases) {
    ide.device.SetName(c.device);
    ide.project.openResult = c.projectOpen ? S_OK : S_FALSE;
    ide.hasProject = c.hasProject;
    CreateAndStart();
    Tick();
    EXPECT_EQ(Form().CodeGenSaveDlg->FileName, c.expected) << c.device;
    control->Stop();
  }
}

// ---- Host call orders ----

struct Step {
  const char* what;
  std::function<HRESULT(ControlTest&)> run;
  HRESULT expected;
};

TEST_F(ControlTest, SecondStartBeforeTheFirstLoadOpensNoSecondChannelOrMenu) {
  CreateAndStart();
  EXPECT_EQ(control->Start(), S_OK);
  EXPECT_EQ(ide.output.OpenCount(), 1);
  EXPECT_EQ(ide.menusAdded, 1);
  Tick();
  EXPECT_EQ(control->Start(), S_FALSE) << "running: refused";
  EXPECT_EQ(ide.menusAdded, 1);
  EXPECT_EQ(control->Stop(), S_OK);
  EXPECT_EQ(ide.output.OpenCount(), 0);
  EXPECT_EQ(ide.menusRemoved, 1);
  EXPECT_TRUE(ide.menus.empty());
}

TEST_F(ControlTest, StopWithoutStartUnregistersNothingAndReleasesTheHost) {
  Create();
  ASSERT_EQ(control->SetHost(static_cast<IHostIde*>(&ide)), S_OK);
  EXPECT_GT(ide.Refs(), 0u);
  EXPECT_EQ(control->Stop(), S_OK);
  EXPECT_EQ(ide.menusRemoved, 0);
  EXPECT_EQ(ide.AllRefs(), 0u);
  EXPECT_EQ(GetRepository(), nullptr);
  EXPECT_FALSE(Form().SystemTimer->Enabled());
}

TEST_F(ControlTest, StartedAgainAfterAStopAndReleasedGivesEverythingBack) {
  CreateAndStart();
  Tick();
  ASSERT_EQ(control->Stop(), S_OK);
  ASSERT_EQ(control->SetHost(static_cast<IHostIde*>(&ide)), S_OK);
  ASSERT_EQ(control->Start(), S_OK);
  EXPECT_EQ(ide.output.OpenCount(), 1);
  EXPECT_EQ(ide.menus.size(), 1u);
  ReleaseControl();
  EXPECT_EQ(ide.output.OpenCount(), 0);
  EXPECT_TRUE(ide.menus.empty());
  // the fixture's TearDown checks that every host reference came back
}

TEST_F(ControlTest, WrongStatesAreRefused) {
  CreateAndStart();
  Tick();
  std::vector<std::uint8_t> saved = SaveBytes();
  EXPECT_EQ(LoadBytes(saved), E_UNEXPECTED) << "a second load after the first load";
  EXPECT_EQ(control->Stop(), S_OK);
  SaveBytes(false, E_UNEXPECTED);
  EXPECT_EQ(LoadBytes(saved), E_UNEXPECTED) << "load after stop";
  EXPECT_EQ(control->IsDirty(), S_FALSE);
  EXPECT_EQ(control->Show(1), E_FAIL);
  EXPECT_EQ(control->Hide(), E_FAIL);
  EXPECT_EQ(control->Start(), E_FAIL) << "the IDE interface went with the stop";
}

TEST_F(ControlTest, SaveBeforeAnyDeviceIsShownIsRefused) {
  CreateAndStart();
  SaveBytes(false, E_UNEXPECTED);
}

TEST_F(ControlTest, StartFailuresAreReturnedUnchanged) {
  Create();
  EXPECT_EQ(control->Start(), E_FAIL) << "no host yet";
  control->SetHost(static_cast<IHostIde*>(&ide));
  ide.outputResult = E_INVALIDARG;
  EXPECT_EQ(control->Start(), E_INVALIDARG);
  EXPECT_EQ(ide.output.OpenCount(), 0);
  ide.outputResult = S_OK;
  ide.deviceResult = E_NOINTERFACE;
  EXPECT_EQ(control->Start(), E_NOINTERFACE);
  EXPECT_EQ(ide.output.OpenCount(), 1) << "the channel stays attached";
  EXPECT_EQ(ide.menusAdded, 0);
  control->Stop();
}

TEST_F(ControlTest, StartWithoutProjectGoesOn) {
  ide.hasProject = false;
  CreateAndStart();
  EXPECT_EQ(control->HostProject(), nullptr);
  Tick();
  EXPECT_TRUE(Form().HasDevice());
}

TEST_F(ControlTest, SetHostWithoutMenuHostRegistersNoMenu) {
  ide.offersMenuHost = false;
  CreateAndStart();
  Tick();
  EXPECT_EQ(ide.menusAdded, 0);
  EXPECT_EQ(control->Stop(), S_OK);
}

TEST_F(ControlTest, ShowAndHideGoThroughTheDisplayHost) {
  CreateAndStart();
  EXPECT_EQ(control->Show(5), S_OK);
  EXPECT_EQ(control->Hide(), S_OK);
  EXPECT_EQ(ide.displayCalls, (std::vector<std::string>{"Show 5", "Remove"}));
  std::int32_t flag = 0;
  EXPECT_EQ(control->GetFlag(&flag), S_OK);
  EXPECT_EQ(flag, 1);
  ide.offersDisplayHost = false;
  EXPECT_EQ(control->Show(5), E_FAIL);
}

TEST_F(ControlTest, CheckDeviceAnswersByTheDescriptionFileAndWarnsWhileRunning) {
  CreateAndStart();
  FakeHostDevice known(kDspDevice), unknown("TEQ99X000");
  EXPECT_EQ(control->CheckDevice(&known), S_OK);
  EXPECT_EQ(control->CheckDevice(&unknown), S_FALSE);
  EXPECT_EQ(Screen::FindForm("GenMsgForm"), nullptr) << "no message when not running";
  unknown.nameResult = E_FAIL;
  EXPECT_EQ(control->CheckDevice(&unknown), S_FALSE);
  Tick();
  int beeps = TApplication::Instance().BeepCount();
  EXPECT_EQ(control->CheckDevice(&known), S_OK);
  EXPECT_EQ(TApplication::Instance().BeepCount(), beeps + 1);
  TForm* message = Screen::FindForm("GenMsgForm");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Caption, "Attempt to Restart PX");
  message->Close();
  Screen::ProcessReleases();
  EXPECT_EQ(Screen::FindForm("GenMsgForm"), nullptr) << "it frees itself when closed";
}

TEST_F(ControlTest, ReleasingWithoutStopTearsDown) {
  CreateAndStart();
  Tick();
  ReleaseControl();
  EXPECT_EQ(ide.output.OpenCount(), 0);
  EXPECT_TRUE(ide.menus.empty());
  // the fixture's TearDown checks references, Repository and ActiveFormImpl
}

TEST_F(ControlTest, ASecondControlTakesOverTheModulePointer) {
  CreateAndStart();
  TPXFormImpl* first = control;
  first->AddRef();
  control->Stop();
  auto* second = new TPXFormImpl();
  EXPECT_EQ(ActiveFormImpl, second);
  first->Release();
  EXPECT_EQ(ActiveFormImpl, second) << "the older control's going leaves the newer one";
  ReleaseControl();
  control = second;
}

// A control released without a stop while another lives leaves the shared
// Repository, channel and menu to the one that stays; whichever goes first,
// the module pointer then names the one that stays.
TEST_F(ControlTest, ReleasingOneOfTwoLiveControlsLeavesTheOtherIntact) {
  for (bool olderGoesFirst : {true, false}) {
    CreateAndStart();
    Tick();
    ASSERT_TRUE(Form().HasDevice());
    TPXFormImpl* older = control;
    auto* newer = new TPXFormImpl();
    Repository* shared = GetRepository();
    ASSERT_EQ(newer->Form()->repository, shared);
    TPXFormImpl* going = olderGoesFirst ? older : newer;
    TPXFormImpl* staying = olderGoesFirst ? newer : older;
    going->Release();
    EXPECT_EQ(ActiveFormImpl, staying) << olderGoesFirst;
    EXPECT_EQ(GetRepository(), shared) << olderGoesFirst;
    EXPECT_EQ(staying->Form()->repository, shared) << olderGoesFirst;
    EXPECT_EQ(ide.output.OpenCount(), 1) << olderGoesFirst;
    EXPECT_EQ(ide.menus.size(), 1u) << olderGoesFirst;
    Tick();
    control = staying;
    ReleaseControl();
    EXPECT_EQ(GetRepository(), nullptr) << "the last control tears down";
    EXPECT_EQ(ide.output.OpenCount(), 0);
    EXPECT_TRUE(ide.menus.empty());
  }
}

// ---- The request loop ----

TEST_F(ControlTest, RequestCodesAreClearedAtTheEndOfTheirTick) {
  CreateAndStart();
  Tick();
  ASSERT_TRUE(Form().HasDevice());
  for (Request code : {Request{0}, Request::RemovePlaced, Request::ZoomClosed, Request::RemovePageUp,
                       Request::RemovePageDown, Request{8}, Request{200}}) {
    Form().requestCode = code;
    Tick();
    EXPECT_EQ(Form().requestCode, Request::None) << static_cast<int>(code);
    EXPECT_TRUE(Form().HasDevice()) << static_cast<int>(code);
  }
}

TEST_F(ControlTest, PackageReloadTearsDownAndLoadsAgain) {
  CreateAndStart();
  Tick();
  Repository* before = GetRepository();
  Form().pendingPackage = "TQFP64";
  Form().requestCode = Request::PackageChange;
  Tick();
  EXPECT_NE(GetRepository(), nullptr);
  EXPECT_TRUE(Form().HasDevice());
  EXPECT_TRUE(Form().SystemTimer->Enabled()) << "on again after a successful reload";
  EXPECT_EQ(GetRepository()->GetDeviceInfo().GetPackageInfo().packageInUse, "TQFP64");
  EXPECT_TRUE(Form().pendingPackage.empty());
  EXPECT_EQ(control->IsDirty(), S_OK) << "the project's stream records the package";
  (void)before;
  EXPECT_EQ(ide.menusRemoved, 0) << "a reload keeps the Tools menu";
}

TEST_F(ControlTest, APackageThatFailsToLoadBringsTheDeviceBackWithItsOwn) {
  CreateAndStart();
  Tick();
  const AnsiString before = GetRepository()->GetDeviceInfo().GetPackageInfo().packageInUse;
  Form().pendingPackage = "NoSuchPackage";
  Form().requestCode = Request::PackageChange;
  Tick();
  EXPECT_FALSE(messages.Messages().empty()) << "the loader reported the problem";
  EXPECT_TRUE(Form().SystemTimer->Enabled());
  EXPECT_TRUE(Form().HasDevice());
  ASSERT_NE(GetRepository(), nullptr);
  EXPECT_EQ(GetRepository()->GetDeviceInfo().GetPackageInfo().packageInUse, before);
  EXPECT_GT(Form().Workspace().Chip().pinCount, 0) << "the chip is shown again";
}

TEST_F(ControlTest, ARequestLeftWhileAnotherIsPendingWaitsItsTurn) {
  CreateAndStart();
  Tick();
  // A page button's removal clears the code itself: the request waiting
  // behind it is acted on by the tick's later tests, the page-down
  // button's removal here,
  Form().PostRequest(Request::RemovePageUp);
  Form().PostRequest(Request::RemovePageDown);
  EXPECT_EQ(Form().requestCode, Request::RemovePageUp);
  Tick();
  EXPECT_EQ(Form().requestCode, Request::None) << "both handled in the tick's order";
  // or, when its test came earlier in the tick, on the next tick.
  Form().PostRequest(Request::RemovePageDown);
  Form().PostRequest(Request::RemovePageUp);
  Tick();
  EXPECT_EQ(Form().requestCode, Request::RemovePageUp) << "the second request is next";
  Tick();
  EXPECT_EQ(Form().requestCode, Request::None);
}

TEST_F(ControlTest, DiagnosticsLoadADeviceAndReportIt) {
  Create();
  struct Case {
    const char* device;
    HRESULT expected;
    const char* contains;
  };
  const Case cases[] = {
      {"sxTEQ41F7250", S_OK, "sxTEQ41F7250"},
      {"TEQ27F452", S_OK, "TEQ27F452"},
      {"NoSuchChip", S_FALSE, "Device NoSuchChip not currently supported."},
  };
  for (const Case& c : cases) {
    BStr report;
    std::u16string name = WideFromAnsi(c.device);
    EXPECT_EQ(control->LoadDeviceReport(name.c_str(), report.Out()), c.expected) << c.device;
    EXPECT_NE(report.Ansi().find(c.contains), std::string::npos) << report.Ansi();
  }
  EXPECT_EQ(Form().requestCode, Request::None) << "no first load follows the check";
}

// The check derives every value at the clock the first load establishes
// from the oscillator's settings, whatever clock ran before: its derived
// report is the one of the device after a first load.
TEST_F(ControlTest, DiagnosticsDeriveAtTheClockOfTheFirstLoad) {
  for (const char* device : kBundledDevices) {
    SCOPED_TRACE(device);
    ASSERT_TRUE(SetFcy(1.0));
    Create();
    BStr report;
    const std::u16string name = WideFromAnsi(device);
    ASSERT_EQ(control->LoadDeviceReport(name.c_str(), report.Out()), S_OK);
    const std::string checked = report.Ansi();
    const double checkedFcy = GetFcy();

    ASSERT_TRUE(SetFcy(1.0));
    ide.device.SetName(device);
    CreateAndStart();
    Tick();
    ASSERT_TRUE(Form().HasDevice());
    EXPECT_EQ(GetFcy(), checkedFcy);
    // The settings as the load leaves them, then what the calculators derive.
    std::string loaded = RenderDeviceReport(*GetRepository(), {});
    loaded += RenderDerivedReport(*GetRepository());
    EXPECT_EQ(checked, loaded);
  }
  // The values at the first load's 5 MHz, not at 1 MHz (49, 1000.00, 125.00).
  ASSERT_TRUE(SetFcy(1.0));
  Create();
  BStr report;
  ASSERT_EQ(control->LoadDeviceReport(u"sxTEQ41F7250", report.Out()), S_OK);
  for (const char* line : {"i1_PTPER = 249 (0xF9, PWMDesiredPeriodCSM)", "baudRate = 5000.00 (CalcSPIDependancy)",
                           "baud = 625.00 (CalcCANDependancy)"})
    EXPECT_NE(report.Ansi().find(line), std::string::npos) << line;
}

TEST_F(ControlTest, DiagnosticsAreRefusedOnceADeviceIsOnTheForm) {
  CreateAndStart();
  Tick();
  ASSERT_TRUE(Form().HasDevice());
  Repository* shown = GetRepository();
  BStr report;
  EXPECT_EQ(control->LoadDeviceReport(u"sxTEQ41F7250", report.Out()), E_UNEXPECTED);
  EXPECT_EQ(report.Get(), nullptr);
  EXPECT_EQ(GetRepository(), shown) << "the shown device and its placed peripherals stay";
  EXPECT_TRUE(Form().HasDevice());
  EXPECT_EQ(control->Stop(), S_OK);
}

}  // namespace
