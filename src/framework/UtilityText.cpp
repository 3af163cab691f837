/*
 * Formats text through one shared, replaceable helper, or through AppendFormatted when none is
 * installed. FormatList checks the format before choosing, so both paths refuse a missing one
 * alike.
 */
#include "framework/UtilityText.h"

#include <utility>

#include "framework/FrameworkException.h"

namespace tv::Utility {
namespace {
// The static is created on first use, so a helper can be installed during start-up; access is not
// locked.
std::shared_ptr<Text::ITextHelper>& InstalledTextHelper() {
  static std::shared_ptr<Text::ITextHelper> helper;
  return helper;
}
}  // namespace

void Text::SetTextHelper(std::shared_ptr<ITextHelper> textHelper) {
  InstalledTextHelper() = std::move(textHelper);
}

std::shared_ptr<Text::ITextHelper> Text::GetTextHelper() {
  return InstalledTextHelper();
}

std::string Text::FormatList(TextRef format, std::span<const FormatArg> args) {
  if (!format.IsValid()) throw FrameworkException("Format is invalid.");
  // A copy keeps the helper alive should its own Format uninstall it.
  if (const std::shared_ptr<ITextHelper> helper = InstalledTextHelper())
    return helper->Format(format.View(), args);
  std::string out;
  AppendFormatted(out, format.View(), args);
  return out;
}

}  // namespace tv::Utility
