#include "tools/balance/PlayPattern.h"

#include "tools/balance/HeadlessPlay.h"
#include "tools/balance/Shopper.h"

#include <algorithm>


namespace {

constexpr double kDecideEvery = 5;          // the player looks at what is on sale every few seconds
constexpr double kSession = 20 * 60;        // one session of play
constexpr int kSessionsADay = 3;
// The sessions start at 08:00, 13:00 and 19:00: the game is away for the rest of the day.
constexpr std::array<double, kSessionsADay> kAwayAfterSession{5 * 3600 - kSession, 6 * 3600 - kSession,
                                                              13 * 3600 - kSession};
constexpr int kLastCourt = MilestoneTimes::kCourts - 1;
constexpr int kThirdCourt = 2;

class Recorder {
public:
    explicit Recorder(MilestoneTimes& times) : times_(times) {}

    void Note(const std::vector<Shopper::Purchase>& bought, double now, int day) {
        if (bought.empty()) return;
        if (times_.courtUnlocked[kThirdCourt] < 0 && now - lastPurchase_ > times_.longestQuietOnFirstCourts) {
            times_.longestQuietOnFirstCourts = now - lastPurchase_;
            times_.quietEndsAt = now;
        }
        lastPurchase_ = now;
        for (const Shopper::Purchase& purchase : bought) {
            if (times_.firstUpgrade < 0 &&
                (purchase.kind == Shopper::Kind::StatRound || purchase.kind == Shopper::Kind::CourtPart))
                times_.firstUpgrade = now;
            if (purchase.kind == Shopper::Kind::Court && purchase.court < MilestoneTimes::kCourts) {
                times_.courtUnlocked[purchase.court] = now;
                times_.courtDay[purchase.court] = day;
            }
        }
    }

    // A run that ends before the third court: the stretch still open counts too.
    void End(double now) {
        if (times_.courtUnlocked[kThirdCourt] < 0 && now - lastPurchase_ > times_.longestQuietOnFirstCourts) {
            times_.longestQuietOnFirstCourts = now - lastPurchase_;
            times_.quietEndsAt = now;
        }
    }

    bool Done() const { return times_.courtUnlocked[kLastCourt] >= 0; }

private:
    MilestoneTimes& times_;
    double lastPurchase_ = 0;
};

} // namespace

MilestoneTimes RunPattern(PlayPattern pattern, const RunLimits& limits) {
    MilestoneTimes times;
    times.courtUnlocked[0] = 0;
    times.courtDay[0] = 1;
    HeadlessPlay play(limits.tapsPerSecond);
    if (!play.StartFirstSession()) return times;
    times.started = true;
    Shopper shopper(play.refs());
    shopper.SeatEmptySlots();
    Recorder recorder(times);
    const double start = play.playedSeconds();
    auto now = [&] { return play.playedSeconds() - start; };
    auto playFor = [&](double seconds, int day) {
        for (const double end = now() + seconds; now() < end && !recorder.Done();) {
            play.Play(kDecideEvery);
            recorder.Note(shopper.BuyWhatIsAffordable(), now(), day);
        }
    };

    if (pattern == PlayPattern::Continuous) {
        playFor(limits.continuousHours * 3600, 1);
    } else {
        for (int day = 1; day <= limits.sessionDays && !recorder.Done(); ++day) {
            times.days = day;
            for (int session = 0; session < kSessionsADay && !recorder.Done(); ++session) {
                playFor(kSession, day);
                if (!recorder.Done()) times.offlineCash += play.AwayAndBack(kAwayAfterSession[session]);
            }
        }
    }
    recorder.End(now());
    times.played = now();
    times.tappedBaskets = play.tappedBaskets();
    return times;
}
