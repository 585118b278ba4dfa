/*
 * Turns the pack kinds of the account's title data into rows under one parent. OnMenuOpen drives
 * it all: it re-arms the row animation, has BuildRows make the rows if they are still missing,
 * then plays the animation over them. The isSet flag is kept between openings, so a popup that
 * opens again replays the animation but does not add the rows twice.
 */
#include "collection/screens/PopupPiggyBankPoints.h"

#include "account/PlayerAccount.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "shop/ResourceProvider.h"
#include "ui/PanelAnimation.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

// The build's picture of the pack, else the drawn box of its look; nothing when neither exists.
std::shared_ptr<engine::Sprite> PackSprite(const std::string& subType) {
    // The two lookups use different keys: "Hoop" is first sought as "CardPacks/HoopScore", then as
    // "CardPackHoop".
    const std::string name = PopupPiggyBankPoints::SpriteName(subType);
    if (const ResourceProvider* resources = ResourceProvider::Instance()) {
        std::shared_ptr<engine::Sprite> sprite = resources->GetResource<engine::Sprite>(name, false);
        // A found sprite can still be the shared missing picture, which must not count as a hit or
        // the drawn box would not be reached.
        if (sprite && sprite != resources->missingSprite) return sprite;
    }
    return PlaceholderArt::Picture("CardPack" + subType);
}

}  // namespace

std::string PopupPiggyBankPoints::SpriteName(const std::string& subType) {
    return "CardPacks/" + (subType == "Hoop" ? std::string("HoopScore") : subType);
}

std::string PopupPiggyBankPoints::PointsText(int32_t points) {
    return engine::Format("X{0}", points);
}

void PopupPiggyBankPoints::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (rowAnimation) rowAnimation->ResetPlayOnceOnly();
    BuildRows();
    if (rowAnimation) rowAnimation->Animate({}, {});
}

void PopupPiggyBankPoints::BuildRows() {
    if (isSet) return;
    if (!templateRow) templateRow = engine::Templates::Find(kRowTemplate);
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Leaving before isSet is set means an opening without the account's data yet is tried again
    // at the next one.
    if (!templateRow || !rowsParent || !account || !account->titleData || !account->titleData->PiggyBank)
        return;
    isSet = true;
    for (const auto& [subType, points] : account->titleData->PiggyBank->PackPoints) {
        engine::SceneObject& made = engine::Instantiate(*templateRow, rowsParent.Get());
        made.SetName(subType);
        PiggyBankPointsDescription* row = made.GetComponent<PiggyBankPointsDescription>();
        const std::shared_ptr<engine::Sprite> sprite = PackSprite(subType);
        // The row already exists by the time its picture is known to be missing, so it has to be
        // destroyed, not just skipped.
        if (!row || !sprite) {
            engine::Destroy(made);
            continue;
        }
        if (row->labelPoints) row->labelPoints->SetText(PointsText(points));
        if (row->imagePack) row->imagePack->SetSprite(sprite);
        rows.emplace_back(row);
    }
}

void PopupPiggyBankPoints::OnReloginRequested() {
    Menu::OnReloginRequested();
    PopMenu();
}

void PopupPiggyBankPoints::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    PopMenu();
}

}  // namespace courtrover
