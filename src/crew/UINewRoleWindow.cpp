/*
 * Presents crew members one at a time, each in two stages. Reveal puts back the parts that the
 * previous member's animation moved, fills in texts, textures and skills, and starts the effects.
 * Events of the lower effect then call OnBurst, OnCardAppear and OnRise, which bring in the parts
 * Reveal had hidden. Awake has to record the resting transforms beforehand, because Reveal
 * restores them for each member.
 */
#include "crew/UINewRoleWindow.h"

#include <string>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/ResLoader.h"
#include "ui/DynamicEffectManager.h"

namespace tv {

engine::FieldList UINewRoleWindow::Fields() {
  using W = UINewRoleWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("uiRoleDetailItem", &W::uiRoleDetailItem)
      .Field("objNameBlock", &W::objNameBlock)
      .Field("cgName", &W::cgName)
      .Field("txtIntro", &W::txtIntro)
      .Field("imgCard", &W::imgCard)
      .Field("imgFrame", &W::imgFrame)
      .Field("objStarBg", &W::objStarBg)
      .Field("infoBlock", &W::infoBlock)
      .Field("cardRoot", &W::cardRoot)
      .Field("title", &W::title)
      .Field("sgFigure", &W::sgFigure)
      .Field("sgLower", &W::sgLower)
      .Field("sgUpper", &W::sgUpper)
      .Field("sgBurst", &W::sgBurst)
      .Field("skillParent", &W::skillParent)
      .Field("skillPrefab", &W::skillPrefab)
      .Field("btnConfirm", &W::btnConfirm);
}

void UINewRoleWindow::Awake() {
  UIWindow::Awake();
  if (btnConfirm) btnConfirm->onClick.Add(engine::Bind<&UINewRoleWindow::OnClickConfirm>(this));
  // The resting values are read before any tween has run. OnRise scales the card to 0.67, moves it
  // to y 471 and shrinks the title to 0, so without these copies the next member would start from
  // that end state.
  if (engine::RectTransform* card = cardRoot.Get()) {
    m_cardScale = card->LocalScale();
    m_cardPosition = card->AnchoredPosition();
  }
  if (engine::Transform* block = title.Get()) m_titleScale = block->LocalScale();
}

void UINewRoleWindow::Show() {
  UIWindow::Show();
  // Registered before Next, so the handlers are in place when the first member's animation raises
  // its events.
  RegisterLowerEvents();
  // Despite the name, true means that the opening is still running; the end of OnRise's sequence
  // sets it to false.
  isShowAnimEnd = true;
  Next();
}

void UINewRoleWindow::Hide() {
  UIWindow::Hide();
}

void UINewRoleWindow::OnClickConfirm() {
  Next();
}

const char* UINewRoleWindow::QualityKey(int32_t quality) {
  switch (quality) {
    case 2:
      return "r";
    case 3:
      return "sr";
    case 4:
      return "ssr";
    default:
      return "";
  }
}

void UINewRoleWindow::RegisterLowerEvents() {
  engine::UiSkeleton* lower = sgLower.Get();
  // The flag is set only once the skeleton has a state, so a show that comes too early leaves
  // registration to a later one. After that it keeps repeated shows from adding the handlers
  // twice.
  if (m_bLowerEvents || !lower || !lower->State()) return;
  m_bLowerEvents = true;
  // The handlers hold a Ref and resolve it on each event instead of using a raw pointer to the
  // window.
  const engine::Ref<UINewRoleWindow> self(this);
  DynamicEffectManager::RegisterEvent(lower, "baokai", [self] {
    if (UINewRoleWindow* window = self.Get()) window->OnBurst();
  });
  DynamicEffectManager::RegisterEvent(lower, "kapaichuxian", [self] {
    if (UINewRoleWindow* window = self.Get()) window->OnCardAppear();
  });
  DynamicEffectManager::RegisterEvent(lower, "shangsheng", [self] {
    if (UINewRoleWindow* window = self.Get()) window->OnRise();
  });
}

// The star row and level text belong to the header item but sit with the card, so they are
// switched together with it.
void UINewRoleWindow::SetCardParts(bool shown) {
  CrewUi::SetActive(imgCard, shown);
  CrewUi::SetActive(objStarBg, shown);
  CrewUi::SetActive(imgFrame, shown);
  if (UIRoleDetailItem* header = uiRoleDetailItem.Get()) {
    CrewUi::SetActive(header->uiRoleStar, shown);
    CrewUi::SetActive(header->txtLevel, shown);
  }
}

// mConfigRole must be set before this runs, as it is dereferenced without a check.
void UINewRoleWindow::Reveal(const BaseRole& role) {
  CrewUi::SetActive(objNameBlock, false);
  SetCardParts(false);
  if (engine::RectTransform* block = infoBlock.Get()) {
    block->GetObject().SetActive(false);
    // Only y changes. The block waits at -1400 until OnRise activates it and slides it to -5.
    block->SetAnchoredPosition({block->AnchoredPosition().x, kInfoHiddenY});
  }
  if (engine::RectTransform* card = cardRoot.Get()) {
    // The tweens are stopped before the values are restored; a rise still running from the
    // previous member would otherwise overwrite them.
    engine::TweenManager::Of(GetRuntime()).KillFor(*card);
    card->SetLocalScale(m_cardScale);
    card->SetAnchoredPosition(m_cardPosition);
  }
  if (engine::Transform* block = title.Get()) block->SetLocalScale(m_titleScale);
  const ConfigRole& row = *mConfigRole;
  if (UIRoleDetailItem* header = uiRoleDetailItem.Get()) {
    header->ShowNew(true);
    header->RefreshShow(role);
    // The level and star must follow RefreshShow, so that the fixed level 1 and single star
    // replace what it took from the role.
    CrewUi::SetText(header->txtLevel, "Lv.1");
    header->RefreshStar(1, false);
  }
  CrewUi::SetText(txtIntro, row.introduction);
  if (engine::RawImage* card = imgCard.Get()) card->SetTexture(ResLoader::LoadTexture(row.GetRoleCardPath()));
  if (engine::RawImage* frame = imgFrame.Get())
    frame->SetTexture(ResLoader::LoadTexture(row.GetRoleCardFramePath()));
  const engine::Ref<engine::UiSkeleton> figure = sgFigure;
  // The cheer plays once, and its completion starts the looping idle.
  DynamicEffectManager::ChanageSkeletonSkin(figure.Get(), row.modelName, "exp_cheer", false, [figure] {
    DynamicEffectManager::Play(figure.Get(), "idle1", true);
  });
  // Counts only icons really filled, so a null skill leaves no gap. If the previous member had
  // four skills and this one has two, HideFrom hides the icons at 2 and 3.
  size_t shown = 0;
  engine::Object& skills = skillParent ? skillParent->GetObject() : GetObject();
  for (const auto& skill : role.listSkillConfig)
    if (skill)
      if (UIRoleSkillIcon* icon = CrewUi::Pooled(m_listSkills, shown, skillPrefab, skills)) {
        icon->RefreshShow(role, *skill);
        ++shown;
      }
  CrewUi::HideFrom(m_listSkills, shown);
  // The key builds the animation names: quality 3 gives "appear_sr_down" and "appear_sr_up", then
  // the loops "sr_idle_down" and "sr_idle_up". An empty key starts neither effect.
  if (const std::string key = QualityKey(row.quality); !key.empty()) {
    const engine::Ref<engine::UiSkeleton> lower = sgLower;
    const engine::Ref<engine::UiSkeleton> upper = sgUpper;
    // Both idle loops start from the end of the lower animation, so the two layers change over
    // together.
    DynamicEffectManager::PlaySkeletonAnimationCallBack(
        lower.Get(), "appear_" + key + "_down", [lower, upper, key] {
          DynamicEffectManager::Play(lower.Get(), key + "_idle_down", true);
          DynamicEffectManager::Play(upper.Get(), key + "_idle_up", true);
        });
    DynamicEffectManager::Play(upper.Get(), "appear_" + key + "_up", false);
  }
  PlayRevealSound();
}

void UINewRoleWindow::OnBurst() {
  const std::string key = mConfigRole ? QualityKey(mConfigRole->quality) : "";
  if (!key.empty()) DynamicEffectManager::Play(sgBurst.Get(), "baoguang_" + key, false);
  CrewUi::SetActive(objNameBlock, true);
  if (engine::CanvasGroup* name = cgName.Get()) {
    // Alpha goes to 0 first, so the fade starts from invisible for later members too, whose group
    // was left at 1.
    name->SetAlpha(0);
    engine::UiTween::Fade(*name, 1, 0.3f);
  }
}

void UINewRoleWindow::OnCardAppear() {
  SetCardParts(true);
}

void UINewRoleWindow::OnRise() {
  engine::RectTransform* card = cardRoot.Get();
  engine::RectTransform* block = infoBlock.Get();
  if (block) block->GetObject().SetActive(true);
  engine::Sequence sequence = engine::TweenManager::Of(GetRuntime()).NewSequence();
  bool first = true;
  // The first step opens the sequence and the others join it, so they run side by side. Any part
  // may be absent, which is why a flag decides the first step. With all of them present the
  // sequence lasts 0.3 s, with the title done after 0.2 s.
  const auto together = [&sequence, &first](const engine::TweenHandle& step) {
    first ? sequence.Append(step) : sequence.Join(step);
    first = false;
  };
  if (card) {
    together(engine::TransformTween::Scale(*card, kCardScale, 0.3f));
    together(engine::UiTween::AnchorPosY(*card, kCardY, 0.3f));
  }
  if (engine::Transform* heading = title.Get()) together(engine::TransformTween::Scale(*heading, 0.0f, 0.2f));
  if (block) together(engine::UiTween::AnchorPosY(*block, kInfoShownY, 0.3f));
  const engine::Ref<UINewRoleWindow> self(this);
  sequence.OnComplete([self] {
    if (UINewRoleWindow* window = self.Get()) window->isShowAnimEnd = false;
  });
}

}  // namespace tv
