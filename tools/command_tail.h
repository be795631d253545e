// The command tail doscmd is given: "/C" and one command. No quoting, no
// redirection, no pipes; every character but the blank and the tab is an
// ordinary part of a word.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrovan::tools {

struct DosCommand {
  bool valid = false;             // false: not "/C" and a command
  std::string name;               // the first word
  std::vector<std::string> args;  // the other words
};

// After optional blanks the tail must begin with "/C" (either case) and a
// blank; the rest is split at blanks and tabs. A tail without a command word
// is not valid.
DosCommand ParseCommandTail(std::string_view tail);

}  // namespace ostrovan::tools
