#pragma once
// One session of the IDE with the plug-in: the loaded library, the control
// and its interfaces, the IDE's objects, the project's stored configuration,
// the message boxes shown and the answers waiting for them, and the modal
// forms' driver.
#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "ide/HostObjects.h"
#include "ide/PluginInterfaces.h"
#include "platform/com/ComStream.h"
#include "platform/core/MessageBox.h"
#include "platform/forms/Forms.h"

class LineSource;
class Session;

// The period of the plug-in's request loop: one tick of the tick command.
constexpr std::uint64_t kTickMs = 50;

// The session's driver of modal forms: while a form is shown modally, the
// next lines of the session's source act on it until it closes, as a person
// works a dialog; a script that ends, or a script line that fails, while a
// dialog is open cancels it. Save dialogs are cancelled (the commands
// that save answer them themselves).
class SessionModalDriver : public ModalDriver {
 public:
  explicit SessionModalDriver(Session& session);
  ~SessionModalDriver() override;
  SessionModalDriver(const SessionModalDriver&) = delete;
  SessionModalDriver& operator=(const SessionModalDriver&) = delete;

  void RunModal(TForm& form) override;
  // Cancels the save dialog, saying so: no line types a file name into it.
  bool RunSaveDialog(TSaveDialog& dialog) override;
  // The dialog in front, null when none is shown.
  TForm* Dialog() const { return open_.empty() ? nullptr : open_.back(); }
  // The caption and result of the last dialog that closed.
  const std::string& LastCaption() const { return lastCaption_; }
  int LastResult() const { return lastResult_; }
  // While set, called with each dialog as it opens and again as it closes
  // (an empty function: none).
  void SetWatch(std::function<void(TForm&)> watch) { watch_ = std::move(watch); }

 private:
  Session& session_;
  std::vector<TForm*> open_;
  std::function<void(TForm&)> watch_;
  std::string lastCaption_;
  int lastResult_ = mrNone;
  ModalDriver* previous_;
};

class Session : private MessageSink {
 public:
  explicit Session(std::ostream& out);
  ~Session() override;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  std::ostream& out;
  HostIde ide;
  // The configuration the project holds (the control's persisted stream).
  std::vector<std::uint8_t> projectStream;
  HRESULT lastResult = S_OK;
  bool hostGiven = false;  // sethost handed the IDE object to this control
  // How far this control got: start, a tick after it, load, stop.
  bool started = false;
  bool ticked = false;
  bool loaded = false;
  bool stopped = false;
  std::string pressed;  // the Name of the button that press clicked last
  SessionModalDriver modal{*this};

  // The install folder of the IDE, recorded in the registry for the plug-in.
  void SetInstallDir(const std::string& dir);
  std::string InstallDir() const;

  // The plug-in library: loading, self-registration, unloading.
  bool LoadLibrary(const std::string& path, std::string& why);
  bool Register(const std::string& path, std::string& why);
  bool Unregister(std::string& why);
  void UnloadLibrary();
  bool LibraryLoaded() const { return library_ != nullptr; }

  // The control, found by its ProgID in the registry and made by the
  // library's class factory.
  bool CreateControl(std::string& why);
  void ReleaseControl();
  bool HasControl() const { return control_ != nullptr; }
  IPlugin* Plugin() const { return plugin_; }
  IDisplay* Display() const { return display_; }
  IPersistStreamInit* Persist() const { return persist_; }
  IPXDiagnostics* Diagnostics() const { return diagnostics_; }

  // The source of the lines being run (null outside a script or input),
  // returning the one it replaces; a failing script line stops its lines.
  LineSource* SetLineSource(LineSource* source);
  LineSource* Lines() const { return lines_; }
  void StopLines() { linesStopped_ = true; }
  bool LinesStopped() const { return linesStopped_; }
  // quit or exit: the lines end there, as at the end of their input.
  void EndLines() { ended_ = true; }
  bool LinesEnded() const { return ended_; }
  // A line failed since the lines began, in a dialog's lines or not.
  void MarkFailed() { failed_ = true; }
  bool AnyFailed() const { return failed_; }
  // The open dialog's caption in brackets, for the prompt; empty when none.
  std::string DialogPrompt() const;

  // Message boxes shown since the last TakeMessages, and answers for the
  // next ones.
  std::vector<MessageRecord> TakeMessages();
  const std::vector<MessageRecord>& AllMessages() const { return all_; }
  void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
  bool quiet = false;  // no printing of message boxes

 private:
  MessageAnswer Show(const MessageRecord& message) override;

  LineSource* lines_ = nullptr;
  bool linesStopped_ = false;
  bool ended_ = false;
  bool failed_ = false;
  void* library_ = nullptr;
  std::string libraryPath_;
  IUnknown* control_ = nullptr;
  IPlugin* plugin_ = nullptr;
  IDisplay* display_ = nullptr;
  IPersistStreamInit* persist_ = nullptr;
  IPXDiagnostics* diagnostics_ = nullptr;
  std::vector<MessageRecord> fresh_;
  std::vector<MessageRecord> all_;
  std::deque<MessageAnswer> answers_;
  MessageSink* previousSink_;
  const Session* previousSession_;
};

// The session being run (the last one made that still lives), null when
// none: the forms' look-ups ask it how far its control got.
const Session* CurrentSession();

// The name of a result code ("S_OK", "E_FAIL", ...) or its hexadecimal value.
std::string ResultName(HRESULT hr);
// The inverse of ResultName; false for an unknown name.
bool ParseResult(const std::string& text, HRESULT& hr);

// Where the bundled install folder and the plug-in library are.
std::string DefaultInstallDir();
std::string DefaultPluginPath();
