// The buffered file of bytes: it must leave on disk what a byte-at-a-time
// program leaves, on failure too.
#include "common/byte_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/disk.h"
#include "common/dos_error.h"
#include "tests/support/support.h"

namespace ostrovan {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Runs `body` and returns the status a program would end with.
int StopStatus(const std::function<void()>& body) {
  // RunProgramBody gets 0 whenever body returns, so any other status must come from a stop raised
  // inside body.
  return RunProgramBody([&] {
    body();
    return 0;
  });
}

std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  // Each byte is the low byte of i * 31 + i / 251, so a block copied to the wrong place shows up:
  // i = 1 gives 31, but i = 251 gives 7782, whose low byte is 102.
  for (std::size_t i = 0; i < n; ++i) s[i] = char(i * 31 + i / 251);
  return s;
}

TEST(ByteFile, CopyAcrossBufferBoundaries) {
  TempDir dir;
  // Empty, one byte, one short of a buffer, exactly one buffer, and three buffers plus 17 cover
  // each way a copy can end against a refill.
  for (std::size_t size : {std::size_t(0), std::size_t(1), ByteFile::BufferSize - 1,
                           ByteFile::BufferSize, 3 * ByteFile::BufferSize + 17}) {
    std::string data = Pattern(size);
    WriteFile(dir / "in", data);
    ByteFile in(HostDisk()), out(HostDisk());
    in.OpenRead((dir / "in").string());
    out.Create((dir / "out").string());
    CopyRest(in, out);
    // CopyRest must leave the input standing at its end, not merely fill the output.
    EXPECT_TRUE(in.Eof());
    in.Close();
    out.Close();
    EXPECT_EQ(ReadFile(dir / "out"), data) << size;
  }
}

TEST(ByteFile, SkipPastEndStopsWith100) {
  TempDir dir;
  WriteFile(dir / "in", "12345");
  ByteFile in(HostDisk());
  EXPECT_EQ(StopStatus([&] {
              in.OpenRead((dir / "in").string());
              // Skipping 6 in a 5-byte file goes one past the end and stops with ReadPastEnd,
              // while skipping exactly 5 lands on the end with no stop.
              in.Skip(6);
            }),
            ReadPastEnd);
  EXPECT_EQ(StopStatus([&] {
              in.OpenRead((dir / "in").string());
              in.Skip(5);
              EXPECT_TRUE(in.Eof());
            }),
            0);
}

TEST(ByteFile, OpenFailuresStopWithTheirNumbers) {
  TempDir dir;
  WriteFile(dir / "ro", "x");
  testing::MakeReadOnly(dir / "ro");
  struct Case {
    fs::path name;
    int status;
    bool write;
  } cases[] = {
      {dir / "missing", FileNotFound, false},
      {dir / "no" / "file", PathNotFound, false},
      {dir / "ro", AccessDenied, true},
      {dir.path(), AccessDenied, false},
  };
  for (const auto& c : cases) {
    ByteFile f(HostDisk());
    EXPECT_EQ(StopStatus([&] {
                if (c.write)
                  f.OpenReadWrite(c.name.string());
                else
                  f.OpenRead(c.name.string());
              }),
              c.status)
        << c.name;
  }
}

TEST(ByteFile, WriteToFullDiskStopsWith101) {
  ByteFile f(HostDisk());
  EXPECT_EQ(StopStatus([&] {
              // Opening /dev/full succeeds and only writes fail; the byte may sit in the buffer
              // until Close, so the stop is checked over the whole sequence.
              f.Create("/dev/full");
              f.WriteByte(1);
              f.Close();
            }),
            DiskWriteError);
}

TEST(ByteFile, RuntimeErrorLineGoesToStandardError) {
  ::testing::internal::CaptureStderr();
  // The expected line holds the stop number, its message and the file name given.
  EXPECT_EQ(StopStatus([] { RuntimeErrorStop(ReadPastEnd, "LEVEL1.9XZ"); }), ReadPastEnd);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Runtime error 100: read past end of file LEVEL1.9XZ\n");
}

}  // namespace
}  // namespace ostrovan
