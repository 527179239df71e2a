# The shop: one row per power-up kind, in the power-up table's order. Tokens
# buy the next level of a kind and selling refunds the bought level's price.
# The set follows the selected player only when reloaded, so the shop
# reloads it as it opens, and saves the owned power-ups after every trade
# (saving them stores the changed balance too).
require('data/scripts/common.rb')

def shop_on_load
  music_play('data/music/calm_loop.ogg')
  PowerupSet.reload!
  shop_say('')
  shop_refresh
end

def shop_kinds
  PowerupDefinition.names
end

def shop_tokens
  player_number('tokens')
end

def shop_refresh
  set_text('tokens', message('shop_tokens', shop_tokens.to_s))
  shop_kinds.each { |name| shop_show_row(name) }
end

# A row's level and the price of its next level. Buy is disabled at the
# last level and while the tokens do not reach the price: a disabled button
# draws no caption, so a dimmed one shows over it, and a click on it lands on
# the refusal beneath, which says why. Sell hides while none is owned.
def shop_show_row(name)
  kind = PowerupDefinition.get(name)
  row = "row_#{name}"
  owned = PowerupSet.include?(name)
  bought = owned ? PowerupSet.max_level(name) + 1 : 0
  set_text("#{row}/name", localize("powerup_#{name}"))
  set_text("#{row}/level", owned ? message('shop_level', bought.to_s, kind.level_count.to_s) : localize('shop_not_owned'))
  at_top = bought >= kind.level_count
  set_text("#{row}/price", at_top ? localize('shop_top_level') : message('shop_price', kind.level_price(bought).to_s))
  buyable = !at_top && kind.level_price(bought) <= shop_tokens
  buyable ? window_enable("#{row}/buy") : window_disable("#{row}/buy")
  %w[refuse buy_off].each { |path| buyable ? window_hide("#{row}/#{path}") : window_show("#{row}/#{path}") }
  owned ? window_show("#{row}/sell") : window_hide("#{row}/sell")
end

def shop_say(text)
  set_text('message', text)
end

def shop_save
  seluser_set_option('powerups', PowerupSet.dump)
  shop_refresh
end

def shop_buy(name)
  if PowerupSet.buy(name)
    shop_say(message('shop_bought', localize("powerup_#{name}")))
    shop_save
  else
    shop_refuse(name)
  end
end

def shop_refuse(name)
  kind = PowerupDefinition.get(name)
  next_level = PowerupSet.include?(name) ? PowerupSet.max_level(name) + 1 : 0
  title = localize("powerup_#{name}")
  if next_level >= kind.level_count
    shop_say(message('shop_at_top', title))
  else
    missing = kind.level_price(next_level) - shop_tokens
    shop_say(message('shop_cannot_afford', missing.to_s, title))
  end
end

def shop_sell(name)
  return unless PowerupSet.sell(name)
  shop_say(message('shop_sold', localize("powerup_#{name}")))
  shop_save
end
