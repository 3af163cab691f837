#include "ship/UIFormationRoomWindow.h"

#include <utility>

namespace tv {

void UIFormationRoomWindow::ShowWindow(ERoleDispatchType disPatchType, BackCallBack callBack,
                                       Parameters /*parameters*/) {
  Show();
  roleDispathType = disPatchType;
  backCallBack = std::move(callBack);
}

}  // namespace tv
