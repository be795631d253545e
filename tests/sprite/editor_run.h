// Running the built editor through its script machine in a fresh directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/sprite/picture.h"
#include "tests/support/support.h"

namespace ostrovan::sprite {

class EditorRun {
 public:
  ostrovan::testing::TempDir dir;

  // Runs the editor with these script lines and command-line arguments.
  // A file-size limit of 0 is none.
  ostrovan::testing::RunResult Run(const std::vector<std::string>& script,
                                   const std::vector<std::string>& args = {"g.d32"},
                                   std::uint64_t file_size_limit = 0);
  std::string File(const std::string& name) const;
  void Put(const std::string& name, const std::string& bytes) const;
  bool Has(const std::string& name) const;
};

// A graphics-mode shot: the 64000 palette indexes after the PGM header.
class Shot {
 public:
  explicit Shot(const std::string& bytes);
  int operator()(int x, int y) const { return std::uint8_t(pixels_.at(std::size_t(y * 320 + x))); }
  bool Valid() const { return valid_; }

 private:
  std::string pixels_;
  bool valid_ = false;
};

}  // namespace ostrovan::sprite
