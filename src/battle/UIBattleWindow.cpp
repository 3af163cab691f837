/*
 * Drives the battle HUD: names, HP bars, round number, buff icons, floating texts, and the speed
 * and skip buttons. Show resets it from the record held by BattleActManager, and ShowStart plays
 * the banner and then tells that manager to start the playback. From then on the window keeps its
 * own running copy of each side's HP and buff counts, changed step by step through RefreshHP,
 * AddBuff and RoundEndBuff, so it shows the state reached so far and not the final one. Buff
 * counts and their icons sit in separate maps under the same effect key and have to be changed
 * together.
 */
#include "battle/UIBattleWindow.h"

#include <algorithm>
#include <utility>

#include "battle/BattleActManager.h"
#include "battle/BattleUtil.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

namespace {
constexpr const char* kStartAnimation = "start";
constexpr float kStartDelay = 0.2f;
// Names the timer that stands in for the banner when the banner cannot play.
constexpr const char* kStartInvoke = "StartPlayback";
constexpr const char* kRoundsText = "50";

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

engine::FieldList UIBattleWindow::Fields() {
  using W = UIBattleWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtLeftName", &W::txtLeftName)
      .Field("txtLeftHP", &W::txtLeftHP)
      .Field("imgLeftHP", &W::imgLeftHP)
      .Field("leftHeadPanel", &W::leftHeadPanel)
      .Field("rightHeadPanel", &W::rightHeadPanel)
      .Field("txtRightName", &W::txtRightName)
      .Field("imgRightHP", &W::imgRightHP)
      .Field("txtRightHP", &W::txtRightHP)
      .Field("txtRound", &W::txtRound)
      .Field("txtRound2", &W::txtRound2)
      .Field("skillInfoItem", &W::skillInfoItem)
      .Field("buffInfoItem", &W::buffInfoItem)
      .Field("hpInfoItem", &W::hpInfoItem)
      .Field("startAnim", &W::startAnim)
      .Field("leftBuffContent", &W::leftBuffContent)
      .Field("rightBuffContent", &W::rightBuffContent)
      .Field("buffIconItem", &W::buffIconItem)
      .Field("addHPFont", &W::addHPFont)
      .Field("decHPFont", &W::decHPFont)
      .Field("imgTimeScale", &W::imgTimeScale)
      .Field("btnTimeScale", &W::btnTimeScale)
      .Field("btnSkip", &W::btnSkip);
}

// Effects without a label here give an empty string.
std::string UIBattleWindow::EffectText(ESkillEffect effect) {
  switch (effect) {
    case ESkillEffect::Vertigo:
      return "眩晕";
    case ESkillEffect::SuckBlood:
      return "吸血";
    case ESkillEffect::Poison:
      return "中毒";
    case ESkillEffect::Bleed:
      return "流血";
    case ESkillEffect::Purify:
      return "净化";
    case ESkillEffect::Immune:
      return "免疫";
    case ESkillEffect::Tenacity:
      return "坚韧";
    case ESkillEffect::Recover:
      return "恢复";
    case ESkillEffect::NotHeal:
      return "禁疗";
    default:
      return "";
  }
}

void UIBattleWindow::Awake() {
  UIWindow::Awake();
  if (btnTimeScale) btnTimeScale->onClick.Add(engine::Bind<&UIBattleWindow::OnClickTimeScale>(this));
  if (btnSkip) btnSkip->onClick.Add(engine::Bind<&UIBattleWindow::OnClickSkip>(this));
}

// The runtime's speed is set back to 1 at the end of a battle or on a skip, but curTimeScale is
// kept, so the speed the player chose last is applied again here.
void UIBattleWindow::Show() {
  UIWindow::Show();
  InitUI();
  GetRuntime().SetTimeScale(static_cast<float>(curTimeScale));
  RefershTimeScale();
}

// Full reset for a new battle: both sides start at full HP without buffs, and icons left from the
// previous battle are destroyed.
void UIBattleWindow::InitUI() {
  const BattleActManager* manager = BattleActManager::instance;
  // Without a manager this empty record is shown instead. It is declared first because record may
  // refer to it until the end of the method.
  DataBattle none;
  const DataBattle& record = manager ? manager->dataBattle : none;
  leftFighter = DataUIFighter{record.leftName, record.leftFighter_HP, record.leftFighter_HP, {}};
  rightFighter = DataUIFighter{record.rightName, record.rightFighter_HP, record.rightFighter_HP, {}};
  SetText(txtLeftName, record.leftName);
  SetText(txtRightName, record.rightName);
  // Reads the fighters assigned above, so it has to come after them.
  ShowHP(true);
  ShowHP(false);
  if (leftHeadPanel) leftHeadPanel->RefreshShow(record.leftHeadPath);
  if (rightHeadPanel) rightHeadPanel->RefreshShow(record.rightHeadPath);
  SetText(txtRound, kRoundsText);
  SetText(txtRound2, kRoundsText);
  for (auto* icons : {&dicLeftBuff, &dicRightBuff}) {
    for (auto& [effect, icon] : *icons)
      if (icon) icon->DestroyItem();
    // The icon objects are destroyed first, since clearing the map drops just the references to
    // them.
    icons->clear();
  }
}

void UIBattleWindow::ShowStart() {
  engine::UiSkeleton* banner = startAnim.Get();
  // The banner, its skeleton data and the animation are checked in turn. If one is missing, a
  // timer with the same delay starts the playback, so the battle does not depend on the banner.
  if (!banner || !banner->Data() || !banner->Data()->FindAnimation(kStartAnimation)) {
    engine::Log::Warning("UIBattleWindow: no start banner animation \"start\"; the battle starts without it");
    const engine::Ref<UIBattleWindow> self(this);
    Invoke(
        kStartInvoke,
        [self] {
          if (UIBattleWindow* window = self.Get()) window->StartPlayback();
        },
        kStartDelay);
    return;
  }
  banner->GetObject().SetActive(true);
  // The animation ends later, when the window may be gone; the callback checks this Ref before
  // using it.
  const engine::Ref<UIBattleWindow> self(this);
  DynamicEffectManager::PlaySkeletonAnimationCallBack(
      banner, kStartAnimation,
      [self] {
        UIBattleWindow* window = self.Get();
        if (!window) return;
        // The banner is switched off before the playback starts, so it does not cover the fight.
        if (engine::UiSkeleton* shown = window->startAnim.Get()) shown->GetObject().SetActive(false);
        window->StartPlayback();
      },
      kStartDelay);
}

void UIBattleWindow::StartPlayback() {
  if (BattleActManager* manager = BattleActManager::instance) manager->StartActBattle();
}

void UIBattleWindow::RoundStart(int32_t roundNum) {
  // For this round number the text is left as it was.
  if (roundNum == BattleUtil::LIMIT_ROUND) return;
  SetText(txtRound, std::to_string(roundNum));
}

// Counts each buff of one side down by one round. A count of 2 becomes 1 and its icon is
// refreshed; at the next call 1 becomes 0 and the buff is removed.
void UIBattleWindow::RoundEndBuff(bool isLeft) {
  DataUIFighter& fighter = Fighter(isLeft);
  // The keys are copied first because RemoveBuff erases from the same map, which would invalidate
  // the iterator of a loop running over it.
  std::vector<ESkillEffect> keys;
  for (const auto& [effect, count] : fighter.dicBuffData) keys.push_back(effect);
  for (const ESkillEffect effect : keys) {
    auto found = fighter.dicBuffData.find(effect);
    if (found == fighter.dicBuffData.end()) continue;
    const int32_t left = found->second - 1;
    if (left <= 0) {
      RemoveBuff(isLeft, effect);
      continue;
    }
    found->second = left;
    auto& icons = BuffIcons(isLeft);
    if (auto icon = icons.find(effect); icon != icons.end() && icon->second)
      icon->second->RefreshDuration(left);
  }
}

// Slot 0 is the left side and slot 1 the right. A list that is too short gives an empty Ref, so
// the caller shows nothing.
engine::Ref<UITextInfoItem> UIBattleWindow::At(const std::vector<engine::Ref<UITextInfoItem>>& items,
                                               bool isLeft) {
  const size_t index = isLeft ? 0 : 1;
  return index < items.size() ? items[index] : engine::Ref<UITextInfoItem>();
}

void UIBattleWindow::ShowTextSkill(bool isLeft, const std::string& skillName, int32_t roleId) {
  const size_t index = isLeft ? 0 : 1;
  if (index >= skillInfoItem.size() || !skillInfoItem[index]) return;
  skillInfoItem[index]->Show(skillName, roleId, isLeft ? "battle_skill_left" : "battle_skill_right");
}

void UIBattleWindow::ShowTextBuff(bool isLeft, const std::string& text, bool isCrit) {
  UITextInfoItem* item = At(buffInfoItem, isLeft).Get();
  if (!item) return;
  // Dodging is recognised by its text and tested first, so it wins over isCrit; a caller has to
  // pass kDodgeText itself to get this animation.
  if (text == kDodgeText)
    item->Show(text, isLeft ? "battle_dodge_left" : "battle_dodge_right", BattleUtil::t_text_dodge_anim);
  else if (isCrit)
    item->Show(text, "battle_HP_info", BattleUtil::t_text_buff_crit_anim);
  else
    item->Show(text, "battle_HP_crit", BattleUtil::t_text_buff_noCrit_anim);
}

// Shows the floating number and leaves the HP alone; RefreshHP changes that.
void UIBattleWindow::ShowTextHP(bool isLeft, int32_t change, bool isCrit) {
  UITextInfoItem* item = At(hpInfoItem, isLeft).Get();
  if (!item) return;
  // to_string writes the minus sign but no plus, so 30 becomes "+30" and -30 stays "-30". Zero is
  // shown as "0" in the decHPFont.
  const std::string text = change > 0 ? "+" + std::to_string(change) : std::to_string(change);
  const std::shared_ptr<engine::Font>& font = change > 0 ? addHPFont : decHPFont;
  if (isCrit)
    item->Show(text, font, "battle_HP_info", BattleUtil::t_text_buff_crit_anim);
  else
    item->Show(text, font, "battle_HP_crit", BattleUtil::t_text_buff_noCrit_anim);
}

void UIBattleWindow::RefreshHP(bool isLeft, int32_t change) {
  DataUIFighter& fighter = Fighter(isLeft);
  // Keeps HP between 0 and the total: at 30 of 100, a change of -50 gives 0 and +90 gives 100. The
  // inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  fighter.curHP = std::clamp(BattleUtil::Add(fighter.curHP, change), 0, std::max(fighter.totalHP, 0));
  ShowHP(isLeft);
}

void UIBattleWindow::ShowHP(bool isLeft) {
  const DataUIFighter& fighter = Fighter(isLeft);
  SetText(isLeft ? txtLeftHP : txtRightHP,
          std::to_string(fighter.curHP) + "/" + std::to_string(fighter.totalHP));
  // The cast comes before the division, since whole numbers would give 0 for anything below full
  // HP: 45 of 60 fills 0.75. A total of 0 gives an empty bar instead of a division by zero.
  if (engine::Image* bar = (isLeft ? imgLeftHP : imgRightHP).Get())
    bar->SetFillAmount(
        fighter.totalHP > 0 ? static_cast<float>(fighter.curHP) / static_cast<float>(fighter.totalHP) : 0.0f);
}

// Judges by the HP on display, so it turns true when the playback reaches the deciding hit, not
// when the record is loaded.
bool UIBattleWindow::IsFighterLose() const {
  return leftFighter.curHP <= 0 || rightFighter.curHP <= 0;
}

// ExtendTime adds to the running count, Yes starts the buff anew, and other results change
// nothing.
void UIBattleWindow::AddBuff(bool isLeft, ESkillEffect effect, int32_t duration, EAddBuffResult result) {
  DataUIFighter& fighter = Fighter(isLeft);
  auto& icons = BuffIcons(isLeft);
  if (result == EAddBuffResult::ExtendTime) {
    // A missing effect is created with 0, so the sum is right either way: 2 rounds left plus 3
    // gives 5, and none plus 3 gives 3.
    int32_t& count = fighter.dicBuffData[effect];
    count = BattleUtil::Add(count, duration);
    if (auto icon = icons.find(effect); icon != icons.end() && icon->second)
      icon->second->RefreshDuration(count);
    return;
  }
  if (result != EAddBuffResult::Yes) return;
  // The count is replaced, not added to, and is stored before the icon is made, so the buff still
  // runs down when no icon can be shown.
  fighter.dicBuffData.insert_or_assign(effect, duration);
  UIBuffIconItem* prototype = buffIconItem.Get();
  engine::Transform* content = (isLeft ? leftBuffContent : rightBuffContent).Get();
  if (!prototype || !content) {
    engine::Log::Warning("UIBattleWindow: no buff icon template or container; the icon is not shown");
    return;
  }
  engine::Object* copy = engine::Instantiate(prototype->GetObject(), &content->GetObject());
  UIBuffIconItem* icon = copy ? copy->GetComponent<UIBuffIconItem>() : nullptr;
  if (!icon) return;
  // The old icon goes once its replacement exists, so a failed copy leaves it in place and an
  // effect never has two icons from this map.
  if (auto old = icons.find(effect); old != icons.end() && old->second) old->second->DestroyItem();
  icon->InitItem(effect, duration);
  icons.insert_or_assign(effect, engine::Ref<UIBuffIconItem>(icon));
}

// Clears the count, the icon and the manager's debuff animation together. The effect is taken by
// value, so it stays valid after the map entry is erased.
void UIBattleWindow::RemoveBuff(bool isLeft, ESkillEffect effect) {
  Fighter(isLeft).dicBuffData.erase(effect);
  auto& icons = BuffIcons(isLeft);
  if (auto icon = icons.find(effect); icon != icons.end()) {
    if (icon->second) icon->second->DestroyItem();
    icons.erase(effect);
  }
  if (BattleActManager* manager = BattleActManager::instance) manager->RemoveDebuffAnim(isLeft, effect);
}

// Collects the keys before removing, for the same reason as RoundEndBuff.
void UIBattleWindow::RemoveAllDeBuff(bool isLeft) {
  std::vector<ESkillEffect> debuffs;
  for (const auto& [effect, count] : Fighter(isLeft).dicBuffData)
    if (BattleUtil::IsDeBuff(effect)) debuffs.push_back(effect);
  for (const ESkillEffect effect : debuffs) RemoveBuff(isLeft, effect);
}

void UIBattleWindow::RefershTimeScale() {
  if (!imgTimeScale) return;
  const char* name =
      curTimeScale == MAX_TIMESCALE ? "fighting_img_accelerate_x2" : "fighting_img_accelerate_x1";
  // If the sprite is not found, the button keeps its previous picture.
  if (auto sprite = GetSprite(name, ESpriteAtlasType::Window)) imgTimeScale->SetSprite(std::move(sprite));
}

void UIBattleWindow::OnClickTimeScale() {
  ++curTimeScale;
  // Stepping past the maximum wraps round to the minimum, so one button cycles through the speeds.
  if (curTimeScale > MAX_TIMESCALE) curTimeScale = MIN_TIMESCALE;
  GetRuntime().SetTimeScale(static_cast<float>(curTimeScale));
  RefershTimeScale();
}

void UIBattleWindow::OnClickSkip() {
  if (BattleActManager* manager = BattleActManager::instance) {
    // The playback is stopped before the result appears, so it does not run on behind the result
    // screen.
    manager->StopBattleAct();
    manager->ShowResult();
  }
  // Outside the check on purpose of order: normal speed returns even when there is no manager.
  GetRuntime().SetTimeScale(1.0f);
}

void UIBattleWindow::OnBattleEnd() {
  GetRuntime().SetTimeScale(1.0f);
}

}  // namespace tv
