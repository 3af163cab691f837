#pragma once
// The level part the detail screen's information tab and the stand-alone level-up panel share: current
// attack and HP, the maximum layout at the top level (its text's backing sized to the text and the arrow
// beside it), or the next level's attack and HP, the price entries of the current level and the one- and
// five-level buttons with their looks, red dots and the captain-level line. Both buttons pass the cap
// test first; only an owned member grows.
//
// Template fields: txtAttack, txtHp, objNormal, objMax, txtMax, imgMaxBg, imgMaxArrow, txtNextAttack,
// txtNextHp, consumeParent, consumePrefab (the inactive entry copied for each price), btnLevelUp,
// imgLevelUp, txtLevelUp, btnLevelUp5, imgLevelUp5, txtLevelUp5, redDots (list), txtNeed (paths).
#include <cstdint>
#include <vector>

#include "crew/UILevelUpConsumeItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/IntArray.h"

namespace tv {

class BaseRole;
class UIRoleDetailWindow;

class UIRoleLevelUpPart : public engine::Behaviour {
 public:
  static engine::FieldList Fields();

  static constexpr const char* kMaxOwned = "你已经达到满级！！";
  static constexpr const char* kMaxPreview = "当前展示属性为船员满级属性";
  static constexpr const char* kNeedCaptain = "需要：船长等级{0}（开宝箱获得船长经验）";
  static constexpr const char* kCapTip = "<color=#fe0000>船长达到{0}级后</color>，该船员才能继续升级";
  static constexpr int32_t kLevelUpLimit = 5;
  static constexpr float kMaxBgPadding = 139;
  static constexpr float kMaxArrowGap = 2.5f;

  void SetWindow(UIRoleDetailWindow* owner);
  // The level part for the record (an owned member or a preview).
  void RefreshLevel(const BaseRole& role, bool owned);
  // Whether the captain's crew cap allows the next level; otherwise the cap tip and false. A captain
  // level without a row stops with the tip too.
  bool CheckCap(const BaseRole& role);
  void OnClickLevelUpOne();
  void OnClickLevelUpMax();

  engine::Ref<engine::Text> txtAttack;
  engine::Ref<engine::Text> txtHp;
  engine::Ref<engine::Object> objNormal;
  engine::Ref<engine::Object> objMax;
  engine::Ref<engine::Text> txtMax;
  engine::Ref<engine::RectTransform> imgMaxBg;
  engine::Ref<engine::RectTransform> imgMaxArrow;
  engine::Ref<engine::Text> txtNextAttack;
  engine::Ref<engine::Text> txtNextHp;
  engine::Ref<engine::Transform> consumeParent;
  engine::Ref<UILevelUpConsumeItem> consumePrefab;
  engine::Ref<engine::Button> btnLevelUp;
  engine::Ref<engine::Image> imgLevelUp;
  engine::Ref<engine::Text> txtLevelUp;
  engine::Ref<engine::Button> btnLevelUp5;
  engine::Ref<engine::Image> imgLevelUp5;
  engine::Ref<engine::Text> txtLevelUp5;
  std::vector<engine::Ref<engine::Object>> redDots;
  engine::Ref<engine::Text> txtNeed;

  std::vector<engine::Ref<UILevelUpConsumeItem>> consumeItems;
  engine::Ref<UIRoleDetailWindow> window;

  // The price entries of the rows, pooled under parent (extra ones hidden).
  static void ShowPrices(std::vector<engine::Ref<UILevelUpConsumeItem>>& pool,
                         const engine::Ref<UILevelUpConsumeItem>& prototype,
                         const engine::Ref<engine::Transform>& parent, engine::Object& fallback,
                         int32_t roleId, const IntRows& price);

 protected:
  void Awake() override;
  // The layout hook of the maximum (true) or normal (false) form.
  virtual void OnLayout(bool /*max*/) {}

 private:
  // The owned member shown, or null for a preview or without a window.
  BaseRole* OwnedRole() const;
};

}  // namespace tv
