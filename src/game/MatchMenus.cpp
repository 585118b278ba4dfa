#include "game/MatchMenus.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ScreenParts.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "ui/CoinSpawner.h"
#include "ui/CountingValue.h"
#include "ui/PanelPlayerEntryFee.h"
#include "ui/SpawnCoin.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

// A label that counts to its values.
CountingValue& Counter(engine::Transform& parent, const std::string& name, engine::Rect rect) {
    engine::Text& label = Label(parent, name, rect, "0");
    auto& counter = label.Owner().AddComponent<CountingValue>();
    counter.labelValue = &label;
    return counter;
}

PanelPlayerEntryFee& FeePanel(engine::Transform& parent, const std::string& name, engine::Rect rect) {
    engine::RectTransform& place = Placed(parent, name, rect);
    auto& panel = place.Owner().AddComponent<PanelPlayerEntryFee>();
    panel.imageIcon = &Picture(place, "ImageIcon", {0, 0, 40, 40});
    panel.countingValue = &Counter(place, "LabelAmount", {50, 0, 150, 40});
    panel.labelAmount = panel.countingValue->labelValue;
    return panel;
}

CoinSpawner& Spawner(engine::Transform& parent, const std::string& name) {
    auto& spawner = Stretched(parent, name).Owner().AddComponent<CoinSpawner>();
    spawner.templateSpawnCoin = engine::Templates::Find(kSpawnCoinTemplate);
    return spawner;
}

// The content under the screen, with its own animator and the receiver of that animator's events.
template <class Events>
engine::Transform& Content(engine::Transform& screen, const char* controller, Events*& events) {
    engine::RectTransform& content = Stretched(screen, "Content");
    content.Owner().AddComponent<engine::Animator>().SetController(controller);
    events = &content.Owner().AddComponent<Events>();
    return content;
}

void BuildMatchScreen(MenuMatch& menu) {
    engine::Transform& screen = menu.GetTransform();
    MatchMakerAnimationEvents* events = nullptr;
    engine::Transform& content = Content(screen, "match_making", events);
    events->menuMatch = &menu;
    events->animator = content.Owner().GetComponent<engine::Animator>();
    menu.animatorContent = events->animator;
    menu.labelEventName = &Label(content, "LabelEventName", {460, 40, 1000, 60});
    menu.labelDuration = &Label(content, "LabelDuration", {460, 100, 1000, 40});
    menu.playerLeft = &Placed(content, "PlayerLeft", {200, 300, 400, 400});
    menu.playerRight = &Placed(content, "PlayerRight", {1320, 300, 400, 400});
    menu.labelOwnName = &Label(*menu.playerLeft, "LabelName", {0, 420, 400, 60});
    menu.labelOpponentName = &Label(*menu.playerRight, "LabelName", {0, 420, 400, 60});
    menu.coinPile = &Placed(content, "CoinPile", {860, 500, 200, 200});
    menu.coinInterimLeft = &Placed(content, "CoinInterimLeft", {660, 300, 10, 10});
    menu.coinInterimRight = &Placed(content, "CoinInterimRight", {1250, 300, 10, 10});
    menu.countingValuePrize = &Counter(content, "CounterPrize", {860, 720, 200, 60});
    menu.labelPrize = menu.countingValuePrize->labelValue;
    menu.labelCountdown = &Label(content, "LabelCountdown", {460, 900, 1000, 80});
    menu.imageBall = &Picture(content, "ImageBall", {900, 820, 120, 120}).Owner();
    menu.coinSpawnerLeft = &Spawner(content, "CoinSpawnerLeft");
    menu.coinSpawnerRight = &Spawner(content, "CoinSpawnerRight");
    menu.buttonBack =
        &ButtonWith(screen, "ButtonBack", {40, 40, 200, 100}, "BACK", [&menu] { menu.OnBackClicked(); });
    menu.buttonSimulateWin = &ButtonWith(screen, "ButtonSimulateWin", {40, 900, 200, 100}, "WIN",
                                         [&menu] { menu.OnSimualteWinClicked(); });
    menu.buttonSimulateLose = &ButtonWith(screen, "ButtonSimulateLose", {260, 900, 200, 100}, "LOSE",
                                          [&menu] { menu.OnSimulateLoseClicked(); });
}

MatchResultPlayerNode& ResultNode(engine::Transform& parent, const std::string& name, engine::Rect rect) {
    engine::RectTransform& place = Placed(parent, name, rect);
    engine::SceneObject& object = place.Owner();
    // The parts first, so that the node hides its prize panels when it wakes.
    engine::SceneObject& winner = Label(place, "LabelWinner", {0, -60, 400, 50}, "WINNER").Owner();
    PanelPlayerEntryFee& coins = FeePanel(place, "PanelEntryFee", {0, 420, 200, 40});
    PanelPlayerEntryFee& leaderPoints = FeePanel(place, "PanelPlayerLPFee", {200, 420, 200, 40});
    object.SetActive(false);
    auto& node = object.AddComponent<MatchResultPlayerNode>();
    node.labelWinner = &winner;
    node.panelEntryFee = &coins;
    node.panelPlayerLPFee = &leaderPoints;
    object.SetActive(true);
    return node;
}

