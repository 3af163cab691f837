/*
 * Builds one side of a battle from its request and keeps its running state: HP, attack, passives,
 * skills and current buffs. The constructor turns ids into members, InitData sums their values and
 * sorts their skills, and a player side then gets its collection, port and temporary bonuses.
 * UsePassiveSkills is a separate step that turns the gathered Hp and Attack passives into points;
 * it belongs after set-up and before any damage. From then on AddHP and AddAttack move the current
 * values between 0 and the totals.
 */
#include "battle/Fighter.h"

#include <exception>
#include <string>
#include <utility>

#include "battle/BaseSkillBuff.h"
#include "battle/BattleUtil.h"
#include "battle/DataSkillEffect.h"
#include "crew/BaseMonster.h"
#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/DataCenter.h"
#include "data/DataCenterCollection.h"
#include "engine/core/Log.h"
#include "framework/FrameworkEntry.h"
#include "port/PortManager.h"

namespace tv {
namespace {

bool IsCrewId(int32_t id) {
  return id >= 10000 && id <= 19999;
}

bool IsMonsterId(int32_t id) {
  return id >= 50000 && id <= 99999;
}

void LogSkipped(int32_t id, const std::string& cause) {
  engine::Log::Error("错误 跳过成员 " + std::to_string(id) + "：" + cause);
}

// The owned crew member as a member of the side: an alias of the crew store's record that keeps the store
// alive, though not the record itself (valid while the battle is computed); null when not owned.
std::shared_ptr<BaseFighter> OwnedCrew(int32_t id) {
  if (!DataCenter::instance || !DataCenter::instance->m_dataCenterRole) return nullptr;
  const std::shared_ptr<DataCenterRole>& roster = DataCenter::instance->m_dataCenterRole;
  BaseRole* role = roster->GetRoleById(id);
  return role ? std::shared_ptr<BaseFighter>(roster, role) : nullptr;
}

// Null means the id is left out of the side. An unowned crew member or a monster without a config
// row is logged, while an id outside both ranges is dropped silently.
std::shared_ptr<BaseFighter> MakeMember(int32_t id, bool isLeft) {
  if (IsCrewId(id)) {
    if (!BattleUtil::is_Test) {
      auto owned = OwnedCrew(id);
      if (!owned) LogSkipped(id, "玩家未拥有该船员");
      return owned;
    }
    // A test battle needs no owned crew: the member is made fresh from its id. isLeft is set
    // before InitData asks for the enabled skills, whose conditions are judged against the
    // member's own side.
    auto role = std::make_shared<BaseRole>();
    role->Init(id);
    role->isLeft = isLeft;
    return role;
  }
  if (IsMonsterId(id)) {
    auto monster = std::make_shared<BaseMonster>();
    monster->Init(id);
    if (monster->configMonster) return monster;
    LogSkipped(id, "怪物配置不存在");
  }
  return nullptr;
}

}  // namespace

Fighter::Fighter() = default;
Fighter::~Fighter() = default;

Fighter::Fighter(const DataFigherParam& param)
    : fighterName(param.fighterName),
      headPath(param.headPath),
      roleType(param.fighterType),
      dataFighterParam(param) {
  // An exception while the members are made is logged and leaves the side without members, since
  // InitData is then not reached.
  try {
    std::vector<std::shared_ptr<BaseFighter>> members;
    for (const int32_t id : param.listId)
      if (auto member = MakeMember(id, param.isLeft)) members.push_back(std::move(member));
    InitData(std::move(members));
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("错误 ") + error.what());
  }
}

// Resets all computed state first, so it can run again with other members; the request in
// dataFighterParam is kept and its bonuses are applied anew.
void Fighter::InitData(std::vector<std::shared_ptr<BaseFighter>> members) {
  totalHP_basic = totalAttack_basic = 0;
  totalHP_add = totalAttack_add = curHp = curAttack = 0;
  dicPassiveEff.clear();
  listActiveSkill.clear();
  listStrikeBackSkill.clear();
  listCurBuff.clear();
  listFighter = std::move(members);
  roleCount = static_cast<int32_t>(listFighter.size());

  // Summed in 64 bits and saturated once at the end: two members of 2,000,000,000 HP give
  // 2,147,483,647 instead of wrapping to a negative number.
  int64_t hp = 0;
  int64_t attack = 0;
  for (const auto& member : listFighter) {
    hp += member->GetHPValue();
    attack += member->GetAttackValue();
    for (const auto& skill : member->GetEnableSkillData()) ArrangeSkillEff(skill);
  }
  // All three start equal, then part: basic stays the base for percentages, add grows with bonuses
  // and is the upper limit, cur is the value in play.
  totalHP_basic = totalHP_add = curHp = BattleUtil::Saturate(hp);
  totalAttack_basic = totalAttack_add = curAttack = BattleUtil::Saturate(attack);

  // Runs after the member loop because the temporary percentages need the basic totals. An empty
  // side gets no bonus and stays at 0 HP.
  if (roleType == EFighterType::Player && roleCount > 0) AddPlayerBonuses();
}

