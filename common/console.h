// The text console: standard output, with "\n" line ends. Every console
// operation first honours a pending Ctrl-Break (see break.h).
#pragma once

#include <string_view>

namespace ostrovan {

void ConsoleClearScreen();
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view line = {});
// Hands everything written so far to the host (before another program writes).
void ConsoleFlush();

}  // namespace ostrovan
