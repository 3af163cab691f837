/*
 * Connects the animation classes to the two global registries. AssetKinds receives a reader for
 * each asset kind, which turns a JSON descriptor into a shared asset; ComponentKinds receives a
 * field list for each component, pairing a field name with a getter and a setter. The names given
 * here are the ones data files use, so renaming one breaks existing files.
 */
#include "engine/anim/RegisterAnimTypes.h"

#include <rapidjson/document.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipSet.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/TextAnimation.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/AssetKinds.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Material.h"

namespace engine {
namespace {

// The settings both skeleton kinds read at Awake.
template <class C>
FieldListBuilder<C>& AddSkeletonFields(FieldListBuilder<C>& fields) {
  // C must derive from Skeleton, whose member functions are used directly. Data() returns a
  // pointer to const, so the getter casts the const away to match the type the setter takes;
  // SetData turns it back into a pointer to const.
  return fields
      .Accessor(
          "skeletonData", [](const C& s) { return std::const_pointer_cast<SkeletonData>(s.Data()); },
          [](C& s, std::shared_ptr<SkeletonData> data) { s.SetData(std::move(data)); })
      .Accessor("startingAnimation", &Skeleton::StartingAnimation, &Skeleton::SetStartingAnimation)
      .Accessor("startingLoop", &Skeleton::StartingLoop, &Skeleton::SetStartingLoop)
      .Accessor("initialSkin", &Skeleton::InitialSkin, &Skeleton::SetInitialSkin)
      .Accessor(
          "color", [](const C& s) { return s.SkeletonColor(); }, [](C& s, Color c) { s.SetSkeletonColor(c); })
      .Accessor("timeScale", &Skeleton::TimeScale, &Skeleton::SetTimeScale);
}

}  // namespace

void RegisterAnimTypes() {
  AssetKinds& assets = AssetKinds::Global();
  assets.Register<SkeletonData>("skeleton",
                                [](const rapidjson::Value& descriptor, AssetReadContext& context) {
                                  // The descriptor is already a parsed tree, so the readers here
                                  // call FromJson and not Parse. DefaultName becomes the asset's
                                  // name and the source named in warnings.
                                  return SkeletonData::FromJson(descriptor, context.DefaultName());
                                });
  assets.Register<ClipSet>("clipSet", [](const rapidjson::Value& descriptor, AssetReadContext& context) {
    return ClipSet::FromJson(descriptor, context.DefaultName());
  });
  assets.Register<AnimatorController>(
      "animatorController", [](const rapidjson::Value& descriptor, AssetReadContext& context) {
        return AnimatorController::FromJson(descriptor, context.DefaultName());
      });

  ComponentKinds& kinds = ComponentKinds::Global();
  // The renderer fields are listed first, then AddSkeletonFields extends this builder, so the
  // registered kind has both groups.
  auto world = FieldsOf<WorldSkeleton>()
                   .Accessor("sortingLayer", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
                   .Accessor("sortingOrder", &Renderer::SortingOrder, &Renderer::SetSortingOrder)
                   .Accessor("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
  kinds.Register<WorldSkeleton>("WorldSkeleton", AddSkeletonFields(world));
  auto ui =
      FieldsOf<UiSkeleton>().Accessor("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
  kinds.Register<UiSkeleton>("UiSkeleton", AddSkeletonFields(ui));
  kinds.Register<StateAnimator>(
      "StateAnimator",
      FieldsOf<StateAnimator>()
          .Accessor("controller", &StateAnimator::GetController, &StateAnimator::SetController)
          .Accessor("speed", &StateAnimator::Speed, &StateAnimator::SetSpeed));
  // Setting "clips" goes through SetClipSet, which stops playback and replaces the whole list,
  // including clips added earlier with AddClip.
  kinds.Register<ClipPlayer>("ClipPlayer", FieldsOf<ClipPlayer>().Accessor("clips", &ClipPlayer::GetClipSet,
                                                                           &ClipPlayer::SetClipSet));
  kinds.Register<TextAnimation>("TextAnimation",
                                FieldsOf<TextAnimation>().Accessor("presets", &TextAnimation::GetPresetSet,
                                                                   &TextAnimation::SetPresetSet));
}

}  // namespace engine
