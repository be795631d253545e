/*
 * Runs graphsheet's command line: parses the arguments, then exports a graph file to a PNG sheet
 * or imports one back, reporting to the console on success and to standard error with status 1 on
 * failure.
 */
#include "tools/graphsheet.h"

#include <cstdio>

#include "common/console.h"
#include "common/program_info.h"

namespace ostrovan::tools {

int GraphSheet(Disk& disk, const std::vector<std::string>& args) {
  // A lone "-h" prints the usage on the console before the shared help handling sees it.
  if (args.size() == 1 && args[0] == "-h") {
    ConsoleWrite(SheetUsage);
    return 0;
  }
  if (AnswerHelpOrVersion(args, "graphsheet", SheetUsage)) return 0;
  auto to_stderr = [](const std::string& text) {
    ConsoleFlush();
    std::fwrite(text.data(), 1, text.size(), stderr);
  };
  SheetArguments parsed;
  if (std::string failure = ParseSheetArguments(args, parsed); !failure.empty()) {
    // With no arguments at all only the usage is printed, without the parse failure.
    to_stderr(args.empty() ? std::string(SheetUsage)
                           : "graphsheet: " + failure + "\n" + std::string(SheetUsage));
    return 1;
  }
  SheetRun run = parsed.export_sheet ? ExportSheet(disk, parsed) : ImportSheet(disk, parsed);
  if (!run.failure.empty()) {
    to_stderr("graphsheet: " + run.failure + "\n" +
              (run.show_usage ? std::string(SheetUsage) : ""));
    return 1;
  }
  ConsoleWriteLine("graphsheet: " + run.report);
  return 0;
}

}  // namespace ostrovan::tools
