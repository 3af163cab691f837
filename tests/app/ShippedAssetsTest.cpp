// Every sprite, texture, template and sound cue a shipped table or template names is shipped, looked up
// the way the game looks it up: a table's icon by its name in the common atlas Common_Normal (UI::GetSprite)
// or in its window's own atlas, a picture as a texture key the screen builds from the cell
// (ResLoader::LoadTexture), a model or scene as a template key, a sound as a cue of the cue table
// (AudioManager); a template's own references (sprites, textures, atlases, skeletons, materials, nested
// templates) are read by the template reader, which logs each it cannot load.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/AdventureMap.h"
#include "adventure/UIDungeonChoiceRewardItem.h"
#include "battle/BattleActManager.h"
#include "crew/UIRoleSelectButton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Texture.h"
#include "engine/assets/VideoClip.h"
#include "engine/core/Log.h"
#include "engine/media/AudioCueTable.h"
#include "engine/media/AudioManager.h"
#include "engine/ui/PointerEvent.h"
#include "framework/EnumText.h"
#include "framework/UtilString.h"
#include "port/PortManager.h"
#include "port/PortMapBuilding.h"
#include "port/PortMapShip.h"
#include "tests/app/ShippedWorldSupport.h"
#include "ui/ButtonSound.h"
#include "ui/UIWindow.h"

namespace shipped_test {
namespace {

namespace fs = std::filesystem;

// A name a table gives, with the row that gives it.
struct Named {
  std::string where;
  std::string name;
};
using Names = std::vector<Named>;

class ShippedAssetsTest : public ShippedWorldTest {
 protected:
  template <class T>
  std::shared_ptr<T> Load(const std::string& key) {
    std::string reason;
    return runtime().Service<engine::AssetStore>().TryLoad<T>(key, reason);
  }

  // Each name that is not found, with its row.
  template <class Found>
  static std::vector<std::string> Missing(const Names& names, Found found) {
    std::vector<std::string> missing;
    for (const Named& named : names)
      if (!found(named.name)) missing.push_back(named.where + ": " + named.name);
    return missing;
  }

  std::vector<std::string> MissingSprites(const std::string& atlasKey, const Names& names) {
    const auto atlas = Load<engine::SpriteAtlas>(atlasKey);
    if (!atlas) return {"no atlas " + atlasKey};
    return Missing(names, [&](const std::string& name) { return atlas->GetSprite(name) != nullptr; });
  }

  // The sprite names the screens ask Common_Normal for: items' icons and quality frames, crew and monster
  // heads and quality frames, skill, tag, antique and sailing-event icons, a dungeon's reward icons (the
  // item of each pair).
  Names CommonSprites() const {
    Names names;
    const auto add = [&](std::string where, std::string name) {
      if (!name.empty()) names.push_back({std::move(where), std::move(name)});
    };
    for (const auto& prop : tables.propList.values()) {
      const std::string where = "prop " + std::to_string(prop->propId);
      add(where, prop->icon);
      add(where, prop->GetQualityBottom());
    }
    for (const auto& role : tables.roleList.values()) {
      const std::string where = "role " + std::to_string(role->roleId);
      for (const tv::EHeadType head : {tv::EHeadType::square, tv::EHeadType::round})
        add(where, role->GetRoleIconPath(head));
      add(where, role->GetQualityBottomPath());
    }
    for (const auto& monster : tables.monsterList.values()) {
      const std::string where = "monster " + std::to_string(monster->monsterId);
      for (const tv::EHeadType head : {tv::EHeadType::square, tv::EHeadType::round})
        add(where, monster->GetRoleIconPath(head));
      add(where, monster->GetQualityBottomPath());
    }
    for (const auto& skill : tables.skillList.values())
      add("skill " + std::to_string(skill->skillId), skill->iconName);
    for (const auto& tag : tables.roleTagList.values())
      add("role_tag " + std::to_string(tag->tagId), tag->icon);
    for (const auto& antique : tables.collectionList.values())
      add("collection " + std::to_string(antique->collectionId), antique->icon);
    for (const auto& event : tables.sailEventInfoList.values())
      add("sail_event_info " + event->name, event->icon);
    for (const auto& dungeon : tables.dungeonList.values())
      for (const tv::IntArray& pair : dungeon->rewardIcons.value_or(std::vector<tv::IntArray>{}))
        if (pair && pair->size() > 1)
          if (const auto prop = tables.propList.GetProp((*pair)[1]))
            add("dungeon " + std::to_string(dungeon->id), prop->icon);
    return names;
  }

