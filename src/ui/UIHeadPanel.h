#pragma once
// A player head inside a head frame. Ids 0 stand for the player's own frame and head; a frame still 0
// shows the default frame, a head still 0 the default head of the player's sex.
//
// Template fields: imgHeadFrame, imgHead (paths).
#include <cstdint>
#include <string_view>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"
#include "ui/UIPropIcon.h"

namespace tv {

class UIHeadPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIHeadPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // 0 → the player's own (DataCenterUser m_iHeadFrame, m_iHead), kept in m_iHeadFrameId and m_iHeadId.
  // A frame id other than 0 is an item whose icon the frame shows, else GetDefaultFrame; a head id
  // other than 0 shows DataCenterRole::GetHeadIconPath (square), else GetDefaultHead. Without a data
  // centre: logged, nothing changes.
  void RefreshShow(int32_t headFrameId, int32_t headId);
  // The head image shows that sprite of Common_Normal; an empty name shows no head and logs nothing.
  void RefreshShow(std::string_view headSprite);

  engine::Ref<UIPropIcon> imgHeadFrame;
  engine::Ref<engine::Image> imgHead;
  int32_t m_iHeadFrameId = 0;
  int32_t m_iHeadId = 0;
};

}  // namespace tv
