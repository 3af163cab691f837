#pragma once
// The battle HUD, laid over the battle scene while a battle plays: both sides' names, head icons, HP
// bars and numbers, the half-round counter, buff icons with their remaining half-rounds, pop-up texts
// (damage and heal numbers, effect names, "闪避", skill names with the owner's icon), the speed button
// and the skip button. Its HP values start at the record's maxima and move only by the changes the
// playback reports (IsFighterLose reads them). The speed choice (curTimeScale) is kept for the whole run;
// the game's time scale is 1 outside battles (OnBattleEnd, skip).
//
// Template fields (besides UIWindow's): txtLeftName, txtLeftHP, imgLeftHP, leftHeadPanel, rightHeadPanel,
// txtRightName, imgRightHP, txtRightHP, txtRound, txtRound2, skillInfoItem, buffInfoItem, hpInfoItem (two
// each: left, right), startAnim, leftBuffContent, rightBuffContent, buffIconItem (the inactive icon copied
// for every buff), addHPFont, decHPFont (font keys), imgTimeScale, btnTimeScale, btnSkip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/UIBuffIconItem.h"
#include "battle/UISkillInfoItem.h"
#include "battle/UITextInfoItem.h"
#include "data/ConfigEnums.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Font.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/OrderedMap.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIWindow.h"

namespace tv {

// The HUD's copy of one side.
class DataUIFighter {
 public:
  std::string fighterName;
  int32_t totalHP = 0;
  int32_t curHP = 0;
  // Remaining half-rounds of each shown buff.
  OrderedMap<ESkillEffect, int32_t> dicBuffData;
};

class UIBattleWindow : public UIWindow {
 public:
  TV_CLASS(UIBattleWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr int32_t MIN_TIMESCALE = 1;
  static constexpr int32_t MAX_TIMESCALE = 2;
  static constexpr const char* kDodgeText = "闪避";
  static inline int32_t curTimeScale = 1;

  // The effect's name as shown to the player ("眩晕" for Vertigo ...); "" for effects without one.
  static std::string EffectText(ESkillEffect effect);

  // Shows the window, InitUI, the game's time scale = curTimeScale and its icon.
  void Show() override;
  // Both sides from the playback's record; counters "50"; the buff icons of an earlier battle go.
  void InitUI();
  // The banner's "start" after 0.2 s; when it completes the banner hides and the playback starts.
  void ShowStart();
  // Nothing for 50; else the counter shows n.
  void RoundStart(int32_t roundNum);
  // Each effect the side counts (over a copy of the keys) loses one half-round; at 0 it goes.
  void RoundEndBuff(bool isLeft);

  void ShowTextSkill(bool isLeft, const std::string& skillName, int32_t roleId);
  void ShowTextBuff(bool isLeft, const std::string& text, bool isCrit);
  void ShowTextHP(bool isLeft, int32_t change, bool isCrit);
  // curHP += change within 0 … totalHP; label and bar follow.
  void RefreshHP(bool isLeft, int32_t change);
  bool IsFighterLose() const;

  void AddBuff(bool isLeft, ESkillEffect effect, int32_t duration, EAddBuffResult result);
  // Forgets the count, destroys the icon and tells the playback (which ends a stun).
  void RemoveBuff(bool isLeft, ESkillEffect effect);
  // RemoveBuff for every counted debuff (10, 14, 15, 20).
  void RemoveAllDeBuff(bool isLeft);

  void RefershTimeScale();
  void OnClickTimeScale();
  // Stops the playback, opens the result screen (once per battle) and sets the time scale to 1.
  void OnClickSkip();
  void OnBattleEnd();

  DataUIFighter& Fighter(bool isLeft) { return isLeft ? leftFighter : rightFighter; }
  OrderedMap<ESkillEffect, engine::Ref<UIBuffIconItem>>& BuffIcons(bool isLeft) {
    return isLeft ? dicLeftBuff : dicRightBuff;
  }

  // --- template
  engine::Ref<engine::Text> txtLeftName;
  engine::Ref<engine::Text> txtLeftHP;
  engine::Ref<engine::Image> imgLeftHP;
  engine::Ref<UIHeadPanel> leftHeadPanel;
  engine::Ref<UIHeadPanel> rightHeadPanel;
  engine::Ref<engine::Text> txtRightName;
  engine::Ref<engine::Image> imgRightHP;
  engine::Ref<engine::Text> txtRightHP;
  engine::Ref<engine::Text> txtRound;
  engine::Ref<engine::Text> txtRound2;
  std::vector<engine::Ref<UISkillInfoItem>> skillInfoItem;
  std::vector<engine::Ref<UITextInfoItem>> buffInfoItem;
  std::vector<engine::Ref<UITextInfoItem>> hpInfoItem;
  engine::Ref<engine::UiSkeleton> startAnim;
  engine::Ref<engine::Transform> leftBuffContent;
  engine::Ref<engine::Transform> rightBuffContent;
  engine::Ref<UIBuffIconItem> buffIconItem;
  std::shared_ptr<engine::Font> addHPFont;
  std::shared_ptr<engine::Font> decHPFont;
  engine::Ref<engine::Image> imgTimeScale;
  engine::Ref<engine::Button> btnTimeScale;
  engine::Ref<engine::Button> btnSkip;
  // --- state
  DataUIFighter leftFighter;
  DataUIFighter rightFighter;
  OrderedMap<ESkillEffect, engine::Ref<UIBuffIconItem>> dicLeftBuff;
  OrderedMap<ESkillEffect, engine::Ref<UIBuffIconItem>> dicRightBuff;

 protected:
  void Awake() override;

 private:
  void ShowHP(bool isLeft);
  void StartPlayback();
  static engine::Ref<UITextInfoItem> At(const std::vector<engine::Ref<UITextInfoItem>>& items, bool isLeft);
};

}  // namespace tv
