/*
 * Ties the names used in data to the media classes: "audioCues" descriptors become cue tables, and
 * "VideoPlayer" components get their clip and looping fields through accessors.
 */
#include "engine/media/RegisterMediaTypes.h"

#include <rapidjson/document.h>

#include "engine/assets/AssetKinds.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/media/AudioCueTable.h"
#include "engine/media/VideoPlayer.h"

namespace engine {

void RegisterMediaTypes() {
  AssetKinds::Global().Register<AudioCueTable>(
      "audioCues", [](const rapidjson::Value& descriptor, AssetReadContext& context) {
        // The context's default name becomes the table's name, which its warnings quote.
        return AudioCueTable::FromJson(descriptor, context.DefaultName());
      });
  ComponentKinds::Global().Register<VideoPlayer>(
      "VideoPlayer", FieldsOf<VideoPlayer>()
                         .Accessor("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip)
                         .Accessor("looping", &VideoPlayer::IsLooping, &VideoPlayer::SetLooping));
}

}  // namespace engine
