// A user's work is never changed without a word: typed texts that the code
// cannot be computed from are refused and the last usable text stays (in
// the session and after a reopen), edits take no more than a saved
// configuration keeps, a failed save leaves the old file whole and says
// why, nothing behind a modal dialog answers, and a value set in one dialog
// is what another dialog shows and writes back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/FileText.h"

namespace {

namespace fs = std::filesystem;

// One line of a session; a failing line names a part of why it fails.
struct Step {
  std::string line;
  const char* failure = nullptr;
};

const char kUartOpen[] = "dialog \"UART1 Configuration\" is open: press OK, Cancel or Close first";

std::vector<Step> StartOn(const std::string& device) {
  return {{"install-dir " + DefaultInstallDir()}, {"register"}, {"create"}, {"device " + device},
          {"project none"}, {"sethost"}, {"start"}, {"tick"}};
}

// Plays the lines as they are typed (a dialog shown modally reads the lines
// that follow); each line fails exactly when its step says so, with the
// words it names.
void Play(Session& s, std::ostringstream& out, const std::vector<Step>& steps) {
  std::string text;
  std::vector<std::string> failures;
  for (const Step& step : steps) {
    text += step.line + "\n";
    if (step.failure) failures.push_back(step.failure);
  }
  const std::size_t from = out.str().size();
  std::istringstream in(text);
  RunInteractive(s, in, false);
  std::vector<std::string> failed;
  std::istringstream printed(out.str().substr(from));
  for (std::string line; std::getline(printed, line);)
    if (line.rfind("  failed: ", 0) == 0) failed.push_back(line.substr(10));
  ASSERT_EQ(failed.size(), failures.size()) << out.str().substr(from);
  for (std::size_t i = 0; i < failed.size(); ++i) EXPECT_NE(failed[i].find(failures[i]), std::string::npos) << failed[i];
}

std::vector<std::string> Messages(const Session& s) {
  std::vector<std::string> texts;
  for (const MessageRecord& m : s.AllMessages()) texts.push_back(m.caption + ": " + m.text);
  return texts;
}

struct WorkCase {
  const char* name;
  const char* device;
  std::vector<Step> steps;
  std::vector<std::string> messages;  // every message box, caption and text
};

void PrintTo(const WorkCase& c, std::ostream* os) { *os << c.name; }

class UserWork : public ::testing::TestWithParam<WorkCase> {};

TEST_P(UserWork, IsChangedOnlyWithAWord) {
  const WorkCase& c = GetParam();
  std::ostringstream out;
  Session s(out);
  s.quiet = true;
  Play(s, out, StartOn(c.device));
  Play(s, out, c.steps);
  EXPECT_EQ(Messages(s), c.messages) << out.str();
  std::string why;
  RunLine(s, "stop", why);
}

// A UART's baud rate refused after 9600 was applied: the edit shows 9600
// again and the code keeps it.
WorkCase RefusedBaudRate(const char* name, const std::string& typed, const std::string& shown) {
  return {name,
          "sxTEQ41F7250",
          {{"drag UART1"},
           {"configure UART1"},
           {"set baudRate 9600"},
           {"press Apply"},
           {"set baudRate \"" + typed + "\""},
           {"press Apply"},
           {"expect control baudRate 9600"},
           {"press OK"}},
          {"Error: Baud Rate: \"" + shown + "\" cannot be used.\nEnter a number of at least 1."}};
}

const std::string kLongest(255, '0');

INSTANTIATE_TEST_SUITE_P(
    Table, UserWork,
    ::testing::Values(
        RefusedBaudRate("baud_not_a_number", "abc", "abc"), RefusedBaudRate("baud_zero", "0", "0"),
        RefusedBaudRate("baud_negative", "-1", "-1"), RefusedBaudRate("baud_nan", "nan", "nan"),
        RefusedBaudRate("baud_inf", "inf", "inf"), RefusedBaudRate("baud_empty", "", ""),
        RefusedBaudRate("baud_format", "%s%n", "%s%n"), RefusedBaudRate("baud_not_text", "\xff\xfe", "??"),
        RefusedBaudRate("baud_below_one", "0.5", "0.5"),
        WorkCase{"usart_baud",
                 "TEQ27F452",
                 {{"drag USART1"}, {"configure USART1"}, {"set baudRate x9600"}, {"press OK"}},
                 {"Error: Baud Rate: \"x9600\" cannot be used.\nEnter a number of at least 1."}},
        WorkCase{"i2c_baud",
                 "sxTEQ41F7250",
                 {{"drag I2C"}, {"configure I2C"}, {"set baudRate 1e400"}, {"press OK"}},
                 {"Error: Baud Rate: \"1e400\" cannot be used.\nEnter a number of at least 0.001."}},
        WorkCase{"i2c_baud_below_one_bps",
                 "sxTEQ41F7250",
                 {{"drag I2C"}, {"configure I2C"}, {"set baudRate 0.0005"}, {"press OK"}},
                 {"Error: Baud Rate: \"0.0005\" cannot be used.\nEnter a number of at least 0.001."}},
        // A rate left as it was is judged in the unit chosen with it; a
        // refusal keeps the unit too, so the divisor stays the one shown.
        WorkCase{"baud_left_alone_while_the_unit_changes",
                 "sxTEQ41F7250",
                 {{"drag UART1"}, {"configure UART1"}, {"choose baudRateUnits kbps"}, {"set baudRate 0.5"},
                  {"press Apply"}, {"choose baudRateUnits bps"}, {"press Apply"},
                  {"expect control baudRate 0.5"}, {"expect control baudRateUnits kbps"}, {"press OK"}},
                 {"Error: Baud Rate: \"0.5\" cannot be used.\nEnter a number of at least 1."}},
        WorkCase{"baud_refused_while_the_unit_changes",
                 "sxTEQ41F7250",
                 {{"drag UART1"}, {"configure UART1"}, {"choose baudRateUnits kbps"}, {"set baudRate 0.5"},
                  {"press Apply"}, {"set baudRate abc"}, {"choose baudRateUnits bps"}, {"press OK"},
                  {"configure UART1"}, {"expect control baudRate 0.5"}, {"expect control baudRateUnits kbps"},
                  {"press OK"}},
                 {"Error: Baud Rate: \"abc\" cannot be used.\nEnter a number of at least 1."}},
        // A source that is not primary puts its own frequency, in its own
        // unit, into the frequency field: taken without a word.
        WorkCase{"oscillator_source_names_its_frequency",
                 "sxTEQ41F7250",
                 {{"configure Oscillator"}, {"check showAdvanced on"},
                  {"choose clockSource \"Internal Low Power RC (512 kHz)\""}, {"press OK"}, {"configure Oscillator"},
                  {"expect control clockFreq 512"}, {"expect control fcy 0.1280"}, {"press OK"}},
                 {}},
        // The period the installer starts with is the one a reset restores.
        WorkCase{"pwm_placed_again_keeps_its_period",
                 "sxTEQ41F7250",
                 {{"drag PWM"}, {"configure PWM"}, {"press OK"}, {"drag-icon PWM"}, {"tick"}, {"drag PWM"},
                  {"configure PWM"}, {"expect control motorPwmDesiredPeriod 0.05"}, {"press OK"}},
                 {}},
        // A DCI's rate starts at one its divider reaches, and typed back is taken.
        WorkCase{"dci_clock_rate_typed_back",
                 "sxTEQ41F7250",
                 {{"drag DCI"}, {"configure DCI"}, {"expect control clockRate 256"}, {"set clockRate 128"},
                  {"press Apply"}, {"set clockRate 256"}, {"press OK"}},
                 {}},
        WorkCase{"i2c_node_address_too_wide",
                 "sxTEQ41F7250",
                 {{"drag I2C"}, {"configure I2C"}, {"choose mode \"Slave, 7bit\""}, {"set nodeAddr 1024"},
                  {"press Apply"}, {"expect control nodeAddr 0"}, {"press OK"}},
                 {"Error: Node Address: \"1024\" cannot be used.\nEnter a whole number from 0 to 1023."}},
        WorkCase{"sample_period_not_a_number",
                 "sxTEQ41F7250",
                 {{"drag \"12-Bit A to D\""}, {"configure \"12-Bit A to D\""}, {"tab \"Conversion Mode\""},
                  {"set samplePeriod 2"}, {"press Apply"}, {"set samplePeriod abc"}, {"press Apply"},
                  {"expect control samplePeriod 2"}, {"press OK"}},
                 {"Error: Sample Period: \"abc\" cannot be used.\nEnter a number of at least 0."}},
        // The count of 1e308 usec does not fit the sample-time field.
        WorkCase{"sample_period_too_long",
                 "sxTEQ41F7250",
                 {{"drag \"12-Bit A to D\""}, {"configure \"12-Bit A to D\""}, {"tab \"Conversion Mode\""},
                  {"set samplePeriod 2"}, {"press Apply"}, {"set samplePeriod 1e308"}, {"press Apply"},
                  {"expect control samplePeriod 2"}, {"expect control samplePeriodError 0.00"}, {"press OK"}},
                 {"Error: Sample Period (usec, at this clock): \"1e308\" cannot be used.\nEnter a number from 0 "
                  "to below 3.2."}},
        WorkCase{"can_identifier_too_wide",
                 "sxTEQ41F7250",
                 {{"drag CAN1"}, {"configure CAN1"}, {"tab \"RX Filters\""}, {"set sid0 7FF"}, {"press Apply"},
                  {"set sid0 FFFFF"}, {"set eid1 40000"}, {"tab \"RX Masks\""}, {"set sidMask1 0x1"},
                  {"press Apply"}, {"expect control sid0 7FF"}, {"expect control eid1 0"},
                  {"expect control sidMask1 0"}, {"press OK"}},
                 {"Error: Filter 0 SID: \"FFFFF\" cannot be used.\nEnter hexadecimal digits of a value from 0 to 7FF.",
                  "Error: Filter 1 EID: \"40000\" cannot be used.\nEnter hexadecimal digits of a value from 0 to 3FFFF.",
                  "Error: Mask 1 SID: \"0x1\" cannot be used.\nEnter hexadecimal digits of a value from 0 to 7FF."}},
        WorkCase{"timer_period",
                 "sxTEQ41F7250",
                 {{"drag \"16-bit Timer 4\""}, {"configure \"16-bit Timer 4\""}, {"set timerPeriod 5ms"},
                  {"press Apply"}, {"expect control timerPeriod 0.02"}, {"press OK"}},
                 {"Error: Timer Period: \"5ms\" cannot be used.\nEnter a number."}},
        // An edit takes no more characters than a saved configuration keeps.
        WorkCase{"edit_length",
                 "sxTEQ41F7250",
                 {{"drag CAN1"}, {"configure CAN1"}, {"tab Transmitter"}, {"set TXSID0 " + kLongest + "0000"},
                  {"expect control TXSID0 " + kLongest}, {"press OK"}},
                 {}},
        // Nothing behind a modal dialog answers: the chip's icons, the
        // palette, the icon area and the Tools menu.
        WorkCase{"behind_a_modal_dialog",
                 "sxTEQ41F7250",
                 {{"drag UART1"},
                  {"drag CAN1"},
                  {"configure UART1"},
                  {"configure CAN1", kUartOpen},
                  {"click CAN1", kUartOpen},
                  {"drag SPI1", kUartOpen},
                  {"drag-icon CAN1", kUartOpen},
                  {"menu-run 10", kUartOpen},
                  {"code-show", kUartOpen},
                  {"press OK"},
                  {"configure CAN1"},
                  {"press OK"}},
                 {}},
        // A priority chosen in the interrupts dialog is what Timer 2's
        // dialog shows and writes back, and the other way round.
        WorkCase{"priority_set_in_another_dialog",
                 "sxTEQ41F7250",
                 {{"drag \"16-bit Timer 2\""},
                  {"configure \"16-bit Timer 2\""},
                  {"check interruptEnable on"},
                  {"press OK"},
                  {"configure \"Interrupts and Traps\""},
                  {"choose enabledInterruptsLB \"Timer 2\""},
                  {"choose priorityCB 2"},
                  {"press OK"},
                  {"configure \"16-bit Timer 2\""},
                  {"expect control interruptPriority 2"},
                  {"choose interruptPriority 6"},
                  {"press OK"},
                  {"configure \"Interrupts and Traps\""},
                  {"choose enabledInterruptsLB \"Timer 2\""},
                  {"expect control priorityCB 6"},
                  {"press OK"}},
                 {}}),
    [](const ::testing::TestParamInfo<WorkCase>& info) { return std::string(info.param.name); });

class Folder {
 public:
  explicit Folder(const std::string& name)
      : path_(fs::path(::testing::TempDir()) / ("px_" + name + "_" + std::to_string(getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

struct RestoreCase {
  const char* name;
  const char* device;
  std::vector<Step> edits;  // each ends with a refused text applied
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class RestoredWork : public ::testing::TestWithParam<RestoreCase> {};

// The code generated after the configuration was saved and restored by a
// new control is the code of the session that saved it.
TEST_P(RestoredWork, GivesTheSameCode) {
  const RestoreCase& c = GetParam();
  Folder folder(std::string("restore_") + c.name);
  std::ostringstream out;
  Session s(out);
  s.quiet = true;
  Play(s, out, StartOn(c.device));
  Play(s, out, c.edits);
  Play(s, out, {{"code-save " + folder / "before" + " code.s"}, {"save"}, {"stop"}, {"release"}, {"create"},
           {"sethost"}, {"start"}, {"load"}, {"tick"}, {"code-save " + folder / "after" + " code.s"}, {"stop"}});
  const std::string before = ReadWholeFile(folder / "before/code.s");
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(ReadWholeFile(folder / "after/code.s"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoredWork,
    ::testing::Values(
        RestoreCase{"baud_rate",
                    "sxTEQ41F7250",
                    {{"drag UART1"}, {"configure UART1"}, {"check enable on"}, {"set baudRate 9600"},
                     {"press Apply"}, {"set baudRate abc"}, {"press OK"}}},
        RestoreCase{"baud_rate_zero",
                    "TEQ27F452",
                    {{"drag USART1"}, {"configure USART1"}, {"set baudRate 9600"}, {"press Apply"},
                     {"set baudRate 0"}, {"press OK"}}},
        RestoreCase{"sample_period",
                    "sxTEQ41F7250",
                    {{"drag \"12-Bit A to D\""}, {"configure \"12-Bit A to D\""}, {"tab \"Conversion Mode\""},
                     {"set samplePeriod 3"}, {"press Apply"}, {"set samplePeriod 1e308"}, {"press OK"}}},
        RestoreCase{"can_identifier",
                    "sxTEQ41F7250",
                    {{"drag CAN1"}, {"configure CAN1"}, {"tab \"RX Filters\""}, {"set sid0 123"}, {"press Apply"},
                     {"set sid0 FFFFF"}, {"press OK"}}},
        RestoreCase{"timer_period",
                    "sxTEQ41F7250",
                    {{"drag \"16-bit Timer 4\""}, {"configure \"16-bit Timer 4\""}, {"set timerPeriod 5"},
                     {"press Apply"}, {"set timerPeriod abc"}, {"press OK"}}}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

struct SaveCase {
  const char* name;
  std::vector<Step> before;  // what opens the form the line saves from
  std::string line;          // $F: the file, $D: its folder
  std::vector<std::string> files;  // the old files the save would replace
  const char* failure;  // a part of the failed line's words
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class FailedSave : public ::testing::TestWithParam<SaveCase> {};

// Under a file size limit (a full disk) every save fails with the system's
// reason, leaves each old file whole and leaves no temporary file.
TEST_P(FailedSave, KeepsTheOldFileAndSaysWhy) {
  const SaveCase& c = GetParam();
  Folder folder(std::string("failed_") + c.name);
  std::ostringstream out;
  Session s(out);
  s.quiet = true;
  Play(s, out, StartOn("sxTEQ41F7250"));
  Play(s, out, {{"drag UART1"}, {"save"}});
  for (const std::string& name : c.files) std::ofstream(folder / name) << "old " << name;
  std::string line = c.line;
  for (std::size_t at; (at = line.find("$F")) != std::string::npos;) line.replace(at, 2, folder / c.files[0]);
  for (std::size_t at; (at = line.find("$D")) != std::string::npos;) line.replace(at, 2, folder / "");
  std::vector<Step> steps = c.before;
  steps.push_back({line, c.failure});
  {
    FileSizeLimit limit(64);
    Play(s, out, steps);
  }
  EXPECT_NE(out.str().find("File too large"), std::string::npos) << out.str();
  for (const std::string& name : c.files) EXPECT_EQ(ReadWholeFile(folder / name), "old " + name);
  std::vector<std::string> names = c.files;
  std::sort(names.begin(), names.end());
  EXPECT_EQ(folder.Entries(), names) << "no temporary file is left";
  std::string why;
  RunLine(s, "stop", why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FailedSave,
    ::testing::Values(
        SaveCase{"configuration_copy", {}, "save-file $F", {"copy.pxcfg"}, "cannot write "},
        SaveCase{"picture", {}, "render $F", {"chip.png"}, "cannot write "},
        SaveCase{"report_pdf",
                 {{"menu-run \"&Pin Assignment Report\""}},
                 "report-save $F",
                 {"pins.pdf"},
                 "The report could not be saved to "},
        SaveCase{"report_text",
                 {{"menu-run \"&Pin Assignment Report\""}},
                 "report-save $F",
                 {"pins.txt"},
                 "The report could not be saved to "},
        SaveCase{"printed_report",
                 {{"menu-run \"&Pin Assignment Report\""}},
                 "report-print $F",
                 {"printed.pdf"},
                 "The printer could not print to "},
        SaveCase{"code",
                 {},
                 "code-save $D x.s",
                 {"x.s", "init_px.h", "init_px.inc"},
                 "Error saving file."}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

}  // namespace
