#include "tools/command_tail.h"

#include <iterator>
#include <utility>

#include "common/words.h"

namespace ostrovan::tools {

std::string JoinArguments(const std::vector<std::string>& args) {
  std::string tail;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) tail += ' ';
    tail += args[i];
  }
  return tail;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  for (std::string_view word : SplitAtBlanks(text)) words.emplace_back(word);
  return words;
}

DosCommand ParseCommandTail(std::string_view tail) {
  DosCommand command;
  std::size_t i = 0;
  while (i < tail.size() && tail[i] == ' ') ++i;
  tail.remove_prefix(i);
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
