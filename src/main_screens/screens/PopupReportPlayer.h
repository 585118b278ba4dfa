#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class Button;
class InputField;
class Toggle;
}  // namespace engine

namespace courtrover {

struct ReportPlayerResult;

// The report of another player: what is inappropriate (the name, the picture), the reporter's confirmation
// and address. The back end keeps the report and answers the mail to the support, which the device's mail
// composer then opens.
class PopupReportPlayer : public Menu {
public:
    static const layout::Node& Layout();
    static constexpr const char* kPreparingText = "PREPARING MAIL";
    static constexpr const char* kFailedText = "FAILED TO REPORT PLAYER, PLEASE CONTACT SUPPORT.";
    static constexpr float kFailedSeconds = 3;

    engine::Ref<engine::Toggle> toggleName;
    engine::Ref<engine::Toggle> toggleImage;
    engine::Ref<engine::Toggle> toggleComply;
    engine::Ref<engine::InputField> inputMail;
    engine::Ref<engine::Button> buttonReport;
    // The reported player, set by the opener before the push.
    std::string playFabId;

    void Awake() override;
    void OnMenuOpening() override;

    void OnValueChanged();
    void OnReportClicked();
    void OnCloseClicked();
    void Close();
    void LockReportButton(bool isLocked);
    void SetPlayFabId(const std::string& id) { playFabId = id; }

private:
    void OnReported(const ReportPlayerResult& mail);
    void OnFailed();
};

}  // namespace courtrover
