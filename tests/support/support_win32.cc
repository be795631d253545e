/*
 * Windows counterparts of the POSIX helpers. TempDir tries random names. Run starts the program
 * with CreateProcessA over inheritable anonymous pipes. Its command line is quoted so that the C
 * run-time splits it back into the given arguments. The environment block is rebuilt with names
 * compared without case, and a run that exceeds a timeout is ended.
 */
#include <windows.h>

#include <cctype>
#include <cstring>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>

#include "tests/support/support.h"

namespace ostrovan::testing {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device random;
  // create_directory returns false for a name that already exists, so a clash just tries another
  // random name; after 100 clashes it gives up.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("ostrovan-test-" + std::to_string(random()));
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary directory");
}

namespace {

// A program that runs longer than this is stuck (cmd asking a question of an
// empty standard input loops for ever): it is ended and the run fails.
constexpr DWORD RunTimeoutMs = 60'000;

std::string Drain(HANDLE h) {
  std::string data;
  char buf[65536];
  DWORD n = 0;
  while (::ReadFile(h, buf, sizeof buf, &n, nullptr) && n > 0) data.append(buf, n);
  CloseHandle(h);
  return data;
}

// One argument as the C run-time splits the command line back into argv.
std::string Quote(const std::string& arg) {
  // An argument with no space, tab or quote passes as it is; an empty one needs quotes to stay an
  // argument.
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string q = "\"";
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes matter only before a quote: before a literal quote they are doubled and one more
    // escapes it, so a\"b becomes "a\\\"b"; elsewhere they are copied unchanged.
    q.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    q += c;
  }
  q.append(2 * backslashes, '\\');
  return q + "\"";
}

std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// This process's environment with the options applied; names ignore case.
std::string Environment(const RunOptions& options) {
  std::map<std::string, std::string> vars;
  char* block = GetEnvironmentStringsA();
  for (const char* e = block; *e; e += std::strlen(e) + 1) {
    std::string entry = e;
    // The search starts at 1 so that an entry whose name itself begins with '=' keeps that sign in
    // its name; an entry with no '=' is dropped.
    std::size_t eq = entry.find('=', 1);
    if (eq == std::string::npos) continue;
    // Keys are upper-cased, so names differing only in case collapse into one entry and the later
    // one wins.
    vars[Upper(entry.substr(0, eq))] = entry;
  }
  FreeEnvironmentStringsA(block);
  for (auto& k : options.unset_env) vars.erase(Upper(k));
  for (auto& [k, v] : options.env) vars[Upper(k)] = k + "=" + v;
  std::string env;
  // The map yields the entries sorted by upper-cased name; each ends in NUL and the block gets one
  // more NUL after the last.
  for (auto& [k, entry] : vars) env += entry + '\0';
  return env + '\0';
}

void Pipe(HANDLE& read, HANDLE& write, bool child_reads) {
  // The handles are made inheritable, and then the end this process keeps is excluded, so the
  // child holds only its own end and the reader here sees end of file when it exits.
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  if (!CreatePipe(&read, &write, &sa, 0)) throw std::runtime_error("CreatePipe failed");
  SetHandleInformation(child_reads ? write : read, HANDLE_FLAG_INHERIT, 0);
}

}  // namespace

RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const RunOptions& options) {
  HANDLE in_read, in_write, out_read, out_write, err_read, err_write;
  Pipe(in_read, in_write, true);
  Pipe(out_read, out_write, false);
  Pipe(err_read, err_write, false);

  std::string command_line = Quote(program);
  for (const std::string& arg : args) command_line.append(" ").append(Quote(arg));
  std::string env = Environment(options);
  std::string cwd = options.cwd.string();

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in_read;
  startup.hStdOutput = out_write;
  startup.hStdError = options.error_into_output ? out_write : err_write;
  PROCESS_INFORMATION process{};
  // Inheritance set to TRUE is what hands the pipe ends in startup to the child; env is an ANSI
  // block, as no Unicode flag is passed.
  BOOL started =
      CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, env.data(),
                     cwd.empty() ? nullptr : cwd.c_str(), &startup, &process);
  // The child's ends are closed here once it has started, so the drains finish when the child
  // does.
  CloseHandle(in_read);
  CloseHandle(out_write);
  CloseHandle(err_write);
  if (!started) {
    CloseHandle(in_write);
    CloseHandle(out_read);
    CloseHandle(err_read);
    throw std::runtime_error("cannot start " + program);
  }

  std::thread feeder([h = in_write, input = options.input] {
    std::size_t done = 0;
    DWORD n = 0;
    while (done < input.size() &&
           ::WriteFile(h, input.data() + done, DWORD(input.size() - done), &n, nullptr) && n > 0)
      done += n;
    CloseHandle(h);
  });
  RunResult result;
  std::thread err_reader([&] { result.err = Drain(err_read); });
  // Both outputs get their own threads, since this thread is busy waiting on the process.
  std::thread out_reader([&] { result.out = Drain(out_read); });
  bool timed_out = WaitForSingleObject(process.hProcess, RunTimeoutMs) == WAIT_TIMEOUT;
  // A stuck run ends with status 124, and the second wait makes sure it has really ended before
  // its exit code is read.
  if (timed_out) TerminateProcess(process.hProcess, 124);
  WaitForSingleObject(process.hProcess, INFINITE);
  out_reader.join();
  err_reader.join();
  feeder.join();
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  result.status = int(status);
  // The note goes into err, so a failing test shows why the run ended.
  if (timed_out) result.err += "\n(ended after " + std::to_string(RunTimeoutMs / 1000) + " s)";
  return result;
}

}  // namespace ostrovan::testing
