#pragma once

#include <cstdint>
#include <string>

namespace courtrover {

// What the debug overlay may do to the running match. The match sits above this layer: the match's screens
// give the overlay an implementation over the scene's match driver; without one the overlay's cheats do
// nothing.
class MatchCheats {
public:
    // The opponent bot as the team-info text shows it.
    struct Opponent {
        float skillWin = 0;
        float defending = 0, running = 0, passing = 0, shooting = 0;
    };

    virtual ~MatchCheats() = default;

    virtual bool IsSpectated() const = 0;
    virtual bool IsTutorial() const = 0;
    virtual bool IsSlamDunk() const = 0;
    // Somebody has had the ball, the clock runs and no set piece is on.
    virtual bool CanActOnPlay() const = 0;

    virtual void Restart() = 0;
    virtual void EndPeriod() = 0;
    virtual void Shootout() = 0;
    virtual void SimulateResult(bool userWins) = 0;
    virtual void Foul() = 0;
    virtual void FreeThrows() = 0;
    virtual void ShootTwo() = 0;
    // The last ball holder passes out over the side (−1 left, +1 right) of the court.
    virtual void PassOut(float side) = 0;

    // Players from up to but not including to: 0 to 4 the user's team, 5 to 9 the opponent's.
    virtual void ActivatePlayers(int32_t from, int32_t to, bool activate) = 0;
    virtual void PosePlayers(int32_t from, int32_t to, bool pose) = 0;
    virtual void Prepare1vs1() = 0;
    // The team takes the next formation of the list (after the last the first); the match applies it.
    virtual void NextFormation(bool own) = 0;
    // The team's formation's name; empty without one.
    virtual std::string FormationName(bool own) const = 0;
    virtual bool IsAppPaused() const = 0;
    virtual void SendAppPause(bool paused) = 0;
    // The game profile's test upgrade levels and behaviour values go to the match.
    virtual void ApplyTestValues() = 0;
    virtual Opponent OpponentBot() const = 0;
    virtual void ShowSpectators(bool instanced, bool generic) = 0;
};

}  // namespace courtrover
