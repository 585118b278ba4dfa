/*
 * Keeps, for each user, the contents the analytics service has sent, writes them to disk and
 * publishes them as events. Contents come from the saved file or a server response, and both go
 * through Update, which replaces a matching entry or adds a new one. A client-init response is
 * treated as the full set: what it does not repeat is announced as empty and removed. Handling a
 * response ends with a save, and a change of user begins with one.
 */
#include "analytics/meridian/ServerContent.h"

#include <fstream>
#include <sstream>

#include "analytics/meridian/MeridianLogger.h"
#include "engine/data/Json.h"
#include "framework/EventDispatcher.h"
#include "framework/Json.h"
#include "framework/MainThreadDispatcher.h"

namespace Tallpine {

namespace {

MeridianLogger& Log() {
    return MeridianLogger::Instance();
}

}  // namespace

const std::optional<std::string>& ServerContent::Content() const {
    if (!active_) Log().Error("Server content " + Type() + " is deactivated");
    return content_;
}

// Having no value and being inactive go together here: a null override deactivates the content, a
// real one makes a deactivated content active again.
void ServerContent::OverrideContent(std::optional<std::string> value) {
    active_ = value.has_value();
    SetContent(std::move(value));
}

void ServerContent::Deactivate() {
    active_ = false;
    SetDefaultContent();
}

// Works on copies of type and value, so a later change or the end of this object does not alter
// what is published. It reads `content_` directly because Content would log an error for a
// deactivated content, and those are announced too.
void ServerContent::Dispatch() {
    const std::string type = Type();
    const std::optional<std::string> content = content_;
    Core::MainThreadDispatcher::Invoke(
        [type, content] {
            Core::EventDispatcher::Instance().Publish(type, {content});
            Log().Info("Sent Meridian server content update of type " + type);
        },
        true);
}

UserProperty::UserProperty(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    content_ = std::move(value);
}

// Values are not compared, so a property with the same name and a new value counts as the same.
bool UserProperty::IsSameContent(const ServerContent& other) const {
    const auto* property = dynamic_cast<const UserProperty*>(&other);
    return property != nullptr && property->name_ == name_;
}

engine::Json UserProperty::ToDictionary() const {
    engine::Json map = engine::Json::object();
    map["type"] = Type();
    map["name"] = name_;
    map["value"] = content_ ? engine::Json(*content_) : engine::Json(nullptr);
    return map;
}

// Returns null, after logging, for whatever it cannot build. A type that is not a string compares
// unequal and falls through to the warning.
std::shared_ptr<ServerContent> ServerContentFactory::FromDictionary(const engine::Json& map) {
    if (!map.is_object() || !map.contains("type")) {
        Log().Error("type field missing on Meridian server content: " + map.dump());
        return nullptr;
    }
    const engine::Json& type = map["type"];
    if (type == "user_property") {
        const auto name = map.find("name");
        const auto value = map.find("value");
        if (name == map.end() || value == map.end() || !name->is_string() || !value->is_string()) {
            Log().Error("Invalid user property content: " + map.dump());
            return nullptr;
        }
        return std::make_shared<UserProperty>(name->get<std::string>(), value->get<std::string>());
    }
    Log().Warning("Unknown Meridian server content type: " +
                  (type.is_string() ? type.get<std::string>() : type.dump()));
    return nullptr;
}

ServerContentPersistence::ServerContentPersistence(std::filesystem::path folder, CurrentUser currentUser)
    : savePath_(std::move(folder) / "SCP.data"), currentUser_(std::move(currentUser)) {
    auto& events = Core::EventDispatcher::Instance();
    events.RemoveSubscriber(this);
    // Loading comes before subscribing, so responses are applied on top of the saved contents.
    // Update calls `currentUser_` and may dispatch while loading, so that function must be usable
    // by now.
    Load();
    events.AddSubscriber(
        Meridian::ServerResponse::EventDispatcherEventName,
        [this](const void*, const Core::EventDispatcher::Arguments& arguments) {
            const auto* response =
                arguments.empty()
                    ? nullptr
                    : std::any_cast<std::shared_ptr<const Meridian::ServerResponse>>(&arguments[0]);
            OnServerResponse(response ? response->get() : nullptr);
        },
        this);
}

// The subscribed lambda holds `this`, so it has to be removed before the object goes.
ServerContentPersistence::~ServerContentPersistence() {
    Core::EventDispatcher::Instance().RemoveSubscriber(this);
}

void ServerContentPersistence::Load() {
    std::ifstream in(savePath_, std::ios::binary);
    if (!in) {
        Log().Warning(savePath_.string() +
                      " not found! ignore this message if it's the first time running Meridian");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::optional<engine::Json> parsed = engine::ParseJson(text.str());
    if (!parsed || !parsed->is_object()) {
        Log().Error("Failed to deserialize Meridian server contents!");
        return;
    }
    for (const auto& [userId, list] : parsed->items()) {
        if (!list.is_array()) continue;
        for (const engine::Json& element : list)
            if (auto content = ServerContentFactory::FromDictionary(element)) Update(content, userId);
    }
}

void ServerContentPersistence::Save() const {
    engine::Json map = engine::Json::object();
    for (const auto& [userId, contents] : byUser_) {
        engine::Json list = engine::Json::array();
        for (const auto& content : contents)
            list.push_back(content->ToDictionary());
        map[userId] = std::move(list);
    }
    std::ofstream out(savePath_, std::ios::binary | std::ios::trunc);
    out << Core::Json::Serialize(Core::JsonValue::Tree(map));
    if (!out)
        return Log().Error("Server content list serialization failed: cannot write " + savePath_.string());
    Log().Info("Server contents saved to persistent storage");
}

// A match keeps the stored object and changes its value, so pointers handed out by ContentsOf see
// it. Only the current user's contents are dispatched, through the incoming object, which carries
// the same type and value.
void ServerContentPersistence::Update(std::shared_ptr<ServerContent> content, const std::string& userId) {
    auto& contents = byUser_[userId];
    bool replaced = false;
    for (auto& stored : contents) {
        if (stored->IsSameContent(*content)) {
            stored->OverrideContent(content->Content());
            replaced = true;
            break;
        }
    }
    if (!replaced) contents.push_back(content);
    if (userId == currentUser_()) content->Dispatch();
}

void ServerContentPersistence::OnServerResponse(const Meridian::ServerResponse* response) {
    if (response == nullptr) return Log().Error("Server Response cannot be null!");
    if (response->userId.empty()) return Log().Error("UserId cannot be null or empty on Server Response!");
    const std::string& userId = response->userId;
    // Marks everything stored as inactive before the new contents are applied. With A and B stored
    // and only A in the response, Update makes A active again, while B stays inactive and is
    // dropped below.
    if (response->originClientEvents.contains("client_init"))
        if (auto found = byUser_.find(userId); found != byUser_.end())
            for (auto& content : found->second)
                content->Deactivate();
    for (const auto& content : response->contents)
        Update(content, userId);
    // Looks the user up again, since Update may just have created the entry. An emptied user is
    // removed so that no empty array is saved.
    if (auto found = byUser_.find(userId); found != byUser_.end()) {
        std::erase_if(found->second, [](const std::shared_ptr<ServerContent>& content) {
            if (content->Active()) return false;
            content->Dispatch();
            return true;
        });
        if (found->second.empty()) byUser_.erase(found);
    }
    Save();
}

// `currentUser_` must already return the new id when this is called.
void ServerContentPersistence::OnUserIdChanged() {
    Save();
    const std::string userId = currentUser_();
    if (userId.empty()) return;
    if (auto found = byUser_.find(userId); found != byUser_.end())
        for (auto& content : found->second)
            content->Dispatch();
}

std::vector<std::shared_ptr<ServerContent>> ServerContentPersistence::ContentsOf(
    const std::string& userId) const {
    const auto found = byUser_.find(userId);
    return found == byUser_.end() ? std::vector<std::shared_ptr<ServerContent>>{} : found->second;
}

}  // namespace Tallpine
