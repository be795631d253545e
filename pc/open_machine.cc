#include "pc/open_machine.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/disk.h"
#include "common/dos_error.h"
#include "pc/script.h"
#include "pc/script_machine.h"

namespace ostrovan::pc {
namespace {

// The whole script; false when it cannot be read, after saying why.
bool ReadScript(Disk& disk, const std::string& name, std::string& text) {
  host::Opened file = disk.Open(name, host::OpenMode::Read);
  int error = file.error;
  if (!error) {
    std::uint8_t buf[65536];
    for (std::size_t got = sizeof buf; !error && got == sizeof buf;) {
      error = ReadUpTo(disk, file.fd, buf, got);
      text.append(reinterpret_cast<const char*>(buf), got);
    }
    disk.Close(file.fd);
  }
  if (error) {
    std::fprintf(stderr, "SPRITE_SCRIPT %s: %s\n", name.c_str(),
                 std::string(DescribeError(error)).c_str());
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Machine> OpenScriptMachine(Disk& disk, std::string_view script_name,
                                           std::string_view title) {
  const std::string name(script_name);
  std::string text;
  if (!ReadScript(disk, name, text)) return nullptr;
  ParsedScript script = ParseScript(text);
  if (script.bad_line) {
    // Nothing runs from a script with a fault in it: half a run would be
    // harder to make sense of than none.
    std::fprintf(stderr, "SPRITE_SCRIPT %s, line %d: %s\n", name.c_str(), script.bad_line,
                 script.problem.c_str());
    throw ProgramStop{2};
  }
  auto machine = std::make_unique<ScriptMachine>(std::move(script.steps), disk);
  machine->SetTitle(title);
  return machine;
}

}  // namespace ostrovan::pc
