#pragma once

#include <functional>

namespace engine {

enum class SignInStatus { Success, Canceled, Failed };

// A platform's game services: the player's sign-in.
class GameServicesPlatform {
public:
    virtual ~GameServicesPlatform() = default;
    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void Activate() = 0;
    // Without any screen; done is called once with the outcome.
    virtual void AuthenticateSilently(std::function<void(SignInStatus)> done) = 0;
    // With the platform's own sign-in screen.
    virtual void AuthenticateManually(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignOut() = 0;
};

// The desktop stand-in: no account exists, so the setting "gameServicesSignIn" (true/false, default
// false) says whether a sign-in succeeds. A failed attempt reports Failed. Answers come at once.
class LocalGameServices final : public GameServicesPlatform {
public:
    explicit LocalGameServices(bool signInSucceeds) : signInSucceeds_(signInSucceeds) {}

    void SetDebugLogging(bool enabled) override { debugLogging_ = enabled; }
    void Activate() override { activated_ = true; }
    void AuthenticateSilently(std::function<void(SignInStatus)> done) override { Authenticate(done); }
    void AuthenticateManually(std::function<void(SignInStatus)> done) override { Authenticate(done); }
    bool IsSignedIn() const override { return signedIn_; }
    void SignOut() override { signedIn_ = false; }

    bool DebugLogging() const { return debugLogging_; }
    bool Activated() const { return activated_; }

private:
    void Authenticate(const std::function<void(SignInStatus)>& done) {
        signedIn_ = activated_ && signInSucceeds_;
        if (done) done(signedIn_ ? SignInStatus::Success : SignInStatus::Failed);
    }

    bool signInSucceeds_;
    bool debugLogging_ = false;
    bool activated_ = false;
    bool signedIn_ = false;
};

// A platform's in-app review flow. Both calls answer once through done, true on success.
class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual void RequestReviewFlow(std::function<void(bool obtained)> done) = 0;
    virtual void LaunchReviewFlow(std::function<void(bool launched)> done) = 0;
};

} // namespace engine