  // The textures the screens build keys for: crew pictures, cards and their quality frame and ribbon,
  // monster pictures, chapter covers and decals, sailing-area pictures, story backgrounds and items, and
  // the guide's speaker.
  Names Textures() const {
    Names names;
    for (const auto& role : tables.roleList.values()) {
      const std::string where = "role " + std::to_string(role->roleId);
      for (const std::string& key : {role->GetRolePicturePath(), role->GetRoleCardPath(),
                                     role->GetRoleCardFramePath(), role->GetRoleCardBottomPath()})
        names.push_back({where, key});
    }
    for (const auto& monster : tables.monsterList.values())
      names.push_back({"monster " + std::to_string(monster->monsterId), monster->GetRolePicturePath()});
    for (const auto& chapter : tables.adventureChapterList.values()) {
      const std::string where = "adventure_chapter " + std::to_string(chapter->chapterId);
      if (!chapter->faceImg.empty()) names.push_back({where, "Sailing/Texture/" + chapter->faceImg + ".jpg"});
      for (const std::string& decal :
           tv::UtilString::SplitStr2Arr(chapter->textureName, ",").value_or(std::vector<std::string>{}))
        names.push_back({where, std::string(tv::AdventureMap::kDecalPathPrefix) +
                                    (decal.starts_with("fog_") ? decal : "fog_" + decal) + ".png"});
    }
    for (const auto& area : tables.sailingAreaList.values())
      if (!area->icon.empty())
        names.push_back(
            {"sailing_area " + std::to_string(area->areaId), "Sailing/Texture/" + area->icon + ".jpg"});
    for (const auto& story : tables.storyList.values()) {
      const std::string where = "story " + std::to_string(story->storyId);
      if (!story->scene.empty())
        names.push_back({where, "Story/Bg/" + story->scene.substr(0, story->scene.find(','))});
      if (!story->item.empty()) names.push_back({where, "Story/Item/" + story->item + ".png"});
    }
    for (const auto& step : tables.beginnerGuideList.values())
      if (!step->model_name.empty())
        names.push_back(
            {"beginner_guide " + std::to_string(step->guideId) + "-" + std::to_string(step->stepId),
             "Common/Texture/Role/" + step->model_name});
    return names;
  }

  // The templates the game makes from a cell: crew and monster figures, battle backgrounds, the adventure
  // map's case buildings, the port's buildings by type and phase, the ship by its stage (in the lobby and
  // on the port map).
  Names Templates() const {
    Names names;
    for (const auto& building : tables.portBuildingList.values())
      names.push_back(
          {"port_building " + std::to_string(building->buildingId),
           std::string(tv::PortMapBuilding::kPicturePath) + BuildingPicture(*building) + ".prefab"});
    for (const auto& boat : tables.boatList.values()) {
      const std::string where = "boat " + std::to_string(boat->boatLevel);
      names.push_back({where, "Boat/Boat" + std::to_string(boat->stage) + ".prefab"});
      names.push_back({where, std::string(tv::PortMapShip::kPicturePath) + "Ship" +
                                  std::to_string(boat->stage) + ".prefab"});
    }
    for (const auto& role : tables.roleList.values())
      names.push_back({"role " + std::to_string(role->roleId), "Role/" + role->prefabName + ".prefab"});
    for (const auto& monster : tables.monsterList.values())
      names.push_back(
          {"monster " + std::to_string(monster->monsterId), "Role/" + monster->prefabName + ".prefab"});
    for (const auto& enemy : tables.enemyList.values())
      if (!enemy->battleScene.empty())
        names.push_back({"enemy " + std::to_string(enemy->armyId),
                         tv::BattleActManager::kSceneFolder + enemy->battleScene + ".prefab"});
    for (const auto& [key, gameCase] : tables.gameCaseDic.values())
      if (!gameCase->mapStyle.empty() && gameCase->mapStyle != "0")
        names.push_back(
            {"game_case " + std::to_string(gameCase->id),
             std::string(tv::AdventureMap::kBuildingPathPrefix) + gameCase->mapStyle + ".prefab"});
    return names;
  }

  // A port building's picture: its type's name and its phase (PortMapBuilding, UIPortBuildingInfoWindow).
  static std::string BuildingPicture(const tv::ConfigPortBuilding& building) {
    return tv::ToText(static_cast<tv::EPortBuilding>(building.type)) + std::to_string(building.phase);
  }

