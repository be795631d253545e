/*
 * Turns doscmd's command tail into a command name and its arguments; only "/C" (either case)
 * followed by a blank and at least one word is valid.
 */
#include "tools/command_tail.h"

#include <iterator>
#include <string>
#include <utility>

#include "common/words.h"

namespace ostrovan::tools {

DosCommand ParseCommandTail(std::string_view tail) {
  DosCommand command;
  std::size_t i = 0;
  while (i < tail.size() && tail[i] == ' ') ++i;
  tail.remove_prefix(i);
  // Leading blanks are dropped first, so " /c del x" passes, while "/Cdel" and a bare "/C" stay
  // invalid.
  if (tail.size() < 3 || tail[0] != '/' || (tail[1] != 'C' && tail[1] != 'c') || tail[2] != ' ')
    return command;
  std::vector<std::string> words = SplitWords(tail.substr(3));
  if (words.empty()) return command;
  command.valid = true;
  command.name = std::move(words.front());
  command.args.assign(std::make_move_iterator(words.begin() + 1),
                      std::make_move_iterator(words.end()));
  return command;
}

}  // namespace ostrovan::tools
