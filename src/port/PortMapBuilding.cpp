/*
 * Ties a building's model to its picture, overlay and site animation on the port map. Init has to
 * run first: it stores the model and the overlay, takes over the picture already placed, and
 * records the bottom edge on which later pictures stand. Show, EnterUpgrade and RefreshEndBuildAni
 * go through RefreshManifest, which derives a picture name from type and phase and changes
 * something only when that name does. A tap on the picture returns through the callback set in
 * AdoptManifest, waits for the camera if the building is out of view, and ends in
 * ExecuteClickBuilding.
 */
#include "port/PortMapBuilding.h"

#include <utility>

#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/EnumText.h"
#include "framework/ResLoader.h"
#include "framework/UtilTime.h"
#include "framework/UtilityText.h"
#include "port/PortBuilding.h"
#include "port/PortMap.h"
#include "port/PortMapManifest.h"
#include "port/UIPortBuildingAppend.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

namespace {

void PlaySound(engine::Runtime& runtime, std::string_view cue) {
  runtime.Service<engine::AudioManager>().PlaySound(cue);
}

}  // namespace

engine::FieldList PortMapBuilding::Fields() {
  using B = PortMapBuilding;
  std::vector<engine::EnumMember> kinds;
  // The names and numbers come from EnumNames, so a member added there needs no edit here.
  for (const auto& member : EnumNames<EPortBuilding>::members)
    kinds.push_back({std::string(member.name), static_cast<int64_t>(member.value)});
  return engine::FieldsOf<B>()
      .Field("ePortBuilding", &B::ePortBuilding, std::move(kinds))
      .Field("transManifestPoint", &B::transManifestPoint)
      .Field("skeletonBuild", &B::skeletonBuild)
      .Field("meshBuild", &B::meshBuild);
}

void PortMapBuilding::Init(PortMap& map, std::shared_ptr<PortBuilding> building,
                           UIPortBuildingAppend& append) {
  m_map = engine::Ref<PortMap>(&map);
  m_portBuilding = std::move(building);
  m_append = engine::Ref<UIPortBuildingAppend>(&append);
  append.GetObject().SetName(GetObject().Name());
  append.Init(*this);
  append.GetTransform().SetPosition(GetTransform().Position());

  PortMapManifest* manifest =
      PortMapManifest::FirstOf(transManifestPoint.Get(), m_manifestResName, m_manifestLoadResName);
  if (!manifest) return;
  AdoptManifest(*manifest);
  // The sprite counts as centred on the position, so the bottom edge lies half its height below:
  // at y 10 with height 4 it is 8. A later picture of height 6 then puts the object at y 11, and
  // both stand on the same line.
  m_bottomY = GetTransform().Position().y - manifest->SpriteHeight() / 2;
}

void PortMapBuilding::AdoptManifest(PortMapManifest& manifest) {
  m_manifest = engine::Ref<PortMapManifest>(&manifest);
  // The picture keeps this callback, so it holds a Ref that is resolved at click time; when that
  // gives null, the click does nothing.
  const engine::Ref<PortMapBuilding> self(this);
  manifest.Adopt(GetObject(), [self] {
    if (PortMapBuilding* building = self.Get()) building->OnClickBuilding();
  });
}

std::string PortMapBuilding::WantedManifestName() const {
  const PortBuilding* building = m_portBuilding.get();
  // Without a model or its row the name wanted last is handed back, which PortMapManifest::Want
  // takes as no change.
  if (!building || !building->m_config) return m_manifestResName;
  int32_t phase = building->m_config->phase;
  // An end time of 0 means no build. With end time 5000, phase 1 now and phase 2 in the next row,
  // the name ends in 1 at 4999 and in 2 from 5000 on, before EnterUpgrade has run. Without a next
  // row the current phase stays.
  if (building->m_upgradeEndTime != 0 &&
      UtilTime::GetServerMSTime(GetRuntime()) >= building->m_upgradeEndTime) {
    if (const PortBuilding::RowPtr next = building->GetNextConfig()) phase = next->phase;
  }
  return ToText(ePortBuilding) + std::to_string(phase);
}

