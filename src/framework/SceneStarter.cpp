/*
 * Exposes the scene marker's single setting to the engine's field lists, so that its domain can be
 * written by name instead of by number.
 */
#include "framework/SceneStarter.h"

namespace tv {

engine::FieldList SceneStarter::Fields() {
  // Each name is paired with its value explicitly because the values are not consecutive: Null is
  // -1 and nothing stands for 0.
  return engine::FieldsOf<SceneStarter>().Field("domain", &SceneStarter::domain,
                                                engine::EnumNames<EDomain>({{"Null", EDomain::Null},
                                                                            {"Login", EDomain::Login},
                                                                            {"Lobby", EDomain::Lobby},
                                                                            {"Game", EDomain::Game},
                                                                            {"Battle", EDomain::Battle}}));
}

}  // namespace tv
