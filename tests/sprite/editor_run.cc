/*
 * Runs the built editor in a temporary directory. Run writes the script lines, one per line, to
 * script.txt and names that file in SPRITE_SCRIPT; File, Put and Has then read, write and check
 * files in the same directory. Shot accepts only the exact 320 by 200 PGM header followed by 64000
 * pixel bytes.
 */
#include "tests/sprite/editor_run.h"

namespace ostrovan::sprite {

using ostrovan::testing::RunOptions;
using ostrovan::testing::RunResult;

RunResult EditorRun::Run(const std::vector<std::string>& script,
                         const std::vector<std::string>& args, std::uint64_t file_size_limit) {
  std::string text;
  for (const std::string& line : script) text += line + "\n";
  ostrovan::testing::WriteFile(dir / "script.txt", text);
  RunOptions options;
  options.cwd = dir.path();
  options.env = {{"SPRITE_SCRIPT", "script.txt"}};
  options.file_size_limit = file_size_limit;
  return ostrovan::testing::Run(EDITOR_PROGRAM, args, options);
}

std::string EditorRun::File(const std::string& name) const {
  return ostrovan::testing::ReadFile(dir / name);
}
void EditorRun::Put(const std::string& name, const std::string& bytes) const {
  ostrovan::testing::WriteFile(dir / name, bytes);
}
bool EditorRun::Has(const std::string& name) const {
  return ostrovan::testing::Exists(dir / name);
}

Shot::Shot(const std::string& bytes) {
  const std::string header = "P5\n320 200\n255\n";
  valid_ = bytes.size() == header.size() + 64000 && bytes.compare(0, header.size(), header) == 0;
  // A rejected capture still gets 64000 bytes of 0xff, so in-range reads give 255 rather than
  // throwing from at.
  if (valid_)
    pixels_ = bytes.substr(header.size());
  else
    pixels_.assign(64000, '\xff');
}

}  // namespace ostrovan::sprite
