#pragma once
// What a disk gives rarely and never on demand, made to happen for tests of
// what a save does then: a step of a save that fails with the system's error
// number, and the names the temporary files of saves take, so that a test
// can put what it likes at every name a temporary could take. Each holds
// while its object lives; the program itself never makes one.
#include <string>
#include <vector>

// The steps of a save after its data reached the disk.
enum class FileStep { Rename, FolderFlush };

class FileStepFailure {
 public:
  // The call-th call (from 0) of the step fails with the error number.
  FileStepFailure(FileStep step, int call, int error);
  ~FileStepFailure();
  FileStepFailure(const FileStepFailure&) = delete;
  FileStepFailure& operator=(const FileStepFailure&) = delete;
};

class TemporaryNames {
 public:
  // The temporaries take these endings (after ".pxsave-") in turn; once
  // they are used up, no more are tried.
  explicit TemporaryNames(std::vector<std::string> endings);
  ~TemporaryNames();
  TemporaryNames(const TemporaryNames&) = delete;
  TemporaryNames& operator=(const TemporaryNames&) = delete;
};

// For the platform's file code. The error number this call of the step is
// to fail with, or 0.
int InjectedFailure(FileStep step);
// The endings tests fixed for the temporary names; null when none are.
const std::vector<std::string>* FixedTemporaryEndings();
