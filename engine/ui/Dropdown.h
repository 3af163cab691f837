#pragma once
// A choice among options. The value is the chosen option's index, kept within the options; the
// caption text and image show the chosen option. Choosing from an opened list is not modelled: the
// value is set by code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Sprite;
class Text;
class Image;

class Dropdown : public Control {
 public:
  struct Option {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  // Fires when the value changes (not for SetValueWithoutNotify).
  Signal<int32_t> onValueChanged;

  const std::vector<Option>& Options() const { return options_; }
  void SetOptions(std::vector<Option> options);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  int32_t Value() const { return value_; }
  // Clamped to the options; nothing happens without options.
  void SetValue(int32_t value) { Set(value, true); }
  void SetValueWithoutNotify(int32_t value) { Set(value, false); }

  Text* CaptionText() const;
  void SetCaptionText(Text* text);
  Image* CaptionImage() const;
  void SetCaptionImage(Image* image);
  void RefreshShownValue();

 private:
  void Set(int32_t value, bool notify);

  std::vector<Option> options_;
  int32_t value_ = 0;
  Ref<Text> captionText_;
  Ref<Image> captionImage_;
};

}  // namespace engine
