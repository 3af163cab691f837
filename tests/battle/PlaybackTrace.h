/*
 * Turns the state of a running battle into text by polling: each look compares what is visible
 * with what the last look stored and appends a line for a change. The looks go through the HUD,
 * the sound log, the two sides and the result screen in that order, so lines with the same time
 * follow this order and not the order of events. A test either lets RunToResult step the runtime
 * or steps it and calls Observe after each frame; changes between two looks merge into one.
 */
#pragma once
// A recorder of what a battle playback shows, frame by frame, as "time what" lines: the HUD's pop-up texts
// ("hpR -25 battle_HP_crit"), HP values ("HP R 75"), buff counts ("buffs L 14:2"), the round counter
// ("round 49"), the sound cues played and stopped ("cue battle_hit_normal", "stop ..."), the first figure's
// animation on each side
// ("L attack4"), each side's effect animation while shown ("fxR crit") and the result screen ("result").
// Times are unscaled seconds since the recorder was made, at the frame's end, to two decimals.
#include <cstdio>
#include <string>
#include <vector>

#include "battle/BattleActManager.h"
#include "battle/UIBattleResultWindow.h"
#include "battle/UIBattleWindow.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "ui/UI.h"

namespace battle_test {

// Keeps a reference to the runtime, which therefore has to outlive the recorder.
class PlaybackTrace {
 public:
  explicit PlaybackTrace(engine::Runtime& runtime) : runtime_(runtime) {
    // Starting at the present end of the sound log keeps cues from before the recorder out of the
    // trace.
    audioSeen_ = runtime_.Service<engine::AudioManager>().Records().size();
    start_ = runtime_.UnscaledTime();
  }

  // Looks at the world after a frame.
  void Observe() {
    const tv::UIBattleWindow* hud =
        tv::UI::instance ? tv::UI::instance->FindWindow<tv::UIBattleWindow>() : nullptr;
    if (hud) {
      // The last argument is the slot that holds the previous look, so it must be unique among the
      // Pop calls and below the size of pops_. The Value calls follow the same rule with values_.
      Pop("skillL", SkillText(*hud, 0), 0);
      Pop("skillR", SkillText(*hud, 1), 1);
      Pop("buffL", Item(hud->buffInfoItem, 0), 2);
      Pop("buffR", Item(hud->buffInfoItem, 1), 3);
      Pop("hpL", Item(hud->hpInfoItem, 0), 4);
      Pop("hpR", Item(hud->hpInfoItem, 1), 5);
      Value("HP L", std::to_string(hud->leftFighter.curHP), 0);
      Value("HP R", std::to_string(hud->rightFighter.curHP), 1);
      Value("buffs L", Buffs(hud->leftFighter), 2);
      Value("buffs R", Buffs(hud->rightFighter), 3);
      Value("round", hud->txtRound ? hud->txtRound->GetText() : "", 4);
    }
    auto& audio = runtime_.Service<engine::AudioManager>();
    const auto& records = audio.Records();
    for (size_t i = audioSeen_; i < records.size(); ++i)
      if (records[i].call == engine::AudioCall::PlaySound)
        Add("cue " + records[i].cue);
      else if (records[i].call == engine::AudioCall::StopSound)
        Add("stop " + records[i].cue);
    // Moves the mark to the end, so each record is reported once. If the log has become shorter,
    // the loop adds nothing and the mark moves back with it.
    audioSeen_ = records.size();
    if (const tv::BattleActManager* manager = tv::BattleActManager::instance) {
      Value("L", FigureAnim(manager->Group(true)), 5);
      Value("R", FigureAnim(manager->Group(false)), 6);
      Value("fxL", EffectAnim(manager->Group(true)), 7);
      Value("fxR", EffectAnim(manager->Group(false)), 8);
    }
    const tv::UIBattleResultWindow* result =
        tv::UI::instance ? tv::UI::instance->FindWindow<tv::UIBattleResultWindow>() : nullptr;
    const bool shown = result && result->IsVisible();
    // Only the change from hidden to shown adds a line; a screen that stays open is not repeated.
    if (shown && !resultShown_) Add("result");
    resultShown_ = shown;
  }

  // Steps frames of `seconds` until the result screen shows (at most `limit` frames).
  void RunToResult(double seconds = 0.01, int limit = 20000) {
    // Returns without a step if the result is already showing. Reaching the limit, 200 seconds
    // with the defaults, ends the loop without a message, so the caller has to check for the
    // "result" line.
    for (int i = 0; i < limit && !resultShown_; ++i) {
      runtime_.Step(seconds);
      Observe();
    }
  }

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines that start with one of the prefixes (after the time).
  std::vector<std::string> Only(std::initializer_list<const char*> prefixes) const {
    std::vector<std::string> out;
    for (const std::string& line : lines_) {
      // Cuts the time off at the first space: "0.53 hpR -25 crit" becomes "hpR -25 crit". The
      // prefixes are case-sensitive, so "HP" does not match the "hpR" lines.
      const std::string what = line.substr(line.find(' ') + 1);
      for (const char* prefix : prefixes)
        if (what.rfind(prefix, 0) == 0) {
          out.push_back(line);
          // Stops at the first match, so a line that fits several prefixes is returned once.
          break;
        }
    }
    return out;
  }
  void Print() const {
    for (const std::string& line : lines_) std::printf("%s\n", line.c_str());
  }

