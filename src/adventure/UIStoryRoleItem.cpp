/*
 * Loads one speaker's portrait and fades it in and out. Init comes before the first fade, as it
 * picks the texture and sets the alpha to 0; ShowRole and HideRole then share FadeTo and differ
 * only in target alpha and delay.
 */
#include "adventure/UIStoryRoleItem.h"

#include <string>

#include "data/ConfigTables.h"
#include "engine/tween/UiTween.h"
#include "framework/ResLoader.h"
#include "framework/Util.h"

namespace tv {
namespace {

std::string PicturePath(int32_t id) {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return {};
  // Both limits are inclusive: 19999 is looked up among the crew, 20000 among the monsters.
  if (id >= 10000 && id <= 19999) {
    const auto row = tables->roleList.GetRoleById(id);
    return row ? row->GetRolePicturePath() : std::string();
  }
  const auto row = tables->monsterList.GetMonsterById(id);
  return row ? row->GetRolePicturePath() : std::string();
}

}  // namespace

engine::FieldList UIStoryRoleItem::Fields() {
  using I = UIStoryRoleItem;
  return engine::FieldsOf<I>().Field("imgRole", &I::imgRole);
}

void UIStoryRoleItem::Init(int32_t id) {
  roleId = id;
  engine::RawImage* image = imgRole.Get();
  if (!image) return;
  const std::string path = PicturePath(id);
  image->SetTexture(path.empty() ? nullptr : ResLoader::LoadTexture(path));
  // Must follow SetTexture, because the native size is that of the texture.
  image->FitNativeSize();
  Util::SetAlphaZero(*image);
}

void UIStoryRoleItem::ShowRole() {
  FadeTo(1.0f, 0.1f);
}

void UIStoryRoleItem::HideRole() {
  FadeTo(0.0f, 0.0f);
}

void UIStoryRoleItem::FadeTo(float alpha, float delay) {
  engine::RawImage* image = imgRole.Get();
  if (!image) return;
  // Nothing visible could fade here, so ShowRole's delay of 0.1 s is skipped too.
  if (!image->GetTexture()) {
    Util::SetPictureAlpha(*image, alpha);
    return;
  }
  engine::Tween fade = engine::UiTween::Fade(*image, alpha, animTime);
  if (delay > 0) fade.SetDelay(delay);
}

}  // namespace tv