void PortMapBuilding::RefreshManifest() {
  PortMapManifest* manifest = PortMapManifest::Want(
      transManifestPoint.Get(), kPicturePath, WantedManifestName(), m_manifestResName, m_manifestLoadResName);
  // Null stands for an unchanged name as well as a failed load; either way the old picture and the
  // position stay.
  if (!manifest) return;
  AdoptManifest(*manifest);
  engine::Vector3 position = GetTransform().Position();
  position.y = m_bottomY + manifest->SpriteHeight() / 2;
  GetTransform().SetPosition(position);
}

void PortMapBuilding::Show() {
  RefreshManifest();
  if (UIPortBuildingAppend* append = m_append.Get()) append->Show();
  RefreshBuildAni();
}

// From the end time on this hides the site, so a RefreshEndBuildAni that follows finds it inactive
// and plays no smoke.
void PortMapBuilding::RefreshBuildAni() {
  const PortBuilding* building = m_portBuilding.get();
  if (building && building->m_upgradeEndTime != 0 &&
      UtilTime::GetServerMSTime(GetRuntime()) < building->m_upgradeEndTime) {
    PlayBuildAni();
  } else if (engine::WorldSkeleton* site = skeletonBuild.Get()) {
    site->GetObject().SetActive(false);
  }
}

void PortMapBuilding::PlayBuildAni() {
  engine::WorldSkeleton* site = skeletonBuild.Get();
  if (!site) return;
  site->GetObject().SetActive(true);
  // RefreshEndBuildAni recognises a running site by this animation name on track 0, so the two
  // must change together.
  if (engine::AnimationState* state = site->State()) state->Set(0, "idle", true);
}

namespace {

// Plays the animation once on the site and hides the site when it completes.
void PlayOnceThenHide(engine::WorldSkeleton& site, std::string_view animation) {
  site.GetObject().SetActive(true);
  engine::AnimationState* state = site.State();
  if (!state) return;
  const std::shared_ptr<engine::TrackEntry> entry = state->Set(0, animation, false);
  if (!entry) return;
  // The listener may fire after the site is gone, so it resolves a Ref instead of keeping the
  // reference.
  const engine::Ref<engine::Object> object(&site.GetObject());
  entry->OnComplete().Add([object](engine::TrackEntry&) {
    if (engine::Object* shown = object.Get()) shown->SetActive(false);
  });
}

}  // namespace

void PortMapBuilding::PlayEnterUpgradeAni() {
  if (engine::WorldSkeleton* site = skeletonBuild.Get()) PlayOnceThenHide(*site, "end_guang");
}

// Repeated calls are harmless: the picture is loaded only on a new name, and the smoke starts only
// while "idle" is on track 0. PlayOnceThenHide replaces that entry with "end_yanwu", so the next
// call stops at the name check and the sound is not repeated.
void PortMapBuilding::RefreshEndBuildAni() {
  RefreshManifest();
  engine::WorldSkeleton* site = skeletonBuild.Get();
  if (!site || !site->GetObject().IsActiveSelf() || !site->State()) return;
  const std::shared_ptr<engine::TrackEntry> current = site->State()->Current(0);
  if (!current || current->Name() != "idle") return;
  PlaySound(GetRuntime(), "ui_port_upgrade_smokeover");
  PlayOnceThenHide(*site, "end_yanwu");
}

bool PortMapBuilding::EnterUpgrade() {
  PortBuilding* building = m_portBuilding.get();
  // The model goes first: if it refuses, nothing on the map changes, and if it accepts, the
  // picture name and the overlay are worked out from its new state.
  if (!building || !building->EnterUpgrade()) return false;
  RefreshManifest();
  if (UIPortBuildingAppend* append = m_append.Get()) append->RefreshShow();
  PlayEnterUpgradeAni();
  PlaySound(GetRuntime(), "ui_port_upgrade_finish");
  return true;
}

