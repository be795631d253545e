// Runs the built Vorpane in a fresh directory, with a recorder standing in for
// the command interpreter.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/support.h"

namespace ostrovan::world {

// One start of the command interpreter, as the recorder saw it.
struct Call {
  std::vector<std::string> args;
  std::string files;   // the current directory's files, sorted, blank-separated
  std::string sigint;  // "default" when Ctrl-C would reach the program
};

inline const std::string Banner =
    "Vorpane v0.32 by Korvanek\n"
    "Make a 92P/9XZ/89Z world for Ostrovan\n"
    "\n";

class VorpaneTest : public ::testing::Test {
 protected:
  VorpaneTest() { std::filesystem::create_directory(work_); }

  // Runs Vorpane in the work directory. COMSPEC is the recorder unless
  // `comspec` says otherwise; nullptr leaves COMSPEC unset.
  testing::RunResult Vorpane(const std::vector<std::string>& args,
                             const char* comspec = RECORDER_PROGRAM,
                             std::uint64_t file_size_limit = 0) {
    testing::RunOptions options;
    options.file_size_limit = file_size_limit;
    options.cwd = work_;
    options.env.push_back({"RECORDER_LOG", log_.string()});
    // An interpreter named without a directory is searched on PATH, and what
    // the search ends with depends on every directory it passes: the
    // caller's PATH may hold one this user cannot enter. The system's own
    // folders serve the shell scripts that stand in for an interpreter.
    options.env.push_back({"PATH", "/usr/bin:/bin"});
    if (!recorder_status_.empty()) options.env.push_back({"RECORDER_STATUS", recorder_status_});
    if (comspec)
      options.env.push_back({"COMSPEC", comspec});
    else
      options.unset_env.push_back("COMSPEC");
    return testing::Run(VORPANE_PROGRAM, args, options);
  }

  void Write(const std::string& name, const std::string& bytes) {
    testing::WriteFile(work_ / name, bytes);
  }
  std::string File(const std::string& name) { return testing::ReadFile(work_ / name); }
  bool Has(const std::string& name) { return testing::Exists(work_ / name); }

  // The files of the work directory, sorted, blank-separated.
  std::string Files();

  std::vector<Call> Calls();
  // The one argument of every call.
  std::vector<std::string> Tails();

  // The recorder's exit status for each call in turn (see recorder.cc).
  std::string recorder_status_;

  testing::TempDir root_;
  std::filesystem::path work_ = root_ / "w";
  std::filesystem::path log_ = root_ / "calls.log";
};

// Lines joined with CR LF after each, as the builder writes text files.
std::string DosLines(const std::vector<std::string>& lines);

using testing::Bytes;

// The 0xFF tail a staged file gets by default.
inline const std::string Tail28(28, '\xff');

}  // namespace ostrovan::world
