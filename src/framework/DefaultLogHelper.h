#pragma once
// The standard log helper: Debug (grey colour tag), Info, Warning and Error go to the engine log;
// Fatal and any higher level write nothing and raise FrameworkException with the message instead.
#include "framework/ClassName.h"
#include "framework/FrameworkLog.h"

namespace tv {

class DefaultLogHelper : public FrameworkLog::ILogHelper {
 public:
  TV_CLASS(DefaultLogHelper, FrameworkLog::ILogHelper);
  void Log(FrameworkLogLevel level, std::string_view message, int32_t reportLevel) override;
};

}  // namespace tv
