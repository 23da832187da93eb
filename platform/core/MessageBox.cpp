#include "platform/core/MessageBox.h"

#include <cstdio>

namespace {

class StderrSink : public MessageSink {
 public:
  MessageAnswer Show(const MessageRecord& m) override {
    std::fprintf(stderr, "[%s] %s: %s\n", MessageKindName(m.kind), m.caption.c_str(), m.text.c_str());
    return DefaultAnswer(m.buttons);
  }
};

StderrSink g_stderrSink;
MessageSink* g_sink = &g_stderrSink;

}  // namespace

MessageAnswer DefaultAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
      return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return MessageAnswer::Yes;
  }
  return MessageAnswer::Ok;
}

const char* MessageKindName(MessageKind kind) {
  switch (kind) {
    case MessageKind::Plain:
      return "plain";
    case MessageKind::Error:
      return "error";
    case MessageKind::Warning:
      return "warning";
  }
  return "plain";
}

MessageAnswer ShowMessageBox(MessageKind kind, const std::string& text, const std::string& caption,
                             MessageButtons buttons) {
  return g_sink->Show(MessageRecord{kind, text, caption, buttons});
}

MessageSink* SetMessageSink(MessageSink* sink) {
  MessageSink* previous = g_sink;
  g_sink = sink ? sink : &g_stderrSink;
  return previous == &g_stderrSink ? nullptr : previous;
}

RecordingMessageSink::RecordingMessageSink() : previous_(SetMessageSink(this)) {}

RecordingMessageSink::~RecordingMessageSink() { SetMessageSink(previous_); }

MessageAnswer RecordingMessageSink::Show(const MessageRecord& message) {
  messages_.push_back(message);
  if (answers_.empty()) return DefaultAnswer(message.buttons);
  MessageAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}
