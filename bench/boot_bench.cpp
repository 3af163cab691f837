// The start-up chain from the shipped Login scene to the lobby procedure on the sample content, frames
// stepped back to back against the local game server's answers in-process (no sockets), beside the bare
// work on the same bytes: reading from disk every file below the asset root that a boot opens (the
// tables, the localisation, the scenes, the templates and atlases of the windows and the ship) and
// inflating and deciphering the server's answers of one boot. The whole boot is timed, and so is the
// client's own share of it: the boot less the server's work (decoding the requests, the handler with its
// database writes, encoding the answers), which is timed apart and reported beside it; both shares end
// at the lobby, while the whole boot's time also holds the world's teardown. The aim: the client's share
// at most 3x the bare work, the rest being the table parsing, the scene and window building and the
// frames themselves.
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "BootWorld.h"
#include "app/GameTypes.h"
#include "net/MsgBodyCodec.h"

namespace {

using bench_support::kCipher;
using bench_support::kTesterCode;
using Clock = std::chrono::steady_clock;
constexpr int kMaxFrames = 2000;

double Seconds(Clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

struct Boot {
  int frames = 0;
  // The wall time of the boot, from the new world to the lobby (the world's teardown after it is no part
  // of the start-up), and the part of it the server spent.
  double seconds = 0;
  double serverSeconds = 0;
  // The answers the server sent, for the bare comparison.
  std::vector<std::string> answers;

  double ClientSeconds() const { return seconds - serverSeconds; }
};

// One boot in a fresh world (a new device: a new guest account on the running server).
Boot BootOnce(tv::devserver::InProcessServer& server) {
  Boot boot;
  const Clock::time_point start = Clock::now();
  {
    bench_support::BootWorld world(server, 7);
    if (!world.OpenLogin()) throw std::runtime_error("no Login scene");
    for (; !bench_support::BootWorld::InLobby(); ++boot.frames) {
      if (boot.frames == kMaxFrames) throw std::runtime_error("the lobby was not reached");
      world.ClientFrame();
      const Clock::time_point served = Clock::now();
      world.Serve();
      boot.serverSeconds += Seconds(Clock::now() - served);
    }
    boot.seconds = Seconds(Clock::now() - start);
  }
  boot.answers = server.answerBodies;
  return boot;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What one boot handled: the files below the asset root it opened, as the kernel saw them opened (a
// watch on every folder of the root), and the answers the server sent. Empty files when the folders
// cannot be watched.
struct BootBytes {
  std::vector<std::string> files;
  std::vector<std::string> answers;
};

BootBytes WatchOneBoot(tv::devserver::InProcessServer& server) {
  namespace fs = std::filesystem;
  BootBytes bytes;
  const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watcher < 0) return bytes;
  std::map<int, fs::path> folders;
  const fs::path root = TV_BENCH_ASSET_ROOT;
  std::vector<fs::path> all{root};
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_directory()) all.push_back(entry.path());
  bool watched = true;
  for (const fs::path& folder : all) {
    const int id = inotify_add_watch(watcher, folder.c_str(), IN_OPEN);
    watched = watched && id >= 0;
    folders[id] = folder;
  }
  bytes.answers = BootOnce(server).answers;
  std::set<std::string> files;
  alignas(inotify_event) char buffer[64 * 1024];
  for (ssize_t length; (length = read(watcher, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && !(event->mask & IN_ISDIR) && folders.contains(event->wd))
        files.insert((folders[event->wd] / event->name).string());
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(watcher);
  if (watched) bytes.files.assign(files.begin(), files.end());
  return bytes;
}

// The bare work once: every boot file read whole, every answer of the boot inflated and deciphered.
// Returns the bytes handled.
size_t ReadInflateDecipher(const std::vector<std::string>& files, const std::vector<std::string>& answers) {
  size_t bytes = 0;
  for (const std::string& file : files) {
    const std::string text = ReadFile(file);
    bytes += text.size();
    benchmark::DoNotOptimize(text.data());
  }
  for (const std::string& body : answers) {
    const tv::MsgBodyCodec::Decoded decoded = tv::MsgBodyCodec::DecodeAnswer(body, kCipher);
    bytes += body.size();
    benchmark::DoNotOptimize(decoded.text.data());
  }
  return bytes;
}

void BM_BootToLobby(benchmark::State& state) {
  tv::app::RegisterGameTypes();
  const bench_support::QuietLog quiet;
  tv::devserver::InProcessServer server(kCipher, kTesterCode);
  int frames = 0;
  for (auto _ : state) frames = BootOnce(server).frames;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToLobby)->Unit(benchmark::kMillisecond);

// The client's share alone is the time reported; the server's part, the bare work on the same bytes
// (timed here over as many rounds after the boots) and the ratio of the two stand beside it.
void BM_BootToLobbyClientShare(benchmark::State& state) {
  tv::app::RegisterGameTypes();
  const bench_support::QuietLog quiet;
  tv::devserver::InProcessServer server(kCipher, kTesterCode);
  const BootBytes same = WatchOneBoot(server);
  if (same.files.empty()) return state.SkipWithError("the asset folders could not be watched");
  double client = 0;
  double served = 0;
  for (auto _ : state) {
    const Boot boot = BootOnce(server);
    state.SetIterationTime(boot.ClientSeconds());
    client += boot.ClientSeconds();
    served += boot.serverSeconds;
  }
  const auto rounds = static_cast<double>(state.iterations());
  const Clock::time_point start = Clock::now();
  for (int64_t round = 0; round < state.iterations(); ++round) ReadInflateDecipher(same.files, same.answers);
  const double bare = Seconds(Clock::now() - start) / rounds;
  state.counters["server_ms"] = served / rounds * 1e3;
  state.counters["bare_ms"] = bare * 1e3;
  state.counters["x_bare"] = client / rounds / bare;
}
BENCHMARK(BM_BootToLobbyClientShare)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReadInflateDecipherTheSameBytes(benchmark::State& state) {
  tv::app::RegisterGameTypes();
  const bench_support::QuietLog quiet;
  tv::devserver::InProcessServer server(kCipher, kTesterCode);
  const BootBytes same = WatchOneBoot(server);
  if (same.files.empty()) return state.SkipWithError("the asset folders could not be watched");
  size_t bytes = 0;
  for (auto _ : state) bytes = ReadInflateDecipher(same.files, same.answers);
  state.counters["files"] = static_cast<double>(same.files.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadInflateDecipherTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
