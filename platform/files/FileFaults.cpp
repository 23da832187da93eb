#include "platform/files/FileFaults.h"

#include <optional>

namespace {

struct StepFailure {
  FileStep step;
  int call;
  int error;
  int calls = 0;  // calls of the step made so far
};

std::optional<StepFailure>& Failure() {
  static std::optional<StepFailure> failure;
  return failure;
}

std::optional<std::vector<std::string>>& Endings() {
  static std::optional<std::vector<std::string>> endings;
  return endings;
}

}  // namespace

FileStepFailure::FileStepFailure(FileStep step, int call, int error) { Failure() = StepFailure{step, call, error}; }

FileStepFailure::~FileStepFailure() { Failure().reset(); }

TemporaryNames::TemporaryNames(std::vector<std::string> endings) { Endings() = std::move(endings); }

TemporaryNames::~TemporaryNames() { Endings().reset(); }

int InjectedFailure(FileStep step) {
  std::optional<StepFailure>& failure = Failure();
  if (!failure || failure->step != step) return 0;
  return failure->calls++ == failure->call ? failure->error : 0;
}

const std::vector<std::string>* FixedTemporaryEndings() { return Endings() ? &*Endings() : nullptr; }
