// A player at the keyboard for a live, recorded run on the headless
// platform: between two passes of the event loop it presses and releases
// keys as a person would, playing short games one after another.
#pragma once

#include <functional>

#include "main_form.h"
#include "platform/headless_platform.h"

namespace quorbital::testing {

class PlayerPlatform : public HeadlessPlatform {
public:
    // Called at every pass of the event loop, before the events are taken.
    std::function<void()> beforePump;
    bool PumpEvents() override {
        if (beforePump) beforePump();
        return HeadlessPlatform::PumpEvents();
    }
};

// Plays `games` games, each: PLAY IT, a while of turning, thrusting and
// firing, Esc to leave (space once the game is over), then a select key back
// to the menu; then Esc on the menu ends the program. `during(playTick)` runs at every pass in play.
class ShortGames {
public:
    ShortGames(PlayerPlatform& platform, MainForm& form, int games, int playTicks = 300)
        : p_(platform), f_(form), games_(games), playTicks_(playTicks) {}
    std::function<void(int)> during;
    int played() const { return played_; }

    void Step() {
        ++count_;
        // A score for the table: Enter at once, an empty name.
        if (f_.timer3Interval == 1 && !naming_) Press(kKeyEnter);
        if (f_.timer3Interval == 0 && naming_) p_.ReleaseKey(kKeyEnter);
        naming_ = f_.timer3Interval == 1;
        switch (phase_) {
            case Phase::Menu:
                // A select key acts once it has been up for a tick on the menu.
                if (f_.timer2Interval == 0 || f_.screenId != kScreenMenu) count_ = 0;
                if (count_ < 5) return;
                if (played_ == games_) {
                    Press(kKeyEsc);
                    phase_ = Phase::Done;
                    return;
                }
                Press(kKeyEnter);
                Next(Phase::Starting);
                return;
            case Phase::Starting:
                if (count_ < 2) return;
                p_.ReleaseKey(kKeyEnter);
                if (f_.timer1Interval == 1) Next(Phase::Playing);
                return;
            case Phase::Playing: Play(); return;
            case Phase::Leaving:
                if (f_.timer1Interval != 0) return;
                p_.ReleaseKey(kKeyEsc);
                p_.ReleaseKey(kKeySpace);
                Next(Phase::TopPage);
                return;
            case Phase::TopPage:
                if (count_ == 10) Press(kKeySpace);
                if (count_ == 12) p_.ReleaseKey(kKeySpace);
                if (count_ > 12 && f_.screenId == kScreenMenu) {
                    ++played_;
                    Next(Phase::Menu);
                }
                return;
            case Phase::Done: return;
        }
    }

private:
    enum class Phase { Menu, Starting, Playing, Leaving, TopPage, Done };
    void Next(Phase phase) {
        phase_ = phase;
        count_ = 0;
    }
    void Press(int32_t key) { p_.PressKey(key); }
    void Play() {
        if (during) during(count_);
        const int32_t keys[] = {kKeyLeft, kKeyUp, kKeyCtrl, kKeyRight, kKeyCtrl};
        const int32_t key = keys[(count_ / 23 + played_) % 5];
        if (count_ % 23 == 0) Press(key);
        if (count_ % 23 == 15) p_.ReleaseKey(key);
        if (count_ >= playTicks_) {
            for (int32_t k : keys) p_.ReleaseKey(k);
            Press(f_.gameOver != kFalse ? kKeySpace : kKeyEsc);  // space after a lost game, Esc leaves one
            Next(Phase::Leaving);
        }
    }

    PlayerPlatform& p_;
    MainForm& f_;
    int games_;
    int playTicks_;
    int played_ = 0;
    int count_ = 0;
    bool naming_ = false;
    Phase phase_ = Phase::Menu;
};

}  // namespace quorbital::testing
