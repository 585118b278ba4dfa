/*
 * Fills a card with either an avatar or the account's Facebook picture. SetPreview comes first: it
 * stores what is shown and sets the picture, name and rarity. UpdateNode then reads that and sets
 * the card's state: locked, for sale, in use or ready to use. Whether a card is in use is not
 * stored but worked out by comparing its picture's address with the account's current one.
 */
#include "collection/screens/AvatarNode.h"

#include <utility>

#include "account/GameEngineCache.h"
#include "account/PlayerAccount.h"
#include "collection/Avatar.h"
#include "collection/AvatarDefinition.h"
#include "collection/AvatarManager.h"
#include "collection/screens/CollectionNodeParts.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/Image.h"
#include "framework/GameEngineAddressableImage.h"
#include "framework/GameEngineLocalization.h"
#include "shop/screens/ShopTexts.h"
#include "ui/EffectGrayscale.h"
#include "ui/LayoutStyle.h"
#include "ui/PlaceholderArt.h"

namespace courtrover {

namespace {

// Null until the account is awake, so the callers test it.
PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

// An empty text stands for no account as well as for no avatar address; IsUsing takes both as
// nothing in use.
std::string AvatarAddress() {
    const PlayerAccount* account = Account();
    return account ? account->GetAvatarURL().value_or("") : std::string();
}

bool IsFacebookAccount() {
    const PlayerAccount* account = Account();
    return account && account->userProfile.IsFacebookAccountAndLoggedIn();
}

// The price of an avatar not owned as the shop writes prices: "FREE" for nothing, an amount of the game's
// currency with its icon, or the store's price of a real-money product.
std::string PriceText(const AvatarDefinition& definition) {
    const auto& price = definition.price;
    // A missing price counts as free, and this test has to come first because the lines below read
    // the price.
    if (!price || price->IsFree()) return GameEngineLocalization::Translate(AvatarNode::kFree);
    if (!price->purchaseWithVirtualCurrency) return shoptext::StorePrice(definition.itemID);
    // A video price is not an amount to pay: the node reads as the shop's video buttons do.
    if (shoptext::IsVideoCurrency(price->Currency()))
        return GameEngineLocalization::Translate(shoptext::kWatchVideo);
    return shoptext::Currency(price->Currency(), price->purchasePrice);
}

}  // namespace

std::shared_ptr<engine::Sprite> AvatarNode::Picture(std::shared_ptr<engine::Sprite> loaded,
                                                    std::optional<Rarity> rarity) {
    if (loaded) return loaded;
    // No rarity takes the first colour of the table, and an index past its end takes the neutral
    // panel colour.
    const auto index = rarity ? static_cast<size_t>(*rarity) : 0;
    const engine::Color disc = index < nodeparts::kRarityColours.size() ? nodeparts::kRarityColours[index]
                                                                        : layout::palette::kPanelLight;
    return PlaceholderArt::Badge("Person", disc, layout::palette::kInk);
}

void AvatarNode::SetPreview(std::shared_ptr<Avatar> shown, bool facebook) {
    avatar = std::move(shown);
    isFacebook = facebook;
    // Clears a lock left by what the node showed before; UpdateNode sets it again where it
    // applies.
    SetLocked(false);
    if (isFacebook) {
        if (imagePreview) {
            // This picture stands in until the account's own arrives, and stays when nobody is
            // logged in with Facebook.
            imagePreview->SetSprite(spriteFacebook ? spriteFacebook
                                                   : PlaceholderArt::Badge("Person", layout::palette::kBlue,
                                                                           layout::palette::kInk));
            imagePreview->SetColor(engine::Color::White());
        }
        if (IsFacebookAccount())
            if (const PlayerAccount* account = Account())
                LoadPicture(account->GetDefaultAvatarURL().value_or(""));
        nodeparts::Show(imageBadgeNew, false);
        nodeparts::ShowSprite(imageRarity, "AvatarCard/Common");
        nodeparts::TintByRarity(imageRarity, Rarity::Common);
        nodeparts::SetText(labelName, kFacebookName);
        // Leaves before the avatar is read, since it may be null for the Facebook card.
        return;
    }
    if (!avatar) return;
    if (imagePreview) {
        imagePreview->SetSprite(Picture(avatar->sprite, avatar->GetRarity()));
        imagePreview->SetColor(engine::Color::White());
    }
    nodeparts::Show(imageBadgeNew, avatar->isNew);
    if (const AvatarDefinition* definition = avatar->avatarDefinition) {
        const AvatarConfiguration& configuration = definition->avatarConfiguration;
        nodeparts::ShowSprite(imageRarity, definition->GetRaritySprite());
        nodeparts::TintByRarity(imageRarity, avatar->GetRarity());
        nodeparts::SetText(labelName, configuration.Name);
        // An avatar that already keeps its sprite is not loaded again; the others show the
        // placeholder from Picture meanwhile.
        if (!avatar->sprite) LoadPicture(configuration.URL);
    }
}

// The picture arrives later; the avatar keeps it for the next node that shows it.
void AvatarNode::LoadPicture(const std::string& url) {
    if (!imagePreview || url.empty()) return;
    // The loader sits on the image's own object and is added once, then reused for later pictures.
    auto* loader = imagePreview->Owner().GetComponent<GameEngineAddressableImage>();
    if (!loader) {
        loader = &imagePreview->Owner().AddComponent<GameEngineAddressableImage>();
        loader->image = imagePreview;
    }
    // The weak pointer lets the avatar go away while its picture loads. For the Facebook card it
    // is empty, so the lock fails and the sprite is not stored on an avatar.
    std::weak_ptr<Avatar> kept = isFacebook ? std::weak_ptr<Avatar>() : std::weak_ptr<Avatar>(avatar);
    loader->LoadAsset<engine::Sprite>(url, GameEngineCache::Request::DefaultGetAvatar(),
                                      [kept](std::shared_ptr<engine::Sprite> sprite) {
                                          // A load without a sprite stores nothing, so an avatar
                                          // still lacking one is tried again at the next
                                          // SetPreview.
                                          if (auto owner = kept.lock(); owner && sprite)
                                              owner->sprite = std::move(sprite);
                                      });
}

bool AvatarNode::IsUsing() const {
    const std::string address = AvatarAddress();
    // Without this test, a missing address would equal another missing one and the card would read
    // as in use.
    if (address.empty()) return false;
    if (isFacebook) {
        const PlayerAccount* account = Account();
        return IsFacebookAccount() && account && account->GetDefaultAvatarURL().value_or("") == address;
    }
    return avatar && avatar->avatarDefinition && avatar->avatarDefinition->avatarConfiguration.URL == address;
}

// Switches the lock and the selection marks off first, so that each branch turns on just what it
// needs. The order of the branches decides: a rank lock beats the price, and the price beats the
// in-use state.
void AvatarNode::UpdateNode() {
    SetLocked(false);
    nodeparts::Show(imageFrameSelected, false);
    nodeparts::Show(imageSelected, false);
    const bool notOwned = !isFacebook && avatar && !avatar->isOwning;
    // An avatar below its rank lock is not for sale: it shows the rank that unlocks it.
    if (notOwned && avatar->LockedRank() > 0) {
        SetLocked(true);
        // A locked rank of 12 reads "LEVEL 12", and the select label is emptied so that no price
        // shows beside it.
        nodeparts::SetText(labelLocked, "LEVEL " + std::to_string(avatar->LockedRank()));
        nodeparts::SetText(labelSelect, "");
    } else if (notOwned && avatar->avatarDefinition) {
        nodeparts::SetText(labelSelect, PriceText(*avatar->avatarDefinition));
    } else if (IsUsing()) {
        nodeparts::SetText(labelSelect, GameEngineLocalization::Translate(kUsing));
        nodeparts::Show(imageFrameSelected, true);
        nodeparts::Show(imageSelected, true);
    } else {
        // The Facebook card without a Facebook login gets its own wording instead of the plain
        // one.
        const bool profileImage = isFacebook && !IsFacebookAccount();
        nodeparts::SetText(labelSelect,
                           GameEngineLocalization::Translate(profileImage ? kUseProfileImage : kUse));
    }
    // The panel marks an avatar that is neither owned nor seen yet. It is hidden first and stays
    // so while the avatar manager is not awake.
    nodeparts::Show(panelNew, false);
    if (notOwned)
        if (AvatarManager* avatars = AvatarManager::InstanceIfAwake())
            nodeparts::Show(panelNew, !avatars->HasSeenAvatar(*avatar));
    if (!isFacebook && avatar && imageTopFrame) {
        const std::optional<Rarity> rarity = avatar->GetRarity();
        // No rarity gives an index equal to the table's size, which fails the test below and
        // leaves the frame's colour as it was.
        const auto index = rarity ? static_cast<size_t>(*rarity) : colorsTopFrames.size();
        if (index < colorsTopFrames.size()) imageTopFrame->SetColor(colorsTopFrames[index]);
    }
}

// Keeps the flag, the grey effect, the lock picture and the rank label in step, so a lock should
// be changed through here.
void AvatarNode::SetLocked(bool locked) {
    isLocked = locked;
    if (effectGrayscale) effectGrayscale->Grayscale(locked);
    nodeparts::Show(imageLocked, locked);
    if (labelLocked) labelLocked->Owner().SetActive(locked);
}

}  // namespace courtrover
