/*
 * Dresses a reward on the map from its entry: the item id leads to a quality for the background
 * and to a reward icon, both looked up by name in one atlas.
 */
#include "adventure/AdventureMapProp.h"

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/tween/RenderTween.h"
#include "ui/UI.h"
#include "ui/UIEnums.h"

namespace tv {

namespace {

// Yields null while no UI instance exists, so both renderers are then handed a null sprite.
std::shared_ptr<engine::Sprite> CommonSprite(const std::string& name) {
  return UI::instance ? UI::instance->GetSprite(name, ESpriteAtlasType::Common_Normal) : nullptr;
}

}  // namespace

engine::FieldList AdventureMapProp::Fields() {
  using P = AdventureMapProp;
  return engine::FieldsOf<P>().Field("mBg", &P::mBg).Field("mIcon", &P::mIcon);
}

void AdventureMapProp::SetProp(const std::vector<int32_t>& entry) {
  if (entry.size() < 2) return;
  const ConfigProp* row = ConfigTables::PropRow(entry[0]);
  // An id without a config row counts as quality 1, giving the background name
  // universal_img_role_round1.
  const int32_t quality = row ? row->quality : 1;
  if (engine::SpriteRenderer* bg = mBg.Get())
    bg->SetSprite(CommonSprite(std::string(kBackgroundPrefix) + std::to_string(quality)));
  if (engine::SpriteRenderer* icon = mIcon.Get())
    icon->SetSprite(CommonSprite(DataCenter::GetRewardIcon(entry[0])));
}

// The icon keeps its alpha.
void AdventureMapProp::FadeOut() {
  if (engine::SpriteRenderer* bg = mBg.Get()) engine::RenderTween::Fade(*bg, 0.0f, kFadeSeconds);
}

}  // namespace tv
