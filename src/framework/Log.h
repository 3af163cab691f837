#pragma once
// The game's log facade: every operation forwards to FrameworkLog's operation of the same name.
// Debug, Info and Warning take a message or a format with 1 to 4 values; Error and Fatal also take an
// optional trailing ReportLevel. A null C-string message logs the empty text.
#include "framework/FrameworkLog.h"

namespace tv {

class Log {
 public:
  template <detail::LogMessage M>
  static void Debug(const M& message) {
    FrameworkLog::Debug(message);
  }
  template <class... Args>
  requires detail::LogFormatValues<Args...>
  static void Debug(TextRef format, const Args&... args) { FrameworkLog::Debug(format, args...); }
  template <detail::LogMessage M>
  static void Info(const M& message) {
    FrameworkLog::Info(message);
  }
  template <class... Args>
  requires detail::LogFormatValues<Args...>
  static void Info(TextRef format, const Args&... args) { FrameworkLog::Info(format, args...); }
  template <detail::LogMessage M>
  static void Warning(const M& message) {
    FrameworkLog::Warning(message);
  }
  template <class... Args>
  requires detail::LogFormatValues<Args...>
  static void Warning(TextRef format, const Args&... args) { FrameworkLog::Warning(format, args...); }
  template <detail::LogMessage M>
  static void Error(const M& message, ReportLevel reportLevel = {}) {
    FrameworkLog::Error(message, reportLevel);
  }
  template <class... Args>
  requires detail::LogFormatValuesAndLevel<Args...>
  static void Error(TextRef format, const Args&... args) { FrameworkLog::Error(format, args...); }
  template <detail::LogMessage M>
  static void Fatal(const M& message, ReportLevel reportLevel = {}) {
    FrameworkLog::Fatal(message, reportLevel);
  }
  template <class... Args>
  requires detail::LogFormatValuesAndLevel<Args...>
  static void Fatal(TextRef format, const Args&... args) { FrameworkLog::Fatal(format, args...); }
};

}  // namespace tv
