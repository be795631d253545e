#include "tools/graphsheet.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "common/console.h"
#include "common/dos_error.h"
#include "common/disk.h"
#include "graph/layout.h"
#include "tools/graph_sheet.h"
#include "tools/png_sheet.h"

namespace ostrovan::tools {
namespace {

constexpr std::string_view Usage =
    "usage: graphsheet export GRAPHFILE SHEET.png --size 32|16 [--columns C] [--scale K]\n"
    "       graphsheet import SHEET.png GRAPHFILE --size 32|16\n";

// A whole number from `low` to `high` written in decimal digits, or -1.
int ParseNumber(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 6) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value >= low && value <= high ? value : -1;
}

// Reads the file from its start, at most `max` bytes: a graph file holds no
// more than a load looks at.
int ReadStart(Disk& disk, std::string_view name, std::size_t max, std::vector<std::uint8_t>& bytes) {
  host::Opened in = disk.Open(name, host::OpenMode::Read);
  if (in.error) return in.error;
  bytes.resize(max);
  std::size_t have = 0;
  int error = 0;
  while (have < max) {
    std::size_t got = 0;
    if ((error = disk.Read(in.fd, bytes.data() + have, max - have, got)) || got == 0) break;
    have += got;
  }
  disk.Close(in.fd);
  bytes.resize(have);
  return error;
}

std::string Graphs(int count, const graph_layout::Layout& layout) {
  return std::to_string(count) + (count == 1 ? " graph of " : " graphs of ") +
         std::to_string(layout.GraphSize) + "x" + std::to_string(layout.GraphSize);
}

// Writing the output onto the input would lose the input.
bool SameFile(Disk& disk, const SheetArguments& args) {
  return disk.SameFile(args.graph_name, args.sheet_name);
}

SheetRun Failed(std::string failure) {
  SheetRun run;
  run.failure = std::move(failure);
  return run;
}

}  // namespace

std::string ParseSheetArguments(const std::vector<std::string>& args, SheetArguments& parsed) {
  if (args.empty()) return std::string(Usage.substr(0, Usage.size() - 1));
  if (args[0] != "export" && args[0] != "import")
    return "unknown command " + args[0] + " (export or import)";
  parsed.export_sheet = args[0] == "export";
  std::vector<std::string> names;
  bool size_given = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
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
      size_given = true;
    } else if ((option == "--columns" || option == "--scale") && !parsed.export_sheet) {
      return option + " is for export only";
    } else if (option == "--columns") {
      parsed.columns = ParseNumber(value, 1, MaxColumns);
      if (parsed.columns < 0)
        return "--columns must be a number from 1 to " + std::to_string(MaxColumns) + ", not " + value;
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
  parsed.graph_name = names[parsed.export_sheet ? 0 : 1];
  parsed.sheet_name = names[parsed.export_sheet ? 1 : 0];
  if (!size_given)
    return "--size 32 or --size 16 is needed: a graph file does not say whether sprite32 or "
           "sprite16 made it";
  return {};
}

SheetRun ExportSheet(Disk& disk, const SheetArguments& args) {
  const graph_layout::Layout layout = graph_layout::LayoutFor(args.size);
  std::vector<std::uint8_t> file;
  if (int error = ReadStart(disk, args.graph_name, graph_layout::MaxFileLength(layout), file))
    return Failed(DescribeFailure("read", args.graph_name, error));
  std::vector<std::uint8_t> records(graph_layout::MaxFileLength(layout));
  const int count = graph_layout::ParseGraphFile(layout, file, records);
  if (count == 0)
    return Failed(args.graph_name + " holds no graphs (" + std::to_string(file.size()) + " bytes)");
  if (SameFile(disk, args)) return Failed(args.sheet_name + " is the graph file itself; nothing written");

  const Sheet sheet = SheetFromGraphs(layout, records, count, args.columns);
  int begin_error = 0;
  std::unique_ptr<Replacement> out = disk.BeginReplacement(args.sheet_name, "graphsheet", begin_error);
  if (!out) return Failed(DescribeFailure("write", args.sheet_name, begin_error));
  std::string reason = WritePngSheet(sheet, args.scale, [&](std::span<const std::uint8_t> bytes) {
    out->Write(bytes);
  });
  if (!reason.empty()) return Failed("cannot make " + args.sheet_name + ": " + reason);
  if (int error = out->Sync(); error || (error = out->Commit()))
    return Failed(DescribeFailure("write", args.sheet_name, error));

  SheetRun run;
  run.report = Graphs(count, layout) + " from " + args.graph_name + " -> " + args.sheet_name +
               ", " + std::to_string(sheet.Width * args.scale) + "x" +
               std::to_string(sheet.Height * args.scale) + " pixels";
  return run;
}

