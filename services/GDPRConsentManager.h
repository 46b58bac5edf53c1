#pragma once

#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/core/Component.h"
#include "engine/services/ConsentRecordSender.h"

#include <string>
#include <string_view>

class ReferenceManager;

// The privacy-consent step, once per start. From the saved region and consent state it decides
// whether the player is asked (the consent panel), posts the answer as a consent record until the
// endpoint has accepted one, then announces the outcome (EventManager::GDPRCheckFinished) and starts
// the ads (the AdsManager of the same object). The start never waits for the post.
//
// A run in which nobody can answer the panel (no window) goes on unanswered: consent not received,
// nothing saved or sent. A saved region outside the known values counts as unknown. A post that fails or is not configured
// leaves the record unwritten, so the next start posts again without asking. The record's subject
// is a random id made once per installation; neither it nor the record is logged outside debug mode.
class GDPRConsentManager : public engine::Component {
public:
    static constexpr std::string_view kSubjectIdKey = "consent_subject_id";

    GDPRConsentManager();

    void Init(ReferenceManager& referenceManager);
    // The consent panel's answer.
    void SetConsentApproved(bool isConsentApproved);
    void SetUserConsentState(ConsentState state);
    void ShowConsentPopUp();
    // The withdrawal: a record of the refusal is posted, the region and the answer are forgotten and
    // the record marked unwritten, all saved at once, so the next start asks again.
    void WithdrawConsent();

    // The record as sent: subject, the three legal notices, the answer.
    static std::string CreatePostData(bool isApproved, std::string_view subjectId);

    void Update() override;

private:
    // The platform's word on the region, when it has one, counts from this start on.
    void TakeRegionAnswer();
    void Send(bool isApproved);
    void PostData(bool isApproved);
    void Continue();
    void RecordPosted(engine::ConsentRecordSender::Outcome outcome, std::string_view detail);
    static std::string SubjectId();

    GlobalVariablesHolder_SO* globalVariables_ = nullptr;
    EUState isUserInEU_ = EUState::Unknown;
    ConsentState isUserApprovedConsent_ = ConsentState::Unknown;
    bool isWWWJobDone_ = true;
    bool isWithdrawalPost_ = false; // a withdrawal's record never marks the consent as recorded
};
