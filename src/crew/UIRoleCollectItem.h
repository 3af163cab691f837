#pragma once
// One foldable entry of the crew collection list: the set's name, its progress or the finished mark and
// a red badge while it can be claimed; unfolded it shows its detail part. The folded height is the
// entry's own height when first set up, the unfolded one that plus the detail part's height; both are
// measured once. Folding and unfolding happen at once or animated over EleasticSpeed.
//
// Template fields: txtTitle, txtProgress, objFinish, objRedDot, imgArrow, objHighlight, btnHeader,
// subItem (paths).
#include <cstdint>

#include "crew/UIRoleCollectSubItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleCollecFoldPanel;

class UIRoleCollectItem : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleCollectItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float EleasticSpeed = 0.3f;

  // The title, the detail part, the heights on the first set-up; folded at once.
  void InitItem(int32_t collectId, UIRoleCollecFoldPanel* panel);
  // The display position, the detail part's cards and button, the badge and the progress.
  void RefreshShow(int32_t displayIndex);
  void HideImmediately();
  void ShowImmediately();
  void ShowPanel();
  void HidePanel();
  void OnClickHeader();
  int32_t CollectId() const { return collectId; }

  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::Object> objFinish;
  engine::Ref<engine::Object> objRedDot;
  engine::Ref<engine::Transform> imgArrow;
  engine::Ref<engine::Object> objHighlight;
  engine::Ref<engine::Button> btnHeader;
  engine::Ref<UIRoleCollectSubItem> subItem;

  int32_t collectId = 0;
  int32_t index = 0;
  float m_fStart = 0;
  float m_fEnd = 0;
  bool m_bIsFolder = true;
  bool m_bMeasured = false;
  engine::Ref<UIRoleCollecFoldPanel> panel;

 protected:
  void Awake() override;

 private:
  void SetFolded(bool folded);
};

}  // namespace tv
