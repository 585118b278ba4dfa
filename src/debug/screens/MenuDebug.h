#pragma once

#include <array>
#include <string>

#include "debug/screens/MenuDebugDesign.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace courtrover {

// The testers' check of sprite loading by asset address: each of three buttons loads one address and shows
// the sprite in its own image, or logs that it failed.
class MenuDebug : public MenuDebugDesign {
public:
    // The addresses of the three buttons: the full one, the bare file name, and one under a wrong folder.
    static constexpr std::array<const char*, 3> kAddresses{"Assets/AssetsCDN/3.jpeg", "3.jpeg",
                                                           "Photos/Assets/AssetsCDN/3.jpeg"};

    static const layout::Node& Layout();

    engine::Ref<engine::Image> image1;
    engine::Ref<engine::Image> image2;
    engine::Ref<engine::Image> image3;

    void OnButton1Clicked();
    void OnButton2Clicked();
    void OnButton3Clicked();
    void OnReloginRequested() override;

private:
    void Load(const std::string& address, engine::Ref<engine::Image> MenuDebug::*image);
};

}  // namespace courtrover
