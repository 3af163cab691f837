/*
 * Plays a computed battle record on the stage without deciding anything itself. EnterBattle copies
 * the record and sets up background, figure groups and HUD; StartBattle then leads to PlayBattle,
 * a routine that awaits one PlayRound per recorded half-round and finishes with the end animations
 * and ShowResult. PlayRound turns records into HUD texts, animations and sounds with waits between
 * them. The HUD's HP follows the recorded changes and tells through IsLose when a half-round stops
 * early. HUD and figure groups may each be absent, so their uses are guarded.
 */
#include "battle/BattleActManager.h"

#include <vector>

#include "battle/BattleUtil.h"
#include "battle/UIBattleLoadWindow.h"
#include "battle/UIBattleResultWindow.h"
#include "battle/UIBattleWindow.h"
#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/ResLoader.h"
#include "ui/UI.h"

namespace tv {

namespace {
constexpr const char* kBattleMusic = "bgm_battle";
// The wait after an attack animation starts: its hit lands and shows before the whole animation ends.
constexpr double kAttackWait = 0.633;
}  // namespace

// The strings are the names given to the engine, separate from the C++ members, so renaming a
// member does not change them.
engine::FieldList BattleActManager::Fields() {
  using C = BattleActManager;
  return engine::FieldsOf<C>()
      .Field("leftController", &C::leftController)
      .Field("rightController", &C::rightController)
      .Field("battleCamera", &C::battleCamera)
      .Field("skillTipAnim1", &C::skillTipAnim1)
      .Field("skillTipAnim2", &C::skillTipAnim2)
      .Field("defultSceneName", &C::defultSceneName);
}

engine::Vector3 BattleActManager::BackgroundScale(engine::Vector2Int screen) {
  const float ratio = screen.y != 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0.0f;
  const float s = ratio < 0.5f ? 1.0f : 2.0f * ratio;
  return {10 * s, 20 * s, 0};
}

void BattleActManager::EnterBattle(const DataBattle& record) {
  // Playback reads this copy over many frames, so the caller's record need not live on. PlayRound
  // holds references into it, so it must not be replaced while a round is playing.
  dataBattle = record;
  resultShown = false;
  // No half-round has been played yet; PlayRound sets the index from 0.
  dataRound = -1;
  // A record without a scene name uses the default scene. If the prefab does not load, setup goes
  // on without a background.
  const std::string name = dataBattle.sceneName.empty() ? defultSceneName : dataBattle.sceneName;
  if (engine::Object* background = ResLoader::LoadPrefab(kSceneFolder + name + ".prefab", &GetTransform())) {
    engine::Transform& transform = background->GetTransform();
    transform.SetLocalPosition({0, 0, 100});
    transform.MoveToFirst();
    transform.SetLocalScale(BackgroundScale(GetRuntime().ScreenSize()));
  }
  FighterController* left = leftController.Get();
  FighterController* right = rightController.Get();
  // Taken from the left group alone; without that group the shared value keeps what it had.
  if (left) BattleUtil::fighter_center_pos = {left->posXCenter, left->posYStart * 1.5f, 0};
  if (left) left->Init(dataBattle.leftId, true, static_cast<EFighterType>(dataBattle.leftType));
  if (right) right->Init(dataBattle.rightId, false, static_cast<EFighterType>(dataBattle.rightType));
  if (!left || !right) engine::Log::Error("BattleActManager: the battle scene lacks a figure group");
  // The sum of both groups' distances plus 2: distances of 3 and 3 give 8. A missing group counts
  // as 0.
  BattleUtil::fighter_distance_total =
      (left ? left->posXDistance : 0) + (right ? right->posXDistance : 0) + 2;
  // The HUD is optional. A missing UI or window gives an empty reference, and the battle then
  // plays with figures and sound only.
  winBattle =
      engine::Ref<UIBattleWindow>(UI::instance ? UI::instance->ShowWindow<UIBattleWindow>() : nullptr);
  if (!winBattle) engine::Log::Error("BattleActManager: no battle HUD; the battle plays without it");
  isReady = true;
}

// With a HUD, its start display comes first and the playback is not started here; without one, it
// starts at once.
void BattleActManager::StartBattle() {
  if (UIBattleWindow* hud = Hud())
    hud->ShowStart();
  else
    StartActBattle();
}

void BattleActManager::StartActBattle() {
  // A second call during playback would run two routines over the same record, and one after the
  // result would replay a finished battle, so both are ignored.
  if (resultShown || actRoutine.IsRunning()) return;
  actRoutine = StartRoutine(PlayBattle());
}

// The current half-round runs in a routine of its own beside PlayBattle, so both handles are
// stopped. PlayBattle keeps its position in a local variable, so starting again begins with the
// first half-round.
void BattleActManager::StopBattleAct() {
  StopRoutine(roundRoutine);
  StopRoutine(actRoutine);
}

// Works from any point of the playback, because the record already holds the outcome.
void BattleActManager::ShowResult() {
  if (resultShown) return;
  // Set before any window is opened, so a repeated call shows no second result.
  resultShown = true;
  if (UIBattleResultWindow* window =
          UI::instance ? UI::instance->GetWindow<UIBattleResultWindow>() : nullptr) {
    window->ShowWindow(dataBattle);
    return;
  }
  // Without a result screen the outcome is still filled in and handed to the load window, so the
  // player is led back out of the battle.
  engine::Log::Error("BattleActManager: no battle result screen; returning at once");
  BattleResult result;
  UIBattleResultWindow::FillResult(dataBattle, result);
  if (UIBattleWindow* hud = Hud()) hud->Hide();
  if (UIBattleLoadWindow* load = UI::instance ? UI::instance->GetWindow<UIBattleLoadWindow>() : nullptr)
    load->ShowWindowReturn(result, {});
}

void BattleActManager::Sound(const char* cue) {
  GetRuntime().Service<engine::AudioManager>().PlaySound(cue);
}

// Without a HUD there is no running HP to test, so this is false and each half-round plays all its
// recorded steps.
bool BattleActManager::IsLose() const {
  const UIBattleWindow* hud = Hud();
  return hud && hud->IsFighterLose();
}

engine::Routine BattleActManager::PlayBattle() {
  GetRuntime().Service<engine::AudioManager>().PlayMusic(kBattleMusic);
  for (size_t i = 0; i < dataBattle.listRound.size(); ++i) {
    roundRoutine = StartRoutine(PlayRound(i));
    // Waiting for each half-round keeps them in sequence and keeps roundRoutine pointing at the
    // one being played.
    co_await roundRoutine;
  }
  // A full-length record ends with the half-round numbered 1, so the counter is set to 0 here to
  // show that none are left.
  if (dataBattle.listRound.size() == static_cast<size_t>(BattleUtil::LIMIT_ROUND))
    if (UIBattleWindow* hud = Hud(); hud && hud->txtRound) hud->txtRound->SetText("0");
  PlayEndAnimations();
  // Gives the end animations their time before the HUD closes the battle and the result appears.
  co_await engine::WaitSeconds{BattleUtil::t_battle_win_anim};
  if (UIBattleWindow* hud = Hud()) hud->OnBattleEnd();
  ShowResult();
}

void BattleActManager::PlayEndAnimations() {
  FighterController* left = Group(true);
  FighterController* right = Group(false);
  // Figures of the Player type and all other types have different losing animations.
  const auto loseAnim = [](int32_t type) {
    return static_cast<EFighterType>(type) == EFighterType::Player ? EModelActAnim::lose
                                                                   : EModelActAnim::lose2;
  };
  // 1 means the left side won and 2 the right. The sounds follow the left side's fortune, so a win
  // on the right plays the failure cue.
  if (dataBattle.winner == 1) {
    if (left) left->PlayModelActAnim(EModelActAnim::win, true);
    Sound("ui_battle_victory_hero");
    if (right) right->PlayModelActAnim(loseAnim(dataBattle.rightType), false);
  } else if (dataBattle.winner == 2) {
    Sound("ui_battle_fail_hero");
    if (left) left->PlayModelActAnim(loseAnim(dataBattle.leftType), false);
    if (right) right->PlayModelActAnim(EModelActAnim::win, true);
  }
}

void BattleActManager::ShowSkillName(bool isLeft, int32_t skillId, int32_t roleId) {
  UIBattleWindow* hud = Hud();
  if (!hud) return;
  const ConfigTables* tables = ConfigTables::Current();
  const auto skill = tables ? tables->skillList.GetSkillById(skillId) : nullptr;
  // A skill missing from the tables still gets its display, with an empty name and the role id.
  hud->ShowTextSkill(isLeft, skill ? skill->skillName : "", roleId);
}

// Follows the order in which the battle was computed, as each step's HP change builds on the one
// before. Leaving through co_return ends only this half-round; PlayBattle then goes on.
engine::Routine BattleActManager::PlayRound(size_t index) {
  const DataRound& round = dataBattle.listRound[index];
  dataRound = static_cast<int32_t>(index);
  const bool isLeft = round.isLeftRound == 1;
  // From here attack and defend mean the sides of this half-round. In the answer further down the
  // sides swap, which is why !isLeft appears there for the striking side.
  tempAttack = isLeft ? leftController : rightController;
  tempDefend = isLeft ? rightController : leftController;
  const double buffWait = BattleUtil::t_wait_text_buff;

  // 1. Start.
  if (UIBattleWindow* hud = Hud()) hud->RoundStart(round.roundNum);
  // The first half-round carries the number LIMIT_ROUND and starts without the pause that
  // separates the others.
  if (round.roundNum != BattleUtil::LIMIT_ROUND) co_await engine::WaitSeconds{BattleUtil::t_round};
  // 2. Buffs before the attack.
  for (const DataBuffTake& record : round.listAttackBuff_before)
    if (ActBuffTake(isLeft, record)) co_await engine::WaitSeconds{buffWait};
  // 3. Decided, or stunned.
  if (IsLose()) co_return;
  if (round.isSkipRound == 1) {
    // A stunned side's buffs tick in the computed battle as well, so the HUD has to count them
    // down before leaving.
    if (UIBattleWindow* hud = Hud()) hud->RoundEndBuff(isLeft);
    co_return;
  }
  // 4. The skill.
  const DataAttack& attack = round.attack_fire;
  // A plain attack has no skill id, so it shows no name and has no skill effects to play.
  if (attack.isSkill > 0) {
    ShowSkillName(isLeft, attack.isSkill, attack.skillRoleId);
    co_await engine::NextFrame{};
    for (const DataBuffTake& record : attack.listSkillEffectTake)
      if (ActBuffTake(isLeft, record)) co_await engine::WaitSeconds{buffWait};
  }
  // 5. The attack.
  PlayUseSkillTip(isLeft, attack.skillRoleId);
  if (FighterController* group = tempAttack.Get())
    group->PlayFightAnim(EFighterAnim::Attack, attack.isCrit == 1);
  // Shorter than the animation, so the dodge or hit below is shown while the attack is still
  // moving.
  co_await engine::WaitSeconds{kAttackWait};
  // 6. Dodged or hit.
  if (round.isDodge == 1) {
    ShowDodge(!isLeft);
    co_await engine::WaitSeconds{BattleUtil::t_dodge_total};
    if (IsLose()) co_return;
  } else {
    ShowHit(!isLeft, attack);
    // Buffs placed by the hit appear together after this one wait, with no pause between them.
    // Records that were not taken are left out.
    co_await engine::WaitSeconds{buffWait};
    // 7. Buffs the hit placed.
    for (const DataBuffTake& record : round.listDefendBuff_add)
      if (record.isTake == 1) ActBuffAdd_2(!isLeft, record);
    if (IsLose()) co_return;
  }
  // 8. Buffs after the attack.
  for (const DataBuffTake& record : round.listAttackBuff_end)
    if (ActBuffTake(isLeft, record)) co_await engine::WaitSeconds{buffWait};
  if (IsLose()) co_return;
  // 9-12. The answer.
  if (round.isBack != 0) {
    // Filled by the battle only when isBack is not 0: 1 is a strike back with its own attack, 2 a
    // rebound.
    const DataAttack& back = round.defend_fire;
    ShowSkillName(!isLeft, back.isSkill, back.skillRoleId);
    co_await engine::NextFrame{};
    if (round.isBack == 2) {
      if (FighterController* group = tempDefend.Get()) group->PlaySkillAnim(EFighterSkillAnim::rebound);
      // A rebound has no attack and no dodge: after its effect, the side that attacked is hurt and
      // loses the damage sent back.
      co_await engine::WaitSeconds{BattleUtil::t_rebound};
      if (FighterController* group = tempAttack.Get()) group->PlayFightAnim(EFighterAnim::HurtNormal, false);
      Sound("battle_hit_normal");
      if (UIBattleWindow* hud = Hud()) {
        hud->RefreshHP(isLeft, -back.damage);
        hud->ShowTextHP(isLeft, -back.damage, false);
      }
    } else {
      for (const DataBuffTake& record : back.listSkillEffectTake)
        if (ActBuffTake(!isLeft, record)) co_await engine::WaitSeconds{buffWait};
      PlayUseSkillTip(!isLeft, back.skillRoleId);
      if (FighterController* group = tempDefend.Get()) group->PlayFightAnim(EFighterAnim::Attack, false);
      // Keyed on the first attack, as the game always did.
      Sound(attack.isCrit == 1 ? "battle_attack_crit" : "battle_attack_normal");
      co_await engine::WaitSeconds{kAttackWait};
      if (round.isBackDodge == 1) {
        // The dodging side is now the one that attacked first, hence isLeft without the negation.
        ShowDodge(isLeft);
        co_await engine::WaitSeconds{BattleUtil::t_dodge_total};
        if (IsLose()) co_return;
      } else {
        ShowHit(isLeft, back);
        co_await engine::WaitSeconds{buffWait};
        for (const DataBuffTake& record : round.listAttackBuff_add)
          if (record.isTake == 1) ActBuffAdd_2(isLeft, record);
        if (IsLose()) co_return;
      }
      for (const DataBuffTake& record : round.listDefendBuff_end)
        if (ActBuffTake(!isLeft, record)) co_await engine::WaitSeconds{buffWait};
    }
  }
  // 13. The end.
  if (IsLose()) co_return;
  // Counts down the acting side's buffs, matching the tick at the end of a computed half-round. A
  // decided battle has already left above, as the computation also stops before its tick.
  if (UIBattleWindow* hud = Hud()) hud->RoundEndBuff(isLeft);
}

void BattleActManager::ShowDodge(bool targetLeft) {
  if (UIBattleWindow* hud = Hud()) hud->ShowTextBuff(targetLeft, UIBattleWindow::kDodgeText, false);
  if (FighterController* group = Group(targetLeft)) group->PlayFightAnim(EFighterAnim::Dodge, false);
  Sound("battle_hit_miss");
}

// Damage is recorded as a positive number and shown as a negative HP change. Text, HP and sound
// come before the group test, so they happen even when the side has no figures.
void BattleActManager::ShowHit(bool targetLeft, const DataAttack& attack) {
  const bool isCrit = attack.isCrit == 1;
  if (UIBattleWindow* hud = Hud()) {
    hud->ShowTextHP(targetLeft, -attack.damage, isCrit);
    hud->RefreshHP(targetLeft, -attack.damage);
  }
  Sound("battle_hit_normal");
  FighterController* group = Group(targetLeft);
  if (!group) return;
  if (isCrit) {
    group->PlaySkillAnim(EFighterSkillAnim::crit);
    group->PlayFightAnim(EFighterAnim::HurtCrit, true);
  } else {
    group->PlayFightAnim(EFighterAnim::HurtNormal, false);
  }
}

// Shows one buff or effect record on the given side. The return value tells the caller whether to
// wait before the next record; it is true for the effects handled here even when the record was
// not taken and little or nothing appeared.
bool BattleActManager::ActBuffTake(bool isLeft, const DataBuffTake& record) {
  UIBattleWindow* hud = Hud();
  FighterController* group = Group(isLeft);
  const bool taken = record.isTake == 1;
  const std::string effectText = UIBattleWindow::EffectText(record.buffType);
  // A reason above 0 is itself an effect number, so the text names the effect that prevented this
  // one. A reason of 0 shows nothing.
  const auto blocked = [&] {
    if (record.reason > 0 && hud)
      hud->ShowTextBuff(isLeft, UIBattleWindow::EffectText(static_cast<ESkillEffect>(record.reason)), false);
  };
  // The sign of addValue is kept: a positive value raises the side's HP and a negative one lowers
  // it, so healing and damage share this helper.
  const auto changeHP = [&] {
    if (!hud) return;
    hud->ShowTextHP(isLeft, record.addValue, false);
    hud->RefreshHP(isLeft, record.addValue);
  };
  switch (record.buffType) {
    case ESkillEffect::Vertigo:
      if (taken && hud) hud->ShowTextBuff(isLeft, effectText, false);
      return true;
    case ESkillEffect::SuckBlood:
      if (taken) {
        changeHP();
        if (hud) hud->ShowTextBuff(isLeft, effectText, false);
      } else {
        blocked();
      }
      return true;
    case ESkillEffect::Poison:
    case ESkillEffect::Bleed: {
      if (!taken) return true;
      const bool poison = record.buffType == ESkillEffect::Poison;
      changeHP();
      if (hud) hud->ShowTextBuff(isLeft, effectText, false);
      if (group) {
        group->PlayFightAnim(EFighterAnim::HurtNormal, false);
        group->PlaySkillAnim(poison ? EFighterSkillAnim::poisoned : EFighterSkillAnim::bleed);
      }
      Sound(poison ? "battle_attack_poisoned" : "battle_attack_bleed");
      return true;
    }
    case ESkillEffect::Purify:
      if (!taken) return true;
      if (hud) {
        hud->ShowTextBuff(isLeft, effectText, false);
        // Clears the HUD's debuffs for this side, whose buffs the computed battle has already
        // removed by then.
        hud->RemoveAllDeBuff(isLeft);
      }
      if (group) group->PlaySkillAnim(EFighterSkillAnim::purify);
      Sound("battle_skill_purify");
      return true;
    case ESkillEffect::Recover:
      if (taken) {
        changeHP();
        if (hud) hud->ShowTextBuff(isLeft, effectText, false);
        if (group) group->PlaySkillAnim(EFighterSkillAnim::recover);
        Sound("battle_skill_recover");
      } else {
        blocked();
      }
      // Independent of the immediate healing above: even when that was blocked, the lasting
      // recovery may have been placed or extended and then needs its display.
      if (record.isAddBuff != EAddBuffResult::No && hud)
        hud->AddBuff(isLeft, ESkillEffect::Recover, record.addBuff_duration, record.isAddBuff);
      return true;
    default:
      // Effects without a display of their own here, such as StrickBack or NotHeal, cause no wait.
      return false;
  }
}

// Shows a buff newly placed by a hit. Only a stun also changes the figure's pose and starts a
// sound, both of which RemoveDebuffAnim ends. isAddBuff passes on whether the buff was appended or
// an existing one extended.
void BattleActManager::ActBuffAdd_2(bool isLeft, const DataBuffTake& record) {
  if (record.buffType == ESkillEffect::Vertigo) {
    if (FighterController* group = Group(isLeft)) group->PlayModelActAnim(EModelActAnim::vertigo, true);
    Sound("battle_skill_stun");
  }
  if (UIBattleWindow* hud = Hud())
    hud->AddBuff(isLeft, record.buffType, record.addBuff_duration, record.isAddBuff);
}

void BattleActManager::RemoveDebuffAnim(bool isLeft, ESkillEffect effect) {
  if (effect != ESkillEffect::Vertigo) return;
  if (FighterController* group = Group(isLeft)) group->PlayModelActAnim(EModelActAnim::idle1, true);
  // Must name the same cue that ActBuffAdd_2 starts, or the stun sound would not be stopped.
  GetRuntime().Service<engine::AudioManager>().StopSound("battle_skill_stun");
}

void BattleActManager::PlayUseSkillTip(bool isLeft, int32_t roleId) {
  const int32_t type = isLeft ? dataBattle.leftType : dataBattle.rightType;
  // A side of the Boss type gets no marking of the acting role. For the others this runs on plain
  // attacks too, with the role id from the attack record.
  if (static_cast<EFighterType>(type) == EFighterType::Boss) return;
  if (FighterController* group = Group(isLeft))
    group->SetUseSkillRole(roleId, skillTipAnim1.Get(), skillTipAnim2.Get());
}

}  // namespace tv
