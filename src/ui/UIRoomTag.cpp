/*
 * Paints a tag icon from a config row, and manages a caller-owned pool of such icons. A panel
 * takes indexes 0, 1, 2 and so on with TakePooled, refreshes each tag it gets, then calls
 * HidePooledFrom with the number used to hide leftovers from a longer earlier list.
 */
#include "ui/UIRoomTag.h"

#include "data/ConfigRole.h"
#include "data/ConfigTables.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "ui/CommonSprite.h"

namespace tv {

engine::FieldList UIRoomTag::Fields() {
  return engine::FieldsOf<UIRoomTag>()
      .Field("imgBg", &UIRoomTag::imgBg)
      .Field("imgTag", &UIRoomTag::imgTag)
      .Field("activateColor", &UIRoomTag::activateColor)
      .Field("inactivateColor", &UIRoomTag::inactivateColor);
}

void UIRoomTag::RefreshShow(const TagRow& tag, bool activate) {
  if (!tag) return;
  if (engine::Image* icon = imgTag.Get()) {
    SetCommonSprite(*icon, tag->icon);
    icon->SetColor(Util::HexToColor(activate ? activateColor : inactivateColor));
  }
  if (engine::Image* bg = imgBg.Get()) SetCommonSprite(*bg, activate ? kActivateBg : kInactivateBg);
}

void UIRoomTag::RefreshShow(int32_t tagId, bool activate) {
  const ConfigTables* tables = ConfigTables::Current();
  // Missing tables are treated like a missing row, so both end in the same log line.
  TagRow tag = tables ? tables->roleTagList.GetConfigRoleTag(tagId) : nullptr;
  if (!tag) {
    Log::Error("UIRoomTag: no role_tag row for tag " + std::to_string(tagId));
    return;
  }
  RefreshShow(tag, activate);
}

UIRoomTag* UIRoomTag::TakePooled(Pool& pool, size_t index, const UIRoomTag* prototype,
                                 engine::Transform* parent) {
  if (index < pool.size()) {
    // The slot may exist while its tag has been destroyed; the empty Ref then leads on to making a
    // new copy.
    if (UIRoomTag* pooled = pool[index].Get()) {
      pooled->GetObject().SetActive(true);
      return pooled;
    }
  }
  if (!prototype) {
    Log::Error("UIRoomTag: the tag panel has no template tag");
    return nullptr;
  }
  engine::Object* copy = engine::Instantiate(prototype->GetObject(), parent ? &parent->GetObject() : nullptr);
  UIRoomTag* tag = copy ? copy->GetComponent<UIRoomTag>() : nullptr;
  if (!tag) return nullptr;
  // Activated explicitly, so the copy is shown even if the template tag is kept inactive.
  copy->SetActive(true);
  // An index past the end is appended, not placed: index 5 in a pool of 3 would land at 3. Taking
  // indexes in ascending order without gaps keeps slot and index equal.
  if (index < pool.size())
    pool[index] = engine::Ref<UIRoomTag>(tag);  // the pooled one was destroyed by someone else
  else
    pool.emplace_back(tag);
  return tag;
}

void UIRoomTag::HidePooledFrom(Pool& pool, size_t shown) {
  for (size_t i = shown; i < pool.size(); ++i)
    if (UIRoomTag* tag = pool[i].Get()) tag->GetObject().SetActive(false);
}

}  // namespace tv
