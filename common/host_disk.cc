// The host's disk: each operation is the host function of the same name.
#include <memory>

#include "common/disk.h"
#include "common/program_run.h"
#include "common/replace_file.h"

namespace ostrovan {
namespace {

// Puts host::FileReplacement behind the Replacement interface, each call forwarding unchanged;
// what an uncommitted replacement does when destroyed is what its member does then.
class HostReplacement : public Replacement {
 public:
  host::FileReplacement file;

  void Write(std::span<const std::uint8_t> bytes) override { file.Write(bytes); }
  int Sync() override { return file.Sync(); }
  int Commit() override { return file.Commit(); }
  void Abandon() override { file.Abandon(); }
  std::int64_t Size() const override { return file.Size(); }
  bool IsNewFile(std::string_view dos_name) const override { return file.IsNewFile(dos_name); }
};

// Each operation forwards its arguments unchanged, so the file handles it gives are the host's own
// descriptors.
class RealDisk : public Disk {
 public:
  host::Opened Open(std::string_view dos_name, host::OpenMode mode) override {
    return host::Open(dos_name, mode);
  }
  int Read(int file, void* data, std::size_t size, std::size_t& got) override {
    return host::Read(file, data, size, got);
  }
  int Write(int file, const void* data, std::size_t size) override {
    return host::Write(file, data, size);
  }
  int Close(int file) override { return host::Close(file); }
  int CopyRange(int in, int out, std::uint64_t max, std::uint64_t& copied) override {
    return host::CopyRange(in, out, max, copied);
  }
  std::int64_t Size(int file) override { return host::Size(file); }
  int Delete(std::string_view dos_name) override { return host::Delete(dos_name); }
  bool SameFile(std::string_view a, std::string_view b) override { return host::SameFile(a, b); }
  host::Matches MatchFiles(std::string_view dos_dir, std::string_view pattern) override {
    return host::MatchFiles(dos_dir, pattern);
  }
  std::unique_ptr<Replacement> BeginReplacement(std::string_view dos_name, std::string_view stem,
                                                int& error) override {
    // The object exists before Begin because Begin runs on its member; on failure it is destroyed
    // on return and the caller gets null with `error` set.
    auto replacement = std::make_unique<HostReplacement>();
    error = replacement->file.Begin(dos_name, stem);
    if (error) return nullptr;
    return replacement;
  }
  std::string ProgramFile(std::string_view dos_name) override {
    host::Resolved r = host::Resolve(dos_name);
    // A name that fails to resolve, or leads to something that is no program file, gives "".
    return r.error == 0 && host::IsProgramFile(r.path) ? r.path : std::string();
  }
};

}  // namespace

Disk& HostDisk() {
  // Built on the first call and kept until the program exits, so every caller shares one disk.
  static RealDisk disk;
  return disk;
}

}  // namespace ostrovan
