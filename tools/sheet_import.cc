// graphsheet import: a PNG sheet as the graph file the editor would save,
// only when that file keeps every picture of the sheet.
#include <memory>
#include <optional>

#include "common/backup_file.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "graph/layout.h"
#include "tools/graphsheet.h"
#include "tools/png_sheet.h"
#include "tools/sheet_files.h"
#include "tools/sheet_layout.h"
#include "tools/sheet_scale.h"

namespace ostrovan::tools {
namespace {

SheetRun Failed(std::string failure) {
  return {std::move(failure), {}, false};
}

std::string Cells(const std::vector<int>& numbers) {
  return (numbers.size() == 1 ? "cell " : "cells ") + graph_layout::ListGraphNumbers(numbers);
}

// Reads the sheet into its blocks at each scale that could read it,
// refusing a file that is not a PNG; when the graph file named second is the
// PNG, the two names were most likely swapped.
SheetRun ReadSheet(Disk& disk, const SheetArguments& args, const graph_layout::Layout& layout,
                   std::optional<SheetBlocks>& blocks) {
  const std::string& name = args.sheet_name;
  host::Opened in = disk.Open(name, host::OpenMode::Read);
  if (in.error) return Failed(DescribeFailure("read", name, in.error));
  PngReadResult png =
      ReadPngSheet([&](std::uint8_t* data, std::size_t size,
                       std::size_t& got) { return disk.Read(in.fd, data, size, got); },
                   [&](std::uint32_t width, std::uint32_t height) {
                     std::string refused = CheckScaledSheetSize(layout, width, height, args.scale);
                     if (refused.empty()) blocks.emplace(layout, width, height, args.scale);
                     return refused;
                   },
                   [&](std::uint32_t y, std::uint32_t first, std::uint32_t step,
                       std::span<const std::uint8_t> set) { blocks->Take(y, first, step, set); });
  disk.Close(in.fd);
  switch (png.outcome) {
    case PngReadResult::Read:
      break;
    case PngReadResult::NotPng:
      if (LookAtExisting(disk, args.graph_name) == ExistingFile::Png)
        return Failed(name + " is not a PNG file, and " + args.graph_name +
                      " is: to make a sheet of a graph file, graphsheet export " + name + " " +
                      args.graph_name);
      return Failed(name + " is not a PNG file");
    case PngReadResult::Truncated:
      return Failed(name + " is a truncated PNG file: it ends early");
    case PngReadResult::Corrupt:
      return Failed(name + " is a damaged PNG file: " + png.reason);
    case PngReadResult::ReadFailed:
      return Failed(DescribeFailure("read", name, png.read_error));
    case PngReadResult::SizeRefused:
      return Failed(name + " " + png.reason);
  }
  return {};
}

// Writes the graph file in full beside the old one, keeps the old one's
// bytes as NAME.bak (as the editor's first save does), then puts the new
// one in place. A failure before the end leaves the old file, and no backup
// of it, as they were. Gives "" or the failure.
std::string WriteGraphFile(Disk& disk, const std::string& name,
                           std::span<const std::uint8_t> bytes) {
  int error = 0;
  std::unique_ptr<Replacement> out = disk.BeginReplacement(name, "graphsheet", error);
  if (!out) return DescribeFailure("write", name, error);
  out->Write(bytes);
  if ((error = out->Sync())) return DescribeFailure("write", name, error);
  const std::string backup = name + ".bak";
  if ((error = KeepBackup(disk, name, backup))) return DescribeFailure("write", backup, error);
  if ((error = out->Commit())) return DescribeFailure("write", name, error);
  return {};
}

}  // namespace

SheetRun ImportSheet(Disk& disk, const SheetArguments& args) {
  // The graph file replaced tells its size, as it does to export.
  const int existing = ExistingGraphSize(disk, args.graph_name);
  if (existing == 32 && args.size == 16) return Failed(WrongSize(args.graph_name));
  const int size = args.size != 0 ? args.size : existing;
  if (size == 0)
    return {
        "import needs --size 32 or --size 16 for a new graph file: a sheet does not say "
        "whether sprite32 or sprite16 is to edit its graphs",
        {},
        true};
  const graph_layout::Layout layout = graph_layout::LayoutFor(size);
  const std::string& name = args.sheet_name;
  std::optional<SheetBlocks> blocks;
  if (SheetRun failed = ReadSheet(disk, args, layout, blocks); !failed.failure.empty())
    return failed;
  if (disk.SameFile(args.graph_name, name))
    return Failed(args.graph_name + " is the sheet itself; nothing written");
  if (LookAtExisting(disk, args.graph_name) == ExistingFile::Png)
    return Failed(args.graph_name +
                  " is a PNG file, not a graph file: import takes the sheet first "
                  "and writes the graph file second; nothing written");
  const ScaleChoice scale = blocks->Choose();
  if (scale.scale == 0) return Failed(name + " " + scale.failure);
  const Sheet sheet = blocks->Shrink(scale.scale);

  std::vector<std::uint8_t> records(graph_layout::MaxFileLength(layout));
  std::vector<int> past_the_last;
  const int count = GraphsFromSheet(layout, sheet, records, past_the_last);
  if (!past_the_last.empty())
    return Failed(name + " has pictures in " + Cells(past_the_last) +
                  ", past the 256 graphs a graph file holds");
  // A graph file ends at its first empty graph, so a blank cell before a
  // picture would lose every picture after it: none is dropped quietly.
  std::vector<std::uint8_t> file(graph_layout::MaxFileLength(layout));
  file.resize(graph_layout::BuildGraphFile(layout, records, file));
  const int stored =
      int((file.size() - std::size_t(layout.HeaderLength)) / std::size_t(layout.RecordBytes));
  if (std::vector<int> lost = graph_layout::WhatASaveKeeps(layout, records, count).LeftOut;
      !lost.empty())
    return Failed(name + " has a blank cell " + std::to_string(stored) +
                  " before the pictures in " + Cells(lost) +
                  ": a graph file ends at its first empty graph, so " +
                  (lost.size() == 1 ? "graph " : "graphs ") + graph_layout::ListGraphNumbers(lost) +
                  " would be lost; nothing written");
  if (stored == 0) return Failed(name + " has no pictures: every cell is blank; nothing written");
  if (std::string failure = WriteGraphFile(disk, args.graph_name, file); !failure.empty())
    return Failed(failure);

  const std::string graph = std::to_string(size) + "x" + std::to_string(size);
  return {{},
          std::to_string(stored) + (stored == 1 ? " graph of " : " graphs of ") + graph + " from " +
              name + (scale.scale == 1 ? "" : " at scale " + std::to_string(scale.scale)) + " -> " +
              args.graph_name + ", " + std::to_string(file.size()) + " bytes"};
}

}  // namespace ostrovan::tools
