#pragma once
// The card-style new-crew reveal (no path of the game opens it): each member's card comes in with the
// quality's lower and upper effects, whose lower animation's events reveal the name and tags ("baokai"),
// the card's parts ("kapaichuxian") and the information block ("shangsheng", which also shrinks and
// lifts the card and ends the opening state). Only qualities 2 to 4 have effects. The list, closing and
// bad ids as NewRoleRevealWindow says.
//
// Template fields (besides UIWindow's): uiRoleDetailItem, objNameBlock, cgName, txtIntro, imgCard,
// imgFrame, objStarBg, infoBlock, cardRoot, title, sgFigure, sgLower, sgUpper, sgBurst, skillParent,
// skillPrefab, btnConfirm (paths).
#include <cstdint>
#include <vector>

#include "crew/NewRoleRevealWindow.h"
#include "crew/UIRoleDetailItem.h"
#include "crew/UIRoleSkillIcon.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UINewRoleWindow : public NewRoleRevealWindow {
 public:
  TV_CLASS(UINewRoleWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr float kInfoHiddenY = -1400;
  static constexpr float kInfoShownY = -5;
  static constexpr float kCardScale = 0.67f;
  static constexpr float kCardY = 471;

  // The window shows, the opening state begins and the first member is revealed.
  void Show() override;
  void Hide() override;
  // The confirm button: the next member, or the close after the last.
  void OnClickConfirm();
  // "r", "sr", "ssr" for qualities 2 to 4; "" otherwise.
  static const char* QualityKey(int32_t quality);

  engine::Ref<UIRoleDetailItem> uiRoleDetailItem;
  engine::Ref<engine::Object> objNameBlock;
  engine::Ref<engine::CanvasGroup> cgName;
  engine::Ref<engine::Text> txtIntro;
  engine::Ref<engine::RawImage> imgCard;
  engine::Ref<engine::RawImage> imgFrame;
  engine::Ref<engine::Object> objStarBg;
  engine::Ref<engine::RectTransform> infoBlock;
  engine::Ref<engine::RectTransform> cardRoot;
  engine::Ref<engine::Transform> title;
  engine::Ref<engine::UiSkeleton> sgFigure;
  engine::Ref<engine::UiSkeleton> sgLower;
  engine::Ref<engine::UiSkeleton> sgUpper;
  engine::Ref<engine::UiSkeleton> sgBurst;
  engine::Ref<engine::Transform> skillParent;
  engine::Ref<UIRoleSkillIcon> skillPrefab;
  engine::Ref<engine::Button> btnConfirm;
  std::vector<engine::Ref<UIRoleSkillIcon>> m_listSkills;

 protected:
  void Awake() override;
  void Reveal(const BaseRole& role) override;

 private:
  void SetCardParts(bool shown);
  void RegisterLowerEvents();
  void OnBurst();
  void OnCardAppear();
  void OnRise();
  bool m_bLowerEvents = false;
  engine::Vector3 m_cardScale{1, 1, 1};
  engine::Vector2 m_cardPosition{};
  engine::Vector3 m_titleScale{1, 1, 1};
};

}  // namespace tv
