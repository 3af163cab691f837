/*
 * Sends each log line to exactly one place: the innermost live capture, or the current sink when
 * there is none. Captures form a stack linked through outer_, with its top in InnermostCapture.
 * One mutex guards the sink, that stack and the recorded entries.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Function-local statics are built on first use, so logging also works while other globals are
// still being initialised.
std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<LogSink>& CurrentSink() {
  static std::shared_ptr<LogSink> sink = std::make_shared<StderrLogSink>();
  return sink;
}

LogCapture*& InnermostCapture() {
  static LogCapture* capture = nullptr;
  return capture;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void StderrLogSink::Write(LogLevel level, std::string_view text) {
  // A string_view need not end in a zero byte, so the length goes along as the precision, which
  // printf takes as an int.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
  // Held while the sink writes, so lines from different threads do not interleave. The mutex is
  // not recursive: a sink must not log from its own Write.
  std::lock_guard lock(LogMutex());
  if (LogCapture* capture = InnermostCapture()) {
    capture->Record(level, text);
    return;
  }
  CurrentSink()->Write(level, text);
}

std::shared_ptr<LogSink> Log::SetSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(LogMutex());
  auto previous = CurrentSink();
  CurrentSink() = sink ? std::move(sink) : std::make_shared<StderrLogSink>();
  return previous;
}

LogCapture::LogCapture() {
  std::lock_guard lock(LogMutex());
  outer_ = InnermostCapture();
  InnermostCapture() = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(LogMutex());
  if (InnermostCapture() == this) InnermostCapture() = outer_;
}

// Takes no lock because Log::Write already holds it; locking again would deadlock.
void LogCapture::Record(LogLevel level, std::string_view text) {
  entries_.push_back({level, std::string(text)});
}

// Returns a copy, so the caller can read it while other threads keep logging.
std::vector<LogEntry> LogCapture::Entries() const {
  std::lock_guard lock(LogMutex());
  return entries_;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::lock_guard lock(LogMutex());
  std::vector<std::string> texts;
  for (const auto& entry : entries_)
    if (entry.level == level) texts.push_back(entry.text);
  return texts;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(LogMutex());
  for (const auto& entry : entries_)
    if (entry.level == level && entry.text == text) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(LogMutex());
  size_t count = 0;
  for (const auto& entry : entries_)
    if (entry.level == level) ++count;
  return count;
}

void LogCapture::Clear() {
  std::lock_guard lock(LogMutex());
  entries_.clear();
}

}  // namespace engine