int64_t PortMapBuilding::CountPayDiamond() const {
  return m_portBuilding ? m_portBuilding->GetUpgradeDiamondPrice() : 0;
}

void PortMapBuilding::PayDiamond(std::function<void()> onSuccess) {
  // This price serves only the question; what is paid is worked out on confirm. A price below 1
  // opens no window.
  const int64_t price = CountPayDiamond();
  if (price < 1 || !UI::instance) return;
  auto* alert = UI::instance->GetWindow<UIAlertWindow>();
  if (!alert) return;
  const engine::Ref<PortMapBuilding> self(this);
  alert->ShowWindow(
      Utility::Text::Format("是否消耗{0}钻石立即完成建设？", price),
      [self, onSuccess = std::move(onSuccess)] {
        PortMapBuilding* building = self.Get();
        if (!building || !building->m_portBuilding) return;
        // Time passes while the window is open, so the price is read again: if 12 was asked and it
        // is 9 now, 9 is checked against the balance and taken. At 0 nothing is charged and the
        // callback does not run.
        const int64_t now = building->CountPayDiamond();
        if (now == 0) return;
        DataCenterUser* user = records::User();
        if (!user || user->GetDiamond() < now) {
          UIAlertWindow::Open("钻石不足");
          return;
        }
        user->AddDiamond(static_cast<int32_t>(-now));
        building->m_portBuilding->PayDiamondUpgrade();
        if (onSuccess) onSuccess();
        if (UIPortBuildingAppend* append = building->m_append.Get()) append->RefreshShow();
      },
      [] {});
}

void PortMapBuilding::OnClickBuilding() {
  PortMap* map = m_map.Get();
  if (!map) return;
  const engine::Vector3 position = GetWorldPosition();
  if (map->IsInShowRect(position)) {
    ExecuteClickBuilding();
    return;
  }
  const engine::Ref<PortMapBuilding> self(this);
  // The tap is carried out only when the map calls back, and the building is looked up again then.
  map->FocusPosition(position, [self] {
    if (PortMapBuilding* building = self.Get()) building->ExecuteClickBuilding();
  });
}

void PortMapBuilding::ExecuteClickBuilding() {
  PortBuilding* building = m_portBuilding.get();
  if (!building) return;
  // These two types return before the end time is looked at, so a tap on them neither enters a
  // build nor collects.
  if (ePortBuilding == EPortBuilding::Museum || ePortBuilding == EPortBuilding::Dormitory) {
    if (UI::instance)
      if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>())
        toast->ShowWindow("敬请期待", UIAlertWindow::kDefaultTitle);
    return;
  }
  if (building->m_upgradeEndTime != 0 &&
      UtilTime::GetServerMSTime(GetRuntime()) >= building->m_upgradeEndTime) {
    // This tap only enters the finished build; collecting and the menu take another tap.
    EnterUpgrade();
    return;
  }
  building->GetOutputReward();
  OpenMenu();
}

void PortMapBuilding::OpenMenu() {
  if (!UI::instance) return;
  if (auto* menu = UI::instance->GetWindow<UIPortBuildingMenuWindow>()) menu->ShowWindow(*this);
}

engine::Vector3 PortMapBuilding::GetWorldPosition() const {
  return GetTransform().Position();
}

engine::Vector3 PortMapBuilding::GetScreenPosition() const {
  const PortMap* map = m_map.Get();
  const engine::Camera* camera = map ? map->GetCamera() : nullptr;
  return camera ? camera->WorldToScreenPoint(GetWorldPosition()) : GetWorldPosition();
}

float PortMapBuilding::GetOrderPos() const {
  if (const PortMapManifest* manifest = m_manifest.Get()) return manifest->GetOrderPos();
  return GetTransform().Position().y;
}

void PortMapBuilding::SetSortingOrder(int32_t order) {
  if (PortMapManifest* manifest = m_manifest.Get()) manifest->SetSortingOrder(order);
  if (engine::Renderer* mesh = meshBuild.Get()) mesh->SetSortingOrder(order);
}

}  // namespace tv
