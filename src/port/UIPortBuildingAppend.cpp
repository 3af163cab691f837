/*
 * Decides which mark hangs over a port building and keeps it current. Init must come before Show:
 * it stores the building and the bubble's resting place and wires the buttons, and Show then sets
 * m_started, which both per-frame hooks wait for. From then on Update moves the bubble and
 * LateUpdate calls UpdateShow, which asks ChooseGroup for the winning group. Clicks never touch
 * the marks directly; they go to the building, the map building or a window, and the next
 * UpdateShow picks up whatever changed.
 */
#include "port/UIPortBuildingAppend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkEntry.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "port/PortBuilding.h"
#include "port/PortMapBuilding.h"
#include "port/TradingManager.h"
#include "port/UIPortBuildingUpgradeWindow.h"
#include "port/UIPortTradingWindow.h"
#include "ship/UIFormationRoomWindow.h"
#include "ui/UI.h"

namespace tv {

namespace {

constexpr float kFullScale = 1.2f;

void SetShown(engine::Image* image, bool shown) {
  if (image) image->GetObject().SetActive(shown);
}

// Without a trading module there is no free refresh, so the mark stays hidden.
bool TradingCanFreeRefresh() {
  const auto trading = FrameworkEntry::GetModule<TradingManager>();
  return trading && trading->CanFreeRefresh();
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
  // Read before Show shifts the bubble. Every float is measured from this point, so a position
  // taken in mid-float would become the new resting place and lift the whole movement.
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
    // The handler keeps a Ref and resolves it at the click, so a click that arrives once the
    // overlay is gone does nothing.
    const engine::Ref<UIPortBuildingAppend> self(this);
    button->onClick.Add([self, action] {
      if (UIPortBuildingAppend* append = self.Get()) (append->*action)();
    });
  }
}

void UIPortBuildingAppend::Show() {
  RefreshShow();
  if (m_started) return;
  m_started = true;
  m_floating = false;
  if (engine::Image* bubble = imgResBg.Get()) {
    engine::Vector3 start = m_resInitPosition;
    // The bubble starts at a random height from 0 to 20 above its resting place, so neighbouring
    // buildings do not float in step. This happens on the first Show only; later calls just
    // refresh.
    start.y += GetRuntime().GetRandom().Range(0.0f, kFloatHeight);
    bubble->GetTransform().SetLocalPosition(start);
  }
}

void UIPortBuildingAppend::RefreshShow() {
  if (m_portBuilding && m_portBuilding->m_config && m_portBuilding->m_config->outputType != 0)
    if (UIPropIcon* icon = propIcon.Get()) icon->RefreshShow(m_portBuilding->m_config->outputType);
  UpdateShow();
}

// The order of the tests is the priority. A nonzero m_upgradeEndTime shuts out all the other
// groups, even after the time has passed: the building stays on Upgraded until that field is back
// at 0.
EPortAppendGroup UIPortBuildingAppend::ChooseGroup(const PortBuilding& building, int64_t nowMs) {
  if (building.m_upgradeEndTime != 0)
    return nowMs < building.m_upgradeEndTime ? EPortAppendGroup::Timer : EPortAppendGroup::Upgraded;
  // The comparison is strict: 4999 ms after a collection the bubble is still hidden, at 5000 ms it
  // may show. Until then the tests below can put another mark in its place.
  if (building.GetShowOutputCount() > 0 && nowMs - building.m_outputLastGetTime > kBubbleQuietMs)
    return EPortAppendGroup::Output;
  if (building.CanUpgrade()) return EPortAppendGroup::CanUpgrade;
  if (building.m_config && building.m_config->type == static_cast<int32_t>(EPortBuilding::Trading) &&
      building.m_config->level > 0 && TradingCanFreeRefresh())
    return EPortAppendGroup::TradingRefresh;
  // With roleMax 3, two dispatched members still give Dispatch and three give None.
  if (building.m_config && static_cast<int32_t>(building.roleList.size()) < building.m_config->roleMax)
    return EPortAppendGroup::Dispatch;
  return EPortAppendGroup::None;
}

// Everything is hidden first, so a change of group needs no knowledge of the one before, and a
// mark stays on only if its case below turns it on again.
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
      // The group is Timer only while now is before the end, so the difference is positive.
      // Division drops the rest: 61500 ms gives 61 seconds, and the last 999 ms give 0.
      if (engine::Text* text = txtUpgradeTime.Get())
        text->SetText(UtilString::ConvertSeconds2((building->m_upgradeEndTime - now) / 1000, 2));
      break;
    case EPortAppendGroup::Upgraded:
      SetShown(imgUpgraded.Get(), true);
      // Runs on every refresh while the finished mark is up, not just once, so RefreshEndBuildAni
      // has to bear repeated calls.
      if (PortMapBuilding* mapBuilding = m_portMapBuilding.Get()) mapBuilding->RefreshEndBuildAni();
      break;
    case EPortAppendGroup::Output: {
      SetShown(imgResBg.Get(), true);
      const int32_t units = building->GetShowOutputCount();
      const int32_t capacity = building->GetOutputMax();
      // Widened to 64 bits before the multiplication, because 30 million units times 100 would
      // overflow 32 bits. The result is a whole percent: 37 of 150 gives 24 and a gauge of 0.24. A
      // capacity of 0 counts as full, which also avoids dividing by zero.
      const int64_t percent = capacity > 0 ? static_cast<int64_t>(units) * 100 / capacity : 100;
      if (engine::Image* gauge = imgPer.Get()) gauge->SetFillAmount(static_cast<float>(percent) / 100.0f);
      if (engine::Text* text = txtResPer.Get()) text->SetText(Util::GetShowNum(units, false, 1));
      if (engine::Image* bubble = imgResBg.Get()) {
        // Because the percent is rounded down, 199 of 200 is 99 and keeps the normal size; only a
        // full store enlarges the bubble. The scale is written each time, so it shrinks again
        // after a collection.
        const float scale = percent >= 100 ? kFullScale : 1.0f;
        bubble->GetTransform().SetLocalScale({scale, scale, 1});
      }
      break;
    }
    case EPortAppendGroup::CanUpgrade:
      SetShown(imgCanUpgrade.Get(), true);
      // The one case with two marks. ChooseGroup ranks CanUpgrade above TradingRefresh, so without
      // this test an upgradable trading building would hide its free refresh.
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

void UIPortBuildingAppend::LateUpdate() {
  if (m_started) UpdateShow();
}

void UIPortBuildingAppend::Update() {
  engine::Image* bubble = imgResBg.Get();
  if (!m_started || !bubble) return;
  // The active flag seen here is the one the last UpdateShow left. It is only asked between
  // floats: one under way runs to its end even if the bubble gets hidden.
  if (!m_floating) {
    if (bubble->GetObject().IsActiveSelf()) StartFloat();
    return;
  }
  m_floatElapsed += GetRuntime().DeltaTime();
  // Capped at 1 so that a long frame lands exactly on the target. A leg of zero length is finished
  // at once instead of dividing by zero.
  const float t = m_floatSeconds > 0 ? std::min(1.0f, m_floatElapsed / m_floatSeconds) : 1.0f;
  engine::Transform& transform = bubble->GetTransform();
  engine::Vector3 position = transform.LocalPosition();
  position.y = m_floatFrom + (m_floatTo - m_floatFrom) * engine::EaseAt(engine::Ease::InOutQuad, t);
  transform.SetLocalPosition(position);
  if (t < 1) return;
  // At the top the second leg begins, back down to the resting height over the full 1.2 seconds.
  // When that ends, m_floating clears and the next Update can start a new float.
  if (m_floatingUp) {
    m_floatingUp = false;
    m_floatFrom = m_floatTo;
    m_floatTo = m_resInitPosition.y;
    m_floatSeconds = kFloatSeconds;
    m_floatElapsed = 0;
  } else {
    m_floating = false;
  }
}

void UIPortBuildingAppend::StartFloat() {
  const float from = imgResBg->GetTransform().LocalPosition().y;
  const float top = m_resInitPosition.y + kFloatHeight;
  m_floating = true;
  m_floatingUp = true;
  m_floatFrom = from;
  m_floatTo = top;
  // The way up is timed by the distance left. Starting 5 above the resting place leaves 15 of 20,
  // so it takes 1.2 * 0.75 = 0.9 seconds; a bubble already at or above the top gets 0.
  m_floatSeconds = kFloatSeconds * (std::max(0.0f, top - from) / kFloatHeight);
  m_floatElapsed = 0;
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
  PortMapBuilding* mapBuilding = m_portMapBuilding.Get();
  if (!mapBuilding || !UI::instance) return;
  if (auto* window = UI::instance->GetWindow<UIPortBuildingUpgradeWindow>()) window->ShowWindow(*mapBuilding);
}

void UIPortBuildingAppend::OnClickDispatch() {
  // The window takes a shared pointer, which the raw m_portBuilding cannot supply, so it comes
  // from the map building.
  PortMapBuilding* mapBuilding = m_portMapBuilding.Get();
  if (!mapBuilding || !mapBuilding->GetPortBuildingPtr() || !UI::instance) return;
  if (auto* window = UI::instance->GetWindow<UIFormationRoomWindow>())
    window->ShowWindow(ERoleDispatchType::PortBuilding, {}, {mapBuilding->GetPortBuildingPtr()});
}

void UIPortBuildingAppend::OnClickTradingRefresh() {
  if (!UI::instance) return;
  if (auto* window = UI::instance->GetWindow<UIPortTradingWindow>()) window->ShowWindow();
}

}  // namespace tv
