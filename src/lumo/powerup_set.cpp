/*
 * Keeps the selected player's power-ups in a name-ordered map and mirrors them to and from the
 * profile options "powerups" and "tokens". Reload feeds the option text to Parse, which reconciles
 * the map with it so that held power-ups keep their state, and then records the profile as owner_.
 * Buy and Sell first ask Trader, which yields the selected profile only when it is that owner.
 * They then price the step through NextLevelPrice against the power-up table and end in Store,
 * which writes the new balance and ToString back into the profile. The timing calls pass the same
 * time to every held power-up.
 */
#include "lumo/powerup_set.h"

#include <limits>
#include <optional>
#include <set>

#include "core/clock.h"
#include "core/log.h"
#include "core/strings.h"
#include "game/users.h"
#include "lumo/powerup_level.h"
#include "lumo/powerup_table.h"

namespace lumo {

namespace {

// Buy, Sell and GetBuyable all read the balance here, and Store writes the same option back.
uint32_t Balance(const game::User& user) {
    return user.GetOptions().Get("tokens").AsUInt32();
}

// Even the largest balance cannot buy a level marked unbuyable.
std::optional<uint32_t> Buyable(uint32_t price) {
    return price == kUnbuyablePrice ? std::nullopt : std::optional<uint32_t>(price);
}

}  // namespace

PowerupSet::PowerupSet() {
    Reload();
}

void PowerupSet::Reload() {
    // Without a selected player neither the map nor owner_ changes, so later trades are still
    // checked against the previous owner.
    core::ptr<game::User> user = game::Users::Instance()->GetSelected();
    if (!user) {
        return;
    }
    Parse(user->GetOptions().Get("powerups").ToString());
    // Set only after Parse, so owner_ names the profile whose text the map last took in.
    owner_ = user;
}

void PowerupSet::Parse(const std::string& text) {
    core::Log* log = core::Log::Instance();
    // Names of every known kind in the text, used after the loop to drop held kinds that the text
    // no longer names.
    std::set<std::string> seen;
    for (const std::string& token : core::SplitString(text, ";")) {
        if (token.empty()) {
            continue;
        }
        // Each token builds a separate Powerup; when the kind is already held, only its bought
        // level is used.
        core::ptr<Powerup> parsed(new Powerup(token));
        if (!parsed->HasDefinition()) {
            log->Write("PowerupSet: unknown power-up \"" + token + "\" skipped");
            continue;
        }
        const std::string name = parsed->GetName();
        seen.insert(name);
        // A kind already held, or named twice in the text, only takes the new bought level, so the
        // last token wins: "a:1;a:3" leaves a at level 3.
        auto held = powerups_.find(name);
        if (held == powerups_.end()) {
            powerups_.emplace(name, parsed);
            log->Write(name);
        } else {
            held->second->SetMaxLevel(parsed->GetMaxLevel());
        }
    }
    for (auto entry = powerups_.begin(); entry != powerups_.end();) {
        // Erase returns the next iterator, so the loop advances by hand only past kinds that stay.
        entry = seen.count(entry->first) == 0 ? powerups_.erase(entry) : std::next(entry);
    }
}

std::string PowerupSet::ToString() const {
    std::string text;
    // The map is ordered by name, so the text does not depend on the order in which kinds were
    // bought.
    for (const auto& entry : powerups_) {
        if (!text.empty()) {
            text += ";";
        }
        text += entry.second->ToToken();
    }
    return text;
}

core::ptr<Powerup> PowerupSet::Find(const std::string& name) const {
    auto found = powerups_.find(name);
    return found == powerups_.end() ? core::ptr<Powerup>() : found->second;
}

void PowerupSet::Select(const std::string& name) {
    // Selecting the current name again notifies nobody.
    if (name == selected_) {
        return;
    }
    // The losing and the gaining power-up are each told only if held, but the new name is recorded
    // either way.
    if (core::ptr<Powerup> losing = Find(selected_)) {
        losing->OnSelectionChanged();
    }
    if (core::ptr<Powerup> gaining = Find(name)) {
        gaining->OnSelectionChanged();
    }
    selected_ = name;
}

void PowerupSet::RestartOne(const std::string& name, uint32_t now) {
    if (core::ptr<Powerup> powerup = Find(name)) {
        powerup->Restart(now);
    }
}

void PowerupSet::RestartAll(uint32_t now) {
    selected_.clear();
    for (const auto& entry : powerups_) {
        entry.second->Restart(now);
    }
}

void PowerupSet::Update(uint32_t now) {
    for (const auto& entry : powerups_) {
        entry.second->Update(now);
    }
}

void PowerupSet::PauseAll(uint32_t now) {
    for (const auto& entry : powerups_) {
        entry.second->Pause(now);
    }
}

void PowerupSet::ResumeAll(uint32_t now) {
    for (const auto& entry : powerups_) {
        entry.second->Resume(now);
    }
}

bool PowerupSet::Buy(const std::string& name) {
    // Trader is asked before the price, so a refusal for another player is logged even when the
    // kind is unknown.
    core::ptr<game::User> user = Trader("buying " + name);
    const std::optional<uint32_t> price = NextLevelPrice(name);
    if (!user || !price) {
        return false;
    }
    const uint32_t balance = Balance(*user);
    // An equal balance is enough: 30 tokens buy a 30-token level and leave 0.
    if (*price > balance) {
        return false;
    }
    if (core::ptr<Powerup> held = Find(name)) {
        // The charge goes on; the new level counts from the next restart.
        held->SetMaxLevel(held->GetMaxLevel() + 1);
    } else {
        // The table lookup finds the kind here, because NextLevelPrice gives a price only for a
        // kind it found with at least one level.
        core::ptr<Powerup> bought(new Powerup(PowerupTable::Instance()->Find(name)));
        powerups_.emplace(name, bought);
        // A bought kind starts charging at once, unlike a kind that Parse adds.
        bought->RestartNow();
    }
    // The subtraction cannot wrap, because price <= balance was checked above.
    Store(*user, balance - *price);
    return true;
}

bool PowerupSet::Sell(const std::string& name) {
    core::ptr<game::User> user = Trader("selling " + name);
    core::ptr<Powerup> held = Find(name);
    if (!user || !held) {
        return false;
    }
    const uint32_t balance = Balance(*user);
    uint32_t refund = held->GetPrice();
    if (refund == kUnbuyablePrice) {
        // Owned only through a table changed after the purchase or an edited
        // profile: nobody paid that price, so nothing comes back.
        core::Log::Instance()->Printf(
            "PowerupSet: %s level %u cannot be bought, sold for no tokens", name.c_str(),
            held->GetMaxLevel());
        refund = 0;
    }
    // A balance that cannot grow further keeps its ceiling rather than wrap to nothing.
    const uint32_t room = std::numeric_limits<uint32_t>::max() - balance;
    // Level 0 is the last one to sell: selling it drops the kind from the set, while selling a
    // higher level steps down by one.
    if (held->GetMaxLevel() > 0) {
        held->SetMaxLevel(held->GetMaxLevel() - 1);
    } else {
        powerups_.erase(name);
    }
    // Stored after the map changed, so the stored text already has the lower level or lacks the
    // kind.
    Store(*user, refund > room ? std::numeric_limits<uint32_t>::max() : balance + refund);
    return true;
}

std::vector<std::string> PowerupSet::GetBuyable() const {
    std::vector<std::string> buyable;
    core::ptr<game::User> user = Trader("listing what can be bought");
    if (!user) {
        return buyable;
    }
    const uint32_t balance = Balance(*user);
    // Goes over the table's names rather than the set's, so kinds not yet held are listed too.
    for (const std::string& name : PowerupTable::Instance()->GetNames()) {
        const std::optional<uint32_t> price = NextLevelPrice(name);
        if (price && *price <= balance) {
            buyable.push_back(name);
        }
    }
    return buyable;
}

std::optional<uint32_t> PowerupSet::NextLevelPrice(const std::string& name) const {
    core::ptr<PowerupDefinition> kind = PowerupTable::Instance()->Find(name);
    // A kind with no levels has nothing to buy.
    if (!kind || kind->GetLevelCount() == 0) {
        return std::nullopt;
    }
    core::ptr<Powerup> held = Find(name);
    if (!held) {
        return Buyable(kind->GetLevelPrice(0));
    }
    // Holding level 2 of a three-level kind gives next 3, which equals the count, so nothing is
    // left to buy.
    const uint32_t next = held->GetMaxLevel() + 1;
    if (next >= kind->GetLevelCount()) {
        return std::nullopt;
    }
    return Buyable(kind->GetLevelPrice(next));
}

core::ptr<game::User> PowerupSet::Trader(const std::string& refused) const {
    core::ptr<game::User> user = game::Users::Instance()->GetSelected();
    // The same profile object is required, not merely one with the same name; with no selected
    // player an empty pointer comes back without a log line.
    if (!user || user.get() == owner_.get()) {
        return user;
    }
    // A profile of the same name is a later one: read again from a newer
    // file, or deleted and made anew.
    std::string holder = "no player";
    // An empty owner_ means the set was never reloaded with a player, which the log line reports
    // as "no player".
    if (owner_) {
        holder = owner_->GetName() == user->GetName()
                     ? "an earlier profile named " + user->GetName()
                     : owner_->GetName();
    }
    core::Log::Instance()->Write("PowerupSet: " + refused +
                                 " refused: the set holds the power-ups of " + holder +
                                 ", not of the selected " + user->GetName() + "; reload it first");
    return core::ptr<game::User>();
}

void PowerupSet::Store(game::User& user, uint32_t balance) const {
    // Both options go to the same profile object, and the power-up text comes from the map as the
    // trade left it.
    user.GetOptions().Set("tokens", core::Value(balance));
    user.GetOptions().Set("powerups", core::Value(ToString()));
    game::Users::Instance()->MarkChanged();
}

}  // namespace lumo