  // Every template shipped below the asset root, by its key.
  static std::vector<std::string> ShippedTemplateKeys() {
    const fs::path root = testing_support::SourceDir() / "assets";
    std::vector<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string key = fs::relative(entry.path(), root).generic_string();
      if (entry.is_regular_file() && key.ends_with(".prefab.json"))
        keys.push_back(key.substr(0, key.size() - 5));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  }
};

TEST_F(ShippedAssetsTest, EveryIconATableNamesIsASpriteOfItsAtlas) {
  EXPECT_EQ(MissingSprites("Common_Normal", CommonSprites()), std::vector<std::string>{});
  // The shop's packs show their icons from the shop window's own atlas.
  Names packs;
  for (const auto& pack : tables.shopDoubleList.values())
    packs.push_back({"shop_double " + std::to_string(pack->payId), pack->icon});
  for (const auto& pack : tables.shopLimitList.values())
    packs.push_back({"shop_limit " + std::to_string(pack->payId), pack->icon});
  EXPECT_EQ(MissingSprites("UIPrefab/UIShopWindow/UIShopWindow.spriteatlas", packs),
            std::vector<std::string>{});
  // The port building's information shows its picture from the buildings' atlas.
  Names buildings;
  for (const auto& building : tables.portBuildingList.values())
    buildings.push_back(
        {"port_building " + std::to_string(building->buildingId), BuildingPicture(*building)});
  EXPECT_EQ(MissingSprites(std::string(tv::PortManager::kBuildingAtlas), buildings),
            std::vector<std::string>{});
}

TEST_F(ShippedAssetsTest, EveryWindowAtlasAndEverySpriteATemplateNamesIsShipped) {
  // A window that draws from its own atlas finds it at its key (UI::LoadWindow); its select buttons name
  // sprites of that atlas, a dungeon reward tile its quality frames in Common_Normal.
  size_t windows = 0;
  for (const std::string& key : ShippedTemplateKeys()) {
    if (!key.starts_with("builtin/UIPrefab/")) continue;
    const auto loaded = Load<engine::ObjectTemplate>(key);
    engine::Object* built = loaded ? templates.Built(*loaded) : nullptr;
    tv::UIWindow* window = built ? built->GetComponent<tv::UIWindow>() : nullptr;
    if (!window) continue;
    ++windows;
    const std::string name = built->Name();
    const std::string atlas = "UIPrefab/" + name + "/" + name + ".spriteatlas";
    Names own;
    for (tv::UIRoleSelectButton* button :
         built->FindComponentsBelow<tv::UIRoleSelectButton>(engine::Inactive::Include))
      for (const std::string* sprite : {&button->SelectIconName, &button->UnSelectIconName})
        own.push_back({name + " " + button->GetObject().Name(), *sprite});
    if (window->isSprite || !own.empty()) {
      EXPECT_TRUE(window->isSprite) << name << " names sprites of its own atlas but draws from none";
      EXPECT_EQ(MissingSprites(atlas, own), std::vector<std::string>{}) << name;
    }
    Names common;
    for (tv::UIDungeonChoiceRewardItem* tile :
         built->FindComponentsBelow<tv::UIDungeonChoiceRewardItem>(engine::Inactive::Include))
      for (const std::string& frame : tile->qualitySpName) common.push_back({name + " reward tile", frame});
    EXPECT_EQ(MissingSprites("Common_Normal", common), std::vector<std::string>{}) << name;
  }
  EXPECT_GT(windows, 50u);
}

TEST_F(ShippedAssetsTest, EverySkinATableNamesIsASkinOfTheFiguresThatWearIt) {
  // The screens put a crew member's model name on a figure as its skin, and a sailing box's icon on the
  // box. Which figure shows which row is the screens' code, so the template tells a figure by what it
  // wears: a skeleton of a window or widget that has any crew member's skin has to have every one, one
  // with any box's skin every box's. (A crew member's own battle figure wears only its own skin; the battle
  // asks for it first.)
  struct Family {
    std::string what;
    Names skins;
  };
  Family crew{"crew", {}};
  for (const auto& role : tables.roleList.values())
    crew.skins.push_back({"role " + std::to_string(role->roleId), role->modelName});
  Family boxes{"box", {}};
  for (const auto& prop : tables.propList.values())
    if (prop->type == static_cast<int32_t>(tv::EPropType::Box) && !prop->icon.empty() && prop->icon != "0")
      boxes.skins.push_back({"prop " + std::to_string(prop->propId), prop->icon});
  size_t figures = 0;
  for (const std::string& key : ShippedTemplateKeys()) {
    if (!key.starts_with("builtin/UIPrefab/")) continue;
    const auto loaded = Load<engine::ObjectTemplate>(key);
    engine::Object* built = loaded ? templates.Built(*loaded) : nullptr;
    if (!built) continue;
    std::vector<std::pair<std::string, std::shared_ptr<const engine::SkeletonData>>> skeletons;
    for (engine::UiSkeleton* skeleton :
         built->FindComponentsBelow<engine::UiSkeleton>(engine::Inactive::Include))
      skeletons.emplace_back(skeleton->GetObject().Name(), skeleton->Data());
    for (engine::WorldSkeleton* skeleton :
         built->FindComponentsBelow<engine::WorldSkeleton>(engine::Inactive::Include))
      skeletons.emplace_back(skeleton->GetObject().Name(), skeleton->Data());
    for (const auto& [object, data] : skeletons) {
      if (!data) continue;
      for (const Family* family : {&crew, &boxes}) {
        bool wears = false;
        for (const Named& skin : family->skins) wears = wears || data->HasSkin(skin.name);
        if (!wears) continue;
        ++figures;
        EXPECT_EQ(Missing(family->skins, [&](const std::string& skin) { return data->HasSkin(skin); }),
                  std::vector<std::string>{})
            << key << " " << object << " (" << family->what << ")";
      }
    }
  }
  EXPECT_GT(figures, 0u);
}

TEST_F(ShippedAssetsTest, EveryPictureModelAndSceneATableNamesIsShipped) {
  EXPECT_EQ(
      Missing(Textures(), [&](const std::string& key) { return Load<engine::Texture>(key) != nullptr; }),
      std::vector<std::string>{});
  EXPECT_EQ(Missing(Templates(),
                    [&](const std::string& key) { return Load<engine::ObjectTemplate>(key) != nullptr; }),
            std::vector<std::string>{});
  Names videos;
  for (const auto& story : tables.storyList.values())
    if (!story->video.empty())
      videos.push_back({"story " + std::to_string(story->storyId), "Story/Video/" + story->video + ".mp4"});
  EXPECT_EQ(Missing(videos, [&](const std::string& key) { return Load<engine::VideoClip>(key) != nullptr; }),
            std::vector<std::string>{});
}

TEST_F(ShippedAssetsTest, EverySoundATableOrTemplateNamesIsACueOfTheCueTable) {
  const auto cues = Load<engine::AudioCueTable>(std::string(engine::AudioManager::kDefaultCueKey));
  ASSERT_NE(cues, nullptr);
  Names sounds;
  for (const auto& story : tables.storyList.values()) {
    const std::string where = "story " + std::to_string(story->storyId);
    for (const std::string* cue : {&story->bgm, &story->sound})
      if (!cue->empty()) sounds.push_back({where, *cue});
  }
  EXPECT_EQ(Missing(sounds, [&](const std::string& name) { return cues->Find(name) != nullptr; }),
            std::vector<std::string>{});

  // A template's button sounds, each clicked once.
  ASSERT_TRUE(runtime().Service<engine::AudioManager>().LoadCues());
  for (const std::string& key : ShippedTemplateKeys()) {
    const auto loaded = Load<engine::ObjectTemplate>(key);
    if (!loaded) continue;  // the next test names it
    for (tv::ButtonSound* sound :
         templates.Built(*loaded)->FindComponentsBelow<tv::ButtonSound>(engine::Inactive::Include)) {
      engine::PointerEvent click;
      sound->OnPointerClick(click);
    }
  }
  for (const std::string& line : log().Texts(engine::LogLevel::Warning)) ADD_FAILURE() << line;
}

TEST_F(ShippedAssetsTest, EveryShippedTemplateAndSceneLoadsWithEverythingItNames) {
  const std::vector<std::string> keys = ShippedTemplateKeys();
  EXPECT_GT(keys.size(), 100u);
  for (const std::string& key : keys) EXPECT_NE(Load<engine::ObjectTemplate>(key), nullptr) << key;
  for (const auto& entry : fs::directory_iterator(testing_support::SourceDir() / "assets" / "Scenes"))
    if (entry.path().extension() == ".json") {
      const std::string key = "Scenes/" + entry.path().stem().string();
      EXPECT_NE(Load<engine::SceneAsset>(key), nullptr) << key;
    }
  for (const engine::LogEntry& entry : log().Entries())
    if (entry.level >= engine::LogLevel::Warning) ADD_FAILURE() << entry.text;
}

}  // namespace
}  // namespace shipped_test
