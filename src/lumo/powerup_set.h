#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ptr.h"
#include "core/singleton.h"
#include "game/user.h"
#include "lumo/powerup.h"

namespace lumo {

// The selected player's power-ups, one per kind, and the one picked for the
// next click on the board. The set follows the player's option "powerups"
// (tokens such as "remove_row:2" joined by ";") when it reloads; the shop
// buys and sells levels with the option "tokens", the player's balance.
class PowerupSet : public core::Singleton<PowerupSet> {
public:
    // Loads the selected player's power-ups.
    PowerupSet();

    bool IsEmpty() const { return powerups_.empty(); }
    // Brings the set in line with the selected player's option and makes it
    // that player's; without a selected player the set stays as it is.
    void Reload();
    // Afterwards the set holds exactly the kinds the text names, the last
    // token of a kind giving its bought level. Power-ups already held keep
    // their charge; new ones charge from the next restart. Tokens of kinds
    // the power-up table does not know are logged and skipped.
    void Parse(const std::string& text);
    // The held power-ups' tokens in name order, joined by ";".
    std::string ToString() const;
    // Empty when the kind is not held.
    core::ptr<Powerup> Find(const std::string& name) const;
    const std::string& GetSelected() const { return selected_; }
    // Any name may be selected, held or not; "" clears the selection.
    void Select(const std::string& name);

    void RestartOne(const std::string& name, uint32_t now);
    // Also clears the selection: a new level starts with nothing picked.
    void RestartAll(uint32_t now);
    void Update(uint32_t now);
    void PauseAll(uint32_t now);
    void ResumeAll(uint32_t now);

    // Buying the next level of a kind (level 0 of one not held) and selling
    // the bought level both store the new balance and power-ups in the
    // player's profile and save the profiles at once. False, with nothing
    // changed, when no player is selected, the set was last reloaded for
    // another player (logged: it would hand that player's power-ups to this
    // one), the kind is unknown or has no buyable next level, the balance is
    // too low, or (selling) the kind is not held. A sale refunds the bought
    // level's price, nothing for a level marked unbuyable.
    bool Buy(const std::string& name);
    bool Sell(const std::string& name);
    // The kinds Buy would succeed for now, in table order.
    std::vector<std::string> GetBuyable() const;

    // Defines the script class PowerupSet; the script engine must be running.
    static void DefineScriptClass();

private:
    // The price of the kind's next level for this set: level 0 when not held.
    // None when the kind is unknown, there is no next level or it is unbuyable.
    std::optional<uint32_t> NextLevelPrice(const std::string& name) const;
    // The selected player when the set holds that player's power-ups; empty
    // otherwise, logged with what was refused when another player is selected.
    core::ptr<game::User> Trader(const std::string& refused) const;
    // Stores the balance and the power-ups in the player's profile and saves it.
    void Store(game::User& user, uint32_t balance) const;

    std::map<std::string, core::ptr<Powerup>> powerups_;
    std::string selected_;
    // The profile the set was last reloaded from, held so that no other
    // profile can take its place; empty before the first reload with a
    // selected player.
    core::ptr<game::User> owner_;
};

}  // namespace lumo
