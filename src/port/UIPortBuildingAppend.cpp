#include "port/UIPortBuildingAppend.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "port/PortBuilding.h"
#include "port/PortMapBuilding.h"
#include "ui/UI.h"

namespace tv {

namespace {

constexpr float kFullScale = 1.2f;

void SetShown(engine::Image* image, bool shown) {
  if (image) image->GetObject().SetActive(shown);
}

// Whether the trading post offers a free refresh; it offers none until it can tell.
bool TradingCanFreeRefresh() {
  return false;
}

}  // namespace

engine::FieldList UIPortBuildingAppend::Fields() {
  using A = UIPortBuildingAppend;
  return engine::FieldsOf<A>()
      .Field("imgUpgraded", &A::imgUpgraded)
      .Field("imgTimeBg", &A::imgTimeBg)
      .Field("txtUpgradeTime", &A::txtUpgradeTime)
      .Field("imgResBg", &A::imgResBg)
      .Field("imgPer", &A::imgPer)
      .Field("txtResPer", &A::txtResPer)
      .Field("propIcon", &A::propIcon)
      .Field("imgCanUpgrade", &A::imgCanUpgrade)
      .Field("imgDispatchAdd", &A::imgDispatchAdd)
      .Field("imgTradingRefresh", &A::imgTradingRefresh);
}

void UIPortBuildingAppend::Init(PortMapBuilding& mapBuilding) {
  m_portMapBuilding = engine::Ref<PortMapBuilding>(&mapBuilding);
  m_portBuilding = mapBuilding.GetPortBuilding();
  if (engine::Image* bubble = imgResBg.Get()) m_resInitPosition = bubble->GetTransform().LocalPosition();
  const std::pair<engine::Image*, void (UIPortBuildingAppend::*)()> buttons[] = {
      {imgResBg.Get(), &UIPortBuildingAppend::OnClickGetOutput},
      {imgTimeBg.Get(), &UIPortBuildingAppend::OnClickPayDiamond},
      {imgUpgraded.Get(), &UIPortBuildingAppend::OnClickEnterUpgrade},
      {imgCanUpgrade.Get(), &UIPortBuildingAppend::OnClickUpgrade},
      {imgDispatchAdd.Get(), &UIPortBuildingAppend::OnClickDispatch},
      {imgTradingRefresh.Get(), &UIPortBuildingAppend::OnClickTradingRefresh}};
  for (const auto& [image, action] : buttons) {
    engine::Button* button = image ? image->GetObject().GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    const engine::Ref<UIPortBuildingAppend> self(this);
    button->onClick.Add([self, action] {
      if (UIPortBuildingAppend* append = self.Get()) (append->*action)();
    });
  }
}

void UIPortBuildingAppend::Show() {
  RefreshShow();
  m_refreshRoutine.Stop();
  m_floatRoutine.Stop();
  if (!GetObject().IsActiveInTree()) return;
  m_refreshRoutine = StartRoutine(RefreshRoutine());
  m_floatRoutine = StartRoutine(FloatRoutine());
}

void UIPortBuildingAppend::OnDisable() {
  m_float.Kill();
  m_floating = false;
}

void UIPortBuildingAppend::RefreshShow() {
  if (m_portBuilding && m_portBuilding->m_config && m_portBuilding->m_config->outputType != 0)
    if (UIPropIcon* icon = propIcon.Get()) icon->RefreshShow(m_portBuilding->m_config->outputType);
  UpdateShow();
}

EPortAppendGroup UIPortBuildingAppend::ChooseGroup(const PortBuilding& building, int64_t nowMs) {
  if (building.m_upgradeEndTime != 0)
    return nowMs < building.m_upgradeEndTime ? EPortAppendGroup::Timer : EPortAppendGroup::Upgraded;
  if (building.GetShowOutputCount() > 0 && nowMs - building.m_outputLastGetTime > kBubbleQuietMs)
    return EPortAppendGroup::Output;
  if (building.CanUpgrade()) return EPortAppendGroup::CanUpgrade;
  if (building.m_config && building.m_config->type == static_cast<int32_t>(EPortBuilding::Trading) &&
      building.m_config->level > 0 && TradingCanFreeRefresh())
    return EPortAppendGroup::TradingRefresh;
  if (building.m_config && static_cast<int32_t>(building.roleList.size()) < building.m_config->roleMax)
    return EPortAppendGroup::Dispatch;
  return EPortAppendGroup::None;
}

void UIPortBuildingAppend::UpdateShow() {
  for (engine::Image* mark : {imgUpgraded.Get(), imgTimeBg.Get(), imgResBg.Get(), imgCanUpgrade.Get(),
                              imgDispatchAdd.Get(), imgTradingRefresh.Get()})
    SetShown(mark, false);
  const PortBuilding* building = m_portBuilding;
  if (!building) {
    m_shown = EPortAppendGroup::None;
    return;
  }
  const int64_t now = UtilTime::GetServerMSTime(GetRuntime());
  m_shown = ChooseGroup(*building, now);
  switch (m_shown) {
    case EPortAppendGroup::Timer:
      SetShown(imgTimeBg.Get(), true);
      if (engine::Text* text = txtUpgradeTime.Get())
        text->SetText(UtilString::ConvertSeconds2((building->m_upgradeEndTime - now) / 1000, 2));
      break;
    case EPortAppendGroup::Upgraded:
      SetShown(imgUpgraded.Get(), true);
      if (PortMapBuilding* mapBuilding = m_portMapBuilding.Get()) mapBuilding->RefreshEndBuildAni();
      break;
    case EPortAppendGroup::Output: {
      SetShown(imgResBg.Get(), true);
      const int32_t units = building->GetShowOutputCount();
      const int32_t capacity = building->GetOutputMax();
      const int64_t percent = capacity > 0 ? static_cast<int64_t>(units) * 100 / capacity : 100;
      if (engine::Image* gauge = imgPer.Get()) gauge->SetFillAmount(static_cast<float>(percent) / 100.0f);
      if (engine::Text* text = txtResPer.Get()) text->SetText(Util::GetShowNum(units, false, 1));
      if (engine::Image* bubble = imgResBg.Get()) {
        const float scale = percent >= 100 ? kFullScale : 1.0f;
        bubble->GetTransform().SetLocalScale({scale, scale, 1});
      }
      break;
    }
    case EPortAppendGroup::CanUpgrade:
      SetShown(imgCanUpgrade.Get(), true);
      if (building->m_config && building->m_config->type == static_cast<int32_t>(EPortBuilding::Trading) &&
          building->m_config->level > 0 && TradingCanFreeRefresh())
        SetShown(imgTradingRefresh.Get(), true);
      break;
    case EPortAppendGroup::TradingRefresh:
      SetShown(imgTradingRefresh.Get(), true);
      break;
    case EPortAppendGroup::Dispatch:
      SetShown(imgDispatchAdd.Get(), true);
      break;
    case EPortAppendGroup::None:
      break;
  }
}

engine::Routine UIPortBuildingAppend::RefreshRoutine() {
  for (;;) {
    co_await engine::EndOfFrame{};
    UpdateShow();
  }
}

engine::Routine UIPortBuildingAppend::FloatRoutine() {
  engine::Image* bubble = imgResBg.Get();
  if (!bubble) co_return;
  engine::Transform* transform = &bubble->GetTransform();
  engine::Vector3 start = m_resInitPosition;
  start.y += GetRuntime().GetRandom().Range(0.0f, kFloatHeight);
  transform->SetLocalPosition(start);
  m_floating = false;
  for (;;) {
    co_await engine::NextFrame{};
    if (!m_floating && imgResBg && imgResBg->GetObject().IsActiveSelf()) StartFloat();
  }
}

void UIPortBuildingAppend::StartFloat() {
  engine::Transform& transform = imgResBg->GetTransform();
  const float top = m_resInitPosition.y + kFloatHeight;
  const float remaining = std::max(0.0f, top - transform.LocalPosition().y);
  m_floating = true;
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  sequence.Append(
      engine::TransformTween::LocalMoveY(transform, top, kFloatSeconds * (remaining / kFloatHeight))
          .SetEase(engine::Ease::InOutQuad));
  sequence.Append(engine::TransformTween::LocalMoveY(transform, m_resInitPosition.y, kFloatSeconds)
                      .SetEase(engine::Ease::InOutQuad));
  const engine::Ref<UIPortBuildingAppend> self(this);
  sequence.AppendCall([self] {
    if (UIPortBuildingAppend* append = self.Get()) append->m_floating = false;
  });
  m_float = sequence;
}

// ---------------------------------------------------------------- buttons

void UIPortBuildingAppend::OnClickGetOutput() {
  if (m_portBuilding) m_portBuilding->GetOutputReward();
}

void UIPortBuildingAppend::OnClickPayDiamond() {
  if (PortMapBuilding* mapBuilding = m_portMapBuilding.Get()) mapBuilding->PayDiamond({});
}

void UIPortBuildingAppend::OnClickEnterUpgrade() {
  if (PortMapBuilding* mapBuilding = m_portMapBuilding.Get()) mapBuilding->EnterUpgrade();
}

void UIPortBuildingAppend::OnClickUpgrade() {
  // The upgrade window belongs to the building screens.
}

void UIPortBuildingAppend::OnClickDispatch() {
  // The crew assignment window in port mode belongs to the crew placement screens.
}

void UIPortBuildingAppend::OnClickTradingRefresh() {
  if (UI::instance) UI::instance->ShowWindow("UIPortTradingWindow");
}

}  // namespace tv
