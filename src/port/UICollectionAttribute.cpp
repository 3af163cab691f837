/*
 * Writes effect rows into text lines. ShowLines walks the rows, takes one line object for each
 * usable row from a list kept by the caller, and lets RefreshShow set its text.
 */
#include "port/UICollectionAttribute.h"

#include <string>

#include "data/ConfigEnums.h"
#include "ui/UIEntryList.h"

namespace tv {

engine::FieldList UICollectionAttribute::Fields() {
  return engine::FieldsOf<UICollectionAttribute>().Field("txtAttribute",
                                                         &UICollectionAttribute::txtAttribute);
}

void UICollectionAttribute::RefreshShow(const std::vector<int32_t>& effect) {
  engine::Text* text = txtAttribute.Get();
  if (!text || effect.size() < 2) return;
  text->SetText(std::string(SkillEffectWord(static_cast<ESkillEffect>(effect[0]))) + " +" +
                std::to_string(effect[1]));
}

void UICollectionAttribute::ShowLines(Lines& lines, const engine::Ref<UICollectionAttribute>& prototype,
                                      engine::Transform* parent, const IntRows& effects) {
  // Counts the lines filled, not the rows visited, so a skipped row leaves no gap: with three rows
  // of which the second is too short, places 0 and 1 are filled and hiding starts at 2.
  size_t shown = 0;
  if (effects) {
    for (const IntArray& effect : *effects) {
      if (!effect || effect->size() < 2) continue;
      UICollectionAttribute* line = UIEntryList::Take(lines, shown, prototype, parent);
      if (!line) break;
      line->RefreshShow(*effect);
      ++shown;
    }
  }
  // Runs for null effects too, hiding from 0, so lines of the antique shown before do not linger.
  UIEntryList::HideFrom(lines, shown);
}

}  // namespace tv
