/*
 * Turns the build data's picture lists into shared UserPic entries and finds the one for an
 * opponent by number and gender. RegisterTemplate supplies the function that fills the three
 * lists, and the lookups then read them. A lookup hands out the shared entry itself, except for a
 * guest with a team, who gets a changed copy.
 */
#include "collection/UserPics.h"

#include "framework/DataTemplate.h"

namespace courtrover {

namespace {

// One picture as the build data lists it; "assetReference" is the catalogue key of its sprite.
struct UserPicData {
    std::string pictureID;
    std::string playerName;
    std::string countryCode;
    std::string teamName;
    std::string teamAbbr;
    std::string assetReference;
};
ENGINE_RECORD(UserPicData, pictureID, playerName, countryCode, teamName, teamAbbr, assetReference);

struct UserPicsData {
    std::vector<UserPicData> userPics;
    std::vector<UserPicData> userPicsMale;
    std::vector<UserPicData> userPicsFemale;
};
ENGINE_RECORD(UserPicsData, userPics, userPicsMale, userPicsFemale);

// Makes new entries on each call, so a picture listed in two lists becomes two separate objects,
// each with its own sprite, which starts out null.
std::vector<std::shared_ptr<UserPic>> Pictures(const std::vector<UserPicData>& list) {
    std::vector<std::shared_ptr<UserPic>> pictures;
    pictures.reserve(list.size());
    for (const UserPicData& data : list) {
        pictures.push_back(std::make_shared<UserPic>(
            UserPic{data.pictureID, data.playerName, data.countryCode, data.teamName, data.teamAbbr,
                    engine::AssetReference(data.assetReference), nullptr}));
    }
    return pictures;
}

}  // namespace

int32_t UserPics::GetUserPicsCount(const std::string& gender) const {
    // The match is exact: "male" in lower case counts as 0.
    if (gender == "Male") return static_cast<int32_t>(userPicsMale.size());
    if (gender == "Female") return static_cast<int32_t>(userPicsFemale.size());
    return 0;
}

void UserPics::FreeResources() {
    for (const auto& picture : userPics)
        if (picture) picture->sprite.reset();
}

std::shared_ptr<UserPic> UserPics::GetUserPicForModulo(int32_t modulo, const std::string& gender) const {
    const std::vector<std::shared_ptr<UserPic>>* list = &userPics;
    if (gender == "Male" && !userPicsMale.empty()) list = &userPicsMale;
    if (gender == "Female" && !userPicsFemale.empty()) list = &userPicsFemale;
    // Both tests must come before the modulo: an empty list would divide by zero, and a negative
    // number would turn into a huge index when cast to size_t.
    if (list->empty() || modulo < 0) return nullptr;
    // Number 17 in a list of 5 gives entry 2.
    return (*list)[static_cast<size_t>(modulo) % list->size()];
}

std::shared_ptr<UserPic> UserPics::GetUserPicForOpponent(
    bool isGuest, const std::string& name, int32_t avatarModulo, const std::string& gender,
    const std::optional<std::string>* teamName, const std::optional<std::string>* teamNameShort) const {
    std::shared_ptr<UserPic> picture = GetUserPicForModulo(avatarModulo, gender);
    // A null teamName means no team. A pointer to an empty optional still counts as a team and
    // gives an empty name below.
    if (!isGuest || !teamName || !picture) return picture;
    // The entry is shared by the opponents whose number leads to it, so the guest's names go into
    // a copy. Its pictureID and countryCode remain those of the entry.
    auto guest = std::make_shared<UserPic>(*picture);
    guest->teamName = teamName->value_or("");
    guest->teamAbbr = teamNameShort ? teamNameShort->value_or("") : "";
    guest->playerName = name;
    guest->assetReference = engine::AssetReference();
    guest->sprite = spriteGuestAvatar;
    return guest;
}

void UserPics::RegisterTemplate() {
    RegisterDataTemplate<UserPics, UserPicsData>(kResourceName, [](auto& pictures, auto& data) {
        pictures.userPics = Pictures(data.userPics);
        pictures.userPicsMale = Pictures(data.userPicsMale);
        pictures.userPicsFemale = Pictures(data.userPicsFemale);
    });
}

}  // namespace courtrover
