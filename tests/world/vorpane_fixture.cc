/*
 * Gives the tests the fixture's views of a run: the work directory's names, the recorder's log
 * parsed into calls, and the single tail each call got. Files lists the directory, and Calls reads
 * log_ line by line, opening a Call at each "call " line and filling it from the "arg ", "sigint "
 * and "files" lines after it. Tails is built on Calls. DosLines gives the CR LF text the builder's
 * files are compared against.
 */
#include "tests/world/vorpane_fixture.h"

#include <algorithm>
#include <sstream>

namespace ostrovan::world {

// Sorting gives one fixed order to compare against, since directory_iterator promises none.
std::string VorpaneTest::Files() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(work_))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string out;
  // Names are joined with one blank and no leading or trailing blank, so an empty directory yields
  // "".
  for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
  return out;
}

std::vector<Call> VorpaneTest::Calls() {
  std::vector<Call> calls;
  // No log means the recorder never started, which is an empty list rather than an error.
  if (!testing::Exists(log_)) return calls;
  std::istringstream in(testing::ReadFile(log_));
  std::string line;
  while (std::getline(in, line)) {
    // rfind at position 0 is a prefix test; "arg", "sigint" and "files" lines attach to the Call
    // opened by the latest "call " line, so the log must begin with one.
    if (line.rfind("call ", 0) == 0)
      calls.emplace_back();
    else if (line.rfind("arg ", 0) == 0)
      calls.back().args.push_back(line.substr(4));
    else if (line.rfind("sigint ", 0) == 0)
      calls.back().sigint = line.substr(7);
    else if (line.rfind("files", 0) == 0)
      calls.back().files = line.size() > 6 ? line.substr(6) : "";
  }
  return calls;
}

std::vector<std::string> VorpaneTest::Tails() {
  std::vector<std::string> tails;
  for (const Call& c : Calls()) {
    // Each start of the interpreter must carry exactly one argument, the whole command tail; a
    // call without one still yields "" so the list stays aligned with the calls.
    EXPECT_EQ(c.args.size(), 1u);
    tails.push_back(c.args.empty() ? "" : c.args[0]);
  }
  return tails;
}

std::string DosLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace ostrovan::world
