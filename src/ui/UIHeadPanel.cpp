/*
 * Resolves a frame id and a head id to pictures. The id overload settles both ids against the
 * player's profile, lets UIPropIcon draw the frame and hands a sprite name to the string overload,
 * which sets the head image.
 */
#include "ui/UIHeadPanel.h"

#include <string>

#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "data/UtilSpritePath.h"
#include "framework/Log.h"
#include "ui/CommonSprite.h"

namespace tv {

engine::FieldList UIHeadPanel::Fields() {
  return engine::FieldsOf<UIHeadPanel>()
      .Field("imgHeadFrame", &UIHeadPanel::imgHeadFrame)
      .Field("imgHead", &UIHeadPanel::imgHead);
}

void UIHeadPanel::RefreshShow(int32_t headFrameId, int32_t headId) {
  const DataCenterUser* user = records::User();
  // Checked before either id is stored, so a failed call keeps the previous ids and pictures. The
  // profile is required even when both ids are given.
  if (!user) {
    Log::Error("UIHeadPanel: no player profile to show");
    return;
  }
  m_iHeadFrameId = headFrameId == 0 ? user->m_iHeadFrame : headFrameId;
  m_iHeadId = headId == 0 ? user->m_iHead : headId;

  if (UIPropIcon* frame = imgHeadFrame.Get()) {
    if (m_iHeadFrameId != 0)
      frame->RefreshShow(m_iHeadFrameId);
    else
      frame->RefreshShow(DataCenterUser::GetDefaultFrame(), ESpriteAtlasType::Common_Normal);
  }
  RefreshShow(m_iHeadId != 0 ? UtilSpritePath::GetHeadIconPath(m_iHeadId, EHeadType::square)
                             : user->GetDefaultHead());
}

void UIHeadPanel::RefreshShow(std::string_view headSprite) {
  engine::Image* head = imgHead.Get();
  if (!head) return;
  // A side without a head (a battle's monster side) names none: no head, and nothing for the atlas to miss.
  if (headSprite.empty()) {
    // Clearing the sprite matters on reuse, as the head shown before would otherwise stay.
    head->SetSprite(nullptr);
    return;
  }
  SetCommonSprite(*head, headSprite);
}

}  // namespace tv
