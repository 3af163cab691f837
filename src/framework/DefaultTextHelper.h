#pragma once
// The standard text helper: formats into one reused builder per thread (1024 characters to start,
// grown as needed, never shrunk), so formatting allocates only the returned text.
#include "framework/ClassName.h"
#include "framework/UtilityText.h"

namespace tv {

class DefaultTextHelper : public Utility::Text::ITextHelper {
 public:
  TV_CLASS(DefaultTextHelper, Utility::Text::ITextHelper);
  static constexpr size_t StringBuilderCapacity = 1024;

  std::string Format(std::string_view format, std::span<const FormatArg> args) override;
  // The calling thread's builder capacity; 0 before the thread's first Format.
  static size_t CachedStringBuilderCapacity();
};

}  // namespace tv