// Gathers the points of all three sources in 64 bits and applies them once, so the order of the
// sources does not matter for HP and attack.
void Fighter::AddPlayerBonuses() {
  int64_t hpAdd = 0;
  int64_t attackAdd = 0;
  if (DataCenter::instance && DataCenter::instance->m_dataCenterCollection)
    for (const DataCollectEffect& effect : DataCenter::instance->m_dataCenterCollection->GetCollectEffects())
      RouteBonus(effect.effectType, effect.value, hpAdd, attackAdd);
  if (const auto port = FrameworkEntry::GetModule<PortManager>())
    for (const auto& [effect, value] : port->GetBattleAddition())
      RouteBonus(static_cast<ESkillEffect>(effect), value, hpAdd, attackAdd);
  if (dataFighterParam.tempAttrAdd) {
    for (const IntArray& entry : *dataFighterParam.tempAttrAdd) {
      // A short row is logged and skipped; the remaining rows still count.
      if (!entry || entry->size() < 2) {
        engine::Log::Error("错误：临时属性加成长度不足,需要2个数字,实际" +
                           std::to_string(entry ? entry->size() : 0) + "个");
        continue;
      }
      // The value is a percentage of the basic total, so rows do not compound: 10 on a basic
      // attack of 500 adds 50. The two skill rate types add nothing here and are read through
      // GetTempAttrAddByType.
      const auto type = static_cast<EBattleAttrAddType>((*entry)[0]);
      if (type == EBattleAttrAddType::Attack)
        attackAdd += BattleUtil::PercentOf((*entry)[1], totalAttack_basic);
      if (type == EBattleAttrAddType::Hp) hpAdd += BattleUtil::PercentOf((*entry)[1], totalHP_basic);
    }
  }
  // Total and current values rise by the same amount, so the side still starts at full HP and
  // attack.
  totalHP_add = BattleUtil::Add(totalHP_add, hpAdd);
  curHp = BattleUtil::Add(curHp, hpAdd);
  totalAttack_add = BattleUtil::Add(totalAttack_add, attackAdd);
  curAttack = BattleUtil::Add(curAttack, attackAdd);
}

// Hp and Attack are flat points here, unlike the same effects from passive skills, which
// UsePassiveSkills reads as percentages: a bonus of 5 adds 5 HP, a passive of 5 adds 5% of the
// basic HP. Putting them into dicPassiveEff would change their meaning.
void Fighter::RouteBonus(ESkillEffect effect, int32_t value, int64_t& hpAdd, int64_t& attackAdd) {
  if (effect == ESkillEffect::Hp)
    hpAdd += value;
  else if (effect == ESkillEffect::Attack)
    attackAdd += value;
  else
    ArrangePassiveSkillEff(effect, value);
}

void Fighter::ArrangeSkillEff(const std::shared_ptr<DataSkillEffect>& skill) {
  if (!skill) return;
  switch (skill->skillType) {
    case ESkillType::Active:
      listActiveSkill.push_back(skill);
      break;
    case ESkillType::StrikeBack:
      listStrikeBackSkill.push_back(skill);
      break;
    case ESkillType::Passive:
      // Only the first parameter of a passive effect counts; an effect without parameters is
      // passed over.
      if (skill->listAttr1 && !skill->listAttr1->empty())
        ArrangePassiveSkillEff(static_cast<ESkillEffect>(skill->effect1), skill->listAttr1->front());
      if (skill->listAttr2 && !skill->listAttr2->empty())
        ArrangePassiveSkillEff(static_cast<ESkillEffect>(skill->effect2), skill->listAttr2->front());
      break;
  }
}

