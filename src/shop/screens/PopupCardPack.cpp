#include "shop/screens/PopupCardPack.h"

#include <string>

#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Ascii.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameEngineMisc.h"
#include "shop/CardPackHooks.h"
#include "shop/VictoryCardPack.h"
#include "shop/VictoryPackManager.h"
#include "shop/screens/ShopTexts.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

using shoptext::Write;

constexpr const char* kUpdateTime = "UpdateTime";

std::string Currency(const std::string& currency, int32_t amount) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    return account
               ? account->GetFormattedCurrencyString(currency, amount, PlayerAccount::CurrencyVariant::Single)
               : shoptext::Thousands(amount);
}

// The most coins and gems the pack can hold.
std::string Prizes(const VictoryCardPack& pack) {
    const std::string upTo = GameEngineLocalization::Translate("UP TO") + " ";
    const bool coins = pack.MaxCurrencyCN > 0;
    const bool gems = pack.MaxCurrencyGM > 0;
    if (coins && gems)
        return upTo + Currency("CN", pack.MaxCurrencyCN) + "+ " + upTo + Currency("GM", pack.MaxCurrencyGM);
    if (coins) return upTo + Currency("CN", pack.MaxCurrencyCN);
    if (gems) return upTo + Currency("GM", pack.MaxCurrencyGM);
    return GameEngineLocalization::Translate("NO COINS OR GEMS");
}

int32_t OpenNowPrice(const VictoryCardPack& pack) {
    return pack.IsFree ? 0 : pack.GetUnlockPrice();
}

}  // namespace

void PopupCardPack::Awake() {
    Menu::Awake();
    BindInvoke(kUpdateTime, [this] { UpdateTime(); });
}

void PopupCardPack::OnMenuOpening() {
    opensCardPack = false;
    Menu::OnMenuOpening();
}

void PopupCardPack::Set(const VictoryCardPack& pack) {
    cardPack = pack;
    CancelInvoke(kUpdateTime);
    // A pack the back end gave no display name is named by its kind ("GOLD").
    const std::string& name = pack.DisplayName.empty() ? pack.SubType : pack.DisplayName;
    Write(labelName.Get(), GameEngineLocalization::Translate(engine::ToUpperAscii(name)));
    if (imageCardPack) imageCardPack->SetSprite(shoptext::Sprite("CardPacks/" + pack.SubType));
    Write(labelTier.Get(), GameEngineLocalization::Translate("TIER {0}", pack.Tier));
    Write(labelCards.Get(),
          GameEngineLocalization::Translate("CARDS") + ": X" + std::to_string(pack.CountCards(false)));
    Write(labelPrizes.Get(), Prizes(pack));
    const bool unlocked = pack.IsUnlocked();
    if (labelUnlockTime) labelUnlockTime->Owner().SetActive(!unlocked);
    if (labelOpenNowPrice) labelOpenNowPrice->Owner().SetActive(!unlocked);
    Write(labelOpenNow.Get(), GameEngineLocalization::Translate(unlocked ? "OPEN" : "OPEN NOW"));
    if (buttonOpenNow) buttonOpenNow->Owner().SetActive(pack.IsLocked() || pack.IsUnlocking() || unlocked);
    if (unlocked) return;
    if (pack.IsUnlocking()) InvokeRepeating(kUpdateTime, kTimeUpdateSeconds, kTimeUpdateSeconds);
    UpdateTime();
}

void PopupCardPack::UpdateTime() {
    if (!cardPack) return;
    const int32_t seconds = cardPack->UnlockTimeRemaining(false);
    if (seconds <= 0) {
        CancelInvoke(kUpdateTime);
        if (cardPack->IsLocked()) return;
        PlayerAccount::OnCardPacksChanged(cardPack->UID);
        Set(*cardPack);
        return;
    }
    Write(labelUnlockTime.Get(), GameEngineMisc::SecondsToRemainingTimeStringShort(seconds, "NOW"));
    Write(labelOpenNowPrice.Get(), Currency("GM", OpenNowPrice(*cardPack)));
}

void PopupCardPack::OnOpenNowClicked() {
    GameEngineAudio::ClickIfAwake();
    if (!cardPack) return;
    if (cardPack->IsUnlocked()) return OpenPack();
    ShowPurchasingSpinner(std::nullopt);
    const engine::Ref<PopupCardPack> self(this);
    cardPack->Purchase(
        [self](bool opened) {
            if (!self) return;
            self->HideSpinner();
            if (!opened) return self->OnPurchaseFailed();
            self->ReportSkippedTimer();
            self->OpenPack();
        },
        [self](const InsufficientFunds& shortfall) {
            if (self) self->HideSpinner();
            if (MenuManager* menus = MenuManager::Current()) menus->ShowInsufficientFunds(shortfall, {});
        });
}

// The timer skipped for the price, then the skip's own event.
void PopupCardPack::ReportSkippedTimer() const {
    GameEngineAnalytics* analytics = GameEngineAnalytics::InstanceIfAwake();
    if (!analytics || !cardPack) return;
    const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
    analytics->ModifyCardPackTimer(*cardPack, CardPackTimerModification::Skip,
                                   packs ? packs->GetFreeSlotsCount() : 0);
    analytics->SkippedPackTimer(*cardPack);
}

void PopupCardPack::OpenPack() {
    const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
    const VictoryCardPack* held = packs ? packs->GetVictoryCardPackWithUID(cardPack->UID) : nullptr;
    // The reply that opened it pushed the pack as the back end now holds it.
    const VictoryCardPack opened = held ? *held : *cardPack;
    opensCardPack = true;
    PopMenu();
    if (MenuManager* menus = MenuManager::Current()) menus->ShowPopupPackOpen(opened, {}, true, -1, true);
}

void PopupCardPack::OnPurchaseFailed() {
    const VictoryPackManager* packs = VictoryPackManager::InstanceIfAwake();
    if (!packs || !packs->GetVictoryCardPackWithUID(cardPack->UID)) PopMenu();
}

void PopupCardPack::OnCloseClicked() {
    GameEngineAudio::ClickIfAwake();
    PopMenu();
}

}  // namespace courtrover
