#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace courtrover {

class GameEngineMenu;

// What the screens that lead into a match share: the stamina gate before it, the shop for a price the
// balance cannot pay, and the way back while the menu manager holds a request for the screen.
namespace MatchEntry {

// `play` runs once no line-up player over `menu` is exhausted.
void BehindStaminaGate(GameEngineMenu& menu, std::function<void()> play);
// A price the balance cannot pay opens the shop's insufficient-funds view with the missing amount; answers
// whether it did.
bool ShowShortfall(const std::string& currency, int32_t amount);
// The loading screen, for a relogin.
void ShowLoading();
// Goes back from `menu` while the menu manager holds a pending request for it.
void BackOnPendingRequest(GameEngineMenu& menu);

}  // namespace MatchEntry

}  // namespace courtrover
