#include "services/GDPRConsentManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "services/AdsManager.h"
#include "services/ServicesPlatform.h"

#include <nlohmann/json.hpp>

#include <random>

namespace {

engine::ConsentRecordSender* Sender() {
    const ServicesPlatform* services = ServicesPlatform::Installed();
    return services ? services->consentRecords : nullptr;
}

const char* Name(EUState state) {
    switch (state) {
    case EUState::EU: return "EU";
    case EUState::NonEU: return "NonEU";
    case EUState::Unknown: break;
    }
    return "Unknown";
}

const char* Name(ConsentState state) {
    switch (state) {
    case ConsentState::Approved: return "Approved";
    case ConsentState::NotApproved: return "NotApproved";
    case ConsentState::Unknown: break;
    }
    return "Unknown";
}

EUState Known(EUState state) {
    return state == EUState::EU || state == EUState::NonEU ? state : EUState::Unknown;
}

} // namespace

GDPRConsentManager::GDPRConsentManager() : engine::Component(true) {}

void GDPRConsentManager::Init(ReferenceManager& referenceManager) {
    engine::CallTrace::Mark("GDPRConsentManager::Init");
    globalVariables_ = &referenceManager.GlobalVariables();
    // A damaged saved region must not stop the step for good.
    globalVariables_->EUState = Known(globalVariables_->EUState);
    if (!ServicesPlatform::Installed()) {
        // No outside services (tools and benches): no ads and no records, so nothing to ask about.
        VDebug::Log("GDPR Init => no outside services; going on without asking");
        Continue();
        return;
    }
    TakeRegionAnswer();
    isUserInEU_ = globalVariables_->EUState;
    if (isUserInEU_ == EUState::NonEU) {
        isUserApprovedConsent_ = ConsentState::Approved;
        Continue();
        return;
    }
    isUserApprovedConsent_ = globalVariables_->ConsentState;
    if (globalVariables_->IsConsentRecordWritten == 1) {
        Continue();
        return;
    }
    if (isUserApprovedConsent_ != ConsentState::Unknown) {
        PostData(isUserApprovedConsent_ == ConsentState::Approved);
        return;
    }
    if (!ServicesPlatform::Installed()->playerCanAnswer) {
        // Unanswered is not refused: nothing is saved or sent, so a start in the window asks.
        VDebug::Log("GDPR Init => nobody can answer the consent panel in this run: playing with consent "
                    "unanswered (no personalised ads, no consent record sent)",
                    true);
        Continue();
        return;
    }
    UIEventManager::OpenConsentPanel();
}

void GDPRConsentManager::SetConsentApproved(bool isConsentApproved) {
    SetUserConsentState(isConsentApproved ? ConsentState::Approved : ConsentState::NotApproved);
    PostData(isConsentApproved);
}

void GDPRConsentManager::SetUserConsentState(ConsentState state) {
    isUserApprovedConsent_ = state;
    if (globalVariables_) globalVariables_->ConsentState = state;
    SaveManager::SaveGlobalGameData(true);
}

void GDPRConsentManager::ShowConsentPopUp() { UIEventManager::OpenConsentPanel(); }

std::string GDPRConsentManager::CreatePostData(bool isApproved, std::string_view subjectId) {
    nlohmann::ordered_json record;
    record["subject"]["id"] = std::string(subjectId);
    record["subject"]["verified"] = false;
    record["legalNotice"] = nlohmann::ordered_json::array(
        {{{"id", "privacy_policy"}}, {{"id", "consent"}}, {{"id", "term"}}});
    record["preferences"]["isApproved"] = isApproved;
    return record.dump();
}

std::string GDPRConsentManager::SubjectId() {
    const PlatformServices* services = PlatformServices::Installed();
    engine::PreferenceStore* store = services ? services->store : nullptr;
    if (store && store->HasKey(kSubjectIdKey)) return store->GetString(kSubjectIdKey, "");
    std::random_device device;
    std::string id;
    for (int i = 0; i < 32; ++i) id.push_back("0123456789abcdef"[device() % 16]);
    if (store) store->SetString(kSubjectIdKey, id);
    return id;
}

void GDPRConsentManager::TakeRegionAnswer() {
    const std::optional<bool> applies = ServicesPlatform::Installed()->privacyLawApplies;
    if (!applies) return;
    globalVariables_->EUState = *applies ? EUState::EU : EUState::NonEU;
    VDebug::Log(std::string("GDPR SetGDPRApplicable => EUState: ") + Name(globalVariables_->EUState));
}

void GDPRConsentManager::Send(bool isApproved) {
    const std::string record = CreatePostData(isApproved, SubjectId());
    VDebug::Log("GDPR CreatePostData => ", std::optional<std::string>(record));
    if (engine::ConsentRecordSender* sender = Sender()) {
        isWWWJobDone_ = false;
        // The sender outlives this scene: its answer reaches only a manager that is still here.
        sender->Send(record, [self = engine::Handle<GDPRConsentManager>(this)](
                                 engine::ConsentRecordSender::Outcome outcome, std::string_view detail) {
            if (GDPRConsentManager* manager = self.Get()) manager->RecordPosted(outcome, detail);
        });
    } else {
        VDebug::Log("GDPR PostData => no consent record service; the record is sent at a later start", true);
    }
}

void GDPRConsentManager::PostData(bool isApproved) {
    isWithdrawalPost_ = false;
    Send(isApproved);
    Continue();
}

void GDPRConsentManager::WithdrawConsent() {
    if (!globalVariables_) return;
    isWithdrawalPost_ = true;
    Send(false);
    globalVariables_->EUState = EUState::Unknown;
    globalVariables_->ConsentState = ConsentState::Unknown;
    globalVariables_->IsConsentRecordWritten = 0;
    isUserApprovedConsent_ = ConsentState::Unknown;
    SaveManager::SaveData();
}

void GDPRConsentManager::RecordPosted(engine::ConsentRecordSender::Outcome outcome, std::string_view detail) {
    isWWWJobDone_ = true;
    const bool accepted = outcome == engine::ConsentRecordSender::Outcome::Accepted;
    // The server's reply is outside text: logged as an excerpt.
    if (accepted)
        VDebug::Log("GDPR WaitForRequestToPost => No error : ", std::optional<std::string>(engine::Log::Excerpt(detail)));
    else
        VDebug::LogError("GDPR WaitForRequestToPost => Error : ", std::optional<std::string>(std::string(detail)), true);
    if (!globalVariables_ || isWithdrawalPost_) return;
    globalVariables_->IsConsentRecordWritten = accepted ? 1 : 0;
    // Kept at once, so that an accepted record is never sent twice and a failed one is sent again.
    SaveManager::SaveGlobalGameData(true);
}

void GDPRConsentManager::Continue() {
    const ConsentState consent = globalVariables_->ConsentState;
    const EUState region = globalVariables_->EUState;
    VDebug::Log(std::string("GDPR Continue => ConsentState:") + Name(consent) + ", EUState:" + Name(region));
    EventManager::GDPRCheckFinished(consent == ConsentState::Approved, region == EUState::EU);
    if (AdsManager* ads = gameObject().GetComponent<AdsManager>()) ads->Init(*globalVariables_);
}

void GDPRConsentManager::Update() {
    if (engine::ConsentRecordSender* sender = Sender(); sender && !isWWWJobDone_) sender->Poll();
}
