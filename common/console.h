// The text console: standard output, with "\n" line ends. Every console
// operation first honours a pending Ctrl-Break (SIGINT): it writes "^C" and a
// line end and ends the program with status 255.
#pragma once

#include <string_view>

namespace ostrovan {

// Installs the Ctrl-Break handler. Call once at the start of a program.
void InstallBreakHandler();
// A file-size limit is a full disk: a write beyond it fails with error 101
// rather than ending the program. RunProgram calls it for every program.
void TreatFileSizeLimitAsFullDisk();
// While an outside program runs, the break keys are its business: ignore
// SIGINT and SIGQUIT here, and take the handling back afterwards.
void SetBreakHandlingAside();
void TakeBreakHandlingBack();
// Ends the program as Ctrl-Break does when one is pending.
void CheckBreak();
// Raises Ctrl-Break as if the key had been pressed (for a window backend).
void RaiseBreak();
// A wait that a signal does not end (a window's wait for events) names a
// function that ends it; it is called, on a thread of its own, as soon as a
// Ctrl-Break arrives, and must be safe to call from any thread. Null stops
// the calls.
void SetBreakWaker(void (*wake)());

void ConsoleClearScreen();
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view line = {});
// Hands everything written so far to the host (before another program writes).
void ConsoleFlush();

}  // namespace ostrovan
