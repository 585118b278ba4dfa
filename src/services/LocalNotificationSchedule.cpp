/*
 * Rebuilds the batch of reminders from the player's present state. RescheduleLocalNotifications
 * clears the batch, turns the current inputs and a random league offset into rows, adds each with
 * its translated texts, lets the caller add more and hands everything over. LocalNotificationRows
 * looks nothing up, so its rows follow from its arguments alone. A delay of 0 marks a row with
 * nothing to tell: it stays in the list, and the manager refuses it as below kMinimumSeconds.
 */
#include "services/LocalNotificationSchedule.h"

#include "account/PlayerAccount.h"
#include "engine/core/Random.h"
#include "framework/GameEngineLocalization.h"
#include "services/GameEnginePushNotificationManager.h"

namespace courtrover {

namespace {

// These are seconds from the hand-over: 240 is four minutes and 480 is eight. The league range
// bounds a random extra of up to five minutes.
constexpr int32_t kVictoryPackReminder = 240;
constexpr int32_t kHoopPackReminder = 480;
constexpr int32_t kLeagueOffsetRange = 300;

// The sentences in these lists are the keys passed to Translate, so rewording one changes the key
// that is looked up.
const std::vector<std::string> kVictoryPackWaiting = {
    "You have a Victory Pack waiting to be unlocked. Start unlocking to receive prizes!",
    "You don't have any Victory Packs unlocking! Don't forget to unlock them!",
    "Did you forget to unlock your Victory Packs? Unlock them to claim great prizes!",
    "Don't forget to unlock your Victory Packs! Unlock them to receive prizes!"};
const std::vector<std::string> kVictoryPackReady = {
    "Your Victory Pack has been unlocked! Open it now!",
    "Your Victory Pack is ready to be opened! Come and collect your Prize!",
    "Your Victory Pack has finished unlocking! Open it now!",
    "Your Victory Pack is now ready! Come and claim the prize within!"};
const std::vector<std::string> kFreePack = {"Your FREE Pack is ready to be claimed. Open it now!",
                                            "Don't miss out on your FREE Pack! Collect it now!",
                                            "Your FREE Pack is now available! Come and collect your Prize!",
                                            "Get a FREE Pack now! Don't lose your prize!"};
const std::vector<std::string> kOneDay = {"Your FREE Pack is ready to be claimed. Collect it now!",
                                          "Feeling lucky? Play your next opponent now!",
                                          "Play now and show your next opponent who's boss!"};
const std::vector<std::string> kThreeDays = {
    "Ready to shoot some hoops? Come play!",
    "Play now and get that winning feel back! Your next opponent is ready!",
    "New opponents are waiting for you! Play now!", "Come back - we miss you!"};
const std::vector<std::string> kSevenDays = {
    "Your FREE Coins are ready to be claimed. Collect & start playing!",
    "Play now and get that winning feel back! Your next opponent is ready!",
    "New opponents are waiting for you! Play now!", "Ready to shoot some hoops? Come play!"};
const std::vector<std::string> kFourteenDays = {
    "Your FREE Pack is ready to be claimed. Collect it & play now!",
    "Play now and get that winning feel back! Your next opponent is ready!",
    "New opponents are waiting for you! Play now!", "Ready to shoot some hoops? Come play!"};
const std::vector<std::string> kTwentyEightDays = {
    "Come back - we miss you!", "Play now and get that winning feel back! Your next opponent is ready!",
    "New opponents are waiting for you! Play now!", "Ready to shoot some hoops? Come play!"};
const std::vector<std::string> kHoopPack = {
    "Your FREE Point Pack is ready to be claimed. Open it now!",
    "Don't miss out on your FREE Point Pack! Collect it now!",
    "Your FREE Point Pack is now available! Come and collect your Prize!",
    "Get the FREE Point Pack now! Don't lose your prize!"};

}  // namespace

// A league ending in 1000 s with an offset of 120 gives a delay of 1120. Without a league the
// delay is 0 rather than 120, which would pass the 10 s minimum.
std::vector<LocalNotificationRequest> LocalNotificationRows(const LocalNotificationInputs& inputs,
                                                            int32_t leagueOffsetSeconds) {
    std::vector<LocalNotificationRequest> rows;
    // Without a league there is no end to tell of: the offset goes only onto a running league's end.
    rows.push_back({inputs.leagueEndsInSeconds > 0 ? inputs.leagueEndsInSeconds + leagueOffsetSeconds : 0,
                    {"A new league has started! Check your results and prizes!"}});
    rows.push_back({inputs.unlockableVictoryPack ? kVictoryPackReminder : 0, kVictoryPackWaiting});
    rows.push_back({inputs.earliestUnlockingVictoryPack, kVictoryPackReady});
    rows.push_back({inputs.secondsUntilNextFreePack, kFreePack});
    // The five rows from here do not depend on the inputs. Their delays start anew at each
    // hand-over, so a player who keeps returning keeps pushing them back.
    rows.push_back({86400, kOneDay});
    rows.push_back({259200, kThreeDays});
    // This delay and the two after it are one hour short of full days: 601200 is 604800 - 3600,
    // 1206000 is 1209600 - 3600 and 2415600 is 2419200 - 3600.
    rows.push_back({601200, kSevenDays});
    rows.push_back({1206000, kFourteenDays});
    rows.push_back({2415600, kTwentyEightDays});
    // This row is left out when it does not apply instead of getting a delay of 0, so the result
    // has nine rows or ten.
    if (inputs.redeemableHoopPacks > 0) rows.push_back({kHoopPackReminder, kHoopPack});
    return rows;
}

LocalNotificationInputs CurrentLocalNotificationInputs() {
    LocalNotificationInputs inputs;
    // The leagues, victory packs and hoop packs tell of nothing: no manager gives their times here. The free
    // pack recharges in the currency "LV".
    if (const PlayerAccount* account = PlayerAccount::InstanceIfAwake()) {
        const int32_t recharge = account->GetVirtualCurrencyNextRechargeInSeconds("LV");
        // With a pack in hand there is nothing to wait for. A balance of 0 and a recharge of 3600
        // give a reminder in an hour; a balance of 1 leaves the field at its default.
        if (account->GetVirtualCurrencyBalance("LV") <= 0 && recharge > 0)
            inputs.secondsUntilNextFreePack = recharge;
    }
    return inputs;
}

void RescheduleLocalNotifications(const std::function<void(const AddLocalNotification&)>& addMore) {
    GameEnginePushNotificationManager* notifications = GameEnginePushNotificationManager::Instance();
    if (!notifications) return;
    // The batch survives its hand-over, so without this each reschedule would add the same
    // reminders again.
    notifications->ClearScheduledLocalPushNotifications();
    const int32_t offset = engine::Random::Range(0, kLeagueOffsetRange);
    for (const LocalNotificationRequest& row :
         LocalNotificationRows(CurrentLocalNotificationInputs(), offset)) {
        std::vector<std::string> texts;
        // The marker goes in front of every translated text, and WithUserName later turns it into
        // the name or removes it. All texts of a row are translated although only one is picked.
        for (const std::string& key : row.keys)
            texts.push_back(std::string(GameEnginePushNotificationManager::kUserNameMarker) +
                            GameEngineLocalization::Translate(key));
        notifications->AddScheduledLocalPushNotification(row.fireInSeconds, texts);
    }
    // The promotions and seasons add theirs with their managers' rules.
    if (addMore)
        addMore([notifications](int32_t fireInSeconds, const std::string& text) {
            // Texts added this way carry no marker unless the caller puts one in. The result is
            // dropped, so a delay under the minimum is refused without notice.
            notifications->AddScheduledLocalPushNotification(fireInSeconds, std::vector<std::string>{text});
        });
    // Has to come last: it hands over the batch as it stands, and a reminder added afterwards is
    // not part of it.
    notifications->ScheduledLocalPushNotifications();
}

}  // namespace courtrover
