#pragma once

#include "ui/GameEngineMenu.h"

namespace courtrover {

// The screen that downloads the content needed after the tutorial.
class MenuDownload : public Menu {};

}  // namespace courtrover
