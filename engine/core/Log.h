#pragma once
// The engine log: three levels, texts kept exactly as written, a replaceable sink and scoped captures.
// Safe to call from any thread.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// Where log lines go when no capture is active.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Writes "[level] text" lines to stderr.
class StderrLogSink final : public LogSink {
 public:
  void Write(LogLevel level, std::string_view text) override;
};

struct LogEntry {
  LogLevel level;
  std::string text;
  bool operator==(const LogEntry&) const = default;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Replaces the sink; null restores stderr. Returns the previous sink.
  static std::shared_ptr<LogSink> SetSink(std::shared_ptr<LogSink> sink);
};

// While alive, every log line is recorded here (innermost capture only) instead of reaching the sink.
// Captures nest; they must end in reverse order of creation.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> Entries() const;
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level) const;
  void Clear();

 private:
  friend class Log;
  void Record(LogLevel level, std::string_view text);
  LogCapture* outer_ = nullptr;
  std::vector<LogEntry> entries_;
};

}  // namespace engine
