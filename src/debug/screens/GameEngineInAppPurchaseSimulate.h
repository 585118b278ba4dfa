#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/Layout.h"

namespace engine {
class Text;
}  // namespace engine

namespace courtrover {

// Stands in for the store's own purchase sheet where a purchase is tried without a store: four answers
// (purchase, pending, fail, cancel), reported through exactly one of the four callbacks the opener sets
// before it shows the dialog. While automated play runs it answers by itself after 0.5 s: cancel 34 %,
// fail 33 %, purchase 33 %, never pending.
class GameEngineInAppPurchaseSimulate : public engine::Component {
public:
    static constexpr float kAutomatedAnswerSeconds = 0.5f;

    std::function<void()> onPurchase;
    std::function<void()> onPurchasePending;
    std::function<void()> onFail;
    std::function<void()> onCancel;
    engine::Ref<engine::Text> labelProduct;

    static const layout::Node& Layout();
    // A dialog of its own over every screen of the scene, for the product named.
    static GameEngineInAppPurchaseSimulate& Show(const std::string& productId);

    void Start() override;

    // The buttons: the click sound, the callback, then the dialog is gone.
    void OnClickPurchase();
    void OnClickPending();
    void OnClickFail();
    void OnClickCancel();

private:
    void Answer(const std::function<void()>& callback);

    bool answered_ = false;
};

}  // namespace courtrover
