/*
 * Draws one reward box from a config row and the player's record, and forwards taps on it.
 * RefreshShow keeps the row, position and owner; a later tap hands the same row and position to
 * that owner, so the box itself decides nothing about claiming.
 */
#include "adventure/UITrialsStarReward.h"

#include <string>

#include "adventure/UITrialsFunc.h"
#include "data/ConfigAdventure.h"
#include "data/DataCenterTrials.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace tv {

engine::FieldList UITrialsStarReward::Fields() {
  using B = UITrialsStarReward;
  return engine::FieldsOf<B>()
      .Field("trans_root", &B::trans_root)
      .Field("canGetNode", &B::canGetNode)
      .Field("lightAnim", &B::lightAnim)
      .Field("boxAnim", &B::boxAnim)
      .Field("img_box", &B::img_box)
      .Field("txt_starNum", &B::txt_starNum)
      .Field("btn_box", &B::btn_box);
}

void UITrialsStarReward::Awake() {
  if (engine::Button* button = btn_box.Get())
    button->onClick.Add(engine::Bind<&UITrialsStarReward::OnClickStarReward>(this));
}

void UITrialsStarReward::RefreshShow(std::shared_ptr<const ConfigTrialsStarReward> config, int32_t position,
                                     UITrialsFunc* owner) {
  mConfig = std::move(config);
  mPosition = position;
  mDelegate = owner;
  // A null row leaves the visuals as they were, and taps are then ignored because
  // OnClickStarReward tests the stored row.
  if (!mConfig) return;
  const DataCenterTrials* record = records::Trials();
  const int32_t total = record ? record->TotalStar() : 0;
  const bool reached = total >= mConfig->starNum;
  // With starNum 30, a total of 29 sets neither flag; at 30 the box is claimable until the record
  // marks the position received, then claimed.
  const bool claimed = reached && record && record->GetIsReceivedStarReward(position);
  const bool claimable = reached && !claimed;
  if (engine::Image* box = img_box.Get(); box && owner)
    box->SetSprite(owner->GetAtlasSprite(claimed ? kBoxOpen : kBoxClosed));
  if (engine::Object* node = canGetNode.Get()) node->SetActive(claimable);
  for (const auto* animator : {&lightAnim, &boxAnim})
    if (engine::StateAnimator* anim = animator->Get()) anim->SetEnabled(claimable);
  if (engine::Text* text = txt_starNum.Get()) {
    text->SetText(std::to_string(mConfig->starNum));
    // The number's width can change with its text, so the parent layout is rebuilt at once.
    if (auto* parent = dynamic_cast<engine::RectTransform*>(text->GetTransform().Parent()))
      engine::Layout::RebuildNow(*parent);
  }
}

void UITrialsStarReward::OnClickStarReward() {
  if (mDelegate && mConfig) mDelegate->OnClickStarReward(*mConfig, mPosition);
}

}  // namespace tv
