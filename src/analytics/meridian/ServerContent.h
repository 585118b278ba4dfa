#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/meridian/MeridianTypes.h"
#include "engine/data/JsonFwd.h"

namespace Tallpine {

// What the analytics service can send back. The user property is the only kind there is.
class ServerContent {
public:
    virtual ~ServerContent() = default;
    virtual std::string Type() const = 0;
    // Null when the content is none; logs when the content was deactivated.
    const std::optional<std::string>& Content() const;
    virtual void SetContent(std::optional<std::string> value) { content_ = std::move(value); }
    void OverrideContent(std::optional<std::string> value);
    void SetDefaultContent() { SetContent(std::nullopt); }
    virtual bool IsSameContent(const ServerContent& other) const = 0;
    virtual engine::Json ToDictionary() const = 0;
    // Publishes the content under its type on the main thread.
    void Dispatch();

    bool Active() const { return active_; }
    void Deactivate();

protected:
    std::optional<std::string> content_;
    bool active_ = true;
};

class UserProperty final : public ServerContent {
public:
    UserProperty(std::string name, std::optional<std::string> value);
    std::string Type() const override { return "user_property"; }
    const std::string& Name() const { return name_; }
    const std::optional<std::string>& Value() const { return content_; }
    bool IsSameContent(const ServerContent& other) const override;
    engine::Json ToDictionary() const override;

private:
    std::string name_;
};

class ServerContentFactory {
public:
    static std::shared_ptr<ServerContent> FromDictionary(const engine::Json& map);
};

// Per user, the properties the service sent, kept in "SCP.data" and announced on the main thread.
class ServerContentPersistence {
public:
    using CurrentUser = std::function<std::string()>;

    ServerContentPersistence(std::filesystem::path folder, CurrentUser currentUser);
    ~ServerContentPersistence();
    ServerContentPersistence(const ServerContentPersistence&) = delete;
    ServerContentPersistence& operator=(const ServerContentPersistence&) = delete;

    void OnUserIdChanged();
    void OnServerResponse(const Meridian::ServerResponse* response);

    // The stored contents of a user (a copy).
    std::vector<std::shared_ptr<ServerContent>> ContentsOf(const std::string& userId) const;

private:
    void Load();
    void Save() const;
    void Update(std::shared_ptr<ServerContent> content, const std::string& userId);

    std::filesystem::path savePath_;
    CurrentUser currentUser_;
    std::map<std::string, std::vector<std::shared_ptr<ServerContent>>> byUser_;
};

}  // namespace Tallpine
