#pragma once
// The tessily executable run as a program over a user data folder of the test's own (removed afterwards),
// input from nowhere: what it printed on stdout and stderr comes back with its exit code.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace tessily_run_test {

struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The embedded local game server on a free port.
inline constexpr const char* kFreePort = "http://127.0.0.1:0/data/handleMsg.do?";

class TessilyRun : public ::testing::Test {
 protected:
  TessilyRun() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tv-tessily-XXXXXX").string();
    dataDir_ = ::mkdtemp(pattern.data());
  }
  ~TessilyRun() override { std::filesystem::remove_all(dataDir_); }

  // Runs tessily with the user data folder of this test and the given lobby endpoint; `environment` holds
  // further NAME='VALUE' settings.
  Outcome RunTessily(const std::string& lobbyUrl, const std::string& arguments = "--frames 5",
                     const std::string& environment = "") {
    const std::filesystem::path errFile = dataDir_ / "stderr.txt";
    const std::string command = "TESSILY_DATA_DIR='" + dataDir_.string() + "' TESSILY_LOBBYURL_USA='" +
                                lobbyUrl + "' " + environment + " '" TV_TESSILY_EXE "' " + arguments +
                                " </dev/null 2>'" + errFile.string() + "'";
    Outcome run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, got);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* err = std::fopen(errFile.c_str(), "r")) {
      for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, err)) > 0;) run.err.append(buffer, got);
      std::fclose(err);
    }
    return run;
  }

  std::filesystem::path dataDir_;
};

}  // namespace tessily_run_test
