#pragma once
// Utility::Text::Format: "{0}"-style formatting through a replaceable text helper. With no helper
// installed the text is formatted plainly; both paths give identical text (see FormatArg.h).
// Main loop only for installing helpers; formatting itself may run on any thread when the installed
// helper allows it (DefaultTextHelper does).
#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/FormatArg.h"

namespace tv::Utility {

class Text {
 public:
  class ITextHelper : public engine::Reflected {
   public:
    TV_INTERFACE(ITextHelper);
    // format is present (never a null text); args holds 1 to 16 values.
    virtual std::string Format(std::string_view format, std::span<const FormatArg> args) = 0;
  };

  // Installs the helper; null uninstalls it, so formatting is plain again.
  static void SetTextHelper(std::shared_ptr<ITextHelper> textHelper);
  static std::shared_ptr<ITextHelper> GetTextHelper();

  // A missing format raises FrameworkException "Format is invalid."; a malformed one FormatException.
  template <class... Args>
  requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 16) static std::string
      Format(TextRef format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
  }

  static std::string FormatList(TextRef format, std::span<const FormatArg> args);
};

}  // namespace tv::Utility
