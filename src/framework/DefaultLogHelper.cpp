/*
 * Each level ends either in an engine log call and a return, or in the throw at the end.
 */
#include "framework/DefaultLogHelper.h"

#include "engine/core/Log.h"
#include "framework/FrameworkException.h"

namespace tv {

void DefaultLogHelper::Log(FrameworkLogLevel level, std::string_view message, int32_t /*reportLevel*/) {
  switch (level) {
    case FrameworkLogLevel::Debug:
      // The message is an argument, not part of the format, so braces in it are not parsed as
      // items.
      engine::Log::Info(Utility::Text::Format("<color=#888888>{0}</color>", message));
      return;
    case FrameworkLogLevel::Info:
      engine::Log::Info(message);
      return;
    case FrameworkLogLevel::Warning:
      engine::Log::Warning(message);
      return;
    case FrameworkLogLevel::Error:
      engine::Log::Error(message);
      return;
    case FrameworkLogLevel::Fatal:
      // Leaves the switch for the throw, which unlisted levels reach too.
      break;
  }
  throw FrameworkException(std::string(message));
}

}  // namespace tv
