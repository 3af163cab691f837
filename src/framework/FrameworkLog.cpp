/*
 * Holds the one installed log helper and passes finished messages to it, creating the default on
 * demand. Single values arrive through WriteMessage, while formatted ones go from the header's
 * templates straight to Write.
 */
#include "framework/FrameworkLog.h"

#include <utility>

#include "framework/FrameworkException.h"
#include "framework/UtilityAssembly.h"

namespace tv {
namespace {
constexpr const char* kDefaultLogHelperTypeName = "DefaultLogHelper";

std::shared_ptr<FrameworkLog::ILogHelper>& InstalledLogHelper() {
  static std::shared_ptr<FrameworkLog::ILogHelper> helper;
  return helper;
}
}  // namespace

void FrameworkLog::SetLogHelper(std::shared_ptr<ILogHelper> logHelper) {
  InstalledLogHelper() = std::move(logHelper);
}

// Returns null when no helper is installed; asking does not create the default.
std::shared_ptr<FrameworkLog::ILogHelper> FrameworkLog::GetLogHelper() {
  return InstalledLogHelper();
}

// The helper is stored only once it has been created, so a failure leaves none installed and the
// next log call tries again.
void FrameworkLog::CheckLogHelper() {
  if (InstalledLogHelper()) return;
  const engine::TypeInfo* type = Utility::Assembly::GetType(kDefaultLogHelperTypeName);
  if (!type)
    throw FrameworkException(std::string("Can not find log helper type '") + kDefaultLogHelperTypeName +
                             "'.");
  std::shared_ptr<ILogHelper> helper = Utility::Assembly::CreateInstanceAs<ILogHelper>(*type);
  if (!helper)
    throw FrameworkException(std::string("Can not create log helper instance '") + kDefaultLogHelperTypeName +
                             "'.");
  InstalledLogHelper() = std::move(helper);
}

void FrameworkLog::WriteMessage(FrameworkLogLevel level, const FormatArg& message, int32_t reportLevel) {
  CheckLogHelper();
  // A null message becomes an empty text and is still logged.
  Write(level, message.ToString(), reportLevel);
}

void FrameworkLog::Write(FrameworkLogLevel level, std::string_view message, int32_t reportLevel) {
  // A text helper may have uninstalled the log helper while the message was formatted.
  CheckLogHelper();
  // A copy keeps the helper alive should its own Log uninstall it.
  const std::shared_ptr<ILogHelper> helper = InstalledLogHelper();
  // The view is guaranteed only during this call, so a helper that keeps the message must copy it.
  helper->Log(level, message, reportLevel);
}

}  // namespace tv
