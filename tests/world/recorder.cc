// Stands in for the command interpreter in the builder's tests: appends what it
// was given, and which files the current directory held at that moment, to the
// log file named by RECORDER_LOG, and says on standard output that it ran.
// Its exit status is 0, or the N-th number of RECORDER_STATUS for its N-th
// call (blank-separated; missing numbers are 0).
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  const char* log_name = std::getenv("RECORDER_LOG");
  if (!log_name) return 3;
  int calls_before = 0;
  {
    std::ifstream old(log_name, std::ios::binary);
    for (std::string line; std::getline(old, line);) calls_before += line.rfind("call ", 0) == 0;
  }
  int status = 0;
  if (const char* statuses = std::getenv("RECORDER_STATUS")) {
    std::istringstream in(statuses);
    for (int i = 0; i <= calls_before; ++i)
      if (!(in >> status)) status = 0;
  }
  std::ofstream log(log_name, std::ios::app | std::ios::binary);
  log << "call " << argc - 1 << "\n";
  for (int i = 1; i < argc; ++i) log << "arg " << argv[i] << "\n";
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("."))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  struct sigaction sa {};
  sigaction(SIGINT, nullptr, &sa);
  log << "sigint " << (sa.sa_handler == SIG_DFL ? "default" : "changed") << "\n";
  log << "files";
  for (const auto& n : names) log << " " << n;
  log << "\n";
  std::printf("recorder ran\n");
  return status;
}
