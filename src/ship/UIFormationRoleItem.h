#pragma once
// One crew cell of the crew assignment window: level, head, quality frame, stars, tags (lit where the
// target needs them), a state label for busy crew, the recommendation mark, greyed when the member does
// not suit the building. A tap adds the member to the target or takes it out (busy crew after a
// confirmation); a long press of 0.2 s starts dragging its image onto a seat or slot.
//
// Template fields: uIRoleTagPanel, txtLevel, imgIcon, imgQuality, recommend, panelSelect, imgState,
// uiRoleStar, customButton, greyImages (paths), geryMaterial (an asset key).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crew/UIRoleTagPanel.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ship/UIFormationRoomWindow.h"
#include "ui/CustomButton.h"
#include "ui/UIRoleStar.h"

namespace tv {

class BaseRole;
class PortBuilding;

class UIFormationRoleItem : public engine::Behaviour {
 public:
  TV_CLASS(UIFormationRoleItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kLongPressTime = 0.2f;
  static constexpr const char* kNoMatchLabel = "universal_img_label05";
  static constexpr const char* kRoomLevyText = "当前角色出海征收中,需要等到角色回来以后可以派遣。";
  static constexpr const char* kPortLevyText = "当前角色出海征收中，需要等到角色回来以后可以派遣。";
  static constexpr const char* kRoomMoveText = "当前角色在其他房间编队中,是否移动到当前房间？";
  static constexpr const char* kPortWorkerText = "当前角色在港口中待命，是否移动到当前编队中？";
  static constexpr const char* kSeatedToPortText = "当前角色在编队中,是否派遣到港口？";

  void RefreshShow(const BaseRole& role, UIFormationRoomWindow& window);
  // Adds to the target or takes out (a member not suiting the building: nothing, no cue).
  void OnClickItem();
  void AddToRoom();
  void AddToPort();
  // A member not yet at the building, by its state: a free one is dispatched, one away levying is told
  // so, one seated on the ship or working at another building is moved after a confirm (never counted
  // twice: the ship or the other building gives it up first); other states nothing.
  static void DispatchToPort(const std::shared_ptr<PortBuilding>& building, BaseRole& role);
  void OnPress();
  void OnRelease();
  bool CanPress() const;
  bool IsRoleMatch() const;
  bool IsShowRecommend() const;
  int32_t GetNeedTagId() const;
  static std::string GetQualityPath(int32_t quality);
  void AddGrey();
  void RemoveGrey();
  // The member shown, looked up in the live roster; null when not owned.
  BaseRole* Role() const;

  engine::Ref<UIRoleTagPanel> uIRoleTagPanel;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Object> recommend;
  engine::Ref<engine::Object> panelSelect;
  engine::Ref<engine::Image> imgState;
  engine::Ref<UIRoleStar> uiRoleStar;
  engine::Ref<CustomButton> customButton;
  std::shared_ptr<engine::Material> geryMaterial;
  std::vector<engine::Ref<engine::Image>> greyImages;
  // --- state (the member by id: the roster's records are replaced at a reload)
  int32_t m_baseRole = 0;
  engine::Ref<UIFormationRoomWindow> formationWindow;
  ERoleDispatchType roleDispatchType = ERoleDispatchType::Formation;

 protected:
  void Awake() override;
};

}  // namespace tv
