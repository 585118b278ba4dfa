#pragma once

// The platform's Facebook for a test of the screens that offer it: a stand-in SDK handed over for the
// object's life. Without one the platform has no Facebook and no screen offers a Facebook action.

#include <memory>
#include <utility>

#include "sdk/social/LocalSocialServices.h"
#include "services/GameEngineFacebook.h"

namespace testkit {

class PlatformFacebook {
public:
    explicit PlatformFacebook(social::LocalSocialSettings settings = {})
        : service(std::make_shared<social::LocalFacebookService>(std::move(settings))) {
        courtrover::GameEngineFacebook::SetService(service);
    }
    ~PlatformFacebook() { courtrover::GameEngineFacebook::SetService(nullptr); }
    PlatformFacebook(const PlatformFacebook&) = delete;
    PlatformFacebook& operator=(const PlatformFacebook&) = delete;

    std::shared_ptr<social::LocalFacebookService> service;
};

}  // namespace testkit
