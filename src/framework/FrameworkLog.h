#pragma once
// The levelled log behind Log: formats, then hands each message to the installed log helper. With no
// helper installed the first call installs the class registered as "DefaultLogHelper".
// Main loop only.
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/FormatArg.h"
#include "framework/UtilityText.h"

namespace tv {

enum class FrameworkLogLevel : uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

// Passed through to the helper unchanged. A distinct type, so that Error(format, a, b, 0) always means
// three values and never two values and a level.
struct ReportLevel {
  constexpr ReportLevel() = default;
  constexpr explicit ReportLevel(int32_t level) : value(level) {}
  int32_t value = 0;
};

namespace detail {

template <class... Args>
inline constexpr size_t kReportLevelCount = (size_t{0} + ... + (std::is_same_v<Args, ReportLevel> ? 1 : 0));

template <class... Args>
constexpr bool EndsWithReportLevel() {
  if constexpr (sizeof...(Args) == 0)
    return false;
  else
    return std::is_same_v<std::tuple_element_t<sizeof...(Args) - 1, std::tuple<Args...>>, ReportLevel>;
}

// A format with 1 to 4 values.
template <class... Args>
concept LogFormatValues = sizeof...(Args) >= 1 && sizeof...(Args) <= 4 && kReportLevelCount<Args...> == 0;

// A format with 1 to 4 values, optionally followed by a ReportLevel.
template <class... Args>
concept LogFormatValuesAndLevel = (kReportLevelCount<Args...> == 0 && LogFormatValues<Args...>) ||
                                  (kReportLevelCount<Args...> == 1 && EndsWithReportLevel<Args...>() &&
                                   sizeof...(Args) >= 2 && sizeof...(Args) <= 5);

template <class M>
concept LogMessage = std::constructible_from<FormatArg, const M&> && !std::is_same_v<M, ReportLevel>;
}  // namespace detail

class FrameworkLog {
 public:
  class ILogHelper : public engine::Reflected {
   public:
    TV_INTERFACE(ILogHelper);
    virtual void Log(FrameworkLogLevel level, std::string_view message, int32_t reportLevel) = 0;
  };

  // Installs the helper; null uninstalls it (the next log call installs the default again).
  static void SetLogHelper(std::shared_ptr<ILogHelper> logHelper);
  static std::shared_ptr<ILogHelper> GetLogHelper();
  // Installs "DefaultLogHelper" when no helper is installed; raises FrameworkException when that class
  // is unknown or cannot be made.
  static void CheckLogHelper();

  template <detail::LogMessage M>
  static void Debug(const M& message) {
    WriteMessage(FrameworkLogLevel::Debug, FormatArg(message), 0);
  }
  template <class... Args>
  requires detail::LogFormatValues<Args...>
  static void Debug(TextRef format, const Args&... args) {
    WriteFormat(FrameworkLogLevel::Debug, format, args...);
  }
  template <detail::LogMessage M>
  static void Info(const M& message) {
    WriteMessage(FrameworkLogLevel::Info, FormatArg(message), 0);
  }
  template <class... Args>
  requires detail::LogFormatValues<Args...>
  static void Info(TextRef format, const Args&... args) {
    WriteFormat(FrameworkLogLevel::Info, format, args...);
  }
  template <detail::LogMessage M>
  static void Warning(const M& message) {
    WriteMessage(FrameworkLogLevel::Warning, FormatArg(message), 0);
  }
  template <class... Args>
  requires detail::LogFormatValues<Args...>
  static void Warning(TextRef format, const Args&... args) {
    WriteFormat(FrameworkLogLevel::Warning, format, args...);
  }
  template <detail::LogMessage M>
  static void Error(const M& message, ReportLevel reportLevel = {}) {
    WriteMessage(FrameworkLogLevel::Error, FormatArg(message), reportLevel.value);
  }
  template <class... Args>
  requires detail::LogFormatValuesAndLevel<Args...>
  static void Error(TextRef format, const Args&... args) {
    WriteFormat(FrameworkLogLevel::Error, format, args...);
  }
  template <detail::LogMessage M>
  static void Fatal(const M& message, ReportLevel reportLevel = {}) {
    WriteMessage(FrameworkLogLevel::Fatal, FormatArg(message), reportLevel.value);
  }
  template <class... Args>
  requires detail::LogFormatValuesAndLevel<Args...>
  static void Fatal(TextRef format, const Args&... args) {
    WriteFormat(FrameworkLogLevel::Fatal, format, args...);
  }

 private:
  static void WriteMessage(FrameworkLogLevel level, const FormatArg& message, int32_t reportLevel);
  static void Write(FrameworkLogLevel level, std::string_view message, int32_t reportLevel);

  template <class... Args>
  static void WriteFormat(FrameworkLogLevel level, TextRef format, const Args&... args) {
    CheckLogHelper();
    std::array<FormatArg, sizeof...(Args) - detail::kReportLevelCount<Args...>> values;
    size_t next = 0;
    int32_t reportLevel = 0;
    (
        [&] {
          if constexpr (std::is_same_v<Args, ReportLevel>)
            reportLevel = args.value;
          else
            values[next++] = FormatArg(args);
        }(),
        ...);
    Write(level, Utility::Text::FormatList(format, values), reportLevel);
  }
};

}  // namespace tv
