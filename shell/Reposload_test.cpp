#include "shell/Reposload.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "builtins/InstructionClock.h"
#include "model/FeatureInstance.h"
#include "model/StreamText.h"
#include "model/UserControl.h"
#include "shell/ControlTestFixture.h"
#include "shell/FormStreaming.h"
#include "builtins/OscillatorClock.h"

namespace {

// The plug-in's strings of a saved stream, with the offset where each starts.
struct Strings {
  std::vector<std::string> texts;
  std::vector<std::size_t> offsets;
  std::size_t pluginStart = 0;
};

Strings Parse(const std::vector<std::uint8_t>& bytes) {
  Strings out;
  MemoryStream mem(bytes);
  TForm form(nullptr);
  EXPECT_EQ(ReadFormProperties(mem, form, "TPXForm"), S_OK);
  out.pluginStart = mem.Position();
  while (mem.Remaining().value_or(0) > 0) {
    out.offsets.push_back(mem.Position());
    AnsiString text;
    if (ReadString(mem, text) != S_OK) break;
    out.texts.push_back(text);
  }
  return out;
}

std::vector<std::uint8_t> Bytes(std::initializer_list<std::string> strings, bool withFramework = true) {
  MemoryStream mem;
  if (withFramework) {
    TForm form(nullptr);
    form.Name = "PXForm";
    WriteFormProperties(mem, form, "TPXForm");
  }
  for (const std::string& s : strings) WriteString(mem, s);
  return mem.Data();
}

TEST(PaletteIdsTest, OnlyPlainDecimalNumbersAreRead) {
  struct Case {
    const char* group;
    const char* item;
    HRESULT expected;
  };
  const Case cases[] = {
      {"0", "0", S_OK},        {"-1", "-1", S_OK},     {"50", "2", S_OK},       {"1x", "0", E_FAIL},
      {" 1", "0", E_FAIL},     {"1 ", "0", E_FAIL},    {"+1", "0", E_FAIL},     {"", "0", E_FAIL},
      {"0", "", E_FAIL},       {"0x10", "0", E_FAIL},  {"2147483648", "0", E_FAIL}, {"1.0", "0", E_FAIL},
  };
  for (const Case& c : cases) {
    MemoryStream mem;
    WriteString(mem, c.group);
    WriteString(mem, c.item);
    mem.Rewind();
    std::int32_t group = 99, item = 99;
    EXPECT_EQ(readPaletteIds(mem, group, item), c.expected) << c.group << "/" << c.item;
    if (c.expected == S_OK) {
      EXPECT_EQ(Format("%i/%i", group, item), std::string(c.group) + "/" + c.item);
    }
  }
  MemoryStream shortStream;
  WriteString(shortStream, "3");
  shortStream.Rewind();
  std::int32_t group = 0, item = 0;
  EXPECT_NE(readPaletteIds(shortStream, group, item), S_OK) << "a stream that ends after the group";
}

class PersistenceTest : public ControlTest {
 protected:
  // A first load of the DSP device, with UART1 placed beside the built-ins
  // and one of its settings changed.
  void LoadAndConfigure() {
    CreateAndStart();
    Tick();
    ASSERT_TRUE(Form().HasDevice());
    PXWorkspace& ws = Form().Workspace();
    ws.SetDragSelection(kUartGroup, 0);
    ws.PlaceSelected();
    uart = GetRepository()->FindFeatureInstance("UART1");
    ASSERT_NE(uart, nullptr);
    ASSERT_TRUE(uart->IsAttached());
    auto* baud = dynamic_cast<UserControlEdit*>(uart->FindUserControl("baudRate"));
    ASSERT_NE(baud, nullptr);
    baud->SetText("19200");
    uart->Apply();
    ASSERT_TRUE(uart->IsInUse());
  }
  // A new control that loads the bytes before its first tick.
  HRESULT Restore(const std::vector<std::uint8_t>& bytes) {
    control->Stop();
    CreateAndStart();
    return LoadBytes(bytes);
  }
  static constexpr std::int32_t kUartGroup = 11;
  FeatureInstance* uart = nullptr;
};

TEST_F(PersistenceTest, StreamHoldsTheRecordsInPlacingOrder) {
  LoadAndConfigure();
  Strings s = Parse(SaveBytes());
  ASSERT_GE(s.texts.size(), 6u);
  EXPECT_EQ(s.texts[0], kDspDevice);
  EXPECT_EQ(s.texts[1], "TQFP80");
  EXPECT_EQ(s.texts.back(), kDoneInstances);
  std::vector<std::string> names;
  for (std::size_t i = 5; i + 1 < s.texts.size(); ++i) {
    names.push_back(s.texts[i]);
    while (s.texts[++i] != "<<done>>") {
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Oscillator", "<PX>_INTERRUPT_INSTANCE", "UART1"}));
}

TEST_F(PersistenceTest, SaveAndLoadRoundTripsByteForByte) {
  LoadAndConfigure();
  std::vector<std::uint8_t> first = SaveBytes();
  ASSERT_EQ(Restore(first), S_OK);
  EXPECT_EQ(Form().requestCode, Request::Rebuild);
  Tick();
  EXPECT_EQ(Form().requestCode, Request::None);
  ASSERT_TRUE(Form().HasDevice());
  FeatureInstance* restored = GetRepository()->FindFeatureInstance("UART1");
  ASSERT_NE(restored, nullptr);
  EXPECT_TRUE(restored->IsAttached());
  EXPECT_TRUE(restored->IsInUse());
  EXPECT_EQ(dynamic_cast<UserControlEdit*>(restored->FindUserControl("baudRate"))->GetText(), "19200");
  EXPECT_EQ(SaveBytes(), first);
  EXPECT_EQ(control->IsDirty(), S_FALSE) << "what was restored is what the project holds";
}

TEST_F(PersistenceTest, StopWhileARestoreIsPendingDropsItCleanly) {
  LoadAndConfigure();
  ASSERT_EQ(Restore(SaveBytes()), S_OK);
  ASSERT_NE(Form().restoreList, nullptr);
  EXPECT_EQ(control->Stop(), S_OK);
  EXPECT_EQ(Form().restoreList, nullptr);
  EXPECT_EQ(Form().requestCode, Request::None) << "no request is left after the teardown";
  Tick(3);
  EXPECT_FALSE(Form().HasDevice());
}

TEST_F(PersistenceTest, SaveClearsTheDirtyStateOnlyWhenAsked) {
  LoadAndConfigure();
  EXPECT_EQ(control->IsDirty(), S_OK);
  SaveBytes(false);
  EXPECT_EQ(control->IsDirty(), S_OK);
  SaveBytes(true);
  EXPECT_EQ(control->IsDirty(), S_FALSE);
}

TEST_F(PersistenceTest, ConfigurationForAnotherDeviceIsSaidAndKeptUntilAChange) {
  LoadAndConfigure();
  std::vector<std::uint8_t> bytes = SaveBytes();
  control->Stop();
  ide.device.SetName("TEQ27F452");
  CreateAndStart();
  messages.Clear();
  EXPECT_EQ(LoadBytes(bytes), S_OK);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_NE(messages.Messages()[0].text.find("for the device sxTEQ41F7250, not for the selected device TEQ27F452."),
            std::string::npos);
  EXPECT_EQ(Form().requestCode, Request::FirstLoad) << "the first load goes on with the host's device";
  Tick();
  EXPECT_EQ(GetRepository()->GetDeviceInfo().GetName(), "TEQ27F452");
  SaveBytes(false, E_FAIL);
  Form().Workspace().SetDragSelection(kUartGroup, 0);  // the USART of the 8-bit device
  Form().Workspace().PlaceSelected();
  EXPECT_EQ(control->IsDirty(), S_OK);
  SaveBytes(false, S_OK);
}

TEST_F(PersistenceTest, AnInstanceSavedNotInUseIsPlacedButNotApplied) {
  LoadAndConfigure();
  uart->SetInUse(false);
  ASSERT_EQ(Restore(SaveBytes()), S_OK);
  Tick();
  FeatureInstance* restored = GetRepository()->FindFeatureInstance("UART1");
  EXPECT_TRUE(restored->IsAttached());
  EXPECT_FALSE(restored->IsInUse());
}

// Every cut of the stream, at each string boundary and inside each string,
// is a failed load that leaves a fresh control's state, and the following
// save does not write over the project's configuration.
TEST_F(PersistenceTest, TruncatedStreamsFailAndLeaveACleanForm) {
  LoadAndConfigure();
  std::vector<std::uint8_t> bytes = SaveBytes();
  Strings s = Parse(bytes);
  std::vector<std::size_t> cuts = {0, 2, 4, s.pluginStart - 1};
  for (std::size_t i = 0; i < s.offsets.size(); ++i) {
    cuts.push_back(s.offsets[i]);      // before the length
    cuts.push_back(s.offsets[i] + 2);  // inside the length
    std::size_t end = i + 1 < s.offsets.size() ? s.offsets[i + 1] : bytes.size();
    if (end - s.offsets[i] > 5) cuts.push_back((s.offsets[i] + 4 + end) / 2);  // inside the text
  }
  cuts.push_back(bytes.size() - 1);
  for (std::size_t n = 0; n < cuts.size(); ++n) {
    std::size_t cut = cuts[n];
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    HRESULT hr = Restore(part);
    EXPECT_TRUE(FAILED(hr)) << "cut at " << cut << " gave " << hr;
    EXPECT_EQ(Form().requestCode, Request::FirstLoad) << cut;
    EXPECT_EQ(Form().restoreList, nullptr) << cut;
    ASSERT_NE(GetRepository(), nullptr);
    EXPECT_EQ(GetRepository()->GetFeatureInstances()->GetInstances().Size(), 0u) << cut;
    if (n % 16 != 0) continue;  // the first load that follows, for a sample of the cuts
    Tick();
    EXPECT_TRUE(Form().HasDevice()) << cut;
    SaveBytes(false, E_FAIL);
  }
}

TEST_F(PersistenceTest, AfterAFailedLoadAUserChangeMaySaveAgain) {
  LoadAndConfigure();
  std::vector<std::uint8_t> bytes = SaveBytes();
  bytes.resize(bytes.size() - 3);
  ASSERT_TRUE(FAILED(Restore(bytes)));
  Tick();
  SaveBytes(false, E_FAIL);
  EXPECT_EQ(messages.Messages().back().text,
            "The configuration was not saved: the configuration saved in the project could not be used and is "
            "kept unchanged until you change the configuration.");
  GetRepository()->SetModified(true);  // the user changed something
  SaveBytes(false, S_OK);
}

// Remembers where each write call began.
class WriteOffsets : public Stream {
 public:
  explicit WriteOffsets(Stream& inner) : inner_(inner) {}
  HRESULT Read(void* b, std::uint32_t n, std::uint32_t* done) override { return inner_.Read(b, n, done); }
  HRESULT Write(const void* b, std::uint32_t n, std::uint32_t* done) override {
    offsets.push_back(total_);
    total_ += n;
    return inner_.Write(b, n, done);
  }
  std::optional<std::uint64_t> Remaining() const override { return inner_.Remaining(); }
  std::vector<std::size_t> offsets;

 private:
  Stream& inner_;
  std::size_t total_ = 0;
};

TEST_F(PersistenceTest, FailingWritesEndTheSaveWithTheirResult) {
  LoadAndConfigure();
  MemoryStream wholeMem;
  WriteOffsets recorder(wholeMem);
  IStream* ws = ComStreamAdapter::Create(recorder);
  ASSERT_EQ(control->Save(ws, false), S_OK);
  ws->Release();
  const std::vector<std::uint8_t>& whole = wholeMem.Data();
  for (std::size_t k = 0; k < recorder.offsets.size(); ++k) {
    MemoryStream mem;
    FaultyStream faulty(mem);
    faulty.FailWriteCall(static_cast<int>(k));
    IStream* s = ComStreamAdapter::Create(faulty);
    HRESULT hr = control->Save(s, true);
    s->Release();
    EXPECT_TRUE(FAILED(hr)) << "write " << k;
    std::size_t before = recorder.offsets[k];
    ASSERT_GE(mem.Data().size(), before) << k;
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + static_cast<long>(before), mem.Data().begin()))
        << "the bytes before the failing write are intact, write " << k;
    EXPECT_EQ(control->IsDirty(), S_OK) << "a failed save leaves the configuration unsaved";
  }
}

struct CorruptCase {
  const char* what;
  std::function<std::vector<std::uint8_t>()> bytes;
  bool hostNameFails = false;  // so that the saved name is used, not compared
};

TEST_F(PersistenceTest, CorruptRecordsAreFailedLoads) {
  const std::string dev = kDspDevice;
  auto record = [&](std::string name, std::string group, std::string item, std::vector<std::string> tail) {
    std::vector<std::string> v = {dev, "TQFP80", "", "", "", name, group, item};
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
  };
  auto bytes = [](const std::vector<std::string>& v) {
    MemoryStream mem;
    TForm form(nullptr);
    WriteFormProperties(mem, form, "TPXForm");
    for (const std::string& s : v) WriteString(mem, s);
    return mem.Data();
  };
  const std::vector<std::string> done = {"F", "<<done>>", kDoneInstances};
  const CorruptCase cases[] = {
      {"unknown instance", [&] { return bytes(record("NoSuchThing", "11", "0", done)); }},
      {"group not decimal", [&] { return bytes(record("UART1", "1x", "0", done)); }},
      {"group with a blank", [&] { return bytes(record("UART1", " 11", "0", done)); }},
      {"group with a plus", [&] { return bytes(record("UART1", "+11", "0", done)); }},
      {"item empty", [&] { return bytes(record("UART1", "11", "", done)); }},
      {"item out of range", [&] { return bytes(record("UART1", "11", "99", done)); }},
      {"group out of range", [&] { return bytes(record("UART1", "77", "0", done)); }},
      {"negative item", [&] { return bytes(record("UART1", "11", "-1", done)); }},
      {"position of another instance", [&] { return bytes(record("UART2", "11", "0", done)); }},
      {"built-in position of a peripheral", [&] { return bytes(record("UART1", "50", "1", done)); }},
      {"unknown setting", [&] { return bytes(record("UART1", "11", "0", {"T", "noSuchSetting", "x", "<<done>>", kDoneInstances})); }},
      {"record twice",
       [&] {
         auto v = record("UART1", "11", "0", {"F", "<<done>>", "UART1", "11", "0", "F", "<<done>>", kDoneInstances});
         return bytes(v);
       }},
      {"device name leaving the folder", [&] { return bytes({"../" + dev, "TQFP80", "", "", "", kDoneInstances}); },
       true},
      {"device name with a separator", [&] { return bytes({"XML/" + dev, "TQFP80", "", "", "", kDoneInstances}); },
       true},
      {"package leaving the folder", [&] { return bytes({dev, "../../TQFP80", "", "", "", kDoneInstances}); }},
      {"package that does not exist", [&] { return bytes({dev, "NoSuchPackage", "", "", "", kDoneInstances}); }},
      {"huge string length",
       [&] {
         auto b = bytes({dev});
         for (std::uint8_t x : {0xFF, 0xFF, 0xFF, 0x7F}) b.push_back(x);
         return b;
       }},
      {"range name longer than the rest of the stream",
       [&] {
         auto b = bytes({dev, "TQFP80", "", ""});
         for (std::uint8_t x : {0xFF, 0xFF, 0xFF, 0x7F}) b.push_back(x);
         MemoryStream end;
         WriteString(end, kDoneInstances);
         b.insert(b.end(), end.Data().begin(), end.Data().end());
         return b;
       }},
      {"bad signature",
       [&] {
         auto b = bytes({dev, "TQFP80", "", "", "", kDoneInstances});
         b[0] = 'X';
         return b;
       }},
      {"no framework part", [&] { return Bytes({dev, "TQFP80", "", "", "", kDoneInstances}, false); }},
  };
  CreateAndStart();
  for (const CorruptCase& c : cases) {
    messages.Clear();
    ide.device.nameResult = c.hostNameFails ? E_FAIL : S_OK;
    HRESULT hr = Restore(c.bytes());
    EXPECT_TRUE(FAILED(hr)) << c.what << ": " << hr;
    EXPECT_EQ(Form().restoreList, nullptr) << c.what;
    EXPECT_EQ(Form().requestCode, Request::FirstLoad) << c.what;
    ide.device.nameResult = S_OK;
    Tick();
    EXPECT_TRUE(Form().HasDevice()) << c.what << ": the first load follows";
  }
}

TEST_F(PersistenceTest, ARangeNameThatMatchesNothingIsSkipped) {
  CreateAndStart();
  HRESULT hr = LoadBytes(Bytes({kDspDevice, "TQFP80", "No Such Range", "", "", kDoneInstances}));
  EXPECT_EQ(hr, S_OK);
  EXPECT_EQ(Form().requestCode, Request::Rebuild);
  Tick();
  EXPECT_TRUE(Form().HasDevice());
}

TEST_F(PersistenceTest, RestoreSetsTheClockFromTheOscillatorFirst) {
  LoadAndConfigure();
  FeatureInstance* osc = GetRepository()->FindFeatureInstance("Oscillator");
  ASSERT_NE(osc, nullptr);
  auto* freq = dynamic_cast<UserControlEdit*>(osc->FindUserControl("clockFreq"));
  ASSERT_NE(freq, nullptr);
  freq->SetText("16.0");
  osc->Apply();
  ClockTexts texts;
  ASSERT_TRUE(OscillatorClockTexts(*osc, texts));
  const FcyResult clock = ComputeFcy(texts);
  ASSERT_TRUE(clock.ok);
  const double expected = clock.fcy;
  std::vector<std::uint8_t> bytes = SaveBytes();
  SetFcy(1.0);
  ASSERT_EQ(Restore(bytes), S_OK);
  Tick();
  EXPECT_DOUBLE_EQ(GetFcy(), expected);
  SetFcy(1.0);
}

TEST_F(PersistenceTest, AnOscillatorWithoutAFrequencyKeepsTheClockQuietly) {
  LoadAndConfigure();
  FeatureInstance* osc = GetRepository()->FindFeatureInstance("Oscillator");
  ASSERT_NE(osc, nullptr);
  auto* freq = dynamic_cast<UserControlEdit*>(osc->FindUserControl("clockFreq"));
  ASSERT_NE(freq, nullptr);
  freq->SetText("0");
  osc->Apply();
  std::vector<std::uint8_t> bytes = SaveBytes();
  SetFcy(2.0);
  messages.Clear();
  ASSERT_EQ(Restore(bytes), S_OK);
  Tick();
  EXPECT_DOUBLE_EQ(GetFcy(), 2.0);
  EXPECT_TRUE(messages.Messages().empty());
  SetFcy(1.0);
}

// A configuration saved before the rates and the oscillator had defaults
// holds "0" for every rate left untouched and for the clock and Fcy of an
// oscillator never applied. It loads and its rates come back as they were;
// the oscillator never applied takes the clock in effect again, so that a
// new save states the clock the code is built for.
TEST_F(PersistenceTest, AConfigurationSavedBeforeTheDefaultsLoadsAsItWas) {
  const struct {
    const char* device;
    std::vector<const char*> placed;  // UART group, I2C group, DCI group
  } cases[] = {
      {kDspDevice, {"UART1", "I2C", "DCI"}},
      {"TEQ27F452", {"USART1", "I2C"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.device);
    ide.device.SetName(c.device);
    CreateAndStart();
    Tick();
    ASSERT_TRUE(Form().HasDevice());
    for (const char* name : c.placed) {
      const std::string entry = name;
      const int group = entry == "I2C" ? 10 : entry == "DCI" ? 13 : kUartGroup;
      ASSERT_TRUE(Drop(group, entry)) << name;
      ASSERT_TRUE(Configure(Node(entry)->icon)) << name;
      ASSERT_TRUE(GetRepository()->FindFeatureInstance(name)->IsInUse()) << name;
    }
    Strings s = Parse(SaveBytes());
    std::vector<std::string> resaved = s.texts;
    std::size_t zeros = 0;
    for (std::size_t i = 5; i + 1 < s.texts.size(); ++i)
      for (const char* setting : {"baudRate", "clockRate", "clockFreq", "fcy"})
        if (s.texts[i] == setting && s.texts[i + 1] != "0") {
          s.texts[++i] = "0";
          if (std::string(setting) == "baudRate" || std::string(setting) == "clockRate") resaved[i] = "0";
          ++zeros;
        }
    EXPECT_EQ(zeros, c.placed.size() + 2) << "each rate, the clock and Fcy held a default";
    const std::vector<std::uint8_t> framework = SaveBytes();
    const auto stream = [&](const std::vector<std::string>& texts) {
      MemoryStream bytes;
      bytes.Write(framework.data(), static_cast<std::uint32_t>(s.pluginStart), nullptr);
      for (const std::string& text : texts) WriteString(bytes, text);
      return bytes.Data();
    };
    const std::vector<std::uint8_t> old = stream(s.texts);

    messages.Clear();
    ASSERT_EQ(Restore(old), S_OK);
    ASSERT_EQ(Form().requestCode, Request::Rebuild);
    Tick();
    for (const MessageRecord& m : messages.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
    for (const char* name : c.placed) {
      FeatureInstance* instance = GetRepository()->FindFeatureInstance(name);
      EXPECT_TRUE(instance->IsAttached() && instance->IsInUse()) << name;
    }
    EXPECT_EQ(SaveBytes(), stream(resaved)) << "the rates as the earlier save held them, the clock in effect";
    control->Stop();
  }
}

}  // namespace

namespace {

// A saved configuration with two instances of one feature, a typed clock and
// a typed baud rate, damaged the ways a disk or a transfer damages it.
class DamagedConfigurationTest : public PersistenceTest {
 protected:
  void SetUp() override {
    PersistenceTest::SetUp();
    LoadAndConfigure();
    Ws().SetDragSelection(kUartGroup, 1);
    Ws().PlaceSelected();
    ASSERT_TRUE(GetRepository()->FindFeatureInstance("UART2")->IsAttached());
    FeatureInstance* osc = GetRepository()->FindFeatureInstance("Oscillator");
    dynamic_cast<UserControlEdit*>(osc->FindUserControl("clockFreq"))->SetText("7.3728");
    osc->Apply();
    saved = SaveBytes();
    strings = Parse(saved);
  }

  // The saved strings with the n-th one replaced, after the framework part.
  std::vector<std::uint8_t> WithStrings(const std::vector<std::string>& texts) const {
    MemoryStream mem;
    mem.Write(saved.data(), static_cast<std::uint32_t>(strings.pluginStart), nullptr);
    for (const std::string& s : texts) WriteString(mem, s);
    return mem.Data();
  }
  // The index of the value that follows the setting's name in the record of
  // the instance.
  std::size_t ValueIndex(const std::string& instance, const std::string& setting) const {
    std::size_t i = 0;
    while (i < strings.texts.size() && strings.texts[i] != instance) ++i;
    while (i < strings.texts.size() && strings.texts[i] != setting) ++i;
    EXPECT_LT(i + 1, strings.texts.size()) << instance << " " << setting;
    return i + 1;
  }

  // Either the load is refused with the warning that the project keeps the
  // configuration, naming what was wrong when that is given, and the form
  // is a fresh control's; or it restores exactly what was saved.
  void ExpectRefusedOrWhole(const std::vector<std::uint8_t>& damaged, const std::string& what,
                            const char* named = nullptr) {
    SCOPED_TRACE(what);
    messages.Clear();
    const HRESULT hr = Restore(damaged);
    if (hr == S_OK && Form().requestCode == Request::Rebuild) {
      EXPECT_EQ(named, nullptr) << "a damage that must be refused was restored";
      Tick();
      EXPECT_EQ(SaveBytes(), saved) << "a load taken is what was saved";
      return;
    }
    ASSERT_FALSE(messages.Messages().empty());
    const std::string& text = messages.Messages().back().text;
    EXPECT_NE(text.find("The saved configuration is kept unchanged in the project"), std::string::npos) << text;
    if (named) {
      EXPECT_NE(text.find(named), std::string::npos) << text;
    }
    EXPECT_EQ(Form().restoreList, nullptr);
    EXPECT_EQ(GetRepository()->GetFeatureInstances()->GetInstances().Size(), 0u);
  }

  std::vector<std::uint8_t> saved;
  Strings strings;
};

TEST_F(DamagedConfigurationTest, DamagedNamesAndValuesAreRefusedNamingWhatIsWrong) {
  struct Case {
    const char* what;
    const char* instance;  // none: the package is replaced
    const char* setting;   // the value after this name is replaced; none: the name itself
    std::string replacement;
    const char* named;
  };
  const Case cases[] = {
      {"clock frequency with a byte inverted", "Oscillator", "clockFreq", "\xC8.3728",
       "the setting clockFreq of Oscillator has no value \xC8.3728"},
      {"clock frequency above the field's range", "Oscillator", "clockFreq", "73.728",
       "the setting clockFreq of Oscillator has no value 73.728"},
      {"shown clock with a digit turned into a letter", "Oscillator", "fcy", "w.37",
       "the setting fcy of Oscillator has no value w.37"},
      {"baud rate digit turned into a letter", "UART1", "baudRate", "1920p",
       "the setting baudRate of UART1 has no value 1920p"},
      {"baud rate digit turned into a sign", "UART1", "baudRate", "-9200",
       "the setting baudRate of UART1 has no value -9200"},
      {"baud rate empty", "UART1", "baudRate", "", "the setting baudRate of UART1 has no value ."},
      {"baud rate turned into a zero with a sign", "UART1", "baudRate", "-0000",
       "the setting baudRate of UART1 has no value -0000"},
      {"baud rate turned into a zero after a blank", "UART1", "baudRate", " 0000",
       "the setting baudRate of UART1 has no value  0000"},
      {"choice value with a changed letter", "UART1", "dataBits", "eighd",
       "the setting dataBits of UART1 has no value eighd"},
      {"choice value empty", "UART1", "parity", "", "the setting parity of UART1 has no value ."},
      {"setting name with a changed letter", "UART1", nullptr, "dataBitz", "UART1 has no setting dataBitz"},
      {"package name with a letter in another case", nullptr, nullptr, "TQfP80",
       "the device sxTEQ41F7250 has no package TQfP80"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts = strings.texts;
    if (!c.instance) {
      texts[1] = c.replacement;
    } else if (c.setting) {
      texts[ValueIndex(c.instance, c.setting)] = c.replacement;
    } else {
      texts[ValueIndex(c.instance, "dataBits") - 1] = c.replacement;
    }
    ExpectRefusedOrWhole(WithStrings(texts), c.what, c.named);
  }
}

// An empty setting name is no end of the settings: read so, the value after
// it would begin a record of its own, here a whole record of UART2.
TEST_F(DamagedConfigurationTest, AnEmptySettingNameIsRefused) {
  const std::vector<std::string> texts = {kDspDevice, "TQFP80", "", "", "", "UART1", "11", "0", "F", "",
                                          "UART2", "11", "1", "F", "<<done>>", kDoneInstances};
  ExpectRefusedOrWhole(WithStrings(texts), "empty setting name", "UART1 has no setting .");
}

TEST_F(DamagedConfigurationTest, ARecordThatNamesNoInstanceOrNotItsPlaceIsRefused) {
  const std::size_t uart2 = static_cast<std::size_t>(
      std::find(strings.texts.begin(), strings.texts.end(), "UART2") - strings.texts.begin());
  const struct {
    const char* what;
    std::size_t at;
    const char* replacement;
    const char* named;
  } cases[] = {
      {"instance name with a changed digit", uart2, "UART9", "the device has no peripheral \"UART9\""},
      {"instance name empty", uart2, "", "the device has no peripheral \"\""},
      {"instance name of the record before", uart2, "UART1", "the peripheral UART1 is saved twice"},
      {"palette item of another instance", uart2 + 2, "0", "the palette position of UART2 is not its own"},
      {"palette group that is no number", uart2 + 1, "1x", "the palette position of UART2 is not its own"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts = strings.texts;
    texts[c.at] = c.replacement;
    ExpectRefusedOrWhole(WithStrings(texts), c.what, c.named);
  }
}

// A length grown over the end of a record takes the next record's name with
// it: the settings that follow are the next instance's, and come again.
TEST_F(DamagedConfigurationTest, ALengthThatRunsIntoTheNextRecordIsRefused) {
  const std::size_t value = ValueIndex("UART1", "baudRateError");  // an edit no rule reads
  std::size_t next = value;
  while (strings.texts[next] != "UART2") ++next;
  const std::size_t firstSetting = next + 4;  // after the name, the palette position and the in-use mark
  std::vector<std::uint8_t> damaged = saved;
  const std::uint32_t length = static_cast<std::uint32_t>(strings.offsets[firstSetting] - strings.offsets[value] - 4);
  for (int b = 0; b < 4; ++b) damaged[strings.offsets[value] + b] = static_cast<std::uint8_t>(length >> (8 * b));
  ExpectRefusedOrWhole(damaged, "length into the next record", "the setting enable of UART1 is saved twice");
}

// Every length of the plug-in's strings one more or one less, and every
// digit of the typed numbers turned into a letter or a sign.
TEST_F(DamagedConfigurationTest, ChangedLengthsAndDigitsAreRefusedOrRestoreWhatWasSaved) {
  for (std::size_t i = 0; i < strings.offsets.size(); ++i) {
    for (int delta : {-1, 1}) {
      std::vector<std::uint8_t> damaged = saved;
      damaged[strings.offsets[i]] = static_cast<std::uint8_t>(damaged[strings.offsets[i]] + delta);
      ExpectRefusedOrWhole(damaged, "length of string " + std::to_string(i) + (delta > 0 ? " +1" : " -1"));
    }
  }
  for (const auto& [instance, setting] : {std::pair{"UART1", "baudRate"}, std::pair{"Oscillator", "clockFreq"}}) {
    const std::size_t value = ValueIndex(instance, setting);
    for (std::size_t at = 0; at < strings.texts[value].size(); ++at) {
      for (char flipped : {'x', '-'}) {
        std::vector<std::string> texts = strings.texts;
        if (texts[value][at] < '0' || texts[value][at] > '9') continue;
        texts[value][at] = flipped;
        ExpectRefusedOrWhole(WithStrings(texts), texts[value], "has no value");
      }
    }
  }
}

}  // namespace
