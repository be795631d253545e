#include "tools/squish92.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/console.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "common/io_buffer.h"
#include "common/text_file.h"

namespace ostrovan::tools {
namespace {

constexpr std::string_view Usage = "usage: squish92 -n @LIST OUT";

// Appends one file as a record. Returns "" or the reason it failed.
std::string AppendRecord(Disk& disk, std::string_view name, Replacement& out,
                         std::uint8_t* buffer) {
  // Packing the half-written world into itself would report a missing file
  // as packed.
  if (out.IsNewFile(name)) return DescribeFailure("read", name, FileNotFound);
  host::Opened in = disk.Open(name, host::OpenMode::Read);
  if (in.error) return DescribeFailure("read", name, in.error);
  std::int64_t size = disk.Size(in.fd);
  std::string failure;
  if (size < 0) {
    failure = DescribeFailure("read", name, AccessDenied);
  } else if (size > MaxPackedFileSize) {
    failure = std::string(name) + " is " + std::to_string(size) + " bytes, more than " +
              std::to_string(MaxPackedFileSize);
  } else {
    const std::uint8_t length[2] = {std::uint8_t(size >> 8), std::uint8_t(size & 0xFF)};
    out.Write(length);
    // Exactly the length just written: a file that grows meanwhile is cut
    // there, one that shrinks is a failure, so the record stays whole.
    std::int64_t left = size;
    while (left > 0 && failure.empty()) {
      std::size_t got = 0;
      std::size_t want = std::size_t(std::min<std::int64_t>(left, std::int64_t(IoBufferSize)));
      if (int err = disk.Read(in.fd, buffer, want, got))
        failure = DescribeFailure("read", name, err);
      else if (got == 0)
        failure = DescribeFailure("read", name, ReadPastEnd);
      out.Write(std::span<const std::uint8_t>(buffer, got));
      left -= std::int64_t(got);
    }
    // Every record starts at an even offset, for the 68000.
    static constexpr std::uint8_t Pad[1] = {0};
    if (size % 2 == 1) out.Write(Pad);
  }
  disk.Close(in.fd);
  return failure;
}

PackResult Fail(std::string failure) {
  PackResult r;
  r.failure = std::move(failure);
  return r;
}

}  // namespace

std::string ParsePackerArguments(const std::vector<std::string>& args, PackerArguments& parsed) {
  if (!args.empty() && args[0].size() > 1 && args[0][0] == '-' && args[0] != "-n")
    return "unknown option " + args[0];
  if (args.size() != 3 || args[0] != "-n" || args[1].size() < 2 || args[1][0] != '@' ||
      args[2].empty())
    return std::string(Usage);
  parsed.list_name = args[1].substr(1);
  parsed.out_name = args[2];
  return {};
}

PackResult PackFiles(Disk& disk, std::string_view list_name, std::string_view out_name) {
  // Opened before anything is written, so that a missing list gets this
  // program's own words; the reader keeps that one file to the end.
  TextReader list(disk);
  if (int err = list.TryOpen(list_name)) return Fail(DescribeFailure("read list", list_name, err));

  int begin_error = 0;
  std::unique_ptr<Replacement> out = disk.BeginReplacement(out_name, "squish92", begin_error);
  if (!out) return Fail(DescribeFailure("write", out_name, begin_error));

  IoBuffer buffer = MakeIoBuffer();
  PackResult result;
  try {
    for (int line = 1; !list.AtEnd(); ++line) {
      std::string name = list.ReadLine(MaxListLine + 1);
      auto on_line = [&](std::string_view what) {
        return std::string(what) + " on line " + std::to_string(line) + " of " +
               std::string(list_name);
      };
      if (name.empty()) return Fail(on_line("empty file name"));
      if (name.size() > MaxListLine) return Fail(on_line("file name too long"));
      if (std::string failure = AppendRecord(disk, name, *out, buffer.get()); !failure.empty())
        return Fail(failure);
      ++result.files;
    }
    list.Close();
  } catch (const ProgramStop&) {
    // The list could not be read on; the reader has said so already.
    return Fail("");
  }
  if (int err = out->Commit()) return Fail(DescribeFailure("write", out_name, err));
  result.ok = true;
  result.bytes = out->Size();
  return result;
}

int Squish92(Disk& disk, const std::vector<std::string>& args) {
  PackerArguments parsed;
  PackResult result;
  if (std::string failure = ParsePackerArguments(args, parsed); !failure.empty())
    result.failure = failure;
  else
    result = PackFiles(disk, parsed.list_name, parsed.out_name);
  if (!result.ok) {
    if (!result.failure.empty()) {
      std::string line = "squish92: " + result.failure + "\n";
      std::fwrite(line.data(), 1, line.size(), stderr);
    }
    return 1;
  }
  ConsoleWriteLine("squish92: " + std::to_string(result.files) + " files, " +
                   std::to_string(result.bytes) + " bytes -> " + parsed.out_name);
  return 0;
}

}  // namespace ostrovan::tools
