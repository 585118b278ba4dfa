/*
 * Hands out one ShopHooks per engine run through RunService.
 */
#include "shop/ShopHooks.h"

#include "engine/core/RunService.h"

namespace courtrover {

ShopHooks& ShopHooks::Current() {
    return engine::RunService<ShopHooks>();
}

}  // namespace courtrover
