#pragma once
// The unfolded part of a crew collection entry: member cards, reward tiles, the description and the
// claim button. Its height is the description's preferred height + heightOff, set once when it is set
// up. A member id without a crew row gets no card (logged).
//
// Template fields: roleParent, rolePrefab, rewardParent, rewardPrefab (the inactive card and tile copied
// for each), txtDesc, btnClaim, imgClaim, txtClaim, objClaimPanel, objFinishPanel (paths).
#include <cstdint>
#include <vector>

#include "crew/UIFolderRoleItem.h"
#include "crew/UIRoleCollectReward.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class DataRoleCollect;

class UIRoleCollectSubItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleCollectSubItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float heightOff = 707;
  static constexpr const char* kIncompleteTip = "收集羁绊包含的所有船员，即可领取奖励";
  static constexpr const char* kIncompleteTitle = "提示";

  // Cards, tiles, button and description of the set; the height measured.
  void InitItem(int32_t collectId);
  // The cards and the button again.
  void RefreshShow();
  // Nothing for a claimed set; a complete set is claimed; otherwise the toast.
  void OnClickClaim();
  // Null when the module has no such set.
  DataRoleCollect* Collect() const;
  float Height() const { return m_fHeight; }

  engine::Ref<engine::Transform> roleParent;
  engine::Ref<UIFolderRoleItem> rolePrefab;
  engine::Ref<engine::Transform> rewardParent;
  engine::Ref<UIRoleCollectReward> rewardPrefab;
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Image> imgClaim;
  engine::Ref<engine::Text> txtClaim;
  engine::Ref<engine::Object> objClaimPanel;
  engine::Ref<engine::Object> objFinishPanel;

  int32_t collectId = 0;
  std::vector<engine::Ref<UIFolderRoleItem>> roleItems;
  std::vector<engine::Ref<UIRoleCollectReward>> rewardItems;

 protected:
  void Awake() override;

 private:
  void RefreshButton();
  float m_fHeight = 0;
};

}  // namespace tv
