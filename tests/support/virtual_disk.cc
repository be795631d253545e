/*
 * An in-memory disk used in place of the host file layer. nodes_ maps slash-joined paths to files
 * and directories. DOS names resolve against those paths with either separator, and each part
 * matches without case. Open hands out handles in open_ that share a node's byte buffer, so Read,
 * Write and CopyRange act on the node itself. Tests arrange faults in advance: failing nth writes,
 * free-space and file-size caps, refused creations, and hooks run just before the nth open of a
 * name. A replacement writes into a temporary ".$$$" node and moves it over its target on Commit.
 * The created, read and removed lists record what the code under test touched.
 */
#include "tests/support/virtual_disk.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "common/ascii.h"
#include "common/dos_error.h"

namespace ostrovan::testing {
namespace {

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// An empty dir is the relative root: Join("", "a") is "a", Join("/", "a") is "/a".
std::string Join(const std::string& dir, std::string_view part) {
  if (dir.empty()) return std::string(part);
  if (dir == "/") return dir + std::string(part);
  return dir + "/" + std::string(part);
}

std::string Parent(const std::string& path) {
  std::size_t cut = path.rfind('/');
  if (cut == std::string::npos) return "";
  // "a/b" gives "a", "/a" gives "/", and "a" gives the relative root "".
  return cut == 0 ? "/" : path.substr(0, cut);
}

std::string LastPart(const std::string& path) {
  // With no slash, npos + 1 wraps to 0 and the whole path is returned.
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

class VirtualReplacement : public Replacement {
 public:
  VirtualReplacement(VirtualDisk& disk, std::string temp, std::string target)
      : disk_(disk), temp_(std::move(temp)), target_(std::move(target)) {
    // file_ starts on the temporary node's buffer, so writes through it fill that node.
    file_.bytes = disk_.nodes_[temp_].bytes;
    // Faults meant for the file being replaced strike its new copy.
    file_.path = target_;
  }
  ~VirtualReplacement() override {
    // A replacement dropped without a commit takes its temporary node away with it.
    if (!committed_) Abandon();
  }
  void Write(std::span<const std::uint8_t> bytes) override {
    // size_ counts every byte offered, even after an error or a short write, so Sync judges the
    // full intended size.
    size_ += std::int64_t(bytes.size());
    std::size_t taken = 0;
    // After the first error, later writes are ignored and that error is kept.
    if (error_ == 0 && !bytes.empty())
      error_ = disk_.WriteBytes(file_, bytes.data(), bytes.size(), taken);
  }
  int Sync() override {
    // A negative free_space_at_sync_ means no check; 100 bytes written with 80 free fails here
    // with DiskWriteError.
    if (error_ == 0 && disk_.free_space_at_sync_ >= 0 && size_ > disk_.free_space_at_sync_)
      error_ = DiskWriteError;
    return error_;
  }
  int Commit() override {
    if (error_) {
      Abandon();
      return error_;
    }
    auto old = disk_.nodes_.find(target_);
    // The old target's bytes are freed; the temporary node's bytes were charged as they were
    // written.
    if (old != disk_.nodes_.end() && disk_.free_space_ >= 0)
      disk_.free_space_ += std::int64_t(old->second.bytes->size());
    disk_.nodes_[target_] = disk_.nodes_[temp_];
    disk_.nodes_.erase(temp_);
    // Clearing temp_ makes the destructor's and later Abandon calls do nothing.
    temp_.clear();
    committed_ = true;
    return NoError;
  }
  void Abandon() override {
    if (temp_.empty()) return;
    disk_.nodes_.erase(temp_);
    disk_.removed.push_back(temp_);
    temp_.clear();
  }
  std::int64_t Size() const override { return size_; }
  bool IsNewFile(std::string_view dos_name) const override {
    host::Resolved r = disk_.Resolve(dos_name);
    // True only while the temporary node exists and the name resolves to it.
    return !temp_.empty() && r.error == 0 && r.path == temp_;
  }

 private:
  VirtualDisk& disk_;
  std::string temp_, target_;
  VirtualDisk::OpenFile file_;
  int error_ = 0;
  bool committed_ = false;
  std::int64_t size_ = 0;
};

std::vector<std::string> VirtualDisk::Parts(std::string_view name) {
  std::vector<std::string> parts;
  for (std::size_t i = 0; i < name.size();) {
    std::size_t end = i;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    // Empty parts are skipped, so "\a//b/" gives just a and b.
    if (end > i) parts.emplace_back(name.substr(i, end - i));
    i = end + 1;
  }
  return parts;
}

bool VirtualDisk::IsDirectory(const std::string& path) const {
  // The root and the relative root are directories even though neither has a node.
  if (path.empty() || path == "/") return true;
  auto it = nodes_.find(path);
  return it != nodes_.end() && it->second.directory;
}

std::string VirtualDisk::FindEntry(const std::string& dir, std::string_view part) const {
  std::string exact = Join(dir, part);
  if (nodes_.count(exact)) return exact;
  // std::map's byte order puts upper-case names before lower-case ones, so "G.D32" is found before
  // "g.d32".
  for (const auto& [path, node] : nodes_)  // in byte order: the first match wins
    if (Parent(path) == dir && EqualIgnoringCase(LastPart(path), part)) return path;
  return {};
}

void VirtualDisk::AddDirectory(std::string_view name) {
  std::string path = !name.empty() && IsSeparator(name[0]) ? "/" : "";
  for (const std::string& part : Parts(name)) {
    path = Join(path, part);
    // Each missing directory along the path gets a node.
    nodes_[path].directory = true;
  }
}

void VirtualDisk::AddFile(std::string_view name, std::string bytes, bool read_only) {
  // A name that resolves to a file (in any spelling) replaces that file.
  if (host::Resolved r = Resolve(name); r.error == 0 && !IsDirectory(r.path)) {
    Node node;
    node.read_only = read_only;
    *node.bytes = std::move(bytes);
    nodes_[r.path] = node;
    return;
  }
  std::vector<std::string> parts = Parts(name);
  std::string dir = !name.empty() && IsSeparator(name[0]) ? "/" : "";
  // Every part but the last names the directory, which AddDirectory creates as needed.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) dir = Join(dir, parts[i]);
  AddDirectory(dir);
  Node node;
  node.read_only = read_only;
  *node.bytes = std::move(bytes);
  nodes_[Join(dir, parts.back())] = node;
}

void VirtualDisk::AddProgram(std::string_view name) {
  AddFile(name, "");
  // Resolving again finds the path AddFile stored, whatever spelling the name used.
  nodes_[Resolve(name).path].program = true;
}

void VirtualDisk::Remove(std::string_view name) {
  host::Resolved r = Resolve(name);
  if (r.error) return;
  for (auto it = nodes_.begin(); it != nodes_.end();) {
    // The node and everything beneath it go; the "/" suffix stops "sub" from also taking "sub2".
    // An unresolvable name does nothing.
    if (it->first == r.path || it->first.starts_with(r.path + "/"))
      it = nodes_.erase(it);
    else
      ++it;
  }
}

std::string VirtualDisk::File(std::string_view name) {
  host::Resolved r = Resolve(name);
  if (r.error || IsDirectory(r.path)) throw std::runtime_error("no file " + std::string(name));
  // The caller gets a copy of the contents.
  return *nodes_[r.path].bytes;
}

bool VirtualDisk::Has(std::string_view name) {
  return Resolve(name).error == 0;
}

std::vector<std::string> VirtualDisk::Names() const {
  std::vector<std::string> names;
  // Directories are listed with a trailing slash.
  for (const auto& [path, node] : nodes_) names.push_back(node.directory ? path + "/" : path);
  return names;
}

void VirtualDisk::FailWrite(int nth, int error, std::string_view name) {
  failures_.push_back({nth, error, std::string(name)});
}
void VirtualDisk::SetFreeSpace(std::int64_t bytes) {
  free_space_ = bytes;
}
void VirtualDisk::SetFileSizeLimit(std::int64_t bytes) {
  file_size_limit_ = bytes;
}
void VirtualDisk::RefuseCreate(std::string_view name, int error) {
  refusals_.push_back({std::string(name), error});
}
void VirtualDisk::BeforeOpen(std::string_view name, int nth, std::function<void()> change) {
  // Nothing happens now; RunHooks counts opens of the name and runs change once, just before the
  // nth.
  hooks_.push_back({std::string(name), nth, std::move(change)});
}

host::Resolved VirtualDisk::Resolve(std::string_view dos_name, bool for_create) {
  std::vector<std::string> parts = Parts(dos_name);
  host::Resolved r;
  if (!dos_name.empty() && IsSeparator(dos_name[0])) r.path = "/";
  // A name ending in a separator must name a directory.
  const bool trailing_separator = !parts.empty() && IsSeparator(dos_name.back());
  if (parts.empty()) {
    // An empty name is FileNotFound, while "/" alone resolves to the root.
    if (r.path.empty()) r.error = FileNotFound;
    return r;
  }
  for (std::size_t k = 0; k < parts.size(); ++k) {
    bool last = k + 1 == parts.size();
    // Each part after the first needs a directory before it, so "g.d32/x" with g.d32 a file is
    // PathNotFound.
    if (k > 0 && !IsDirectory(r.path)) {
      r.error = PathNotFound;
      return r;
    }
    // "." and ".." are the directory itself and the one above, as on the
    // host; this disk has nothing above its current directory.
    if (parts[k] == ".") continue;
    if (parts[k] == "..") {
      if (r.path.empty()) {
        r.error = PathNotFound;
        return r;
      }
      // Parent("/") is "/", so ".." at the root stays there.
      r.path = Parent(r.path);
      continue;
    }
    std::string found = FindEntry(r.path, parts[k]);
    if (found.empty()) {
      // The path keeps the name as spelled so that a creation can use it. A missing middle part,
      // or a trailing separator, is PathNotFound; a missing last part is FileNotFound unless
      // for_create. Removing "sub" therefore gives error 3, and removing only the file gives error
      // 2.
      r.path = Join(r.path, parts[k]);
      if (!last || trailing_separator)
        r.error = PathNotFound;
      else if (!for_create)
        r.error = FileNotFound;
      return r;
    }
    r.path = found;
  }
  if (trailing_separator && !IsDirectory(r.path)) r.error = PathNotFound;
  return r;
}

int VirtualDisk::Refusal(const std::string& path) const {
  // The rule's name is compared with the resolved path, ignoring case; the first match wins.
  for (const auto& [name, error] : refusals_)
    if (EqualIgnoringCase(name, path)) return error;
  return NoError;
}

void VirtualDisk::RunHooks(std::string_view name) {
  for (Hook& hook : hooks_)
    if (hook.left > 0 && EqualIgnoringCase(hook.name, name) && --hook.left == 0) hook.change();
}

int VirtualDisk::OpenHandle(std::shared_ptr<std::string> bytes, const std::string& path) {
  open_[next_handle_] = OpenFile{std::move(bytes), path, 0};
  // Handles count up from next_handle_ and are not reused.
  return next_handle_++;
}

host::Opened VirtualDisk::Open(std::string_view dos_name, host::OpenMode mode) {
  host::Opened o;
  if (dos_name.empty()) {
    o.error = FileNotFound;
    return o;
  }
  // Hooks run before resolution, so the open sees whatever the change left; the start-up race
  // tests depend on this.
  RunHooks(dos_name);
  const bool create = mode == host::OpenMode::Create;
  host::Resolved r = Resolve(dos_name, create);
  if (r.error) {
    o.error = r.error;
    return o;
  }
  auto it = nodes_.find(r.path);
  // A directory cannot be opened in any mode: AccessDenied, the error 5 in the race test.
  if (IsDirectory(r.path)) {
    o.error = AccessDenied;
    return o;
  }
  // A read-only file refuses every mode but Read, creation included.
  if (it != nodes_.end() && mode != host::OpenMode::Read && it->second.read_only) {
    o.error = AccessDenied;
    return o;
  }
  if (create) {
    if (int refusal = Refusal(r.path)) {
      o.error = refusal;
      return o;
    }
    Node& node = nodes_[r.path];
    // Creation truncates: an existing file's size goes back to free space, and nodes_[] makes an
    // empty node where there was none.
    if (free_space_ >= 0) free_space_ += std::int64_t(node.bytes->size());
    node.bytes->clear();
    created.push_back(r.path);
    // Looked up again, because it was end() when the file was new.
    it = nodes_.find(r.path);
  } else if (mode == host::OpenMode::Read) {
    read.push_back(r.path);
  }
  o.fd = OpenHandle(it->second.bytes, r.path);
  return o;
}

int VirtualDisk::Read(int file, void* data, std::size_t size, std::size_t& got) {
  OpenFile& f = open_.at(file);
  // A position past the end reads nothing: with size 10, position 8 and 5 asked for, got is 2.
  got = std::min(size, f.bytes->size() - std::min(f.position, f.bytes->size()));
  if (got) std::memcpy(data, f.bytes->data() + f.position, got);
  f.position += got;
  return NoError;
}

int VirtualDisk::WriteBytes(OpenFile& f, const std::uint8_t* data, std::size_t size,
                            std::size_t& taken) {
  taken = 0;
  // Failures are checked in the order added. The write that brings one to zero fails at once and
  // writes nothing, so failures after it do not count that write. A failure with no name counts
  // every write.
  for (Failure& failure : failures_) {
    if (failure.left <= 0) continue;
    // The failure's name is resolved for creation, so it can name a file that does not exist yet.
    if (!failure.name.empty() && !EqualIgnoringCase(Resolve(failure.name, true).path, f.path))
      continue;
    if (--failure.left == 0) return failure.error;
  }
  std::size_t fits = size;
  if (file_size_limit_ >= 0)
    fits = std::min<std::size_t>(
        fits, std::size_t(std::max<std::int64_t>(0, file_size_limit_ - std::int64_t(f.position))));
  if (free_space_ >= 0) {
    std::int64_t growth_room =
        std::int64_t(f.bytes->size()) - std::int64_t(f.position) + free_space_;
    fits = std::min<std::size_t>(fits, std::size_t(std::max<std::int64_t>(0, growth_room)));
  }
  std::string& bytes = *f.bytes;
  const std::size_t old_size = bytes.size();
  if (f.position + fits > bytes.size()) bytes.resize(f.position + fits);
  if (fits) std::memcpy(bytes.data() + f.position, data, fits);
  // Only growth is charged against free space.
  if (free_space_ >= 0) free_space_ -= std::int64_t(bytes.size() - old_size);
  f.position += fits;
  taken = fits;
  // A short write keeps what fit and still reports DiskWriteError.
  return fits < size ? DiskWriteError : NoError;
}

int VirtualDisk::Write(int file, const void* data, std::size_t size) {
  std::size_t taken;
  return WriteBytes(open_.at(file), static_cast<const std::uint8_t*>(data), size, taken);
}

int VirtualDisk::Close(int file) {
  open_.erase(file);
  return NoError;
}

int VirtualDisk::CopyRange(int in, int out, std::uint64_t max, std::uint64_t& copied) {
  copied = 0;
  if (!copy_in_disk_) return -1;
  OpenFile& from = open_.at(in);
  std::size_t left = from.bytes->size() - std::min(from.position, from.bytes->size());
  std::size_t want = std::size_t(std::min<std::uint64_t>(max, left));
  if (want == 0) return NoError;
  // A copy that moves some bytes reports them; the failure comes with the next.
  std::string chunk = from.bytes->substr(from.position, want);
  std::size_t taken = 0;
  // The copy goes through WriteBytes, so faults, caps and free space apply; the source advances
  // only by what was taken.
  int error =
      WriteBytes(open_.at(out), reinterpret_cast<const std::uint8_t*>(chunk.data()), want, taken);
  from.position += taken;
  copied = taken;
  // With 10 bytes wanted and 4 fitting, the call reports NoError and 4 copied; the next call takes
  // nothing and returns the error.
  return taken > 0 ? NoError : error;
}

std::int64_t VirtualDisk::Size(int file) {
  return std::int64_t(open_.at(file).bytes->size());
}

int VirtualDisk::Delete(std::string_view dos_name) {
  if (dos_name.empty()) return FileNotFound;
  host::Resolved r = Resolve(dos_name);
  if (r.error) return r.error;
  // Directories and read-only files cannot be deleted.
  if (IsDirectory(r.path) || nodes_[r.path].read_only) return AccessDenied;
  if (free_space_ >= 0) free_space_ += std::int64_t(nodes_[r.path].bytes->size());
  nodes_.erase(r.path);
  removed.push_back(r.path);
  return NoError;
}

bool VirtualDisk::SameFile(std::string_view a, std::string_view b) {
  host::Resolved ra = Resolve(a), rb = Resolve(b);
  // Two spellings of one existing file match.
  return ra.error == 0 && rb.error == 0 && ra.path == rb.path;
}

host::Matches VirtualDisk::MatchFiles(std::string_view dos_dir, std::string_view pattern) {
  host::Matches m;
  std::string dir;
  if (!dos_dir.empty()) {
    host::Resolved r = Resolve(dos_dir);
    if (r.error || !IsDirectory(r.path)) {
      m.error = PathNotFound;
      return m;
    }
    // Without dos_dir, the relative root is searched.
    dir = r.path;
  }
  for (const auto& [path, node] : nodes_)
    if (!node.directory && Parent(path) == dir && host::WildcardMatch(pattern, LastPart(path)))
      m.paths.push_back(path);
  if (m.paths.empty()) m.error = FileNotFound;
  return m;
}

std::unique_ptr<Replacement> VirtualDisk::BeginReplacement(std::string_view dos_name,
                                                           std::string_view stem, int& error) {
  error = NoError;
  // Resolving for creation lets the target be absent; the other checks are the same as Open's for
  // Create.
  host::Resolved r = dos_name.empty() ? host::Resolved{"", FileNotFound} : Resolve(dos_name, true);
  if (r.error)
    error = r.error;
  else if (IsDirectory(r.path))
    error = AccessDenied;
  else if (nodes_.count(r.path) && nodes_[r.path].read_only)
    error = AccessDenied;
  else
    error = Refusal(r.path);
  if (error) return nullptr;
  std::string temp;
  for (int attempt = 0;; ++attempt) {
    // The temporary node is stem.$$$ in the target's directory, then stem-1.$$$, stem-2.$$$ and so
    // on, until a name resolves to nothing, case ignored.
    temp = Join(Parent(r.path),
                std::string(stem) + (attempt ? "-" + std::to_string(attempt) : "") + ".$$$");
    if (Resolve(temp).error) break;
  }
  // The node starts empty, and free space is charged only as it is written.
  nodes_[temp] = Node{};
  created.push_back(temp);
  return std::make_unique<VirtualReplacement>(*this, temp, r.path);
}

std::string VirtualDisk::ProgramFile(std::string_view dos_name) {
  host::Resolved r = Resolve(dos_name);
  // Only AddProgram sets the program mark; without it the result is empty.
  if (r.error || IsDirectory(r.path) || !nodes_[r.path].program) return {};
  return r.path;
}

}  // namespace ostrovan::testing
