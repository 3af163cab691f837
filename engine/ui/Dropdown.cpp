/*
 * Keeps a list of options and a selected index, and mirrors the selected option into an optional
 * caption text and image. Changes to the options, the index or the caption targets end in
 * RefreshShownValue.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::SetOptions(std::vector<Option> options) {
  options_ = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) options_.push_back({text, nullptr});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int32_t value, bool notify) {
  if (options_.empty()) return;
  // With three options, 7 becomes 2 and -1 becomes 0. The empty case has returned already, as its
  // upper bound would be -1, below the lower one.
  const int32_t clamped = std::clamp<int32_t>(value, 0, static_cast<int32_t>(options_.size()) - 1);
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  // Listeners run last, so they see the new value and caption.
  if (notify) onValueChanged.Invoke(value_);
}

Text* Dropdown::CaptionText() const {
  return captionText_.Get();
}

Image* Dropdown::CaptionImage() const {
  return captionImage_.Get();
}

void Dropdown::SetCaptionText(Text* text) {
  captionText_ = text;
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  captionImage_ = image;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  const bool has = value_ >= 0 && value_ < static_cast<int32_t>(options_.size());
  if (Text* text = captionText_.Get()) text->SetText(has ? options_[static_cast<size_t>(value_)].text : "");
  if (Image* image = captionImage_.Get()) {
    image->SetSprite(has ? options_[static_cast<size_t>(value_)].image : nullptr);
    // Without a sprite the image is disabled, not drawn empty.
    image->SetEnabled(has && image->GetSprite() != nullptr);
  }
}

}  // namespace engine
