// doscmd's command-tail parser against what the tail must mean: after
// optional blanks, "/C" in either case and a blank, then words split at
// blanks and tabs. Only the parsing; nothing is run or deleted.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/words.h"
#include "tools/command_tail.h"

namespace {

void Check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "doscmd_tail: %s\n", what);
    std::abort();
  }
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The words, written out with single blanks: what is left of the tail after
// "/C " once every run of blanks and tabs is one blank and none is at either end.
std::string Collapsed(std::string_view rest) {
  std::string out;
  bool gap = false;
  for (char c : rest) {
    if (IsBlank(c)) {
      gap = !out.empty();
    } else {
      if (gap) out += ' ';
      gap = false;
      out += c;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view tail(reinterpret_cast<const char*>(data), size);
  const ostrovan::tools::DosCommand command = ostrovan::tools::ParseCommandTail(tail);

  std::vector<std::string> words;
  if (command.valid) words.push_back(command.name);
  words.insert(words.end(), command.args.begin(), command.args.end());
  if (!command.valid) {
    Check(command.name.empty() && command.args.empty(), "an invalid tail has words");
  }

  std::string joined;
  std::size_t pos = 0;
  for (const std::string& w : words) {
    Check(!w.empty(), "an empty word");
    for (char c : w) Check(!IsBlank(c), "a word holds a blank or a tab");
    // Each word is a whole run of the tail, after the one before it.
    std::size_t at = tail.find(w, pos);
    Check(at != std::string_view::npos, "the words are not in the tail in order");
    pos = at + w.size();
    if (!joined.empty()) joined += ' ';
    joined += w;
  }

  std::size_t start = tail.find_first_not_of(' ');
  std::string_view head = start == std::string_view::npos ? "" : tail.substr(start);
  bool slash_c =
      head.size() >= 3 && head[0] == '/' && (head[1] == 'C' || head[1] == 'c') && head[2] == ' ';
  std::string expected = slash_c ? Collapsed(head.substr(3)) : "";
  Check(command.valid == !expected.empty(), "valid does not match the form of the tail");
  Check(joined == expected, "the words are not the tail's words");

  // Split again, the words come back unchanged.
  if (command.valid) {
    Check(ostrovan::SplitWords(joined) == words, "splitting the joined words differs");
    ostrovan::tools::DosCommand again = ostrovan::tools::ParseCommandTail("/C " + joined);
    Check(again.valid && again.name == command.name && again.args == command.args,
          "parsing the joined words differs");
  }
  return 0;
}