void Fighter::ArrangePassiveSkillEff(ESkillEffect effect, int32_t value) {
  BattleUtil::ArrangePassiveSkillEff(dicPassiveEff, effect, value);
}

// Call once, before any damage: a second call would add the percentages again, and setting curHp
// to the total would undo losses. With basic HP 1000, a bonus of 50 and a passive of 20, the total
// goes from 1050 to 1250, as the percentage is taken from the basic value alone.
void Fighter::UsePassiveSkills() {
  if (const auto hp = dicPassiveEff.find(ESkillEffect::Hp); hp != dicPassiveEff.end()) {
    totalHP_add = BattleUtil::Add(totalHP_add, BattleUtil::PercentOf(hp->second, totalHP_basic));
    curHp = totalHP_add;
  }
  if (const auto attack = dicPassiveEff.find(ESkillEffect::Attack); attack != dicPassiveEff.end()) {
    totalAttack_add =
        BattleUtil::Add(totalAttack_add, BattleUtil::PercentOf(attack->second, totalAttack_basic));
    curAttack = totalAttack_add;
  }
}

namespace {
// Takes 64 bits so that the callers' sum cannot overflow before it is limited.
int32_t Clamped(int64_t value, int32_t maximum) {
  if (value < 0) return 0;
  if (value > maximum) return maximum;
  return static_cast<int32_t>(value);
}
}  // namespace

// A negative value is a loss. With 80 of 100 HP, +50 gives 100 and -90 gives 0.
void Fighter::AddHP(int32_t value) {
  curHp = Clamped(int64_t{curHp} + value, totalHP_add);
}

// The total is the ceiling, so a gain can restore lost attack but never lift it above
// totalAttack_add.
void Fighter::AddAttack(int32_t value) {
  curAttack = Clamped(int64_t{curAttack} + value, totalAttack_add);
}

// An effect the side does not have reads as 0, so callers need no separate check.
int32_t Fighter::GetDicPassiveEff(ESkillEffect effect) const {
  const auto found = dicPassiveEff.find(effect);
  return found == dicPassiveEff.end() ? 0 : found->second;
}

// The first buff of that effect, or null; the list keeps ownership, so the pointer must not
// outlive the buff.
BaseSkillBuff* Fighter::GetBuffData(ESkillEffect effect) const {
  for (const auto& buff : listCurBuff)
    if (buff->effectType == effect) return buff.get();
  return nullptr;
}

std::vector<DataBuffTake> Fighter::TakeBaseBuff(Fighter& enemy, ESkillTakeStep step) {
  std::vector<DataBuffTake> records;
  // The count is fixed up front, so a buff appended while others act waits for the next call. The
  // second bound guards against a list that shrinks meanwhile, and indexing stays valid if it
  // reallocates.
  const size_t count = listCurBuff.size();
  for (size_t i = 0; i < count && i < listCurBuff.size(); ++i)
    if (auto record = listCurBuff[i]->TakeEffect(*this, enemy, step)) records.push_back(*record);
  return records;
}

// Effect number and duration per buff, in list order: effect 7 for 2 and effect 8 for 1 give
// "7,2;8,1"; no buffs give an empty string.
std::string Fighter::GetBuffInfoToString() const {
  std::string text;
  for (const auto& buff : listCurBuff) {
    if (!text.empty()) text += ";";
    text += std::to_string(static_cast<int32_t>(buff->effectType)) + "," + std::to_string(buff->duration);
  }
  return text;
}

// Follows the order of the request, without the ids skipped when the side was built.
std::vector<int32_t> Fighter::GetListRoleId() const {
  std::vector<int32_t> ids;
  ids.reserve(listFighter.size());
  for (const auto& member : listFighter) ids.push_back(member->GetRoleId());
  return ids;
}

bool Fighter::CheckIsTempAttrAdd() const {
  return dataFighterParam.tempAttrAdd && !dataFighterParam.tempAttrAdd->empty();
}

// The first complete row of the type decides and further ones are not added; 0 when there is none.
int32_t Fighter::GetTempAttrAddByType(EBattleAttrAddType type) const {
  if (!dataFighterParam.tempAttrAdd) return 0;
  for (const IntArray& entry : *dataFighterParam.tempAttrAdd)
    if (entry && entry->size() >= 2 && (*entry)[0] == static_cast<int32_t>(type)) return (*entry)[1];
  return 0;
}

}  // namespace tv
