/*
 * Formats through a per-thread string that keeps its storage between calls and hands the caller a
 * copy.
 */
#include "framework/DefaultTextHelper.h"

#include <optional>

namespace tv {
namespace {
thread_local std::optional<std::string> s_CachedStringBuilder;
}  // namespace

std::string DefaultTextHelper::Format(std::string_view format, std::span<const FormatArg> args) {
  if (!s_CachedStringBuilder) {
    s_CachedStringBuilder.emplace();
    s_CachedStringBuilder->reserve(StringBuilderCapacity);
  }
  std::string& builder = *s_CachedStringBuilder;
  // Clearing at the start also discards the partial text of an earlier format that raised midway.
  builder.clear();
  AppendFormatted(builder, format, args);
  return builder;
}

size_t DefaultTextHelper::CachedStringBuilderCapacity() {
  return s_CachedStringBuilder ? s_CachedStringBuilder->capacity() : 0;
}

}  // namespace tv
