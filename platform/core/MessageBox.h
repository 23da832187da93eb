#pragma once
// Every message the system shows goes through one sink: a kind (the icon), a
// text, a caption and the buttons offered; the sink returns the button the
// user chose. The host prints the messages; tests record and answer them.
#include <deque>
#include <string>
#include <vector>

enum class MessageKind { Plain, Error, Warning };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct MessageRecord {
  MessageKind kind = MessageKind::Plain;
  std::string text;
  std::string caption;
  MessageButtons buttons = MessageButtons::Ok;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual MessageAnswer Show(const MessageRecord& message) = 0;
};

// Shows a message through the installed sink and returns the chosen button.
MessageAnswer ShowMessageBox(MessageKind kind, const std::string& text, const std::string& caption,
                             MessageButtons buttons = MessageButtons::Ok);

// Installs a sink (nullptr restores the default, which writes the message to
// standard error and answers the first button). Returns the previous sink.
MessageSink* SetMessageSink(MessageSink* sink);

// The first button of a set: Ok, Ok, Yes, Yes.
MessageAnswer DefaultAnswer(MessageButtons buttons);

const char* MessageKindName(MessageKind kind);

// A sink that keeps every message and answers from a queue, then with the
// default answer. Installs itself for its lifetime.
class RecordingMessageSink : public MessageSink {
 public:
  RecordingMessageSink();
  ~RecordingMessageSink() override;
  RecordingMessageSink(const RecordingMessageSink&) = delete;
  RecordingMessageSink& operator=(const RecordingMessageSink&) = delete;

  MessageAnswer Show(const MessageRecord& message) override;
  void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }

  const std::vector<MessageRecord>& Messages() const { return messages_; }
  void Clear() { messages_.clear(); }

 private:
  std::vector<MessageRecord> messages_;
  std::deque<MessageAnswer> answers_;
  MessageSink* previous_;
};
