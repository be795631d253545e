// graphsheet export: the graphs the editor would load, as a PNG sheet.
#include <memory>

#include "common/disk.h"
#include "common/dos_error.h"
#include "graph/layout.h"
#include "tools/graphsheet.h"
#include "tools/png_sheet.h"
#include "tools/sheet_files.h"
#include "tools/sheet_layout.h"

namespace ostrovan::tools {
namespace {

SheetRun Failed(std::string failure) {
  return {std::move(failure), {}, false};
}

// For example, (1, 16) gives "1 graph of 16x16" and (3, 32) gives "3 graphs of 32x32".
std::string Graphs(int count, int size) {
  return std::to_string(count) + (count == 1 ? " graph of " : " graphs of ") +
         std::to_string(size) + "x" + std::to_string(size);
}

}  // namespace

SheetRun ExportSheet(Disk& disk, const SheetArguments& args) {
  const std::string& name = args.graph_name;
  std::vector<std::uint8_t> file;
  // The 32x32 layout's limit bounds the read while the size is still unknown; the bytes are cut to
  // the chosen layout's limit once the size is settled.
  if (int error =
          ReadFileStart(disk, name, graph_layout::MaxFileLength(graph_layout::LayoutFor(32)), file))
    return Failed(DescribeFailure("read", name, error));
  // The two verbs take their files in opposite orders: a sheet here is
  // most likely meant for import, and is never shown as graphs of noise.
  if (StartsAsPng(file))
    return Failed(name +
                  " is a PNG file, not a graph file: to read a sheet into a graph file, "
                  "graphsheet import " +
                  name + " " + args.sheet_name);
  const bool header = HasGraphHeader(file);
  // A file with the zero header is refused as 16x16 rather than read as blank graphs.
  if (header && args.size == 16) return Failed(WrongSize(name));
  // An explicit --size wins, so --size 32 on a file without the header is accepted; otherwise the
  // header means 32 and its absence 16.
  const int size = args.size != 0 ? args.size : header ? 32 : 16;
  const graph_layout::Layout layout = graph_layout::LayoutFor(size);
  if (file.size() > graph_layout::MaxFileLength(layout))
    file.resize(graph_layout::MaxFileLength(layout));
  std::vector<std::uint8_t> records(graph_layout::MaxFileLength(layout));
  const int count = graph_layout::ParseGraphFile(layout, file, records);
  // This stops the run when ParseGraphFile finds nothing, which also keeps the count passed to
  // SheetFromGraphs at one or more.
  if (count == 0)
    return Failed(name + " holds no graphs (" + std::to_string(file.size()) + " bytes)");
  if (disk.SameFile(name, args.sheet_name))
    return Failed(args.sheet_name + " is the graph file itself; nothing written");
  // Only a file that looks like a graph file is protected; an existing PNG or other file at the
  // sheet's name is replaced.
  if (LookAtExisting(disk, args.sheet_name) == ExistingFile::GraphFile)
    return Failed(args.sheet_name +
                  " is a graph file, not a PNG sheet: export takes the graph file "
                  "first and writes the sheet second; nothing written");

  const int scale = args.scale != 0 ? args.scale : 1;
  const Sheet sheet = SheetFromGraphs(layout, records, count, args.columns);
  int begin_error = 0;
  std::unique_ptr<Replacement> out =
      disk.BeginReplacement(args.sheet_name, "graphsheet", begin_error);
  if (!out) return Failed(DescribeFailure("write", args.sheet_name, begin_error));
  std::string reason =
      WritePngSheet(sheet, scale, [&](std::span<const std::uint8_t> bytes) { out->Write(bytes); });
  if (!reason.empty()) return Failed("cannot make " + args.sheet_name + ": " + reason);
  // The || stops at the first nonzero error, so Commit runs only after Sync succeeds, and error
  // holds the code of the step that failed.
  if (int error = out->Sync(); error || (error = out->Commit()))
    return Failed(DescribeFailure("write", args.sheet_name, error));

  // For example, 16 columns of 16x16 graphs at scale 2 are reported as 512 pixels across.
  return {{},
          Graphs(count, size) + " from " + name + " -> " + args.sheet_name + ", " +
              std::to_string(sheet.Width * scale) + "x" + std::to_string(sheet.Height * scale) +
              " pixels"};
}

}  // namespace ostrovan::tools
