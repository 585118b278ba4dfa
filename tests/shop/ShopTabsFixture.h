/*
 * Prepares an active shop popup over an account whose catalog and stores are still to be filled. A
 * derived fixture first runs this SetUp, then applies its catalog, then adds stores whose items
 * refer to catalog entries, and last rebuilds the shops and updates a tab. The small static
 * helpers read pictures, texts and visibility back from the built screen and accept null parts.
 */
#pragma once

// The shop screen built over a signed-in account, with shop catalog items and stores a test fills and
// named pictures for the resource lookup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ShopFixture.h"
#include "account/GameEngineStore.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ShopItemDefinition.h"
#include "shop/screens/PopupShop.h"
#include "shop/screens/ShopTemplates.h"
#include "ui/LayoutBuilder.h"

namespace shoptest {

class ShopTabsFixture : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Registered here so that catalogs applied later can name this class in ItemClass.
        courtrover::PlayerAccountEconomyHooks::Current().itemClasses.Register<courtrover::ShopItemDefinition>(
            "ShopItemDefinition");
        courtrover::RegisterShopTemplates();
        engine::SceneObject& canvas = courtrover::LayoutBuilder::BuildScreenCanvas("Canvas", 0);
        shop = &courtrover::LayoutBuilder::Build<courtrover::PopupShop>(canvas.GetTransform());
        shop->Owner().SetActive(true);
        harness.Step();
    }

    // A store of those items (catalog id, then its prices as JSON), each a catalog item of the catalog.
    std::shared_ptr<courtrover::GameEngineStore> AddStore(
        const std::string& storeId, const std::vector<std::pair<std::string, std::string>>& items) {
        auto store = account->AddStore(storeId);
        for (const auto& [id, prices] : items) {
            playfab::StoreItem sold;
            sold.ItemId = id;
            sold.VirtualCurrencyPrices = engine::FromJsonText<playfab::StringMap<uint32_t>>(prices);
            // The item keeps a plain pointer to its store, and its definition is looked up by id,
            // so the catalog has to be applied before this is called.
            store->storeItems.push_back(
                std::make_shared<courtrover::GameEngineStoreItem>(store.get(), sold, Definition(id)));
        }
        return store;
    }

    static std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
        // Sprites are told apart by name alone, so a tiny texture is enough.
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
        sprite->name = name;
        return sprite;
    }
    static std::string SpriteName(const engine::Image* image) {
        // A missing image and an image without a sprite both give an empty name.
        return image && image->GetSprite() ? image->GetSprite()->name : std::string();
    }
    static bool Shown(const engine::Component* part) { return part && part->Owner().ActiveSelf(); }
    static std::string TextOf(const engine::Text* label) { return label ? label->GetText() : "<none>"; }

    courtrover::PopupShop* shop = nullptr;
};

}  // namespace shoptest
