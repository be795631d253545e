// DOS text files on a disk. Lines are written with CR LF after each one. On reading, CR
// LF, CR alone and LF alone each end a line, and a Ctrl-Z ends the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/byte_file.h"

namespace ostrovan {

inline constexpr char CtrlZ = 26;

class TextReader {
 public:
  explicit TextReader(Disk& disk) : file_(disk) {}
  void Open(std::string_view name) { file_.OpenRead(name); }
  // Opens without stopping: 0 or the DOS error number, for a caller that
  // reports the failure in words of its own.
  int TryOpen(std::string_view name) { return file_.TryOpenRead(name); }
  void Close() { file_.Close(); }
  // True when no data is left or a Ctrl-Z comes next.
  bool AtEnd();
  // Reads the next line: at most `max` characters of it are kept, the rest of
  // the line and its line end are skipped. A Ctrl-Z cuts the line short.
  std::string ReadLine(std::size_t max);

 private:
  ByteFile file_;
};

class TextWriter {
 public:
  explicit TextWriter(Disk& disk) : file_(disk) {}
  void Create(std::string_view name) { file_.Create(name); }
  void Close() { file_.Close(); }
  void WriteLine(std::string_view line) {
    file_.Write(line);
    file_.Write(std::string_view("\r\n"));
  }

 private:
  ByteFile file_;
};

}  // namespace ostrovan
