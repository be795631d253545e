/*
 * Parses graphsheet's verb, then file names and --options in any order, and assigns the two names
 * by verb. The first problem found is returned as a message, and fields already stored in `parsed`
 * stay as they were set.
 */
#include "tools/sheet_arguments.h"

#include <charconv>

#include "tools/sheet_scale.h"

namespace ostrovan::tools {
namespace {

// A whole number from `low` to `high` in decimal digits alone, or -1.
int ParseNumber(const std::string& text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no spaces or plus sign, and the check that stop equals end rejects trailing
  // text such as "4x".
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < low || value > high) return -1;
  return value;
}

}  // namespace

std::string ParseSheetArguments(const std::vector<std::string>& args, SheetArguments& parsed) {
  // No arguments gives the usage text without its final newline.
  if (args.empty()) return std::string(SheetUsage.substr(0, SheetUsage.size() - 1));
  if (args[0] != "export" && args[0] != "import")
    return "unknown command " + args[0] + " (export or import)";
  parsed.export_sheet = args[0] == "export";
  std::vector<std::string> names;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Anything not starting with "--", a lone "-" included, is a file name.
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      names.push_back(arg);
      continue;
    }
    std::string option = arg, value;
    if (auto equals = arg.find('='); equals != std::string::npos) {
      option = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    } else if (option == "--size" || option == "--columns" || option == "--scale") {
      if (i + 1 == args.size()) return option + " needs a value";
      value = args[++i];
    }
    if (option == "--size") {
      if (value != "32" && value != "16") return "--size must be 32 or 16, not " + value;
      parsed.size = value == "32" ? 32 : 16;
    } else if (option == "--columns" && !parsed.export_sheet) {
      return option + " is for export only";
    } else if (option == "--columns") {
      parsed.columns = ParseNumber(value, 1, MaxColumns);
      if (parsed.columns < 0)
        return "--columns must be a number from 1 to " + std::to_string(MaxColumns) + ", not " +
               value;
    } else if (option == "--scale") {
      parsed.scale = ParseNumber(value, 1, MaxScale);
      if (parsed.scale < 0)
        return "--scale must be a number from 1 to " + std::to_string(MaxScale) + ", not " + value;
    } else {
      return "unknown option " + arg;
    }
  }
  if (names.size() != 2)
    return parsed.export_sheet ? "export takes a graph file and a sheet"
                               : "import takes a sheet and a graph file";
  // For example, import a.png b.d32 sets the sheet to a.png and the graph file to b.d32; export
  // takes them the other way round.
  parsed.graph_name = names[parsed.export_sheet ? 0 : 1];
  parsed.sheet_name = names[parsed.export_sheet ? 1 : 0];
  return {};
}

}  // namespace ostrovan::tools
