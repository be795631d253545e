// A LOAD file that changes between staging's existence test and its open.
//
// Two named pipes make the order certain, with no sleeping and guessing:
//  - the LOAD name is a link to a pipe while the existence test runs, so the
//    test opens it only when this side opens the other end;
//  - a file of ours with a byte waiting to be written sits on a full pipe. The
//    console hands pending writes to the host before each message, so staging
//    blocks at its "Creating" line, before it opens the LOAD file, until this
//    side empties that pipe.
// In between, the LOAD name is changed. Staging must then stop cleanly with
// the run-time error of what it finds, or stage what is there now, and leave
// every other file alone.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "common/byte_file.h"
#include "common/disk.h"
#include "common/dos_error.h"
#include "tests/support/support.h"
#include "world/staging.h"

namespace ostrovan::world {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

std::string Bytes(int from, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += char((from + i) & 0xFF);
  return s;
}

class StagingRaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    fs::current_path(dir_.path());
    ASSERT_EQ(mkfifo("entry.fifo", 0600), 0);
    ASSERT_EQ(mkfifo("gate.fifo", 0600), 0);
    fs::create_directory("dir");
    WriteFile(dir_ / "other.92p", Bytes(100, 120));
    WriteFile(dir_ / "bystander.dat", "stays");
  }
  void TearDown() override { fs::current_path(old_); }

  struct Outcome {
    int status = -1;  // -1 when staging returned normally
    std::string out, err;
  };

  // Stages the one LOAD entry LVL.92P, which links to a pipe for the existence
  // test; `change` runs after that test and before staging opens the file.
  Outcome StageWithChange(const std::function<void()>& change) {
    fs::create_symlink("entry.fifo", "LVL.92P");
    WorldDescription world;
    world.EntryCount = 1;
    world.EntryKind[0] = LoadEntry;
    world.EntryName[0] = std::string_view("LVL.92P");

    // The gate: a full pipe, and a file of ours with one byte waiting for it.
    int gate_reader = open("gate.fifo", O_RDONLY | O_NONBLOCK);
    EXPECT_GE(gate_reader, 0);
    ByteFile gate;
    gate.Create("gate.fifo");
    int filler = open("gate.fifo", O_WRONLY | O_NONBLOCK);
    EXPECT_GE(filler, 0);
    const std::string block(4096, 'g');
    while (write(filler, block.data(), block.size()) > 0) {
    }
    while (write(filler, "g", 1) > 0) {
    }
    EXPECT_EQ(errno, EAGAIN);
    gate.WriteByte('!');

    Outcome outcome;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    std::thread staging([&] {
      try {
        StageLoadEntries(HostDisk(), world);
      } catch (const ProgramStop& stop) {
        outcome.status = stop.status;
      }
    });

    // The existence test has opened the pipe once a writer can open it.
    int writer = -1;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((writer = open("entry.fifo", O_WRONLY | O_NONBLOCK)) < 0 &&
           std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(writer, 0) << "staging never ran its existence test";
    if (writer >= 0) close(writer);

    change();

    // Open the gate: empty the pipe, and the waiting byte goes through.
    char sink[4096];
    while (read(gate_reader, sink, sizeof sink) > 0) {
    }
    staging.join();
    fflush(stdout);
    outcome.out = ::testing::internal::GetCapturedStdout();
    outcome.err = ::testing::internal::GetCapturedStderr();
    gate.Close();
    close(filler);
    close(gate_reader);
    staged_name_ = world.EntryName[0].Str();
    return outcome;
  }

  void ExpectOthersUntouched() {
    EXPECT_EQ(ReadFile(dir_ / "other.92p"), Bytes(100, 120));
    EXPECT_EQ(ReadFile(dir_ / "bystander.dat"), "stays");
    EXPECT_TRUE(fs::is_directory(dir_ / "dir"));
  }

  testing::TempDir dir_;
  fs::path old_;
  std::string staged_name_;
};

TEST_F(StagingRaceTest, ALoadFileGoneBeforeItsOpenStopsWithError2) {
  Outcome o = StageWithChange([] { fs::remove("LVL.92P"); });
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "Creating LVL.$$$\n");
  EXPECT_TRUE(o.err.starts_with("Runtime error 2")) << o.err;
  EXPECT_NE(o.err.find("LVL.92P"), std::string::npos) << o.err;
  EXPECT_FALSE(fs::exists("LVL.$$$"));
  ExpectOthersUntouched();
}

TEST_F(StagingRaceTest, ALoadNameRetargetedOntoNothingOrADirectoryStops) {
  const std::pair<std::string, int> cases[] = {{"missing.92p", 2}, {"dir", 5}};
  for (const auto& [target, error] : cases) {
    Outcome o = StageWithChange([&target] {
      fs::remove("LVL.92P");
      fs::create_symlink(target, "LVL.92P");
    });
    EXPECT_EQ(o.status, error) << target;
    EXPECT_TRUE(o.err.starts_with("Runtime error " + std::to_string(error))) << o.err;
    EXPECT_FALSE(fs::exists("LVL.$$$")) << target;
    ExpectOthersUntouched();
    fs::remove("LVL.92P");
  }
}

TEST_F(StagingRaceTest, ALoadNameRetargetedOntoAnotherFileStagesThatFile) {
  Outcome o = StageWithChange([] {
    fs::remove("LVL.92P");
    fs::create_symlink("other.92p", "LVL.92P");
  });
  EXPECT_EQ(o.status, -1) << o.err;
  EXPECT_EQ(o.out, "Creating LVL.$$$\n");
  EXPECT_EQ(staged_name_, "LVL.$$$");
  EXPECT_EQ(ReadFile(dir_ / "LVL.$$$"), Bytes(186, 34) + std::string(28, '\xff'));
  ExpectOthersUntouched();
}

}  // namespace
}  // namespace ostrovan::world
