// A story row built from outside cells: the input's tab-separated cells fill a story row's text columns
// (video, music, scene, pan, sound, item, text animation, both speakers, dialogue and choices) and the
// row is read into its commands as the story player reads it, without a window.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/StoryCmdList.h"
#include "data/ConfigAdventure.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::LogCapture quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> cells;
  size_t start = 0;
  while (cells.size() < 13) {
    const size_t end = text.find('\t', start);
    cells.emplace_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  cells.resize(13);
  tv::ConfigStory row;
  row.storyId = 1;
  row.video = cells[0];
  row.bgm = cells[1];
  row.scene = cells[2];
  row.cameraAnim = cells[3];
  row.sound = cells[4];
  row.item = cells[5];
  row.txtAnim = cells[6];
  row.leftRole = cells[7];
  row.rightRole = cells[8];
  row.dialogue = cells[9];
  row.optionA = cells[10];
  row.optionB = cells[11];
  row.optionC = cells[12];
  row.effect = static_cast<int32_t>(size % 9) - 1;
  tv::StoryCmdList list;
  list.ParseCmdConfig(row);
  (void)list.IsHaveCmd(tv::EStoryCmdType::Camera);
  return 0;
}
