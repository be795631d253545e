/*
 * Starts a program as a child process on POSIX hosts and collects what it writes. Standard input,
 * output and error are pipes. The environment is this process's with the options applied, the
 * working directory is optional, and a file-size limit can be set just for the start. Input is fed
 * on one thread and standard error is drained on another, so a child blocked on one pipe cannot
 * stall the parent on a different one. TempDir's constructor is here too.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/support.h"

extern char** environ;

namespace ostrovan::testing {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "ostrovan-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, which is why the template is a writable string.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

namespace {

std::string Drain(int fd) {
  std::string data;
  char buf[65536];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    // A read interrupted by a signal is retried; end of file or any other error ends the drain.
    if (n > 0)
      data.append(buf, std::size_t(n));
    else if (n == 0 || errno != EINTR)
      break;
  }
  close(fd);
  return data;
}

}  // namespace

RunResult Run(const std::string& program, const std::vector<std::string>& args,
              const RunOptions& options) {
  int out_pipe[2], err_pipe[2], in_pipe[2];
  if (pipe(out_pipe) || pipe(err_pipe) || pipe(in_pipe)) throw std::runtime_error("pipe failed");

  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string key = entry.substr(0, entry.find('='));
    bool replaced = false;
    // An entry that the options set or unset is dropped, so the child sees only the options'
    // value; names are compared with case.
    for (auto& [k, v] : options.env) replaced |= (k == key);
    for (auto& k : options.unset_env) replaced |= (k == key);
    if (!replaced) env_strings.push_back(entry);
  }
  for (auto& [k, v] : options.env) env_strings.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::vector<std::string> argv_strings{program};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& s : argv_strings) argv.push_back(s.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, options.error_into_output ? out_pipe[1] : err_pipe[1],
                                   2);
  // The dup2 actions run first, so the child keeps only descriptors 0 to 2; a child still holding
  // the write end of its input pipe would never see end of file.
  for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
    posix_spawn_file_actions_addclose(&actions, fd);
  std::string cwd = options.cwd.string();
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());

  // The program starts with the host's default for a file-size limit
  // (ending it), whatever this test process has set, so that a test shows
  // what the program itself makes of it.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  // The limit is inherited: set it here for the moment of the start.
  struct rlimit saved_limit;
  getrlimit(RLIMIT_FSIZE, &saved_limit);
  if (options.file_size_limit) {
    struct rlimit cap = saved_limit;
    cap.rlim_cur = options.file_size_limit;
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  pid_t pid;
  int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
  if (options.file_size_limit) setrlimit(RLIMIT_FSIZE, &saved_limit);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  // The ends the child uses are closed here, otherwise Drain would never see end of file on output
  // while this process holds the write end.
  close(in_pipe[0]);
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (rc != 0) throw std::runtime_error("cannot start " + program);

  std::thread feeder([fd = in_pipe[1], input = options.input] {
    // A child that exits without reading makes write fail and end the loop instead of killing the
    // test process.
    signal(SIGPIPE, SIG_IGN);
    std::size_t done = 0;
    while (done < input.size()) {
      ssize_t n = write(fd, input.data() + done, input.size() - done);
      if (n <= 0) break;
      done += std::size_t(n);
    }
    close(fd);
  });
  RunResult result;
  // Standard output is read on this thread at the same time, so neither pipe can fill while the
  // other is being read.
  std::thread err_reader([&] { result.err = Drain(err_pipe[0]); });
  result.out = Drain(out_pipe[0]);
  err_reader.join();
  feeder.join();
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by signal 9 reports 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace ostrovan::testing