void BuildMatchResultScreen(MenuMatchResult& menu) {
    engine::Transform& screen = menu.GetTransform();
    MatchResultAnimationEvents* events = nullptr;
    engine::Transform& content = Content(screen, "match_result", events);
    events->menuMatchResult = &menu;
    menu.animatorContent = content.Owner().GetComponent<engine::Animator>();
    menu.labelEventName = &Label(content, "LabelEventName", {460, 40, 1000, 60});
    menu.labelResult = &Label(content, "LabelResult", {760, 200, 400, 100});
    menu.stretchBackWin = &Picture(content, "StretchBackWin", {0, 0, 1920, 1080}).Owner();
    menu.stretchBackLoose = &Picture(content, "StretchBackLoose", {0, 0, 1920, 1080}).Owner();
    menu.playerLeft = &ResultNode(content, "PlayerLeft", {200, 300, 400, 400});
    menu.playerRight = &ResultNode(content, "PlayerRight", {1320, 300, 400, 400});
    menu.labelOwnName = &Label(menu.playerLeft->GetTransform(), "LabelName", {0, 480, 400, 60});
    menu.labelOpponentName = &Label(menu.playerRight->GetTransform(), "LabelName", {0, 480, 400, 60});
    menu.coinPile = &Placed(content, "CoinPile", {860, 500, 200, 200});
    menu.coinInterimLeft = &Placed(content, "CoinInterimLeft", {660, 300, 10, 10});
    menu.coinInterimRight = &Placed(content, "CoinInterimRight", {1250, 300, 10, 10});
    menu.imagePrizePack = &Placed(content, "ImagePrizePack", {860, 700, 200, 200});
    menu.countingValuePrize = &Counter(content, "CounterPrize", {860, 440, 200, 60});
    menu.labelPrize = menu.countingValuePrize->labelValue;
    menu.countingValueLeaderpointsPrize = &Counter(content, "CounterLeaderpoints", {860, 380, 200, 60});
    menu.labelLeaderpoints = &Label(content, "LabelLeaderpoints", {1100, 380, 200, 60});
    menu.labelXP = &Label(content, "LabelXP", {760, 920, 200, 60});
    menu.labelXPSummary = &Label(content, "LabelXPSummary", {760, 980, 200, 60});
    menu._countingValueSp = &Counter(content, "CounterSP", {980, 920, 200, 60});
    menu._labelMultiplierSp = &Label(content, "LabelMultiplierSP", {1180, 920, 100, 60});
    menu.labelTimeInfo = &Label(content, "LabelTimeInfo", {460, 820, 1000, 60});
    menu.speechBubbleRematch = &Label(content, "SpeechBubbleRematch", {1320, 220, 400, 60});
    menu.speechBubbleNoPack = &Label(content, "SpeechBubbleNoPack", {760, 640, 400, 60});
    menu.coinSpawner = &Spawner(content, "CoinSpawner");
    menu.packSpawner = &Spawner(content, "PackSpawner");
    menu.leaderPointSpawner = &Spawner(content, "LeaderPointSpawner");
    menu.buttonBack =
        &ButtonWith(screen, "ButtonBack", {40, 40, 200, 100}, "BACK", [&menu] { menu.OnBackClicked(false); });
    menu.buttonContinue = &ButtonWith(screen, "ButtonContinue", {1480, 940, 400, 100}, "CONTINUE",
                                      [&menu] { menu.OnBackClicked(false); });
    menu.buttonRematch = &ButtonWith(screen, "ButtonRematch", {1040, 940, 400, 100}, "REMATCH",
                                     [&menu] { menu.OnRematchClicked(); });
}

void BuildSpawnCoin(engine::SceneObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto& image = root.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    root.AddComponent<SpawnCoin>().coinImage = &image;
}

}  // namespace

void BuildMatchMenus(engine::Transform& canvas, MenuManager& manager) {
    auto& match = MakeScreen<MenuMatch>(canvas, "MenuMatch");
    BuildMatchScreen(match);
    auto& result = MakeScreen<MenuMatchResult>(canvas, "MenuMatchResult");
    BuildMatchResultScreen(result);
    manager.MenuMatch = &match;
    manager.MenuMatchResult = &result;
}

void RegisterMatchMenuTemplates() {
    engine::Templates::Register(kSpawnCoinTemplate, &BuildSpawnCoin);
}

}  // namespace courtrover::game