 private:
  struct PopState {
    bool shown = false;
    std::string text;
    std::string clip;
    double clipTime = 0;
  };
  struct PopView {
    bool shown = false;
    std::string text;
    std::string clip;
    double clipTime = 0;
  };

  static PopView Item(const std::vector<engine::Ref<tv::UITextInfoItem>>& items, size_t index) {
    // A missing item counts as hidden, so its first appearance later is reported as a new pop-up.
    if (index >= items.size() || !items[index]) return {};
    return View(*items[index]);
  }
  static PopView View(const tv::UITextInfoItem& item) {
    PopView view;
    view.shown = item.IsContentShown();
    view.text = item.Text();
    view.clip = item.showAnimName;
    view.clipTime = item.showAnim ? item.showAnim->Time() : 0;
    return view;
  }
  static PopView SkillText(const tv::UIBattleWindow& hud, size_t index) {
    if (index >= hud.skillInfoItem.size() || !hud.skillInfoItem[index] ||
        !hud.skillInfoItem[index]->textInfoItem)
      return {};
    PopView view = View(*hud.skillInfoItem[index]->textInfoItem);
    const auto& icon = hud.skillInfoItem[index]->objRoleIcon;
    // The icon becomes part of the text, so an icon that appears while the text stays the same
    // also gives a new line.
    if (view.shown && icon && icon->IsActiveSelf()) view.text += " +icon";
    return view;
  }
  static std::string Buffs(const tv::DataUIFighter& fighter) {
    std::string out;
    for (const auto& [effect, count] : fighter.dicBuffData)
      out +=
          (out.empty() ? "" : ";") + std::to_string(static_cast<int>(effect)) + ":" + std::to_string(count);
    // "-" stands for no buffs because Value treats an empty string as not seen yet; with "" the
    // first buff of a battle would go unreported.
    return out.empty() ? "-" : out;
  }
  static std::string FigureAnim(const tv::FighterController* group) {
    if (!group || group->listRoleMode.empty() || !group->listRoleMode[0]) return "";
    const engine::WorldSkeleton* skeleton = group->listRoleMode[0]->Skeleton();
    if (!skeleton || !skeleton->State()) return "";
    auto entry = skeleton->State()->Current(0);
    return entry ? entry->Name() : "";
  }

  static std::string EffectAnim(const tv::FighterController* group) {
    const engine::WorldSkeleton* effect = group ? group->skillEffectAnim.Get() : nullptr;
    if (!effect || !effect->GetObject().IsActiveSelf() || !effect->State()) return "-";
    auto entry = effect->State()->Current(0);
    return entry ? entry->Name() : "-";
  }

  void Pop(const char* name, const PopView& view, size_t slot) {
    PopState& state = pops_[slot];
    // A pop-up is new when it appears, when its text or clip changes, or when its clip time runs
    // backwards. The last case catches a repeat of the same text: a second "-25" restarts the
    // clip, say from 0.80 to 0.02. The 1e-9 absorbs rounding.
    const bool fresh = view.shown && (!state.shown || view.text != state.text || view.clip != state.clip ||
                                      view.clipTime + 1e-9 < state.clipTime);
    if (fresh) Add(std::string(name) + " " + view.text + " " + view.clip);
    // Stored for hidden items too, so the same text shown again after a pause counts as new.
    state = {view.shown, view.text, view.clip, view.clipTime};
  }
  void Value(const char* name, const std::string& value, size_t slot) {
    if (values_[slot] == value) return;
    // An empty stored value means nothing has been seen in this slot, so the next value is kept
    // without a line.
    const bool first = values_[slot].empty();
    values_[slot] = value;
    // The first look is the resting one of the set-up.
    if (first) return;
    // Slots 7 and 8 hold the effect animations. Their end is stored but not printed, so "crit",
    // "-", "crit" gives two "crit" lines. Buff slots do print "-".
    if (slot >= 7 && value == "-") return;
    Add(std::string(name) + " " + value);
  }
  void Add(const std::string& what) {
    char time[32];
    // Unscaled time keeps the stamps independent of changes to the game's time scale.
    std::snprintf(time, sizeof time, "%.2f", runtime_.UnscaledTime() - start_);
    lines_.push_back(std::string(time) + " " + what);
  }

  engine::Runtime& runtime_;
  size_t audioSeen_ = 0;
  double start_ = 0;
  PopState pops_[6];
  std::string values_[9];
  bool resultShown_ = false;
  std::vector<std::string> lines_;
};

}  // namespace battle_test
