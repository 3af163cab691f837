/*
 * Fills one row of the chance table, using one quality number to pick both the block sprite and
 * the text colour.
 */
#include "port/UIPortTradingNoteItem.h"

#include <string>

#include "crew/CrewUi.h"
#include "framework/UtilityText.h"
#include "port/UIPortTradingNoteWindow.h"

namespace tv {

engine::FieldList UIPortTradingNoteItem::Fields() {
  using C = UIPortTradingNoteItem;
  return engine::FieldsOf<C>()
      .Field("imgBeforeQuality", &C::imgBeforeQuality)
      .Field("imgAfterQuality", &C::imgAfterQuality)
      .Field("txtBeforeRate", &C::txtBeforeRate)
      .Field("txtAfterRate", &C::txtAfterRate);
}

void UIPortTradingNoteItem::Init(const UIPortTradingNoteWindow& window, int32_t quality, float beforePer,
                                 float afterPer) {
  const auto sprite =
      window.GetSprite(Utility::Text::Format("trading_img_block0{0}", quality), ESpriteAtlasType::Window);
  for (const auto* image : {&imgBeforeQuality, &imgAfterQuality})
    if (engine::Image* block = image->Get()) block->SetSprite(sprite);
  CrewUi::SetText(txtBeforeRate, Utility::Text::Format("{0}%", beforePer));
  // The exact float comparison works because the window passes the literal -1.0f through
  // unchanged. A real chance of 0 still prints as "0%".
  CrewUi::SetText(txtAfterRate,
                  afterPer == -1.0f ? std::string("-") : Utility::Text::Format("{0}%", afterPer));
  // Qualities count from 1 and the colour table from 0, so quality 5 reads entry 4. Outside 1 to 5
  // the labels keep the colour they had.
  if (quality < 1 || quality > static_cast<int32_t>(qualityColors.size())) return;
  for (const auto* text : {&txtBeforeRate, &txtAfterRate})
    if (engine::Text* label = text->Get()) label->SetColor(qualityColors[static_cast<size_t>(quality - 1)]);
}

}  // namespace tv