SheetRun ImportSheet(Disk& disk, const SheetArguments& args) {
  const graph_layout::Layout layout = graph_layout::LayoutFor(args.size);
  const std::string& name = args.sheet_name;
  host::Opened in = disk.Open(name, host::OpenMode::Read);
  if (in.error) return Failed(DescribeFailure("read", name, in.error));
  PngReadResult png = ReadPngSheet(
      [&](std::uint8_t* data, std::size_t size, std::size_t& got) {
        return disk.Read(in.fd, data, size, got);
      },
      [&](std::uint32_t width, std::uint32_t height) {
        return CheckSheetSize(layout, width, height);
      });
  disk.Close(in.fd);
  switch (png.outcome) {
    case PngReadResult::Read: break;
    case PngReadResult::NotPng: return Failed(name + " is not a PNG file");
    case PngReadResult::Truncated: return Failed(name + " is a truncated PNG file: it ends early");
    case PngReadResult::Corrupt: return Failed(name + " is a damaged PNG file: " + png.reason);
    case PngReadResult::ReadFailed: return Failed(DescribeFailure("read", name, png.read_error));
    case PngReadResult::SizeRefused: return Failed(name + " " + png.reason);
  }
  if (SameFile(disk, args)) return Failed(args.graph_name + " is the sheet itself; nothing written");

  std::vector<std::uint8_t> records(graph_layout::MaxFileLength(layout));
  std::vector<int> past_the_last;
  const int count = GraphsFromSheet(layout, png.sheet, records, past_the_last);
  if (!past_the_last.empty())
    return Failed(name + " has pictures in " +
                  (past_the_last.size() == 1 ? "cell " : "cells ") +
                  graph_layout::ListGraphNumbers(past_the_last) + ", past the 256 graphs a graph file holds");
  std::vector<std::uint8_t> file(graph_layout::MaxFileLength(layout));
  file.resize(graph_layout::BuildGraphFile(layout, records, file));
  if (int error = disk.ReplaceFile(args.graph_name, file))
    return Failed(DescribeFailure("write", args.graph_name, error));

  SheetRun run;
  const int stored = int((file.size() - std::size_t(layout.HeaderLength)) / std::size_t(layout.RecordBytes));
  if (std::vector<int> lost = graph_layout::WhatASaveKeeps(layout, records, count).LeftOut;
      !lost.empty())
    run.warning = "warning: " + std::string(lost.size() == 1 ? "graph " : "graphs ") +
                  graph_layout::ListGraphNumbers(lost) + " of " + name +
                  (lost.size() == 1 ? " comes" : " come") + " after the empty graph " +
                  std::to_string(stored) + (lost.size() == 1 ? " and is" : " and are") +
                  " not stored";
  run.report = Graphs(stored, layout) + " from " + name + " -> " + args.graph_name + ", " +
               std::to_string(file.size()) + " bytes";
  return run;
}

int GraphSheet(Disk& disk, const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    ConsoleWrite(Usage);
    return 0;
  }
  auto to_stderr = [](const std::string& text) {
    ConsoleFlush();
    std::fwrite(text.data(), 1, text.size(), stderr);
  };
  SheetArguments parsed;
  if (std::string failure = ParseSheetArguments(args, parsed); !failure.empty()) {
    to_stderr(args.empty() ? std::string(Usage) : "graphsheet: " + failure + "\n" + std::string(Usage));
    return 1;
  }
  SheetRun run = parsed.export_sheet ? ExportSheet(disk, parsed) : ImportSheet(disk, parsed);
  if (!run.failure.empty()) {
    to_stderr("graphsheet: " + run.failure + "\n");
    return 1;
  }
  if (!run.warning.empty()) to_stderr("graphsheet: " + run.warning + "\n");
  ConsoleWriteLine("graphsheet: " + run.report);
  return 0;
}

}  // namespace ostrovan::tools
