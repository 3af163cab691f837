/*
 * Hands out chapter records and switches between the lobby screens and the adventure map. Each row
 * met through GetAdventureChapter gets one shared record in m_chapterDic, so progress made through
 * one holder is seen by the others. OpenMap and HideMap first make sure a map exists, then arrange
 * the windows and call the map last. Both go on without a UI or a map.
 */
#include "adventure/AdventureManager.h"

#include <string>

#include "adventure/AdventureMap.h"
#include "adventure/AdventureSave.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "adventure/UIAdventureHallWindow.h"
#include "adventure/UIAdventureWindow.h"
#include "data/ConfigTables.h"
#include "data/PlayerDataSupport.h"
#include "framework/GameEnums.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "lobby/UILobbyWindow.h"
#include "ui/UI.h"

namespace tv {

namespace {

// The map registers itself as the instance when it wakes.
void EnsureMap() {
  if (AdventureMap::instance) return;
  // The returned object is not used; success is judged by the instance the map sets on waking.
  ResLoader::LoadPrefab(std::string(AdventureMap::kTemplatePath));
  if (!AdventureMap::instance) Log::Error("AdventureManager: no adventure map; going on without it");
}

}  // namespace

std::shared_ptr<AdventureChapter> AdventureManager::GetLastAdventureChapter() {
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return nullptr;
  const ConfigAdventureChapterList& chapters = tables->adventureChapterList;
  // With history 3 this tries row 4, then row 3, then the table's first row, so after the final
  // chapter that chapter is offered again.
  ConfigRowPtr<ConfigAdventureChapter> row = chapters.GetConfig(m_historyChapter + 1);
  if (!row) row = chapters.GetConfig(m_historyChapter);
  if (!row && !chapters.values().empty()) row = chapters.values().front();
  if (!row) {
    Log::Error("AdventureManager: the chapter table has no rows");
    return nullptr;
  }
  return GetAdventureChapter(row);
}

std::shared_ptr<AdventureChapter> AdventureManager::GetAdventureChapter(
    const ConfigRowPtr<ConfigAdventureChapter>& config) {
  if (!config) return nullptr;
  if (const auto found = m_chapterDic.find(config->chapterId); found != m_chapterDic.end())
    return found->second;
  auto chapter = std::make_shared<AdventureChapter>(config);
  // Registered at once, so the next request for this id gets the same record and not an empty
  // second one.
  m_chapterDic.insert_or_assign(config->chapterId, chapter);
  return chapter;
}

float AdventureManager::GetAdventureChapterPercent(int32_t chapterId, const IntArray& events) const {
  const auto found = m_chapterDic.find(chapterId);
  return found == m_chapterDic.end() ? 0.0f : found->second->GetEventPercent(events);
}

void AdventureManager::SetCurrentChapter(const std::shared_ptr<AdventureChapter>& chapter) {
  // Comparing pointers is enough because GetAdventureChapter hands out one record per chapter id.
  if (!chapter || chapter == m_currentChapter) return;
  m_currentChapter = chapter;
  AdventureSave::self.Save();
}

void AdventureManager::OpenMap() {
  EnsureMap();
  if (UI* ui = UI::instance) {
    if (UILobbyWindow* lobby = ui->ShowWindow<UILobbyWindow>(); lobby && ui->IsWindowVisible<UILobbyWindow>())
      lobby->SetBottomBtns(false);
    ui->ShowWindow<UIAdventureWindow>();
    ui->HideWindow<UIAdventureHallWindow>();
  }
  // Called after the windows, because opening the map may resume a stored case at once.
  if (AdventureMap* map = AdventureMap::instance) map->OpenMap();
}

void AdventureManager::HideMap() {
  EnsureMap();
  if (UI* ui = UI::instance) {
    if (UILobbyWindow* lobby = ui->GetWindow<UILobbyWindow>()) lobby->ShowWindow(ELobbyBtnType::Adventure);
    ui->HideWindow<UIAdventureWindow>();
    ui->ShowWindow<UIAdventureChapterWindow>();
  }
  // The map pauses a running case and hides the rudder itself, so neither is done here.
  if (AdventureMap* map = AdventureMap::instance) map->HideMap();
}

}  // namespace tv
