/*
 * Works out where a rectangle's centre lies in the world and hands web addresses to the device to
 * open; the two jobs share no state.
 */
#include "ui/UtilUI.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"

namespace tv {
namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSchemeChar(char c) {
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// A letter, then letters, digits, "+", "-" or ".", then "://".
bool HasScheme(std::string_view address) {
  if (address.empty() || !IsAsciiLetter(address[0])) return false;
  size_t i = 1;
  while (i < address.size() && IsSchemeChar(address[i])) ++i;
  // The loop stops at or before the end, so substr cannot throw, and a short tail simply fails to
  // match. "localhost:80" gives ":80" and so has no scheme.
  return address.substr(i, 3) == "://";
}

}  // namespace

engine::Vector3 UtilUI::GetUICenterWorldPosition(const engine::RectTransform& rect, float offsetX,
                                                 float offsetY) {
  engine::Vector3 p = rect.LocalPosition();
  const engine::Vector2 pivot = rect.Pivot();
  const engine::Rect box = rect.GetRect();
  // With a width of 200, a pivot of 0 moves x by +100 and a pivot of 1 by -100.
  if (pivot.x != 0.5f) p.x += (0.5f - pivot.x) * box.width;
  if (pivot.y != 0.5f) p.y += (0.5f - pivot.y) * box.height;
  p.x += offsetX;
  p.y += offsetY;
  const engine::Transform* parent = rect.Parent();
  // Without a parent the local position already is the world position.
  return parent ? parent->LocalToWorld(p) : p;
}

void UtilUI::OpenURL(std::string_view address, bool isAddHttps, engine::Runtime& runtime) {
  if (address.empty()) return;
  std::string url(address);
  // Only an address without any scheme gets one: "http://x" must not become "https://http://x".
  if (isAddHttps && !HasScheme(url)) {
    url = "https://" + url;
    engine::Log::Info(url);
  }
  runtime.Service<engine::Device>().OpenUrl(std::move(url));
}

}  // namespace tv
