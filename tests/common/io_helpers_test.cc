// The two loops every file copy is made of: reading until a buffer is full,
// and appending to a buffer that is handed on whenever it fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/disk.h"
#include "common/dos_error.h"
#include "common/io_buffer.h"
#include "tests/support/virtual_disk.h"

namespace ostrovan {
namespace {

using namespace std::string_literals;

// A disk whose reads give at most three bytes, as a pipe or a slow device
// may, and that can fail a read once `fail_after` bytes have been read.
class TrickleDisk : public testing::VirtualDisk {
 public:
  std::size_t fail_after = SIZE_MAX;
  std::size_t given = 0;
  int Read(int file, void* data, std::size_t size, std::size_t& got) override {
    got = 0;
    if (given >= fail_after) return HardwareFailure;
    int error =
        VirtualDisk::Read(file, data, std::min<std::size_t>({size, 3, fail_after - given}), got);
    given += got;
    return error;
  }
};

TEST(ReadUpTo, FillsTheBufferOrReadsToTheEnd) {
  const struct {
    std::size_t file, room, fail_after;
    std::size_t got;
    int error;
  } cases[] = {
      {10, 4, SIZE_MAX, 4, 0},  // full before the end
      {10, 10, SIZE_MAX, 10, 0},
      {10, 16, SIZE_MAX, 10, 0},  // the end comes first
      {0, 16, SIZE_MAX, 0, 0},
      {10, 16, 7, 7, HardwareFailure},  // what came before a failure is kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.file) + " into " + std::to_string(c.room));
    TrickleDisk disk;
    disk.fail_after = c.fail_after;
    disk.AddFile("f", "0123456789"s.substr(0, c.file));
    host::Opened o = disk.Open("f", host::OpenMode::Read);
    std::vector<std::uint8_t> data(c.room, 0xEE);
    std::size_t got = 99;
    EXPECT_EQ(ReadUpTo(disk, o.fd, data, got), c.error);
    EXPECT_EQ(got, c.got);
    EXPECT_EQ(std::string(data.begin(), data.begin() + std::ptrdiff_t(got)),
              "0123456789"s.substr(0, c.got));
  }
}

TEST(AppendBuffered, HandsOnEveryFullBufferAndKeepsTheRest) {
  std::uint8_t buf[4];
  std::size_t len = 1;
  buf[0] = 'a';
  std::vector<std::string> handed;
  auto flush = [&] {
    handed.emplace_back(reinterpret_cast<char*>(buf), len);
    len = 0;
    return 0;
  };
  const std::string bytes = "bcdefghij";
  EXPECT_EQ(
      AppendBuffered(buf, sizeof buf, len,
                     std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                     flush),
      0);
  EXPECT_EQ(handed, (std::vector<std::string>{"abcd", "efgh"}));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), len), "ij");

  // A full buffer is handed on only when more bytes come.
  len = 4;
  handed.clear();
  EXPECT_EQ(AppendBuffered(buf, sizeof buf, len, {}, flush), 0);
  EXPECT_TRUE(handed.empty());

  // The first failure ends the append.
  int calls = 0;
  auto failing = [&] {
    ++calls;
    len = 0;
    return DiskWriteError;
  };
  EXPECT_EQ(
      AppendBuffered(buf, sizeof buf, len,
                     std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                     failing),
      DiskWriteError);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ostrovan
