#pragma once

// The real transport, with what the game sent through it kept in order: the last part of each address (the
// call or server function's name) and each body.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace e2e {

class RecordingTransport final : public engine::HttpTransport {
public:
    explicit RecordingTransport(std::shared_ptr<engine::HttpTransport> inner) : inner_(std::move(inner)) {}
    std::shared_ptr<engine::HttpOperation> Send(engine::HttpRequest request) override {
        names.push_back(request.url.substr(request.url.rfind('/') + 1));
        bodies.push_back(request.body);
        return inner_->Send(std::move(request));
    }
    void Poll() override { inner_->Poll(); }
    size_t InFlight() const override { return inner_->InFlight(); }

    size_t Count(const std::string& name) const { return std::count(names.begin(), names.end(), name); }
    // The body of the last request of that name; empty when none was sent.
    std::string LastBody(const std::string& name) const {
        for (size_t i = names.size(); i-- > 0;)
            if (names[i] == name) return bodies[i];
        return {};
    }
    void Clear() {
        names.clear();
        bodies.clear();
    }

    std::vector<std::string> names;
    std::vector<std::string> bodies;

private:
    std::shared_ptr<engine::HttpTransport> inner_;
};

}  // namespace e2e
