#pragma once
// The window layers and sprite atlas kinds of the window manager, with their member-name tables (texts
// through ToText, template fields through TemplateEnumNames).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "framework/EnumNames.h"
#include "framework/EnumText.h"

namespace tv {

// Higher layers draw above lower ones; Count is the number of layers.
enum class EUIWindowLayer : int32_t { Lowest = 0, Normal = 1, Top = 2, Topmost = 3, Count = 4 };

// Window is a window's own atlas; the others are the common atlases the manager holds.
enum class ESpriteAtlasType : int32_t { Window = 0, Common_Normal = 1, Common_Grid = 2, Count = 3 };

template <>
struct EnumNames<EUIWindowLayer> {
  static constexpr EnumMember<EUIWindowLayer> members[] = {{"Lowest", EUIWindowLayer::Lowest},
                                                           {"Normal", EUIWindowLayer::Normal},
                                                           {"Top", EUIWindowLayer::Top},
                                                           {"Topmost", EUIWindowLayer::Topmost},
                                                           {"Count", EUIWindowLayer::Count}};
};

template <>
struct EnumNames<ESpriteAtlasType> {
  static constexpr EnumMember<ESpriteAtlasType> members[] = {
      {"Window", ESpriteAtlasType::Window},
      {"Common_Normal", ESpriteAtlasType::Common_Normal},
      {"Common_Grid", ESpriteAtlasType::Common_Grid},
      {"Count", ESpriteAtlasType::Count}};
};

// The member names a template field of the enumeration accepts.
template <NamedEnum E>
std::vector<engine::EnumMember> TemplateEnumNames() {
  std::vector<engine::EnumMember> out;
  for (const auto& member : EnumNames<E>::members)
    out.push_back({std::string(member.name), static_cast<int64_t>(member.value)});
  return out;
}

}  // namespace tv
